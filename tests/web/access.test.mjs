// SPDX-License-Identifier: GPL-3.0-or-later
// Keyboard play in the page with the browser's own keys, in real time: Tab, Shift+Tab, Space and
// Enter take the pointer to the dots and the crayons and click there, the big pointer shows on
// the canvas, and the live region says each thing that happened for a screen reader.
import assert from 'node:assert/strict';
import {after, before, test} from 'node:test';

import {launch, listenToTheLiveRegion, Patience, readCanvas, serve} from './support.mjs';

let browser, server, page;
before(async () => {
  browser = await launch();
  server = await serve();
  page = await browser.newPage();
  await page.setViewport({width: 1000, height: 600});
  await listenToTheLiveRegion(page);
  await page.goto(`${server.url}/index.html?keyboard-play=on&pointer-size=3`);
});
after(async () => {
  await browser.close();
  server.close();
});

const press = async (key, times = 1) => {
  for (let i = 0; i < times; ++i) await page.keyboard.press(key);
};
const shiftTab = async (times) => {
  await page.keyboard.down('Shift');
  await press('Tab', times);
  await page.keyboard.up('Shift');
};
// Waits until the live region has said `count` things; returns them.
const told = async (count) => {
  await page.waitForFunction((n) => window.told.length >= n, {timeout: Patience}, count);
  return page.evaluate(() => window.told);
};
const at = (rgba, x, y) => Array.from(rgba.slice((y * 640 + x) * 4, (y * 640 + x) * 4 + 3));

test('a key ends the title wait, then Tab and Space join dot 1 of A', async () => {
  await page.waitForFunction(() => window.Module && Module.firstFrame > 0);
  await press('Space');  // waits in the keyboard for the title
  // The puzzle is up: the picture area white.
  await page.waitForFunction(() => {
    const p = Page.readCanvas(), i = (300 * 640 + 300) * 4;
    return p[i] === 255 && p[i + 1] === 255 && p[i + 2] === 255;
  }, {timeout: Patience, polling: 100});
  await press('Tab', 14);  // dot 1 is the fourteenth target in its place on the screen
  await press('Space');
  assert.deepEqual(await told(1), ['Dot 1 of 20']);
});

test('the pointer three times as large, its tip on the dot', async () => {
  const canvas = await readCanvas(page);
  assert.deepEqual(at(canvas, 200, 152), [0, 0, 0], 'the tip');
  // The arrow's edge where row 10 turns, 18 to 20 pixels right and 30 to 32 below the tip: white
  // field under a pointer of the usual size.
  assert.deepEqual(at(canvas, 219, 183), [0, 0, 0]);
});

test('Shift+Tab goes back, Enter clicks, a crayon and a letter are told', async () => {
  await press('Tab', 4);  // dot 2
  await press('Enter');
  assert.deepEqual((await told(2)).slice(1), ['Dot 2 of 20']);
  await shiftTab(2);
  await press('Tab', 3);  // dot 3, next after dot 2 on the screen
  await press('Space');
  assert.deepEqual((await told(3)).slice(2), ['Dot 3 of 20']);
  await press('Tab', 7);  // after the dots and print, undo, clear: the third crayon, red
  await press('Space');
  await press('KeyB');
  assert.deepEqual((await told(5)).slice(3), ['Red crayon', 'Letter B']);
  assert.equal(await page.evaluate(() => document.activeElement === document.body), true,
               'Tab kept the focus on the page');
});
