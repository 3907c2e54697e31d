// SPDX-License-Identifier: GPL-3.0-or-later
// What the browser tests share: the built site served locally, Debian's Chromium through
// puppeteer-core, the replay tool run on the same script, PNG reading, screen comparison.
import {execFileSync, spawnSync} from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';
import puppeteer from 'puppeteer-core';

const here = path.dirname(new URL(import.meta.url).pathname);
const root = path.resolve(here, '../..');
const fromRoot = (p) => path.resolve(root, p);

// Where the builds are; make test-web names them.
export const config = {
  site: fromRoot(process.env.ZINNABY_SITE || 'build-web/site'),
  replay: fromRoot(process.env.ZINNABY_REPLAY || 'build/zinnaby-replay'),
  events: fromRoot(process.env.ZINNABY_REPLAY_EVENTS || 'build/tests/web/zinnaby-replay-events'),
  pictures: fromRoot(process.env.ZINNABY_PICTURES || 'build/run'),
  chromium: process.env.ZINNABY_CHROMIUM || '/usr/bin/chromium',
};

export const scriptPath = (name) => path.join(here, 'scripts', name);
export const ScreenWidth = 640, ScreenHeight = 350;

const types = {'.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm', '.json': 'application/json',
               '.png': 'image/png', '.ogg': 'audio/ogg', '.webmanifest': 'application/manifest+json'};

// The site over HTTP on a free local port, plus files given by their URL path (looked up at each
// request, so a test may change them; null: the site has no such file). `reachable(false)` cuts
// every request off, as a network gone would; `hold(path)` keeps that file's answer back, as a slow
// network would, until the function it returns is called.
export async function serve(extra = {}) {
  let cutOff = false;
  const held = new Map();
  const server = http.createServer(async (request, response) => {
    if (cutOff) {
      request.socket.destroy();
      return;
    }
    const url = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    await held.get(url);
    const file = path.join(config.site, path.normalize(url === '/' ? '/index.html' : url));
    const body = url in extra ? extra[url] : readOrNull(file);
    if (body === null) {
      response.writeHead(404);
      response.end();
      return;
    }
    response.writeHead(200, {'Content-Type': types[path.extname(url)] || 'application/octet-stream'});
    response.end(body);
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  const hold = (url) => {
    let release;
    held.set(url, new Promise((resolve) => (release = resolve)));
    return release;
  };
  return {url: `http://127.0.0.1:${server.address().port}`, close: () => server.close(),
          reachable: (on) => { cutOff = !on; }, hold};
}

function readOrNull(file) {
  try {
    return fs.readFileSync(file);
  } catch {
    return null;
  }
}

// Chromium as Debian ships it; the sandbox needs a user other than root. `throttled` keeps the
// browser's own slowing of hidden tabs, which puppeteer turns off by default; `window` ([width,
// height]) gives the window that size, which every tab then has, also one puppeteer does not drive.
export function launch({throttled = false, window = null} = {}) {
  const args = process.getuid && process.getuid() === 0 ? ['--no-sandbox'] : [];
  if (window) args.push(`--window-size=${window.join(',')}`);
  const ignoreDefaultArgs = throttled
    ? ['--disable-background-timer-throttling', '--disable-renderer-backgrounding',
       '--disable-backgrounding-occluded-windows']
    : [];
  return puppeteer.launch({executablePath: config.chromium, headless: true, args, ignoreDefaultArgs,
                           ...(window ? {defaultViewport: null} : {})});
}

// The pixels of a PNG without interlacing (8-bit RGB or RGBA, or a palette of 1 to 8 bits), as
// RGB bytes.
export function readPng(file) {
  const data = fs.readFileSync(file);
  let offset = 8, width = 0, height = 0, depth = 8, type = 2, palette = null;
  const compressed = [];
  while (offset < data.length) {
    const length = data.readUInt32BE(offset), chunk = data.toString('latin1', offset + 4, offset + 8);
    const body = data.subarray(offset + 8, offset + 8 + length);
    if (chunk === 'IHDR') {
      [width, height, depth, type] = [body.readUInt32BE(0), body.readUInt32BE(4), body[8], body[9]];
      if (body[12] !== 0 || ![2, 3, 6].includes(type) || (type !== 3 && depth !== 8))
        throw new Error(`${file}: unsupported PNG`);
    }
    if (chunk === 'PLTE') palette = body;
    if (chunk === 'IDAT') compressed.push(body);
    offset += 12 + length;
  }
  const channels = {2: 3, 3: 1, 6: 4}[type], bits = channels * depth;
  const stride = Math.ceil((width * bits) / 8), step = Math.max(1, bits >> 3);
  const raw = zlib.inflateSync(Buffer.concat(compressed)), pixels = Buffer.alloc(width * height * 3);
  let line = Buffer.alloc(stride), previous = Buffer.alloc(stride);
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (stride + 1)], row = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    for (let i = 0; i < stride; ++i) {
      const a = i >= step ? line[i - step] : 0, b = previous[i], c = i >= step ? previous[i - step] : 0;
      const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
      const predictor = [0, a, b, (a + b) >> 1, pa <= pb && pa <= pc ? a : pb <= pc ? b : c][filter];
      line[i] = (row[i] + predictor) & 255;
    }
    for (let x = 0; x < width; ++x) {
      const to = (y * width + x) * 3;
      if (type === 3) {
        const index = (line[(x * depth) >> 3] >> (8 - depth - ((x * depth) & 7))) & ((1 << depth) - 1);
        palette.copy(pixels, to, 3 * index, 3 * index + 3);
      } else {
        line.copy(pixels, to, x * channels, x * channels + 3);
      }
    }
    [line, previous] = [previous, line];
  }
  return {width, height, pixels};
}

