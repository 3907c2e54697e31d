// SPDX-License-Identifier: GPL-3.0-or-later
// The browser version's figures as rows of docs/performance.md's table (bench/rows.sh has the
// shell's): the site's size gzipped without its voices and with one language's, the first paint
// after navigation from a local server (the README's python3 -m http.server), cold, beside a
// one-canvas page's (bench/floor-page), as the machine is, with every core busy and on a slow
// network, a dot's word after its tune, the time from each printer's key to the print dialog,
// and the CPU of an idle tab, the puzzle waiting, above a blank page. Run by make bench and make
// bench-web.
import {spawn} from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

import {SiteBudget, siteWithoutVoices, VoiceBudget, voiceSizes} from '../tests/web/site_size.mjs';
import {config, launch, screenPoint} from '../tests/web/support.mjs';

const floorPage = path.join(path.dirname(new URL(import.meta.url).pathname), 'floor-page');

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
const sorted = (values) => [...values].sort((a, b) => a - b);
const median = (values) => sorted(values)[Math.floor((values.length - 1) / 2)];
const spread = (values, unit, digits = 0) => {
  const v = sorted(values), f = (x) => (Math.abs(x) < 0.5 * 10 ** -digits ? 0 : x).toFixed(digits);
  return `${f(v[0])} / ${f(median(v))} / ${f(v[v.length - 1])} ${unit} (${v.length} runs)`;
};
const load = () => `${fs.readFileSync('/proc/loadavg', 'utf8').split(' ')[0]} of ${os.cpus().length} cores`;
// `met`: whether the target is met, or '-' for a row with none.
const row = (what, value, peer, target, met) =>
  console.log(`| ${what} | ${value} | ${peer} | ${load()} | ${target} | ${met === '-' ? met : met ? 'yes' : 'NO'} |`);

// On the audio clock, from the end of each dot's tune to the start of its word, for the first dots
// of A with the voice on in French: the gap a child hears.
async function voiceGaps(url, dots) {
  const browser = await launch(), page = await browser.newPage();
  await page.evaluateOnNewDocument(() => {
    window.started = [];
    const start = AudioBufferSourceNode.prototype.start;
    AudioBufferSourceNode.prototype.start = function (when, offset) {
      window.started.push({when, word: offset !== undefined, length: this.buffer.duration});
      return start.apply(this, arguments);
    };
  });
  await page.setViewport({width: 1280, height: 960});
  await page.goto(`${url}/index.html?lang=fr&voice=on`);
  await page.waitForFunction(() => window.Module && Module.firstFrame > 0);
  await sleep(11000);
  await page.keyboard.press('Space');
  await sleep(500);
  const a = [196, 148, 61, 214, 53, 236, 113, 223, 239, 163, 309, 184];  // the first dots of A
  for (let k = 0; k < dots; ++k) {
    await page.mouse.click(...(await screenPoint(page, a[2 * k] + 4, a[2 * k + 1] + 4)));  // where the page shows it
    await page.waitForFunction((n) => window.started.filter((s) => s.word).length === n, {timeout: 10000}, k + 1);
  }
  const started = await page.evaluate(() => window.started);
  await browser.close();
  const gaps = [];
  for (let i = 1; i < started.length; ++i)
    if (started[i].word && !started[i - 1].word) gaps.push((started[i].when - started[i - 1].when - started[i - 1].length) * 1000);
  return gaps.sort((x, y) => x - y);
}

// python3 -m http.server on a free port, as the README serves the site.
async function pythonServer(folder = config.site) {
  const server = spawn('python3', ['-u', '-m', 'http.server', '--bind', '127.0.0.1', '-d', folder, '0'],
                       {stdio: ['ignore', 'pipe', 'ignore']});
  const port = await new Promise((resolve, reject) => {
    server.stdout.on('data', (d) => {
      const found = /port (\d+)/.exec(String(d));
      if (found) resolve(Number(found[1]));
    });
    server.on('exit', () => reject(new Error('python3 -m http.server did not start')));
  });
  return {url: `http://127.0.0.1:${port}`, close: () => server.kill()};
}

