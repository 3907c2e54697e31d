// SPDX-License-Identifier: GPL-3.0-or-later
// The page's loading: the first frame waits for nothing but the program and the mascot's
// picture; the title and the letters come after it. A picture that has not come holds the
// program, so a slow network shows the mascot for as long as the title takes and then the title
// whole, never a screen without its picture; a picture the site does not have is missing, as a
// file is on the desktop.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {after, before, test} from 'node:test';

import {config, launch, readCanvas, replayTool, screenDifferences, scriptPath, serve, showsScreen} from './support.mjs';

let browser, tool;
before(async () => {
  tool = replayTool(scriptPath('loading.txt'));
  browser = await launch();
});
after(() => browser.close());

// Grants the page this many seconds of virtual time, whether or not its fetches are done, and
// returns once they have passed; the page's clock then stands still.
async function passVirtualTime(page, seconds) {
  const cdp = await page.createCDPSession();
  const expired = new Promise((resolve) => cdp.once('Emulation.virtualTimeBudgetExpired', resolve));
  await cdp.send('Emulation.setVirtualTimePolicy', {policy: 'advance', budget: seconds * 1000});
  await expired;
}

test('the first frame is shown before any picture but the mascot\'s is asked for', async () => {
  assert.equal(tool.status, 3, tool.stderr);
  const server = await serve(), page = await browser.newPage();
  try {
    await page.goto(`${server.url}/index.html`);
    await showsScreen(page, tool.shots['mascot.png'].pixels, null, {name: 'mascot'});
    const asked = await page.evaluate(() => performance.getEntriesByType('resource').map((r) => {
      return {name: new URL(r.name).pathname, beforeFirstFrame: r.startTime < Module.firstFrame};
    }));
    const before = asked.filter((r) => r.beforeFirstFrame).map((r) => r.name);
    assert.deepEqual(before.filter((name) => name.startsWith('/pictures/')), ['/pictures/bix.pcc']);
    assert.ok(before.includes('/zinnaby.wasm') && before.includes('/zinnaby.js'), before.join(' '));
    await page.waitForFunction(() => performance.getEntriesByType('resource').some((r) => r.name.endsWith('/Z.pcc')));
  } finally {
    await page.close();
    server.close();
  }
});

test('a title slow to come holds the mascot on the screen, then shows whole, and the letters follow', async () => {
  const server = await serve(), page = await browser.newPage();
  const release = server.hold('/pictures/startup.pcx');
  try {
    await page.goto(`${server.url}/index.html`);
    await showsScreen(page, tool.shots['mascot.png'].pixels, null, {name: 'mascot'});
    await passVirtualTime(page, 15);  // the mascot's ten seconds are over
    const shown = screenDifferences(tool.shots['mascot.png'].pixels, await readCanvas(page), null);
    assert.equal(shown.length, 0, `the title not come: ${shown.length} pixels differ from the mascot's screen`);
    release();
    await showsScreen(page, tool.shots['title.png'].pixels, [320, 175], {name: 'title'});
    await page.keyboard.press('Space');
    await showsScreen(page, tool.shots['puzzle-a.png'].pixels, [320, 175], {name: 'puzzle of A'});
  } finally {
    release();
    await page.close();
    server.close();
  }
});

test('a title the site does not have is missing, as on the desktop, and play goes on', async () => {
  const pictures = fs.mkdtempSync(path.join(os.tmpdir(), 'zinnaby-pictures-'));
  for (const name of fs.readdirSync(config.pictures).filter((f) => /\.pc[cx]$/.test(f) && f !== 'startup.pcx'))
    fs.copyFileSync(path.join(config.pictures, name), path.join(pictures, name));
  const without = replayTool(scriptPath('loading.txt'), ['--pictures', pictures]);
  fs.rmSync(pictures, {recursive: true, force: true});
  const server = await serve({'/pictures/startup.pcx': null}), page = await browser.newPage();
  const said = [];
  page.on('console', (message) => said.push(message.text()));
  try {
    await page.goto(`${server.url}/index.html`);
    await showsScreen(page, without.shots['mascot.png'].pixels, null, {name: 'mascot'});
    await passVirtualTime(page, 10.5);
    await showsScreen(page, without.shots['title.png'].pixels, [320, 175], {name: 'no title'});
    await page.keyboard.press('Space');
    await showsScreen(page, without.shots['puzzle-a.png'].pixels, [320, 175], {name: 'puzzle of A'});
    assert.ok(said.some((line) => line.includes('the picture startup.pcx cannot be read')), said.join('\n'));
  } finally {
    await page.close();
    server.close();
  }
});
