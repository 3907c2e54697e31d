// SPDX-License-Identifier: GPL-3.0-or-later
// One short run in real time with the real input path: a tab hidden through the mascot pause
// comes back on time; a key, mouse clicks, a touch tap (one click, never two) and keys with
// Num Lock on give the screens the replay tool gives; the first key unlocks the speaker, whose
// tunes are the square wave, one after the other, each its whole length, also in a hidden tab;
// the screen follows the window, above or beside the page's buttons; after the end the program
// starts again at its mascot.
import assert from 'node:assert/strict';
import {after, before, test} from 'node:test';

import {launch, Patience, recordSounds, replayTool, screenPoint, scriptPath, serve, showsScreen} from './support.mjs';

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
const Viewport = {width: 1000, height: 600, hasTouch: true};

let browser, server, page, tool;
let pointer = [320, 175];  // where the program puts it at the start
before(async () => {
  tool = replayTool(scriptPath('live.txt'));
  browser = await launch({throttled: true});
  server = await serve();
  page = await browser.newPage();
  page.setDefaultTimeout(Patience);
  await page.setViewport(Viewport);
  await page.evaluateOnNewDocument(() => {
    // Full screen asked for, counted rather than done.
    window.fullScreenAsked = 0;
    Element.prototype.requestFullscreen = () => ++window.fullScreenAsked;
  });
  await recordSounds(page);
  await page.goto(`${server.url}/index.html`);
});
after(async () => {
  await browser.close();
  server.close();
});

// Waits until the canvas shows the replay tool's shot outside the pointer.
const showsShot = (name, within) => showsScreen(page, tool.shots[name].pixels, pointer, {name, within});

async function click(x, y) {
  pointer = [x, y];
  await page.mouse.click(...await screenPoint(page, x, y));
}

// A key press made in the page, for a lock state the browser's own keys cannot set.
const pressWithNumLock = (code, key) =>
  page.evaluate((code, key) => {
    window.dispatchEvent(new KeyboardEvent('keydown', {code, key, modifierNumLock: true, bubbles: true}));
  }, code, key);

test('a tab hidden through the mascot pause shows the title on time', async () => {
  assert.equal(tool.status, 3, tool.stderr);
  await page.waitForFunction(() => window.Module && Module.firstFrame > 0);
  const hiddenAt = Date.now(), other = await browser.newPage();
  await other.bringToFront();
  assert.equal(await page.evaluate(() => document.visibilityState), 'hidden');
  await sleep(10800);
  await page.bringToFront();
  await other.close();
  // The pause ended while the tab was hidden: the title is there. A program that counted its
  // rests, each held to a second in a hidden tab, would have counted a tenth of the pause and
  // show the title ten seconds later; five is the line between the two.
  await showsShot('title.png', 5000);
  assert.ok(Date.now() - hiddenAt < 10800 + 5000);
});

test('a key starts the puzzle; a click and a tap on the arrow go two letters on', async () => {
  await page.keyboard.press('Space');
  await showsShot('puzzle-a.png');
  await click(593, 285);
  pointer = [593, 285];
  await page.touchscreen.tap(...await screenPoint(page, 593, 285));
  await showsShot('letter-c.png');
});

// Each screen awaited shows only once all its input has been taken: a screen on the way there
// would let the next input overtake the program.
test('the keypad arrows and the cursor block follow Num Lock', async () => {
  await pressWithNumLock('Numpad4', '4');  // a letter back, Num Lock or not: B
  await pressWithNumLock('ArrowRight', 'ArrowRight');  // with Num Lock on no arrow: still B
  await page.keyboard.press('Numpad4');  // A
  await page.keyboard.press('ArrowLeft');  // Z
  await showsShot('letter-z.png');
});

test('two dots play their tunes in turn, whole, as a square wave, and then join', async () => {
  await click(140, 31);
  // Two releases before the program looks are one click, at the second: let it take the first.
  await page.waitForFunction(() => window.sounds.length === 1);
  await click(214, 112);
  const other = await browser.newPage();  // hidden while the tunes play
  await other.bringToFront();
  await sleep(2500);
  await page.bringToFront();
  await other.close();
  // The line joins the dots once the second tune has sounded: not before, though the tab that
  // was hidden left the program behind the tunes' own times.
  const joinedAt = await page.waitForFunction(() => {
    const c = document.getElementById('screen'), tx = c.width / 640, ty = c.height / 350;
    const on = c.getContext('2d').getImageData(177 * tx, 71 * ty, 1, 1).data[0] === 0;  // on the line
    return on && Page.audio.currentTime;
  }, {polling: 10, timeout: Patience});
  await showsShot('dots.png');
  const sounds = await page.evaluate(() => window.sounds);
  assert.equal(sounds.length, 2);
  const [odd, even] = sounds, length = (s) => s.samples.length / s.rate;
  assert.ok(Math.abs(length(odd) - 2.0) < 0.01 && Math.abs(length(even) - 1.389) < 0.01, 'the tunes\' lengths');
  assert.ok(even.when >= odd.when + length(odd) - 0.02, 'the second tune waits for the first');
  assert.ok(await joinedAt.jsonValue() >= even.when + length(even) - 0.05, 'the line waits for the second tune');
  assert.deepEqual([...new Set(odd.samples.map((v) => Math.round(v * 32768)))].sort((a, b) => a - b), [-6000, 0, 6000]);
  // The first G (392 Hz) sounds from 5/6 s for 7/48 s: count its half waves.
  const first = odd.samples.slice(Math.round(0.84 * odd.rate), Math.round(0.97 * odd.rate));
  let halves = 0;
  for (let i = 1; i < first.length; ++i) if (Math.sign(first[i]) !== Math.sign(first[i - 1])) ++halves;
  assert.ok(Math.abs(halves / 2 / 0.13 - 392) < 10, `${halves / 2 / 0.13} Hz`);
});

test('the screen follows the window, and the button or Alt+Enter ask for full screen', async () => {
  await page.setViewport({width: 700, height: 900, hasTouch: true});
  await page.waitForFunction(() => document.getElementById('screen').style.width === '700px');
  const placed = await page.evaluate(() => {
    const c = document.getElementById('screen');
    return {box: [c.style.left, c.style.width, c.style.height, c.width, c.height], top: parseFloat(c.style.top),
            buttons: document.getElementById('tools').getBoundingClientRect().top};
  });
  assert.deepEqual(placed.box, ['0px', '700px', '525px', 1280, 700]);  // 4:3, held at 2 x 2
  assert.ok(placed.top > 100 && placed.top + 525 <= placed.buttons, `at ${placed.top}, the buttons at ${placed.buttons}`);
  await showsShot('dots.png');  // drawn anew at the new size
  await page.click('#full-screen');
  await page.keyboard.down('Alt');
  await page.keyboard.press('Enter');
  await page.keyboard.up('Alt');
  assert.equal(await page.evaluate(() => window.fullScreenAsked), 2);
});

test('Esc shows the about box, a key ends the program, and the page starts it again at its mascot', async () => {
  await page.keyboard.press('Escape');
  await page.keyboard.press('x');
  await page.waitForFunction(() => Module.ends === 1 && Module.exitCode === 0);
  pointer = null;
  await showsShot('mascot.png');
  assert.equal(await page.evaluate(() => document.getElementById('ended').hidden), true, 'no goodbye: it goes on');
});
