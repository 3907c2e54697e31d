// SPDX-License-Identifier: GPL-3.0-or-later
// Replay scripts played in the page on Chromium's virtual time give the screens, print bytes,
// tunes and spoken words the replay tool gives for the same script; a finished print lays its page
// document for the print dialog (the colouring sheet with print-page=picture in the address), a
// coloured picture left goes to the gallery, which keeps it across reloads. The page's live
// region tells a screen reader what happened.
import assert from 'node:assert/strict';
import {after, before, describe, test} from 'node:test';

import {keptPictures, launch, listenToTheLiveRegion, pictureDifferences, readCanvas, replayEvents, replayTool,
        runOnVirtualTime, scriptPath, screenDifferences, serve, ScreenWidth, ScreenHeight} from './support.mjs';

let browser;
before(async () => {
  browser = await launch();
});
after(() => browser.close());

// The script in the page's test mode (with settings in the address), to its end: shots, print
// bytes, sounds, exit code, what went to the print dialog and what the live region said.
async function playInPage(script, address = '') {
  const server = await serve({'/script.json': replayEvents(script)});
  const page = await browser.newPage();
  const errors = [];
  page.on('pageerror', (e) => errors.push(e.message));
  await page.evaluateOnNewDocument(() => {
    window.printDialogs = [];
    window.print = () => window.printDialogs.push(document.getElementById('print-page').innerHTML);
  });
  await listenToTheLiveRegion(page);
  page.goto(`${server.url}/index.html?replay=script.json${address}`).catch(() => {});
  await runOnVirtualTime(page, () => window.Module && Module.exitCode !== undefined);
  const result = await page.evaluate(() => {
    const r = Module.replay, shots = {};
    for (const [name, shot] of Object.entries(r.shots)) shots[name] = {pixels: Array.from(shot.pixels), pointer: shot.pointer};
    const printed = [];
    for (const chunk of r.printed) printed.push(...chunk);
    return {exit: Module.exitCode, shots, printed, sounds: r.sounds, printDialogs: window.printDialogs, told: window.told};
  });
  result.errors = errors;
  result.page = page;
  result.close = async () => {
    await page.close();
    server.close();
  };
  return result;
}

function assertSameScreens(tool, inPage) {
  assert.deepEqual(Object.keys(inPage.shots).sort(), Object.keys(tool.shots).sort());
  for (const [name, expected] of Object.entries(tool.shots)) {
    const shot = inPage.shots[name];
    const differing = screenDifferences(expected.pixels, shot.pixels, shot.pointer);
    assert.equal(differing.length, 0, `${name}: ${differing.length} pixels differ, the first at ${differing[0]}`);
  }
}

// "28811.600 tune T180 ..." as its time and its sound.
const timedSound = (line) => {
  const [time, ...sound] = line.split(' ');
  return {time: Number(time), sound: sound.join(' ')};
};

function assertSameSounds(tool, inPage) {
  const expected = tool.sounds.map(timedSound), got = inPage.sounds.map(timedSound).slice(0, expected.length);
  assert.deepEqual(got.map((s) => s.sound), expected.map((s) => s.sound));
  for (let i = 0; i < expected.length; ++i)
    assert.ok(Math.abs(got[i].time - expected[i].time) < 0.02, `sound ${i} at ${got[i].time}, not ${expected[i].time}`);
}

// A setting as the replay tool's option: --name or --no-name for on and off, else --name VALUE.
const toolOption = (name, value) =>
  value === 'on' ? [`--${name}`] : value === 'off' ? [`--no-${name}`] : [`--${name}`, value];

