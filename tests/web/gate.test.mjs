// SPDX-License-Identifier: GPL-3.0-or-later
// The gate before the Settings window: the odds of its answers, worked out over every way it can
// draw a sum; its rest after wrong answers, growing, said to the grown-up, kept across a closed
// window and a reload, on the page's own clock moved on by the test; and its answer by keyboard
// and, with the rest of a grown-up's way through the window, by touch.
import assert from 'node:assert/strict';
import {after, before, describe, test} from 'node:test';

import {launch, serve} from './support.mjs';

let browser;
before(async () => {
  browser = await launch();
});
after(() => browser.close());

// The page at its first frame, on a server of its own (so that no gate's count of another test
// is in its storage), its clock (Date.now, which the gate reads) to be moved on by
// window.passTime(milliseconds).
async function openPage(viewport = null) {
  const server = await serve();
  const page = await browser.newPage();
  page.once('close', () => server.close());
  if (viewport) await page.setViewport(viewport);
  await page.evaluateOnNewDocument(() => {
    const now = Date.now, ahead = Number(sessionStorage.getItem('ahead') || 0);
    window.passTime = (milliseconds) => sessionStorage.setItem('ahead', String(window.ahead += milliseconds));
    window.ahead = ahead;
    Date.now = () => now.call(Date) + window.ahead;
  });
  await page.goto(`${server.url}/index.html`);
  await page.waitForFunction(() => window.Module && Module.firstFrame > 0);
  return page;
}

// What the gate shows: its question's numbers, whether it takes an answer, its lines.
const gate = (page) =>
  page.evaluate(() => {
    const shown = (id) => !document.getElementById(id).hidden;
    return {open: document.getElementById('settings').open, rows: shown('settings-form'),
            sum: shown('gate-ask') ? ['gate-a', 'gate-b'].map((id) => Number(document.getElementById(id).textContent)) : null,
            takes: !document.getElementById('gate-answer').disabled, wrong: shown('gate-wrong'),
            rest: shown('gate-rest') ? document.getElementById('gate-rest').textContent : ''};
  });

async function answer(page, text) {
  await page.type('#gate-answer', text);
  await page.keyboard.press('Enter');
}

const wrongFor = ([a, b]) => String(a + b + 1);

test('no answer is right more than one time in fifty, nor is any number out of two digits', async () => {
  const page = await openPage();
  after(() => page.close());
  // Every way the gate can draw, each pick(n) a branch of n equally likely ways, with its odds.
  const {odds, numbers} = await page.evaluate(() => {
    const odds = {}, numbers = new Set();
    const explore = (picks, chance) => {
      let next = 0, branches = 0;
      const pick = (n) => {
        if (next < picks.length) return picks[next++];
        branches = n;
        throw new Error('branch');
      };
      try {
        const [a, b] = Gate.draw(pick);
        odds[a + b] = (odds[a + b] || 0) + chance;
        numbers.add(a).add(b);
      } catch (e) {
        if (e.message !== 'branch') throw e;
        for (let i = 0; i < branches; ++i) explore([...picks, i], chance / branches);
      }
    };
    explore([], 1);
    return {odds, numbers: [...numbers]};
  });
  const chances = Object.values(odds), total = chances.reduce((sum, c) => sum + c, 0);
  assert.ok(Math.abs(total - 1) < 1e-9, `the odds add up to ${total}`);
  const likeliest = Math.max(...chances);
  assert.ok(likeliest <= 1 / 50, `an answer is right ${likeliest * 100} % of the time`);
  assert.equal(chances.length, 100, 'a hundred answers');
  assert.ok(numbers.every((n) => n >= 10 && n <= 99), `numbers ${Math.min(...numbers)} to ${Math.max(...numbers)}`);
  // The page's own picks stay in range; the gate draws with them.
  const picks = await page.evaluate(() => Array.from({length: 2000}, () => Gate.pick(7)));
  assert.deepEqual([...new Set(picks)].sort(), [0, 1, 2, 3, 4, 5, 6]);
});

