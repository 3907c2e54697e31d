// SPDX-License-Identifier: GPL-3.0-or-later
// The page's buttons lie beside or below the screen, never over it, at any window size. The
// Settings window opens behind a sum for a grown-up and offers every setting a browser can use;
// what it keeps stays in the browser's storage across reloads; a change the program reads as it
// goes counts at once, any other starts the program anew with the picture being coloured kept;
// the address's settings count for their visit, but never loosen a limit a grown-up set.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {after, before, describe, test} from 'node:test';

import {keptPictures, launch, Patience, readCanvas, recordSounds, replayEvents, replayTool, screenDifferences, screenPoint, serve,
        showsScreen} from './support.mjs';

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
// The preset for the youngest first.
const BrowserSettings = ['young', 'gallery', 'lang', 'voice', 'keep-clicks', 'big-targets', 'hint', 'keyboard-play',
                         'scan', 'pointer-size', 'smooth-pencil', 'print', 'print-page', 'prints-per-hour', 'puzzles',
                         'children'];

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

// The rows as the window shows them: each setting's name, control, label and answers.
const shownRows = (page) =>
  page.evaluate(() => Array.from(document.querySelectorAll('#settings-list .setting'), (row) => {
    const input = row.querySelector('input, select');
    return {name: input.id.replace('setting-', ''), kind: input.type, value: input.value,
            chosen: input.options ? input.selectedIndex >= 0 : true,
            label: row.querySelector('.setting-words > span').textContent,
            explained: row.querySelector('.setting-explained').textContent,
            answers: input.options ? Array.from(input.options, (o) => o.textContent) : []};
  }));

// What the page shows beside a row: [address note, problem], '' for none.
const rowNotes = (page, name) =>
  page.evaluate((name) => ['address', 'problem'].map((kind) => {
    const line = document.querySelector(`#row-${name} .setting-${kind}`);
    return line.hidden ? '' : line.textContent;
  }), name);