// A suite over one script, run by the replay tool and in the page before its tests, both with
// the same settings: both end with the same status, the page without errors, and every shot is
// the same screen.
function describeScript(title, script, status, moreTests, settings = {}) {
  describe(title, () => {
    const run = {};
    before(async () => {
      const names = Object.keys(settings);
      run.tool = replayTool(scriptPath(script), names.flatMap((name) => toolOption(name, settings[name])));
      run.inPage = await playInPage(scriptPath(script), names.map((name) => `&${name}=${settings[name]}`).join(''));
    });
    after(() => run.inPage.close());
    test(`ends with status ${status} as under the replay tool, without page errors`, () => {
      assert.equal(run.tool.status, status, run.tool.stderr);
      assert.equal(run.inPage.exit, status);
      assert.deepEqual(run.inPage.errors, []);
    });
    test('shows the same screens outside the pointer', () => assertSameScreens(run.tool, run.inPage));
    moreTests(run);
  });
}

describeScript('a whole session of play', 'play.txt', 3, (run) => {
  test('plays the same tunes at the same moments', () => {
    assert.ok(run.tool.sounds.length >= 10);
    assertSameSounds(run.tool, run.inPage);
  });
  test('keeps the coloured picture once, as the replay tool keeps it', async () => {
    const kept = await keptPictures(run.inPage.page);
    assert.equal(run.tool.kept.length, 1);
    assert.equal(kept.length, 1);
    assert.match(kept[0].name, /^L-\d{8}-\d{6}\.png$/);
    const expected = run.tool.kept[0];
    assert.deepEqual([kept[0].width, kept[0].height], [expected.width, expected.height]);
    assert.equal(pictureDifferences(expected, kept[0]), 0);
  });
  test('shows the kept picture after a reload, ready to download', async () => {
    const page = await browser.newPage();
    after(() => page.close());
    await page.goto(run.inPage.page.url().replace(/\?.*$/, ''));
    await page.click('#gallery-open');
    await page.waitForSelector('#gallery figure');
    const shown = await page.evaluate(() => ({
      open: document.getElementById('gallery').open,
      names: Array.from(document.querySelectorAll('#gallery figure a'), (a) => a.download),
      blobs: Array.from(document.querySelectorAll('#gallery figure a'), (a) => a.href.startsWith('blob:')),
    }));
    assert.equal(shown.open, true);
    assert.deepEqual(shown.names, [(await keptPictures(page))[0].name]);
    assert.deepEqual(shown.blobs, [true]);
  });
});

describeScript('printing, then the end through the about box', 'print.txt', 0, (run) => {
  test('sends the same bytes of all three prints', () => {
    assert.ok(run.tool.printed.length > 50000, `only ${run.tool.printed.length} bytes`);
    assert.equal(Buffer.from(run.inPage.printed).compare(run.tool.printed), 0);
  });
  test('opens the print dialog once for each print that ran to its end', () => {
    assert.equal(run.inPage.printDialogs.length, 2);
    assert.ok(run.tool.sounds.some((s) => s.endsWith('beep 1000 1')), 'the stopped print beeps');
    assertSameSounds(run.tool, run.inPage);
  });
  test('lays the page header and the screen turned a quarter turn', async () => {
    const page = await printedImage(run.inPage.page);
    // The last print was the Epson one: no header; the LaserJet dialog had it.
    assert.deepEqual(page.lines, []);
    assert.match(run.inPage.printDialogs[0], /Zinnaby<\/div>.*Version 3\.0<\/div>.*by Ivo Pardle<\/div>/s);
    assert.deepEqual([page.width, page.height], [ScreenHeight, ScreenWidth]);
    assert.ok(Math.abs(page.shown[0] / page.shown[1] - 0.75) < 0.001, `shown at ${page.shown}`);
    const screen = run.tool.shots['after-epson.png'].pixels;
    let differing = 0;
    for (let y = 0; y < ScreenHeight; ++y)
      for (let x = 0; x < ScreenWidth; ++x) {
        const from = (y * ScreenWidth + x) * 3, to = (x * ScreenHeight + (ScreenHeight - 1 - y)) * 4;
        if ([0, 1, 2].some((c) => screen[from + c] !== page.pixels[to + c])) ++differing;
      }
    assert.equal(differing, 0);
  });
  test('prints only the page document', async () => {
    await run.inPage.page.emulateMediaType('print');
    const shown = await run.inPage.page.evaluate(() =>
      ['screen', 'tools', 'print-page'].map((id) => getComputedStyle(document.getElementById(id)).display));
    assert.deepEqual(shown, ['none', 'none', 'block']);
  });
});