// The first paint of a page, cold: a server started for it and a browser with a profile of its
// own (no cache, no service worker, no compiled code kept), a tab of 1280 x 960 that navigates to
// the page as a user's would, with none of DevTools' reporting on (which slows a script's errors
// and calls); only once the page has painted is it asked. The figure is the page's
// first-contentful-paint entry of its paint timing, in ms from the navigation's start.
// Zinnaby's canvas and buttons become visible with its first frame, so that paint is the first
// frame's; its page records when the program presented the frame (Module.firstFrame), which must
// come first. With `network` ({latency in ms, bits a second}) the tab's network is that slow.
async function firstPaint(folder, network = null) {
  const server = await pythonServer(folder), browser = await launch({window: [1280, 960]});
  try {
    const session = await browser.target().createCDPSession();
    const {targetId} = await session.send('Target.createTarget', {url: 'about:blank'});
    const {sessionId} = await session.send('Target.attachToTarget', {targetId, flatten: true});
    const tab = session.connection().session(sessionId);
    if (network) {
      await tab.send('Network.enable');
      await tab.send('Network.emulateNetworkConditions', {offline: false, latency: network.latency,
                                                          downloadThroughput: network.bits / 8, uploadThroughput: network.bits / 8});
    }
    await tab.send('Page.navigate', {url: `${server.url}/index.html`});
    const ask = async (expression) => (await tab.send('Runtime.evaluate', {expression, returnByValue: true})).result.value;
    const painted = "performance.getEntriesByName('first-contentful-paint').map((e) => e.startTime)[0]";
    let paint;
    while (!(paint = await ask(painted))) await sleep(100);
    const frame = await ask('window.Module && Module.firstFrame');
    if (frame > paint) throw new Error(`the first paint (${paint} ms) came before the program's first frame (${frame} ms)`);
    return paint;
  } finally {
    await browser.close();
    server.close();
  }
}

// Zinnaby's first paint and the floor's (bench/floor-page: one canvas, one fillRect) in turn, so that
// whatever else the machine does falls on both alike.
async function firstPaints(runs, network = null) {
  const zinnaby = [], floor = [];
  for (let run = 0; run < runs; ++run) {
    floor.push(await firstPaint(floorPage, network));
    zinnaby.push(await firstPaint(config.site, network));
  }
  return {zinnaby, floor};
}

// While `work` runs, stress-ng keeps every core busy.
async function withEveryCoreBusy(work) {
  const stress = spawn('stress-ng', ['--cpu', String(os.cpus().length), '--timeout', '600s'], {stdio: 'ignore'});
  try {
    await sleep(1000);
    return await work();
  } finally {
    stress.kill();
  }
}

function paintRows(paints, how, target = 'within 1.5 x the one-canvas page') {
  const ratio = median(paints.zinnaby) / median(paints.floor);
  row(`the browser version's first paint after navigation, cold, ${how}`, spread(paints.zinnaby, 'ms'),
      `one canvas with one fillRect ${spread(paints.floor, 'ms')}; ${ratio.toFixed(2)} x`, target,
      target === '-' ? '-' : ratio <= 1.5);
}

// CPU seconds (user and system) of a process and all its descendants.
function treeCpuSeconds(root) {
  const tick = 100;  // USER_HZ
  const children = new Map();
  for (const pid of fs.readdirSync('/proc').filter((p) => /^\d+$/.test(p))) {
    try {
      const stat = fs.readFileSync(`/proc/${pid}/stat`, 'utf8'), fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
      const parent = Number(fields[1]);
      children.set(Number(pid), {parent, cpu: (Number(fields[11]) + Number(fields[12])) / tick});
    } catch {
      // gone meanwhile
    }
  }
  let total = 0;
  const walk = (pid) => {
    total += children.get(pid)?.cpu ?? 0;
    for (const [child, info] of children) if (info.parent === pid) walk(child);
  };
  walk(root);
  return total;
}