describe('the Settings window', () => {
  let page;
  before(async () => {
    page = await browser.newPage();
    await recordSounds(page);
    await page.goto(`${server.url}/index.html`);
    await page.waitForFunction(() => window.Module && Module.firstFrame > 0);
  });
  after(() => page.close());

  test('offers every setting a browser can use in plain words, the preset for the youngest first', async () => {
    await passGate(page);
    const rows = await shownRows(page);
    assert.deepEqual(rows.map((r) => r.name), BrowserSettings);
    const row = Object.fromEntries(rows.map((r) => [r.name, r]));
    assert.equal(row['young'].label, 'For the youngest \u21bb');
    assert.match(row['young'].explained, /^A click counts also while a tune plays, .* smooth lines\.$/);
    assert.deepEqual(row['print'].answers, ['Yes', 'No']);
    assert.deepEqual(row['print-page'].answers, ['The whole screen', 'The picture alone, to colour in']);
    assert.deepEqual(row['pointer-size'].answers, ['Normal', 'Twice as large', 'Three times as large']);
    assert.equal(row['hint'].kind, 'text');
    // With nothing saved, each row shows the value a program nobody has set up has.
    assert.deepEqual(rows.filter((r) => !r.chosen).map((r) => r.name), [], 'lists showing no answer');
    assert.deepEqual(rows.map((r) => r.value), ['off', 'on', '', 'off', 'off', 'off', '0', 'off', '0', '1', 'off', 'on',
                                                 'screen', '0', 'off', '']);
    assert.equal(await page.$eval('#setting-children', (field) => field.placeholder), 'none');
    // The languages by their own names, in the order of those names, after the browser's own.
    const languages = row['lang'].answers;
    assert.equal(languages[0], 'The browser\'s language');
    for (const name of ['English', 'Deutsch', 'Français', 'Polski', 'Українська']) assert.ok(languages.includes(name), name);
    assert.deepEqual(languages.slice(1), [...languages.slice(1)].sort((a, b) => a.localeCompare(b)));
    for (const r of rows) {
      const named = rows.some((other) => other.name.includes('-') && r.label.includes(other.name));
      assert.ok(!named && !r.label.includes('=') && r.label.replace(' \u21bb', '') !== r.name,
                `the row of ${r.name} is labelled as a file names it: ${r.label}`);
      for (const answer of r.answers) assert.ok(!/^(on|off)$/.test(answer), `${r.name} answers ${answer}`);
    }
    await page.keyboard.press('Escape');
  });

  test('refuses a value that cannot be used beside its row, and keeps nothing', async () => {
    await passGate(page);
    await page.$eval('#setting-hint', (field) => (field.value = ''));
    await page.type('#setting-hint', 'ten');
    await page.click('#settings-save');
    const shown = await page.evaluate(() => ({
      open: document.getElementById('settings').open,
      focused: document.activeElement.id,
      kept: localStorage.getItem('zinnaby-settings'),
    }));
    assert.deepEqual(shown, {open: true, focused: 'setting-hint', kept: null});
    assert.deepEqual(await rowNotes(page, 'hint'),
                     ['', 'This cannot be used. Allowed: seconds from 1 to 600, or 0 for never.']);
    assert.deepEqual(await rowNotes(page, 'scan'), ['', '']);
    await page.keyboard.press('Escape');
  });

  test('print off counts at once: the print control only beeps', async () => {
    await page.evaluate(() => (window.samePage = true));
    await passGate(page);
    await page.select('#setting-print', 'off');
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
    await page.$eval('#setting-hint', (field) => (field.value = ''));
    await page.type('#setting-hint', '5');
    await Promise.all([page.waitForNavigation(), page.click('#settings-save')]);
    assert.equal(await page.evaluate(() => window.samePage), undefined, 'the program did not start anew');
    await page.waitForFunction(() => window.Module && Module.firstFrame > 0);
    assert.equal(await page.evaluate(() => localStorage.getItem('zinnaby-settings')),
                 'hint = 5\nprint = off\nprint-page = picture\n');
    await page.reload();
    await page.waitForFunction(() => window.Module && Module.firstFrame > 0);
    await passGate(page);
    const shown = await page.evaluate(() => ['hint', 'print', 'print-page'].map((name) =>
      document.getElementById(`setting-${name}`).value));
    assert.deepEqual(shown, ['5', 'off', 'picture']);
    await page.keyboard.press('Escape');
  });

  test('the rows the preset for the youngest fills in follow it, unless set on their own', async () => {
    await page.evaluate(() => localStorage.removeItem('zinnaby-settings'));
    await page.reload();
    await page.waitForFunction(() => window.Module && Module.firstFrame > 0);
    await passGate(page);
    await page.select('#setting-young', 'on');
    await page.select('#setting-big-targets', 'off');
    const values = () => page.evaluate(() => ['keep-clicks', 'big-targets', 'hint', 'smooth-pencil', 'voice'].map(
      (name) => document.getElementById(`setting-${name}`).value));
    assert.deepEqual(await values(), ['on', 'off', '10', 'on', 'off']);
    await Promise.all([page.waitForNavigation(), page.click('#settings-save')]);
    assert.equal(await page.evaluate(() => localStorage.getItem('zinnaby-settings')), 'young = on\nbig-targets = off\n');
    await page.waitForFunction(() => window.Module && Module.firstFrame > 0);
    await passGate(page);
    assert.deepEqual(await values(), ['on', 'off', '10', 'on', 'off']);
    await page.select('#setting-young', 'off');
    assert.deepEqual(await values(), ['off', 'off', '0', 'off', 'off']);
    await page.keyboard.press('Escape');
  });
});

