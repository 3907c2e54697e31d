// The browser version's figures as rows of docs/performance.md's table (bench/rows.sh has the
// shell's): the whole site's size gzipped, the first frame after navigation from a local server
// (the README's python3 -m http.server), the CPU of an idle tab, the puzzle waiting, above a
// blank page, and the time from each printer's key to the print dialog. Run by make bench-web.
import {spawn} from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';

import {config, launch} from '../tests/web/support.mjs';

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
const sorted = (values) => [...values].sort((a, b) => a - b);
const median = (values) => sorted(values)[Math.floor((values.length - 1) / 2)];
const spread = (values, unit, digits = 0) => {
  const v = sorted(values), f = (x) => (Math.abs(x) < 0.5 * 10 ** -digits ? 0 : x).toFixed(digits);
  return `${f(v[0])} / ${f(median(v))} / ${f(v[v.length - 1])} ${unit} (${v.length} runs)`;
};
const load = () => `${fs.readFileSync('/proc/loadavg', 'utf8').split(' ')[0]} of ${os.cpus().length} cores`;
const row = (what, value, peer, target, met) =>
  console.log(`| ${what} | ${value} | ${peer} | ${load()} | ${target} | ${met ? 'yes' : 'NO'} |`);

function siteSize() {
  let raw = 0, gzipped = 0;
  for (const name of fs.readdirSync(config.site)) {
    const data = fs.readFileSync(path.join(config.site, name));
    raw += data.length;
    gzipped += zlib.gzipSync(data, {level: 9}).length;
  }
  return {raw, gzipped};
}

// python3 -m http.server on a free port, as the README serves the site.
async function pythonServer() {
  const server = spawn('python3', ['-u', '-m', 'http.server', '--bind', '127.0.0.1', '-d', config.site, '0'],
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

async function firstFrames(url, loads) {
  const browser = await launch(), times = [];
  for (let i = 0; i < loads; ++i) {
    const page = await browser.newPage();
    await page.goto(`${url}/index.html`);
    await page.waitForFunction(() => window.Module && Module.firstFrame > 0);
    times.push(await page.evaluate(() => Module.firstFrame));
    await page.close();
  }
  await browser.close();
  return times.sort((a, b) => a - b);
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
      await page.mouse.click(540 * 2, 105 * 960 / 350);  // Print, at 2 x 960/350 per screen pixel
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

const size = siteSize();
row('the browser version\'s whole site, gzipped (`build-web/site`)',
    `${(size.gzipped / 1024).toFixed(0)} KB (${(size.raw / 1024).toFixed(0)} KB raw; the same every run)`, '(none)',
    'at most 400 KB', size.gzipped <= 400 * 1024);

const server = await pythonServer();
try {
  const times = await firstFrames(server.url, 10);
  row('the browser version\'s first frame after navigation, local server', spread(times, 'ms'), '(none)',
      'under 100 ms', median(times) < 100);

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
