// SPDX-License-Identifier: GPL-3.0-or-later
// The puzzle maker by mouse and by touch: a picture chosen, dots placed, one dragged, one undone,
// the puzzle saved and then played in the game exactly as the replay tool plays the same files;
// the pack exported as a zip and imported again into an empty browser; the example pack played
// in the page as the replay tool plays it.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {after, before, test} from 'node:test';

import {config, launch, Patience, replayTool, screenPoint, serve, showsScreen} from './support.mjs';

const example = path.join(config.pictures, '..', 'puzzles', 'example');
let browser, server;
before(async () => {
  browser = await launch();
  server = await serve();
});
after(async () => {
  await browser.close();
  server.close();
});

const status = (page) => page.$eval('#status', (e) => e.textContent);
async function saysSoon(page, pattern) {
  await page.waitForFunction((p) => new RegExp(p).test(document.getElementById('status').textContent),
                             {timeout: Patience}, pattern.source);
}

// A point of the preview canvas, by the fraction of its width and height.
async function onPreview(page, fx, fy) {
  const box = await (await page.$('#preview')).boundingBox();
  return [box.x + box.width * fx, box.y + box.height * fy];
}

async function openMaker(context, touch) {
  const page = await context.newPage();
  await page.setViewport(touch ? {width: 900, height: 1100, hasTouch: true, isMobile: true} : {width: 1000, height: 1100});
  await page.goto(`${server.url}/make.html`);
  await page.waitForFunction(() => document.body.dataset.ready === 'yes', {timeout: Patience});
  await (await page.$('#choose-file')).uploadFile(path.join(example, 'S.png'));
  await saysSoon(page, /^Dots: 0$/);
  return page;
}

async function savedDots(page) {
  return page.evaluate(() => Maker.saved().then((all) => all.map((p) => [p.letter, p.dots])));
}

for (const touch of [false, true]) {
  test(`by ${touch ? 'touch' : 'mouse'}: place, drag, undo, save, then play it in the game`, async () => {
    const context = await browser.createBrowserContext();
    const page = await openMaker(context, touch);
    const tap = async (fx, fy) => {
      const [x, y] = await onPreview(page, fx, fy);
      if (touch) await page.touchscreen.tap(x, y); else await page.mouse.click(x, y);
    };
    for (const [fx, fy] of [[0.3, 0.3], [0.6, 0.3], [0.6, 0.6], [0.3, 0.6], [0.45, 0.8]]) await tap(fx, fy);
    assert.equal(await status(page), 'Dots: 5');
    await page.click('#undo');
    assert.equal(await status(page), 'Dots: 4');
    // Dot 1 dragged down and to the left.
    const [x0, y0] = await onPreview(page, 0.3, 0.3), [x1, y1] = await onPreview(page, 0.25, 0.4);
    if (touch) {
      await page.touchscreen.touchStart(x0, y0);
      await page.touchscreen.touchMove(x1, y1);
      await page.touchscreen.touchEnd();
    } else {
      await page.mouse.move(x0, y0);
      await page.mouse.down();
      await page.mouse.move(x1, y1, {steps: 5});
      await page.mouse.up();
    }
    const moved = await page.evaluate(() => Maker.dots.map((d) => d.slice()));
    assert.equal(moved.length, 4);
    await page.select('#letter', 'K');
    await page.click('#save');
    await saysSoon(page, /K/);
    const [[letter, dots]] = await savedDots(page);
    assert.equal(letter, 'K');
    assert.deepEqual(dots.split('\n').filter((l) => /^\d/.test(l)).map((l) => l.split(' ').map(Number)), moved);
    assert.ok(moved[0][1] > 0.35 * 452, 'the drag moved dot 1 down');

    // The game of the same browser plays K with these dots, as the replay tool plays the files.
    const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'zinnaby-maker-'));
    fs.copyFileSync(path.join(example, 'S.png'), path.join(folder, 'K.png'));
    fs.writeFileSync(path.join(folder, 'K.dots'), dots);
    const script = path.join(folder, 'script.txt');
    fs.writeFileSync(script, 'wait 10.5\nkey space\nwait 0.3\nkey k\nwait 0.3\nshot k.png\n');
    const tool = replayTool(script, ['--puzzles', folder]);
    const game = await context.newPage();
    await game.goto(`${server.url}/index.html`);
    await game.waitForFunction(() => Module.firstFrame, {timeout: Patience});
    await new Promise((resolve) => setTimeout(resolve, 10800));
    await game.keyboard.press('Space');
    await game.keyboard.press('k');
    await showsScreen(game, tool.shots['k.png'].pixels, [320, 175], {name: 'the puzzle made for K'});
    fs.rmSync(folder, {recursive: true, force: true});
    await context.close();
  });
}

test('puzzles=example plays the example pack that comes with the page, as the replay tool plays it', async () => {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'zinnaby-example-'));
  const script = path.join(folder, 'script.txt');
  fs.writeFileSync(script, 'wait 10.5\nkey space\nwait 0.3\nkey b\nwait 0.3\nshot b.png\n');
  const tool = replayTool(script, ['--puzzles', example]);
  const context = await browser.createBrowserContext();
  const game = await context.newPage();
  await game.goto(`${server.url}/index.html?puzzles=example`);
  await game.waitForFunction(() => Module.firstFrame, {timeout: Patience});
  await new Promise((resolve) => setTimeout(resolve, 10800));
  await game.keyboard.press('Space');
  await game.keyboard.press('b');
  await showsScreen(game, tool.shots['b.png'].pixels, [320, 175], {name: 'the example pack\'s B'});
  await context.close();
  fs.rmSync(folder, {recursive: true, force: true});
});

test('export a .zip, then import it into a browser that has none', async () => {
  const context = await browser.createBrowserContext();
  const page = await openMaker(context, false);
  for (const [fx, fy] of [[0.5, 0.2], [0.7, 0.5], [0.3, 0.5]]) await page.mouse.click(...await onPreview(page, fx, fy));
  await page.click('#save');
  await saysSoon(page, /A/);
  const downloads = fs.mkdtempSync(path.join(os.tmpdir(), 'zinnaby-export-'));
  const cdp = await page.createCDPSession();
  await cdp.send('Browser.setDownloadBehavior', {behavior: 'allow', downloadPath: downloads, browserContextId: context.id});
  await page.click('#export');
  const zip = path.join(downloads, 'puzzles.zip');
  for (let waited = 0; !fs.existsSync(zip) && waited < Patience; waited += 100) await new Promise((r) => setTimeout(r, 100));
  const saved = await savedDots(page);
  await context.close();

  const fresh = await browser.createBrowserContext();
  const other = await openMaker(fresh, false);
  assert.deepEqual(await savedDots(other), []);
  await (await other.$('#import-file')).uploadFile(zip);
  await saysSoon(other, /1/);
  assert.deepEqual(await savedDots(other), saved);
  assert.equal(await other.evaluate(() => Maker.dots.length), 3, 'the imported puzzle is shown to change');
  await fresh.close();
  fs.rmSync(downloads, {recursive: true, force: true});
});