// A grown-up's limits against the page's address: each case saves settings as the window keeps
// them (or serves the site's own file), opens the page at an address, clicks Print on the puzzle
// of A, and sees the print menu or a beep; the window says what became of the address's value.
// What the site's file locks holds over the kept settings, the address and the window, which
// shows the row locked and saves nothing of it; the console says once what was left out.
describe('the page\'s address', () => {
  const cases = [
    {name: 'cannot print when a grown-up saved print off', saved: 'print = off\n', address: '?print=on', prints: false,
     note: ['print', 'The page\'s address asked for Yes, which this limit does not allow: it can only be made stricter.']},
    {name: 'can make printing stricter for its visit', saved: '', address: '?print=off', prints: false,
     note: ['print', 'For this visit the page\'s address sets: No.']},
    {name: 'cannot print when the site\'s own file says print off', site: 'print = off\n', address: '?print=on', prints: false,
     note: ['print', 'The page\'s address asked for Yes, which this limit does not allow: it can only be made stricter.']},
    {name: 'changes a setting that limits nothing for its visit', saved: 'print = off\n', address: '?hint=5',
     prints: false, note: ['hint', 'For this visit the page\'s address sets: 5.']},
    {name: 'cannot change the page a grown-up chose', saved: 'print-page = picture\n', address: '?print-page=screen',
     prints: 'the colouring sheet',
     note: ['print-page', 'The page\'s address asked for The whole screen, which this limit does not allow: it can ' +
            'only be made stricter.']},
    {name: 'cannot change what the site\'s own file locked, nor can the window', site: 'print = off\nlocked = print\n',
     saved: 'print = on\n', address: '?print=on', prints: false, note: ['print', ''],
     locked: ['the browser\'s settings', 'the page\'s address'].map((from) =>
       `zinnaby: ${from}:1: print = on is left out: zinnaby.conf locks print at off`)},
  ];
  for (const c of cases)
    test(c.name, async () => {
      const local = await serve(c.site ? {'/zinnaby.conf': c.site} : {});
      const page = await browser.newPage();
      after(async () => {
        await page.close();
        local.close();
      });
      await recordSounds(page);
      const said = [];
      page.on('console', (message) => said.push(message.text()));
      await page.evaluateOnNewDocument(() => (window.print = () => (window.printed = document.getElementById('print-page').innerHTML)));
      await page.goto(`${local.url}/index.html`);
      await page.evaluate((saved) => localStorage.setItem('zinnaby-settings', saved), c.saved || '');
      await page.goto(`${local.url}/index.html${c.address}`);
      await page.waitForFunction(() => window.Module && Module.firstFrame > 0);
      await passGate(page);
      assert.deepEqual(await rowNotes(page, c.note[0]), [c.note[1], '']);
      if (c.site) assert.equal(await page.$eval('#setting-print', (s) => s.value), 'off', 'the site\'s value is shown');
      const lockedRow = () => page.$eval('#row-print', (row) => [row.querySelector('select').disabled,
                                                                 row.querySelector('.setting-locked').textContent]);
      if (c.locked) {
        assert.deepEqual(await lockedRow(), [true, 'Locked by this site\'s zinnaby.conf: it holds for everyone who plays here.']);
        // Not even a value put into its control is saved.
        await page.$eval('#setting-print', (select) => {
          select.value = 'on';
          select.dispatchEvent(new Event('change'));
        });
        await page.click('#settings-save');
        assert.equal(await page.evaluate(() => localStorage.getItem('zinnaby-settings')), '');
      } else {
        assert.deepEqual(await lockedRow(), [false, '']);
        await page.keyboard.press('Escape');
      }
      await playPuzzleOfA(page);
      if (c.prints) {
        await showsScreen(page, tool.shots['menu.png'].pixels, null, {name: 'the print menu'});
        assert.equal(await page.evaluate(() => window.sounds.length), 0, 'the print control beeped');
        await page.keyboard.press('1');  // the LaserJet, whose screen has the page header
        await page.waitForFunction(() => window.printed, {timeout: Patience});
        const header = /by Ivo Pardle/.test(await page.evaluate(() => window.printed));
        assert.equal(header ? 'the screen' : 'the colouring sheet', c.prints);
      } else {
        await page.waitForFunction(() => window.sounds.length === 1, {timeout: Patience});
        await showsScreen(page, tool.shots['puzzle-a.png'].pixels, [540, 105], {name: 'the puzzle without the menu'});
      }
      for (const line of c.locked || []) assert.equal(said.filter((s) => s === line).length, 1, `${line} in ${said}`);
    });

  // The box that says printing rests, as the replay tool shows it after one print with a limit
  // of one; the page's clock says another time in its last line.
  test('cannot lift a saved limit of prints an hour', async () => {
    const resting = withScript('wait 10.5\nkey space\nwait 0.5\nclick 540 105\nkey 1\nwait 3\nclick 540 105\n' +
                               'wait 0.5\nshot resting.png\n', (script) => replayTool(script, ['--prints-per-hour', '1']));
    const local = await serve();
    const page = await browser.newPage();
    after(async () => {
      await page.close();
      local.close();
    });
    await page.goto(`${local.url}/index.html`);
    await page.evaluate(() => localStorage.setItem('zinnaby-settings', 'prints-per-hour = 1\n'));
    await page.evaluateOnNewDocument(() => (window.print = () => (window.printed = (window.printed || 0) + 1)));
    await page.goto(`${local.url}/index.html?prints-per-hour=0`);
    await page.waitForFunction(() => window.Module && Module.firstFrame > 0);
    await playPuzzleOfA(page);
    await showsScreen(page, tool.shots['menu.png'].pixels, null, {name: 'the print menu'});
    await page.keyboard.press('1');
    await page.waitForFunction(() => window.printed === 1, {timeout: Patience});
    await showsScreen(page, tool.shots['puzzle-a.png'].pixels, [540, 105], {name: 'the puzzle after the print'});
    await page.mouse.click(...await screenPoint(page, 540, 105));
    // The box as the tool shows it, but for the time of day it names.
    let rows = [];
    for (const end = Date.now() + Patience; Date.now() < end;) {
      const differing = screenDifferences(resting.shots['resting.png'].pixels, await readCanvas(page), [540, 105]);
      rows = [...new Set(differing.map(([, y]) => y))];
      if (differing.length > 0 && Math.max(...rows) - Math.min(...rows) < 14) break;
      await new Promise((resolve) => setTimeout(resolve, 50));
    }
    assert.ok(rows.length > 0 && Math.max(...rows) - Math.min(...rows) < 14, `rows ${rows} differ from the box`);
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
