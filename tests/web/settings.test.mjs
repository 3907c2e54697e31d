// SPDX-License-Identifier: GPL-3.0-or-later
// The page's buttons lie beside or below the screen, never over it, at any window size. The
// Settings window opens behind a sum for a grown-up and offers every setting a browser can use;
// what it keeps stays in the browser's storage across reloads; a change the program reads as it
// goes counts at once, any other starts the program anew with the picture being coloured kept;
// the address's settings win for their visit.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {after, before, describe, test} from 'node:test';

import {keptPictures, launch, Patience, recordSounds, replayEvents, replayTool, screenPoint, serve, showsScreen} from './support.mjs';

// A script in a scratch file, as the events of the page's test mode or through the replay tool.
function withScript(text, use) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'zinnaby-settings-'));
  const script = path.join(folder, 'script.txt');
  fs.writeFileSync(script, text);
  try {
    return use(script);
  } finally {
    fs.rmSync(folder, {recursive: true, force: true});
  }
}

let browser, server, tool;
before(async () => {
  // The title, the puzzle of A and the print menu over it, as the page must show them.
  tool = withScript('wait 10.5\nshot title.png\nkey space\nwait 0.5\nshot puzzle-a.png\nclick 540 105\nwait 0.5\n' +
                    'shot menu.png\n', (script) => replayTool(script));
  browser = await launch({throttled: true});
  server = await serve();
});
after(async () => {
  await browser.close();
  server.close();
});

// The settings a browser can use: all but the desktop's full screen, kiosk and pictures folder.
const BrowserSettings = ['gallery', 'lang', 'voice', 'keep-clicks', 'big-targets', 'hint', 'keyboard-play', 'scan',
                         'pointer-size', 'smooth-pencil', 'print', 'print-page', 'prints-per-hour', 'young', 'puzzles', 'children'];

// The Settings window opened and its sum answered; `answer` gives the answer from the two numbers.
async function passGate(page, answer = (a, b) => a + b) {
  await page.click('#settings-open');
  const [a, b] = await page.evaluate(() => ['gate-a', 'gate-b'].map((id) => Number(document.getElementById(id).textContent)));
  await page.type('#gate-answer', String(answer(a, b)));
  await page.keyboard.press('Enter');
  return [a, b];
}

// The title, then a key: the puzzle of A with the pointer where the program puts it at the start.
async function playPuzzleOfA(page) {
  await showsScreen(page, tool.shots['title.png'].pixels, null, {name: 'the title'});
  await page.mouse.move(...await screenPoint(page, 320, 175));
  await page.keyboard.press('Space');
  await showsScreen(page, tool.shots['puzzle-a.png'].pixels, [320, 175], {name: 'the puzzle of A'});
  await page.mouse.click(...await screenPoint(page, 540, 105));  // the print control
}

// The window's place for the screen, 4:3, and every button, in CSS pixels.
const layout = (page) =>
  page.evaluate(() => {
    const box = (e) => {
      const r = e.getBoundingClientRect();
      return {left: r.left, top: r.top, right: r.right, bottom: r.bottom};
    };
    return {screen: box(document.getElementById('screen')), window: [innerWidth, innerHeight],
            buttons: Array.from(document.querySelectorAll('#tools button'), (b) => ({id: b.id, ...box(b)}))};
  });

