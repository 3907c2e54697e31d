// SPDX-License-Identifier: GPL-3.0-or-later
// The gate and the Settings window in every language at the three sizes a grown-up meets (a
// laptop, a small window, a phone held upright): each box measured. The window stays inside the
// page and its buttons in view, only its rows scroll; every control is at least 32 px high with
// its label around it, and every text fits its box.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import {after, before, test} from 'node:test';

import {launch, serve} from './support.mjs';

const here = path.dirname(new URL(import.meta.url).pathname);
const languages = ['en', ...fs.readdirSync(path.join(here, '../../po')).filter((f) => f.endsWith('.po')).map((f) =>
  f.replace('.po', ''))];
const sizes = [{width: 1024, height: 768}, {width: 800, height: 600},
               {width: 390, height: 844, isMobile: true, hasTouch: true, deviceScaleFactor: 3}];

let browser, server;
before(async () => {
  browser = await launch();
  server = await serve();
});
after(async () => {
  await browser.close();
  server.close();
});

// Every fault of the open dialog's layout, as lines.
const faults = (page) =>
  page.evaluate(() => {
    const found = [], box = (e) => e.getBoundingClientRect();
    const dialog = document.getElementById('settings'), d = box(dialog);
    if (d.left < 0 || d.top < 0 || d.right > innerWidth || d.bottom > innerHeight) found.push('the window leaves the page');
    if (dialog.scrollHeight > dialog.clientHeight + 1) found.push('the window itself scrolls');
    const measure = document.createElement('canvas').getContext('2d');
    for (const control of dialog.querySelectorAll('input, select, button, a[href]')) {
      if (control.closest('[hidden]')) continue;
      const r = box(control), name = control.id || control.textContent, field = /^(INPUT|SELECT)$/.test(control.tagName);
      if (r.height < 32) found.push(`${name} is ${r.height} px high`);
      if (field && !control.closest('label')) found.push(`${name} has no label around it`);
      if (!field) {
        if (control.scrollWidth > control.clientWidth + 1) found.push(`${name}: its text is wider than the button`);
        const hit = document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2);
        if (r.top < 0 || r.bottom > innerHeight || r.bottom > d.bottom || hit !== control) found.push(`${name} is not in view`);
      }
      if (control.tagName === 'SELECT') {
        measure.font = getComputedStyle(control).font;
        for (const option of control.options)
          if (measure.measureText(option.textContent).width > control.clientWidth - 28)
            found.push(`${name}: "${option.textContent}" is cut`);
      }
    }
    for (const row of dialog.querySelectorAll('.setting, #settings-gate p'))
      if (row.scrollWidth > row.clientWidth + 1) found.push(`the row ${row.id || row.textContent} is too wide`);
    return found;
  });

// Each size on a page of its own: a phone's viewport loads the page anew.
for (const language of languages)
  test(`the gate and the window fit in ${language}`, async () => {
    for (const size of sizes) {
      const page = await browser.newPage();
      after(() => page.close());
      await page.setViewport(size);
      await page.goto(`${server.url}/index.html?lang=${language}`);
      await page.waitForFunction(() => window.Module && Module.firstFrame > 0);
      await page.click('#settings-open');
      const where = `${size.width} x ${size.height}`;
      assert.deepEqual(await faults(page), [], `the gate at ${where}`);
      const [a, b] = await page.evaluate(() => ['gate-a', 'gate-b'].map((id) => Number(document.getElementById(id).textContent)));
      await page.type('#gate-answer', String(a + b));
      await page.keyboard.press('Enter');
      // A problem beside a row, and the address's note, fit too.
      await page.$eval('#setting-hint', (field) => (field.value = 'ten'));
      await page.click('#settings-save');
      assert.deepEqual(await faults(page), [], `the window at ${where}`);
    }
  });