// Milliseconds from the menu key of each printer to the print dialog, five prints each, in a tab
// at the puzzle.
async function printTimes(url) {
  const browser = await launch(), page = await browser.newPage();
  await page.evaluateOnNewDocument(() => {
    window.dialogs = [];
    window.print = () => window.dialogs.push(performance.now());
    window.addEventListener('keydown', () => (window.lastKey = performance.now()), true);
  });
  await page.setViewport({width: 1280, height: 960});
  await page.goto(`${url}/index.html`);
  await page.waitForFunction(() => window.Module && Module.firstFrame > 0);
  await sleep(11000);
  await page.keyboard.press('Space');
  const times = {LaserJet: [], Epson: []};
  for (let run = 0; run < 5; ++run) {
    for (const [name, key] of [['LaserJet', '1'], ['Epson', '2']]) {
      await sleep(500);
      await page.mouse.click(...(await screenPoint(page, 540, 105)));  // Print
      await sleep(300);
      const count = await page.evaluate(() => window.dialogs.length);
      await page.keyboard.press(key);
      await page.waitForFunction((n) => window.dialogs.length === n, {}, count + 1);
      times[name].push(await page.evaluate(() => window.dialogs[window.dialogs.length - 1] - window.lastKey));
    }
  }
  await browser.close();
  return times;
}

// The share of one core a browser with this page open uses, over `seconds`, five times, once settled.
async function idleCpu(url, prepare, seconds) {
  const browser = await launch(), page = await browser.newPage();
  await page.setViewport({width: 1280, height: 960});
  await page.goto(url);
  await prepare(page);
  await sleep(2000);
  const pid = browser.process().pid, shares = [];
  for (let run = 0; run < 5; ++run) {
    const before = treeCpuSeconds(pid), start = Date.now();
    await sleep(seconds * 1000);
    shares.push((100 * (treeCpuSeconds(pid) - before)) / ((Date.now() - start) / 1000));
  }
  await browser.close();
  return shares;
}

const size = siteWithoutVoices(config.site);
const kilobytes = (bytes) => (bytes / 1024).toFixed(0);
row('the browser version\'s site without voices, gzipped (`build-web/site`, the texts of every language included)',
    `${kilobytes(size.gzipped)} KB (${kilobytes(size.raw)} KB raw; the same every run)`, '(none)', 'at most 400 KB',
    size.gzipped <= SiteBudget);
const voices = voiceSizes(config.site);
if (voices.length) {
  const french = voices.find((v) => v.language === 'fr');
  const largest = voices.reduce((a, b) => (b.gzipped > a.gzipped ? b : a));
  row('one language\'s voice in the browser (French), gzipped', `${kilobytes(french.gzipped)} KB more (the same every run)`,
      '(none)', 'at most 150 KB', french.gzipped <= VoiceBudget);
  row(`the largest voice of ${voices.length} in the browser (${largest.language}), gzipped`,
      `${kilobytes(largest.gzipped)} KB (the same every run)`, '(none)', 'at most 150 KB', largest.gzipped <= VoiceBudget);
}

const server = await pythonServer();
try {
  paintRows(await firstPaints(7), 'no load added');
  paintRows(await withEveryCoreBusy(() => firstPaints(7)), `with stress-ng on all ${os.cpus().length} cores`);
  // On a slow network the bytes the first frame waits for count most.
  paintRows(await firstPaints(5, {latency: 150, bits: 1.6e6}), 'on a network of 1.6 Mbit/s with 150 ms latency', '-');

  if (voices.some((v) => v.language === 'fr')) {
    const gaps = await voiceGaps(server.url, 5);
    row('a dot\'s tune to its word in the browser, on the audio clock', spread(gaps, 'ms', 1), '(none)',
        'every one within 50 ms', gaps[gaps.length - 1] <= 50);
  }

  const prints = await printTimes(server.url);
  for (const [name, ms] of Object.entries(prints))
    row(`a print on the ${name} in the browser, its key to the print dialog`, spread(ms, 'ms'), '(none)', 'under 1 s',
        median(ms) < 1000);

  const seconds = 20;
  const blank = await idleCpu('about:blank', async () => {}, seconds);
  const idle = await idleCpu(`${server.url}/index.html`, async (page) => {
    await page.waitForFunction(() => window.Module && Module.firstFrame > 0);
    await sleep(11000);  // the mascot's pause
    await page.keyboard.press('Space');  // the puzzle of A, waiting for a click
  }, seconds);
  const above = idle.map((share) => share - median(blank));
  row(`an idle browser tab (the puzzle waiting) above a blank page, over ${seconds} s`,
      spread(above, '% of one core', 2), `a blank page ${spread(blank, '%', 2)}`, 'at most 1 %', median(above) <= 1);
} finally {
  server.close();
}