describe('the page\'s buttons', () => {
  // Help and Sound are big enough for a finger (44 x 44 CSS pixels at least) at a tablet's, a small
  // laptop's and a phone's size; at the phone's portrait the screen keeps the window's whole width.
  test('never cover the screen, at any window size, and Help and Sound take a finger', async () => {
    const page = await browser.newPage();
    after(() => page.close());
    const sizes = [
      {width: 1024, height: 768}, {width: 800, height: 600},
      {width: 390, height: 844, isMobile: true, hasTouch: true, deviceScaleFactor: 3},
      {width: 1280, height: 720}, {width: 1920, height: 1080}, {width: 700, height: 900}, {width: 320, height: 240},
    ];
    await page.goto(`${server.url}/index.html`);
    await page.waitForFunction(() => window.Module && Module.firstFrame > 0);
    for (const size of sizes) {
      const placed = await page.evaluate(() => document.getElementById('screen').style.cssText);
      await page.setViewport(size);
      await page.waitForFunction((before) => document.getElementById('screen').style.cssText !== before, {}, placed);
      const {screen, buttons, window} = await layout(page);
      const where = `${size.width} x ${size.height}`;
      assert.ok(Math.abs((screen.right - screen.left) / (screen.bottom - screen.top) - 4 / 3) < 0.01, `${where}: not 4:3`);
      assert.ok(screen.left >= -0.5 && screen.top >= -0.5 && screen.right <= window[0] + 0.5 &&
                screen.bottom <= window[1] + 0.5, `${where}: the screen leaves the window`);
      for (const b of buttons) {
        const apart = b.right <= screen.left || b.left >= screen.right || b.bottom <= screen.top || b.top >= screen.bottom;
        assert.ok(apart, `${where}: ${b.id} covers the screen (${JSON.stringify(b)} over ${JSON.stringify(screen)})`);
        assert.ok(b.left >= 0 && b.top >= 0 && b.right <= window[0] && b.bottom <= window[1], `${where}: ${b.id} is off the page`);
      }
      if (size.width < 390 || size.width > 1024) continue;
      for (const id of ['help-key', 'sound-key']) {
        const b = buttons.find((button) => button.id === id);
        assert.ok(b.right - b.left >= 44 && b.bottom - b.top >= 44, `${where}: ${id} is ${b.right - b.left} x ${b.bottom - b.top}`);
      }
      if (size.width === 390) assert.ok(screen.right - screen.left >= 389.5, `${where}: the screen is ${screen.right - screen.left} wide`);
    }
  });
});