// Screen pixels that differ between an RGB screen and an RGBA one, outside the pointer's box
// (11 x 16 from its hot spot) when it is shown.
export function screenDifferences(rgb, rgba, pointer) {
  const differing = [];
  for (let y = 0; y < ScreenHeight; ++y)
    for (let x = 0; x < ScreenWidth; ++x) {
      if (pointer && x >= pointer[0] && x < pointer[0] + 11 && y >= pointer[1] && y < pointer[1] + 16) continue;
      const i = y * ScreenWidth + x;
      if (rgb[3 * i] !== rgba[4 * i] || rgb[3 * i + 1] !== rgba[4 * i + 1] || rgb[3 * i + 2] !== rgba[4 * i + 2])
        differing.push([x, y]);
    }
  return differing;
}

// The replay tool on a script (with settings as options), in a scratch folder: its shots, print
// bytes, sounds, gallery pictures and status.
export function replayTool(script, options = []) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'zinnaby-web-'));
  const printed = path.join(folder, 'printed.bin'), gallery = path.join(folder, 'gallery');
  fs.copyFileSync(script, path.join(folder, 'script.txt'));
  const run = spawnSync(config.replay, ['--pictures', config.pictures, '--printer', printed, '--gallery', gallery,
                                        ...options, 'script.txt'], {cwd: folder, encoding: 'utf8'});
  const pngs = (dir) => {
    const found = {};
    if (fs.existsSync(dir))
      for (const name of fs.readdirSync(dir).filter((f) => f.endsWith('.png'))) found[name] = readPng(path.join(dir, name));
    return found;
  };
  const shots = pngs(folder), kept = Object.values(pngs(gallery));
  const soundsFile = path.join(folder, 'sounds.txt');
  const sounds = fs.existsSync(soundsFile) ? fs.readFileSync(soundsFile, 'utf8').trim().split('\n').filter(Boolean) : [];
  const result = {status: run.status, stderr: run.stderr, shots, sounds, kept,
                  printed: fs.existsSync(printed) ? fs.readFileSync(printed) : Buffer.alloc(0)};
  fs.rmSync(folder, {recursive: true, force: true});
  return result;
}

// The script as the timed events of the page's test mode.
export const replayEvents = (script) => execFileSync(config.events, [script]);

// Grants virtual time in small budgets until `done` holds in the page: the page runs timers
// only while virtual time runs, and then at once. Then time runs on, so that the page's own work
// (storage, images) can finish, unless `hold`: then the page's clock stays where it is.
export async function runOnVirtualTime(page, done, {budget = 500, limit = 600000, hold = false} = {}) {
  const cdp = await page.createCDPSession();
  for (let granted = 0; granted < limit; granted += budget) {
    const expired = new Promise((resolve) => cdp.once('Emulation.virtualTimeBudgetExpired', resolve));
    await cdp.send('Emulation.setVirtualTimePolicy', {policy: 'pauseIfNetworkFetchesPending', budget});
    await expired;
    if (await page.evaluate(done).catch(() => false)) {
      if (!hold) await cdp.send('Emulation.setVirtualTimePolicy', {policy: 'advance'});
      return;
    }
  }
  throw new Error(`the page did not finish within ${limit / 1000} s of virtual time`);
}