describeScript('a whole session of play, spoken in French', 'play.txt', 3, (run) => {
  test('says the same words at the same moments, between the same tunes', () => {
    const said = run.tool.sounds.filter((s) => / say fr /.test(s));
    assert.ok(said.length >= 20, `only ${said.length} words`);
    for (const word of ['L', '10', 'rouge clair', 'crayon à papier', 'Z'])
      assert.ok(said.some((s) => s.endsWith(` say fr ${word}`)), `no word ${word}`);
    assertSameSounds(run.tool, run.inPage);
  });
}, {voice: 'on', lang: 'fr'});

// The printed page's image as the print dialog shows it: its lines, its pixels (RGBA), its size
// and its frame.
const printedImage = (page) =>
  page.evaluate(() => {
    const sheet = document.getElementById('print-page'), image = sheet.querySelector('img');
    const drawn = document.createElement('canvas');
    drawn.width = image.naturalWidth;
    drawn.height = image.naturalHeight;
    drawn.getContext('2d').drawImage(image, 0, 0);
    return {lines: Array.from(sheet.querySelectorAll('.print-line'), (l) => l.textContent),
            width: drawn.width, height: drawn.height, outline: image.style.outline,
            pixels: Array.from(drawn.getContext('2d').getImageData(0, 0, drawn.width, drawn.height).data),
            shown: [parseFloat(image.style.width), parseFloat(image.style.height)]};
  });

describeScript('printing colouring sheets', 'print.txt', 0, (run) => {
  test('sends the same bytes as with the page of the screen', () => {
    assert.ok(run.tool.printed.length > 50000, `only ${run.tool.printed.length} bytes`);
    assert.equal(Buffer.from(run.inPage.printed).compare(run.tool.printed), 0);
  });
  test('lays the picture area upright in its frame, with its letter', async () => {
    const page = await printedImage(run.inPage.page);
    assert.equal(run.inPage.printDialogs.length, 2);
    assert.deepEqual(page.lines, ['A']);
    assert.deepEqual([page.width, page.height], [402, 285]);
    assert.match(page.outline, /solid/);
    const look = (402 / 640 * 4) / (285 / 350 * 3);  // the 4:3 look of the screen
    assert.ok(Math.abs(page.shown[0] / page.shown[1] - look) < 0.001, `shown at ${page.shown}`);
    const screen = run.tool.shots['after-epson.png'].pixels;
    let differing = 0;
    for (let y = 0; y < 285; ++y)
      for (let x = 0; x < 402; ++x) {
        const from = ((y + 23) * ScreenWidth + x + 28) * 3, to = (y * 402 + x) * 4;
        if ([0, 1, 2].some((c) => screen[from + c] !== page.pixels[to + c])) ++differing;
      }
    assert.equal(differing, 0);
  });
}, {'print-page': 'picture'});

describeScript('keyboard play, the hint and the smooth pencil', 'keyboard.txt', 3, (run) => {
  test('the live region says what happened, in order', () => {
    const dots = Array.from({length: 20}, (_, i) => `Dot ${i + 1} of 20`);
    assert.deepEqual(run.inPage.told, [...dots, 'The picture of A is ready to colour', 'Red crayon', 'Pencil on',
                                       'Pencil off', 'Letter B']);
  });
}, {'keyboard-play': 'on', hint: '3', 'smooth-pencil': 'on'});

describeScript('one-switch scanning', 'scan.txt', 3, () => {}, {scan: '1'});
