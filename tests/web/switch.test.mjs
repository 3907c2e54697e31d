// SPDX-License-Identifier: GPL-3.0-or-later
// A switch that is a mouse button, in the page with the scan from the address: the mouse lies
// still in the panel's corner and only its button is pressed. A press leaves the title, and a
// press while the ring is on dot 1 of A joins it, where the ring is, not where the mouse lies.
import assert from 'node:assert/strict';
import {after, before, test} from 'node:test';

import {launch, listenToTheLiveRegion, Patience, screenPoint, serve} from './support.mjs';

let browser, server, page;
before(async () => {
  browser = await launch();
  server = await serve();
  page = await browser.newPage();
  page.setDefaultTimeout(Patience);
  await page.setViewport({width: 1024, height: 768});
  await listenToTheLiveRegion(page);
  await page.goto(`${server.url}/index.html?scan=3`);
});
after(async () => {
  await browser.close();
  server.close();
});

// The light magenta pixels of the scan's ring around dot 1 of A (200,152) on the canvas.
const ringOnDotOne = () =>
  page.evaluate(() => {
    const screen = Page.readCanvas();
    let ring = 0;
    for (let y = 140; y <= 164; ++y)
      for (let x = 188; x <= 212; ++x) {
        const at = (y * 640 + x) * 4;
        if (screen[at] === 0xff && screen[at + 1] === 0x55 && screen[at + 2] === 0xff) ++ring;
      }
    return ring;
  });

const press = async () => {
  await page.mouse.down();
  await page.mouse.up();
};

test('a press leaves the title, and a press while the ring is on dot 1 joins it', async () => {
  await page.waitForFunction(() => window.Module && Module.firstFrame > 0);
  await page.mouse.move(...await screenPoint(page, 630, 345));
  // A press during the mascot's pause ends the title as soon as it is drawn.
  await press();
  // The puzzle: its white picture area, dot 1's centre black on it.
  await page.waitForFunction(() => {
    const screen = Page.readCanvas(), white = (30 * 640 + 300) * 4, dot = (152 * 640 + 200) * 4;
    return screen[white] === 0xff && screen[white + 2] === 0xff && screen[dot] === 0 && screen[dot + 2] === 0;
  });
  for (const end = Date.now() + Patience; (await ringOnDotOne()) < 10;) {
    assert.ok(Date.now() < end, 'the ring never came to dot 1');
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
  await press();
  await page.waitForFunction(() => window.told.length > 0);
  assert.deepEqual(await page.evaluate(() => window.told), ['Dot 1 of 20']);
});