describe('the Settings window', () => {
  let page;
  before(async () => {
    page = await browser.newPage();
    await recordSounds(page);
    await page.goto(`${server.url}/index.html`);
    await page.waitForFunction(() => window.Module && Module.firstFrame > 0);
  });
  after(() => page.close());

  test('asks a sum of two numbers from 10 to 20 first', async () => {
    for (let i = 0; i < 10; ++i) {
      const [a, b] = await passGate(page, (a, b) => a + b + 1);  // a wrong answer
      assert.ok(a >= 10 && a <= 20 && b >= 10 && b <= 20, `${a} + ${b}`);
      const shown = await page.evaluate(() => ({
        open: document.getElementById('settings').open,
        form: !document.getElementById('settings-form').hidden,
        wrong: !document.getElementById('gate-wrong').hidden,
        answer: document.getElementById('gate-answer').value,
      }));
      assert.deepEqual(shown, {open: true, form: false, wrong: true, answer: ''});
      await page.keyboard.press('Escape');
    }
    assert.equal(await page.evaluate(() => document.getElementById('settings').open), false);
    await passGate(page);
    assert.equal(await page.evaluate(() => document.getElementById('settings-form').hidden), false);
    await page.keyboard.press('Escape');
  });

  test('offers every setting a browser can use, each as the program has it', async () => {
    await passGate(page);
    const rows = await page.evaluate(() => Array.from(document.querySelectorAll('#settings-list .setting'), (row) => {
      const input = row.querySelector('input, select');
      return {name: input.id.replace('setting-', ''), kind: input.type, note: row.querySelector('small').textContent};
    }));
    assert.deepEqual(rows.map((r) => r.name), BrowserSettings);
    const kind = Object.fromEntries(rows.map((r) => [r.name, r.kind]));
    assert.equal(kind['print'], 'checkbox');
    assert.equal(kind['print-page'], 'select-one');
    assert.equal(kind['hint'], 'text');
    assert.match(rows.find((r) => r.name === 'hint').note, /seconds from 1 to 600, or 0 for never; default: 0/);
    await page.keyboard.press('Escape');
  });

  test('refuses a value that cannot be used, saying what is allowed, and keeps nothing', async () => {
    await passGate(page);
    await page.type('#setting-hint', 'ten');
    await page.click('#settings-save');
    const shown = await page.evaluate(() => ({
      open: document.getElementById('settings').open,
      problem: document.getElementById('settings-problem').textContent,
      kept: localStorage.getItem('zinnaby-settings'),
    }));
    assert.equal(shown.open, true);
    assert.match(shown.problem, /hint = ten: allowed is seconds from 1 to 600, or 0 for never/);
    assert.equal(shown.kept, null);
    await page.keyboard.press('Escape');
  });

  test('print off counts at once: the print control only beeps', async () => {
    await page.evaluate(() => (window.samePage = true));
    await passGate(page);
    await page.click('#setting-print');  // off
    await page.select('#setting-print-page', 'picture');
    await page.click('#settings-save');
    assert.equal(await page.evaluate(() => localStorage.getItem('zinnaby-settings')), 'print = off\nprint-page = picture\n');
    assert.equal(await page.evaluate(() => window.samePage), true, 'the page was loaded anew');
    await playPuzzleOfA(page);
    await page.waitForFunction(() => window.sounds.length === 1, {timeout: Patience});
    const beep = await page.evaluate(() => window.sounds[0].samples.length / window.sounds[0].rate);
    assert.ok(Math.abs(beep - 1 / 18.2) < 0.005, `a sound of ${beep} s`);
    await showsScreen(page, tool.shots['puzzle-a.png'].pixels, [540, 105], {name: 'the puzzle without the menu'});
  });

  test('a change of another setting starts the program anew; reloads keep the settings', async () => {
    await passGate(page);
    await page.type('#setting-hint', '5');
    await Promise.all([page.waitForNavigation(), page.click('#settings-save')]);
    assert.equal(await page.evaluate(() => window.samePage), undefined, 'the program did not start anew');
    await page.waitForFunction(() => window.Module && Module.firstFrame > 0);
    assert.equal(await page.evaluate(() => localStorage.getItem('zinnaby-settings')),
                 'hint = 5\nprint = off\nprint-page = picture\n');
    await page.reload();
    await page.waitForFunction(() => window.Module && Module.firstFrame > 0);
    await passGate(page);
    const shown = await page.evaluate(() => ({
      hint: document.getElementById('setting-hint').value,
      print: document.getElementById('setting-print').checked,
      page: document.getElementById('setting-print-page').value,
      address: document.getElementById('settings-address').hidden,
    }));
    assert.deepEqual(shown, {hint: '5', print: false, page: 'picture', address: true});
    await page.keyboard.press('Escape');
  });

  test('the address wins for its visit: ?print=on prints though print is off', async () => {
    await page.goto(`${server.url}/index.html?print=on`);
    await page.waitForFunction(() => window.Module && Module.firstFrame > 0);
    await passGate(page);
    const note = await page.evaluate(() => document.getElementById('settings-address').textContent);
    assert.equal(note, 'For this visit the page\'s address sets: print = on.');
    await page.keyboard.press('Escape');
    await playPuzzleOfA(page);
    await showsScreen(page, tool.shots['menu.png'].pixels, null, {name: 'the print menu'});
    assert.equal(await page.evaluate(() => window.sounds.length), 0, 'the print control beeped');
  });
});

// A picture coloured in the page's test mode, in real time (the tunes off with F2, so the dots
// join at once), the program waiting: a change of the hint keeps the picture in the gallery
// before the program starts anew.
test('starting the program anew keeps the picture being coloured', async () => {
  const dotsOfL = ['163 112', '193 93', '242 87', '319 108', '360 152', '278 176', '116 173', '96 138', '105 111',
                   '134 103'];
  const script = 'wait 10.5\nkey space\nkey f2\nkey l\nwait 0.3\n' + dotsOfL.map((d) => `click ${d}\n`).join('') +
      'wait 0.3\nclick 510 181\nclick 300 150\nwait 0.3\nshot coloured.png\nwait 600\n';
  const local = await serve({'/script.json': withScript(script, replayEvents)});
  const page = await browser.newPage();
  after(async () => {
    await page.close();
    local.close();
  });
  await page.goto(`${local.url}/index.html?replay=script.json`);
  await page.waitForFunction(() => Module.replay && 'coloured.png' in Module.replay.shots, {timeout: Patience});
  await passGate(page);
  await page.type('#setting-hint', '5');
  await Promise.all([page.waitForNavigation(), page.click('#settings-save')]);
  const names = (await keptPictures(page)).map((kept) => kept.name);
  assert.equal(names.length, 1, `kept: ${names}`);
  assert.match(names[0], /^L-\d{8}-\d{6}\.png$/);
});
