// SPDX-License-Identifier: GPL-3.0-or-later
// A tablet's whole journey, in real time, with a finger alone and no key pressed at all: the
// mascot, a tap on the title, A joined by taps and a drag, a crayon and a fill, Print and a tap on
// the Epson's line (the print dialog, once), Help and a tap that closes it, Sound that silences a
// dot's tune, Exit and a tap, then the mascot again and a tap that leaves the title once more,
// the gallery's picture kept through it. Each step's screen is the replay tool's (the pointer is
// not drawn under a finger), and each is kept as a PNG of the page for a look by eye.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import {after, before, test} from 'node:test';

import {config, keptPictures, launch, listenToTheLiveRegion, Patience, recordSounds, replayTool, screenPoint,
        scriptPath, serve, showsScreen} from './support.mjs';

const Tablet = {width: 1024, height: 768, hasTouch: true, isMobile: true};
const Shots = path.join(config.site, '..', 'touch-journey');
const DotsOfA = [196, 148, 61, 214, 53, 236, 113, 223, 239, 163, 309, 184, 339, 166, 303, 129, 374, 91, 329, 86,
                 268, 115, 123, 97, 160, 78, 120, 78, 100, 59, 89, 90, 52, 101, 72, 115, 104, 110, 160, 134];
const dot = (k) => [DotsOfA[2 * k - 2] + 4, DotsOfA[2 * k - 1] + 4];

let browser, server, page, tool, step = 0;
before(async () => {
  tool = replayTool(scriptPath('journey.txt'));
  fs.rmSync(Shots, {recursive: true, force: true});
  fs.mkdirSync(Shots, {recursive: true});
  browser = await launch();
  server = await serve();
  page = await browser.newPage();
  page.setDefaultTimeout(Patience);
  await page.setViewport(Tablet);
  await page.evaluateOnNewDocument(() => {
    window.printDialogs = 0;
    window.print = () => ++window.printDialogs;
    window.keyEvents = 0;  // none: the test presses no key, and the page's buttons make none
    window.addEventListener('keydown', () => ++window.keyEvents, true);
  });
  await recordSounds(page);
  await listenToTheLiveRegion(page);
  await page.goto(`${server.url}/index.html`);
});
after(async () => {
  await browser.close();
  server.close();
});

// Waits until the canvas shows the replay tool's shot, pointer and all, and keeps the page's
// screenshot of it.
async function shows(name) {
  await showsScreen(page, tool.shots[name].pixels, null, {name});
  await page.screenshot({path: path.join(Shots, `${String(++step).padStart(2, '0')}-${name}`)});
}

const tap = async (x, y) => page.touchscreen.tap(...await screenPoint(page, x, y));
const tapButton = async (id) => {
  const box = await page.evaluate((id) => document.getElementById(id).getBoundingClientRect().toJSON(), id);
  await page.touchscreen.tap(box.left + box.width / 2, box.top + box.height / 2);
};
// Waits until the live region has said `count` things; returns the last.
const told = async (count) => {
  await page.waitForFunction((n) => window.told.length >= n, {}, count);
  return page.evaluate((n) => window.told[n - 1], count);
};

test('the mascot, and a tap on the title starts the puzzle of A', async () => {
  assert.equal(tool.status, 0, tool.stderr);
  await shows('mascot.png');
  await shows('title.png');
  await tap(300, 200);
  await shows('puzzle-a.png');
});

test('taps join the dots of A, one at a time, and a drag joins the last two', async () => {
  for (let k = 1; k <= 18; ++k) {
    await tap(...dot(k));
    assert.equal(await told(k), `Dot ${k} of 20`);
  }
  // The drag clicks where it starts, on dot 19, and where the finger lifts, on dot 20.
  const [from, to] = [await screenPoint(page, ...dot(19)), await screenPoint(page, ...dot(20))];
  await page.touchscreen.touchStart(...from);
  for (let i = 1; i <= 10; ++i)
    await page.touchscreen.touchMove(from[0] + (to[0] - from[0]) * i / 10, from[1] + (to[1] - from[1]) * i / 10);
  await page.touchscreen.touchEnd();
  assert.equal(await told(19), 'Dot 19 of 20');
  assert.equal(await told(20), 'Dot 20 of 20');
  await shows('picture-a.png');
});

test('a tap on a crayon and one on the picture fill it', async () => {
  await tap(511, 180);
  await tap(240, 120);
  await shows('coloured.png');
});

test('Print, and a tap on the Epson\'s line opens the print dialog once', async () => {
  await tap(546, 105);
  await shows('menu.png');
  await tap(240, 161);
  await page.waitForFunction(() => window.printDialogs === 1);
  await shows('printed.png');
  assert.equal(await page.evaluate(() => window.printDialogs), 1);
});

test('Help opens the help box, and a tap closes it', async () => {
  await tapButton('help-key');
  await shows('help.png');
  await tap(20, 340);
  await shows('printed.png');
});

test('Sound silences the tunes: a dot of the next letter is joined without one', async () => {
  const tunes = await page.evaluate(() => window.sounds.length);
  const said = await page.evaluate(() => window.told.length);
  await tapButton('sound-key');
  await tap(593, 285);  // the next letter
  assert.equal(await told(said + 1), 'Letter B');
  await tap(247, 109);  // its dot 1
  assert.equal(await told(said + 2), 'Dot 1 of 17');
  await shows('b-dot-1.png');
  assert.equal(await page.evaluate(() => window.sounds.length), tunes, 'a tune played after Sound');
});

test('Exit and a tap: the mascot again, and a tap leaves the title once more, the gallery kept', async () => {
  await tap(548, 315);
  await shows('about.png');
  await tap(300, 200);
  await page.waitForFunction(() => Module.ends === 1);
  await shows('mascot.png');
  await shows('title.png');
  await tap(300, 200);
  await shows('puzzle-a.png');
  assert.equal(await page.evaluate(() => document.getElementById('ended').hidden), true);
  const kept = await keptPictures(page);
  assert.equal(kept.length, 1, 'the coloured A, kept when B was chosen');
  assert.match(kept[0].name, /^A-/);
  assert.equal(await page.evaluate(() => window.keyEvents), 0);
});
