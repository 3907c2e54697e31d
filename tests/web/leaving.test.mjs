// SPDX-License-Identifier: GPL-3.0-or-later
// A coloured picture left by the page itself, by a reload, a closed tab or a hidden tab, is kept
// in the browser's storage as when the child leaves it in the program, once; with the storage
// full a keep shows one plain line on the page, and play goes on.
import assert from 'node:assert/strict';
import {after, before, describe, test} from 'node:test';

import {keptPictures, launch, Patience, pictureDifferences, replayEvents, replayTool, runOnVirtualTime, scriptPath,
        screenDifferences, serve} from './support.mjs';

const NoRoom = 'There is no room left to keep pictures in this browser.';

let browser, tool;
const sites = [];  // closed at the end, also after a failure
before(async () => {
  tool = replayTool(scriptPath('leave.txt'));
  browser = await launch();
});
after(async () => {
  await browser.close();
  sites.forEach((site) => site.close());
});

// A site of its own (so storage of its own: its origin has its own port) with the script, and a
// tab that plays it until `until` holds; `onVirtualTime` as runOnVirtualTime takes it.
async function playUntil(until, onVirtualTime, beforeLoading = async () => {}) {
  const server = await serve({'/script.json': replayEvents(scriptPath('leave.txt'))});
  sites.push(server);
  const page = await browser.newPage();
  const errors = [];
  page.on('pageerror', (e) => errors.push(e.message));
  await beforeLoading(page, server);
  page.goto(`${server.url}/index.html?replay=script.json`).catch(() => {});
  await runOnVirtualTime(page, until, onVirtualTime);
  return {server, page, errors};
}

const coloured = () => Boolean(Page.replay && Page.replay.shots['coloured.png']);

// The pictures kept in the tab's storage, once there are any (the tab's own writes may still run).
async function keptOnceThere(page) {
  for (const end = Date.now() + Patience; Date.now() < end; await new Promise((r) => setTimeout(r, 100))) {
    const kept = await keptPictures(page);
    if (kept.length > 0) return kept;
  }
  return [];
}

function assertTheColouredPicture(kept) {
  assert.equal(tool.status, 3, tool.stderr);
  assert.equal(tool.kept.length, 1);
  assert.equal(kept.length, 1, 'one picture, kept once');
  assert.match(kept[0].name, /^L-\d{8}-\d{6}\.png$/);
  assert.equal(pictureDifferences(tool.kept[0], kept[0]), 0);
}

// The tab's clock is held once the picture is coloured, so that the program itself does not
// leave it: only the page's going keeps it. A picture kept as a tab goes is stored by the next
// tab of the site.
describe('a coloured picture left by the page is kept', () => {
  const nextTab = async (server) => {
    const next = await browser.newPage();
    await next.goto(`${server.url}/index.html`);
    return next;
  };
  test('by a reload', async () => {
    const {server, page, errors} = await playUntil(coloured, {hold: true});
    const gone = new Promise((resolve) => page.once('framenavigated', resolve));  // the old page has gone
    page.reload().catch(() => {});  // the new one loads only while its clock runs
    await gone;
    const next = await nextTab(server);
    assertTheColouredPicture(await keptOnceThere(next));
    assert.deepEqual(errors, []);
    await Promise.all([page.close(), next.close()]);
  });
  test('by a closed tab', async () => {
    const {server, page, errors} = await playUntil(coloured, {hold: true});
    await page.close();
    const next = await nextTab(server);
    assertTheColouredPicture(await keptOnceThere(next));
    assert.deepEqual(errors, []);
    await next.close();
  });
  // Here the clock runs on once the tab is hidden, through the script's wait to its key B: the
  // picture is kept when the tab was hidden, and not again when it is left.
  test('by a hidden tab', async () => {
    const {server, page, errors} = await playUntil(coloured, {hold: true});
    const hiddenAt = await page.evaluate(() => Date.now());
    const other = await browser.newPage();
    await other.bringToFront();
    assert.equal(await page.evaluate(() => document.visibilityState), 'hidden');
    await (await page.createCDPSession()).send('Emulation.setVirtualTimePolicy', {policy: 'advance'});
    await page.waitForFunction(() => Module.exitCode !== undefined, {polling: 100});  // no frames in a hidden tab
    const kept = await keptOnceThere(page);
    assertTheColouredPicture(kept);
    assert.ok(kept[0].kept - hiddenAt < 60000, `kept ${(kept[0].kept - hiddenAt) / 1000} s after the tab was hidden`);
    assert.deepEqual(errors, []);
    await Promise.all([page.close(), other.close()]);
  });
});

test('with the storage full, a keep says so in one line and play goes on', async () => {
  const {page, errors} = await playUntil(
      () => window.Module && Module.exitCode !== undefined, {budget: 5000},  // the script's long wait in few steps
      async (tab, site) => {
        const cdp = await tab.createCDPSession();
        await cdp.send('Storage.overrideQuotaForOrigin', {origin: site.url, quotaSize: 1});
      });
  assert.equal(await page.evaluate(() => Module.exitCode), 3);
  const lines = await page.waitForFunction(() => {
    const shown = Array.from(document.querySelectorAll('#no-room')).filter((e) => !e.hidden);
    return shown.length > 0 && shown.map((e) => e.textContent);
  });
  assert.deepEqual(await lines.jsonValue(), [NoRoom]);
  const shot = await page.evaluate(() => {
    const {pixels, pointer} = Page.replay.shots['letter-b.png'];
    return {pixels: Array.from(pixels), pointer};
  });
  assert.equal(screenDifferences(tool.shots['letter-b.png'].pixels, shot.pixels, shot.pointer).length, 0,
               'play went on');
  assert.deepEqual(await keptPictures(page), []);
  assert.deepEqual(errors, []);
  await page.close();
});
