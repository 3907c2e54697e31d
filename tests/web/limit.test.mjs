// SPDX-License-Identifier: GPL-3.0-or-later
// The limit of prints an hour holds across a reload: the page keeps the times of the last hour's
// prints in the site's storage as the desktop keeps them in a file, and the next visit counts
// them; a visit whose limit is already spent prints nothing and opens no print dialog.
import assert from 'node:assert/strict';
import {after, before, test} from 'node:test';

import {launch, replayEvents, runOnVirtualTime, scriptPath, serve} from './support.mjs';

let browser, server;
before(async () => {
  browser = await launch();
  server = await serve({'/script.json': replayEvents(scriptPath('limit.txt'))});
});
after(async () => {
  await browser.close();
  server.close();
});

// One visit of the page, in a tab of its own, playing the script to its end: the bytes printed,
// the print dialogs opened, and the record of prints in the site's storage. A tab of its own,
// because in the tab of the visit before, the end that is waited for is already there until the
// new page has come.
async function visit() {
  const page = await browser.newPage();
  await page.evaluateOnNewDocument(() => {
    window.printDialogs = 0;
    window.print = () => ++window.printDialogs;
  });
  page.goto(`${server.url}/index.html?replay=script.json&prints-per-hour=1`).catch(() => {});
  await runOnVirtualTime(page, () => window.Module && Module.exitCode !== undefined);
  const seen = await page.evaluate(() => ({
    exit: Module.exitCode,
    printed: Module.replay.printed.reduce((bytes, chunk) => bytes + chunk.length, 0),
    dialogs: window.printDialogs,
    record: localStorage.getItem('zinnaby-prints'),
  }));
  await page.close();
  return seen;
}

// The record's times, one a line as the desktop writes them.
const times = (record) => (record || '').split('\n').filter((line) => /^\d{4}-\d\d-\d\d \d\d:\d\d:\d\d [+-]\d{4}$/.test(line));

test('the print of a first visit is kept and holds back the print after a reload', async () => {
  const first = await visit();
  assert.equal(first.exit, 3);
  assert.ok(first.printed > 10000, `only ${first.printed} bytes printed`);
  assert.equal(first.dialogs, 1);
  assert.equal(times(first.record).length, 1, `the record: ${first.record}`);

  const second = await visit();
  assert.equal(second.exit, 3);
  assert.equal(second.printed, 0, 'the reload let a print through');
  assert.equal(second.dialogs, 0);
  assert.equal(second.record, first.record, 'a print that did not start was kept');
});