describe('after three wrong answers', () => {
  let page;
  before(async () => {
    page = await openPage();
    await page.click('#settings-open');
  });
  after(() => page.close());

  test('the gate asks another sum for each of the first two', async () => {
    for (let i = 0; i < 2; ++i) {
      const before = await gate(page);
      await answer(page, wrongFor(before.sum));
      const after = await gate(page);
      assert.deepEqual({...after, sum: null}, {open: true, rows: false, sum: null, takes: true, wrong: true, rest: ''});
      assert.ok(after.sum, 'a new sum');
    }
  });

  test('then rests half a minute, says so, and takes no answer until it is over', async () => {
    await answer(page, wrongFor((await gate(page)).sum));
    assert.deepEqual(await gate(page), {open: true, rows: false, sum: null, takes: false, wrong: false,
                                        rest: 'Too many wrong answers. The next sum comes in 0:30.'});
    await page.evaluate(() => window.passTime(29000));
    await page.waitForFunction(() => /in 0:01\.$/.test(document.getElementById('gate-rest').textContent));
    await page.evaluate(() => window.passTime(1000));
    await page.waitForFunction(() => !document.getElementById('gate-answer').disabled);
    const shown = await gate(page);
    assert.deepEqual({...shown, sum: null}, {open: true, rows: false, sum: null, takes: true, wrong: false, rest: ''});
    assert.ok(shown.sum, 'a new sum');
    assert.equal(await page.evaluate(() => document.activeElement.id), 'gate-answer');
  });

  test('each wrong answer after that rests twice as long, also after closing the window or a reload', async () => {
    await answer(page, wrongFor((await gate(page)).sum));
    assert.equal((await gate(page)).rest, 'Too many wrong answers. The next sum comes in 1:00.');
    await page.keyboard.press('Escape');
    await page.reload();
    await page.waitForFunction(() => window.Module && Module.firstFrame > 0);
    await page.click('#settings-open');
    assert.match((await gate(page)).rest, /^Too many wrong answers\. The next sum comes in (1:00|0:59)\.$/);
    await page.evaluate(() => window.passTime(60000));
    await page.waitForFunction(() => !document.getElementById('gate-answer').disabled);
    await answer(page, wrongFor((await gate(page)).sum));
    assert.equal((await gate(page)).rest, 'Too many wrong answers. The next sum comes in 2:00.');
  });

  test('the right answer opens the window and starts the count anew', async () => {
    await page.evaluate(() => window.passTime(120000));
    await page.waitForFunction(() => !document.getElementById('gate-answer').disabled);
    const [a, b] = (await gate(page)).sum;
    await answer(page, String(a + b));
    assert.equal((await gate(page)).rows, true);
    await page.keyboard.press('Escape');
    await page.click('#settings-open');
    await answer(page, wrongFor((await gate(page)).sum));
    assert.deepEqual({...(await gate(page)), sum: null}, {open: true, rows: false, sum: null, takes: true, wrong: true,
                                                          rest: ''});
  });
});

// A grown-up's way through by touch alone on a tablet: the gate answered with the number pad, the
// rows swiped up to Print, a tap on its words (the label) choosing its list, then Save.
test('a finger answers with the number pad, finds a row by its words and saves', async () => {
  const page = await openPage({width: 768, height: 1024, isMobile: true, hasTouch: true});
  after(() => page.close());
  const centre = (selector) => page.$eval(selector, (e) => {
    const r = e.getBoundingClientRect();
    return [r.left + r.width / 2, r.top + r.height / 2];
  });
  await page.touchscreen.tap(...await centre('#settings-open'));
  await page.waitForFunction(() => document.getElementById('settings').open);
  await page.touchscreen.tap(...await centre('#gate-answer'));
  await page.waitForFunction(() => document.activeElement.id === 'gate-answer');
  assert.equal(await page.$eval('#gate-answer', (field) => field.inputMode), 'numeric');
  const [a, b] = (await gate(page)).sum;
  await page.keyboard.type(String(a + b));  // the number pad's keys
  await page.touchscreen.tap(...await centre('#gate-ok'));
  await page.waitForFunction(() => !document.getElementById('settings-form').hidden);
  // Swipes up the rows until the words of Print are in view (the rows' box holds them whole).
  const printInView = () => page.$eval('#row-print .setting-words > span', (words) => {
    const w = words.getBoundingClientRect(), list = document.getElementById('settings-list').getBoundingClientRect();
    return w.top >= list.top && w.bottom <= list.bottom;
  });
  for (let swipe = 0; swipe < 10 && !await printInView(); ++swipe) {
    const [x, y] = await centre('#settings-list');
    const scrolled = await page.$eval('#settings-list', (list) => list.scrollTop);
    await page.touchscreen.touchStart(x, y + 150);
    for (let step = 1; step <= 10; ++step) await page.touchscreen.touchMove(x, y + 150 - step * 30);
    await page.touchscreen.touchEnd();
    await page.waitForFunction((before) => document.getElementById('settings-list').scrollTop > before, {}, scrolled);
  }
  assert.ok(await printInView(), 'the row of Print never came into view');
  const words = await page.$eval('#row-print .setting-words > span', (e) => {
    const r = e.getBoundingClientRect();
    return [r.left + 8, r.top + r.height / 2];
  });
  await page.touchscreen.tap(...words);
  assert.equal(await page.evaluate(() => document.activeElement.id), 'setting-print', 'a tap on the words chose their list');
  await page.select('#setting-print', 'off');  // the list a touch screen shows, answered
  await page.touchscreen.tap(...await centre('#settings-save'));
  await page.waitForFunction(() => !document.getElementById('settings').open);
  assert.equal(await page.evaluate(() => localStorage.getItem('zinnaby-settings')), 'print = off\n');
});