// The page's canvas at one pixel per screen pixel (RGBA), as the page itself reads it back.
export const readCanvas = (page) => page.evaluate(() => Array.from(Page.readCanvas()));

// The gallery's pictures in the page's storage, decoded: name, when kept (the page's clock),
// width, height, RGBA pixels; none while the page has not made its storage yet (which this
// leaves for the page to make).
export const keptPictures = (page) =>
  page.evaluate(async () => {
    const db = await new Promise((resolve) => {
      const request = indexedDB.open('zinnaby');
      request.onupgradeneeded = () => request.transaction.abort();
      request.onsuccess = () => resolve(request.result);
      request.onerror = () => resolve(null);
    });
    if (!db) return [];
    const all = await new Promise((resolve) => {
      db.transaction('pictures').objectStore('pictures').getAll().onsuccess = (e) => resolve(e.target.result);
    });
    const pictures = [];
    for (const kept of all) {
      const bitmap = await createImageBitmap(kept.picture), canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
      canvas.getContext('2d').drawImage(bitmap, 0, 0);
      const pixels = canvas.getContext('2d').getImageData(0, 0, bitmap.width, bitmap.height).data;
      pictures.push({name: kept.name, kept: kept.kept, width: bitmap.width, height: bitmap.height,
                     pixels: Array.from(pixels)});
    }
    return pictures;
  });

// How many pixels of a kept picture (RGBA) differ from the replay tool's (RGB).
export function pictureDifferences(expected, kept) {
  let differing = 0;
  for (let i = 0; i < expected.width * expected.height; ++i)
    if ([0, 1, 2].some((c) => expected.pixels[3 * i + c] !== kept.pixels[4 * i + c])) ++differing;
  return differing;
}

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// The whole page pixel within screen pixel (x, y), for the mouse and the finger.
export async function screenPoint(page, x, y) {
  const box = await page.evaluate(() => document.getElementById('screen').getBoundingClientRect().toJSON());
  return [Math.floor(box.left + (x + 0.5) * box.width / 640), Math.floor(box.top + (y + 0.5) * box.height / 350)];
}

// How long a test waits for what it needs: longer than a loaded machine takes for one step, so
// only a page that hangs waits this long.
export const Patience = 60000;

// Waits until the canvas shows the screen (RGB) outside the pointer's box; fails with the number
// of pixels that still differ.
export async function showsScreen(page, screen, pointer, {name = 'the screen', within = Patience} = {}) {
  let differing = [];
  for (const end = Date.now() + within; Date.now() < end; await sleep(50)) {
    differing = screenDifferences(screen, await readCanvas(page).catch(() => []), pointer);  // none while the page loads
    if (differing.length === 0) return;
  }
  throw new Error(`${name}: ${differing.length} pixels differ, the first at ${differing[0]}`);
}

// From the next page on, every sound the page starts is kept in window.sounds: when, and its samples.
export const recordSounds = (page) =>
  page.evaluateOnNewDocument(() => {
    window.sounds = [];
    const start = AudioBufferSourceNode.prototype.start;
    AudioBufferSourceNode.prototype.start = function (when) {
      window.sounds.push({when, now: this.context.currentTime, rate: this.buffer.sampleRate,
                          samples: Array.from(this.buffer.getChannelData(0))});
      return start.apply(this, arguments);
    };
  });

// Collects every line the page's live region is given into window.told, from the page's start.
export const listenToTheLiveRegion = (page) =>
  page.evaluateOnNewDocument(() => {
    window.told = [];
    document.addEventListener('DOMContentLoaded', () => {
      const region = document.getElementById('told');
      new MutationObserver((changes) => {
        for (const change of changes) for (const line of change.addedNodes) window.told.push(line.textContent);
      }).observe(region, {childList: true});
    });
  });
