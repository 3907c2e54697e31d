// SPDX-License-Identifier: GPL-3.0-or-later
// The browser version as an app: Chromium reads its manifest, runs its service worker and finds
// no reason it cannot be installed; after the first visit the whole site is kept, and with the
// network gone a reload plays and the puzzle maker opens. A new build fills a cache of its own at
// the next visit and takes over, whole, once no page of the old one is open; a build the server
// has only in part never does. The gallery in the browser's storage stays through it all.
import assert from 'node:assert/strict';
import crypto from 'node:crypto';
import fs from 'node:fs';
import path from 'node:path';
import {after, before, test} from 'node:test';

import {config, launch, Patience, replayTool, scriptPath, serve, showsScreen} from './support.mjs';

const siteFile = (name) => fs.readFileSync(path.join(config.site, name), 'utf8');
const sha256 = (text) => crypto.createHash('sha256').update(text).digest('hex');

let browser, server, page, cdp, tool;
const served = {};  // files the server gives instead of the built site's: a newer build
const versions = [];  // the service worker's versions, as Chromium reports them

// A page of the site with Chromium's reports of the service worker followed.
async function open() {
  page = await browser.newPage();
  cdp = await page.createCDPSession();
  cdp.on('ServiceWorker.workerVersionUpdated', (e) => versions.push(...e.versions));
  await cdp.send('ServiceWorker.enable');
}

// Until Chromium reports a version of the worker other than those given, in that state.
async function versionIn(status, others = []) {
  for (const end = Date.now() + Patience; Date.now() < end; await new Promise((resolve) => setTimeout(resolve, 50))) {
    const found = versions.find((v) => v.status === status && !others.includes(v.versionId));
    if (found) return found.versionId;
  }
  assert.fail(`no service worker became ${status}`);
}

// The build the page shows: its page and its program must be of one build.
const shownBuild = () =>
  page.evaluate(() => {
    const marked = /<!-- (build \w+) -->/.exec(document.documentElement.outerHTML);
    return [marked ? marked[1] : 'build one', window.zinnabyBuild || 'build one'];
  });
const cacheNames = () => page.evaluate(() => caches.keys());

// The next build on the server: its page and program marked, the worker naming their digests;
// `lacking` names a file the worker lists with a digest the server's file does not have.
function nextBuild(name, lacking) {
  const index = siteFile('index.html').replace('</body>', `<!-- ${name} -->\n</body>`);
  const program = siteFile('zinnaby.js') + `\nwindow.zinnabyBuild = '${name}';\n`;
  let worker = siteFile('service-worker.js');
  const files = JSON.parse(/const Files = (.*);/.exec(worker)[1]);
  files['index.html'] = sha256(index);
  files['zinnaby.js'] = sha256(program);
  if (lacking) files[lacking] = sha256(`the ${lacking} of ${name}, not on the server yet`);
  worker = worker.replace(/const Build = '\w+';/, `const Build = '${name.replace(' ', '-')}';`)
    .replace(/const Files = .*;/, `const Files = ${JSON.stringify(files)};`);
  Object.assign(served, {'/index.html': index, '/zinnaby.js': program, '/service-worker.js': worker});
}

before(async () => {
  tool = replayTool(scriptPath('offline.txt'));
  browser = await launch();
  server = await serve(served);
  await open();
  await page.goto(`${server.url}/index.html`);
});
after(async () => {
  await browser.close();
  server.close();
});

test('Chromium reads the manifest, runs the worker and finds nothing against installing it', async () => {
  assert.equal(tool.status, 3, tool.stderr);
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null, {timeout: Patience});
  assert.deepEqual((await cdp.send('Page.getInstallabilityErrors')).installabilityErrors, []);
  const manifest = await cdp.send('Page.getAppManifest');
  assert.deepEqual(manifest.errors, []);
  assert.equal(manifest.url, `${server.url}/zinnaby.webmanifest`);
  const read = manifest.manifest;
  assert.deepEqual([read.name, read.display, read.displayOverrides, read.themeColor, read.startUrl],
                   ['Zinnaby', 'kFullscreen', ['kFullscreen', 'kStandalone'], 'rgba(0,0,0,1)', `${server.url}/`]);
  const icons = JSON.parse(manifest.data).icons.map((icon) => `${icon.sizes} ${icon.purpose}`);
  assert.deepEqual(icons, ['192x192 any', '512x512 any', '512x512 maskable']);
  const worker = versions.find((v) => v.status === 'activated');
  assert.equal(worker.scriptURL, `${server.url}/service-worker.js`);
  // The whole site is kept, in one cache of this build.
  const names = await cacheNames();
  assert.equal(names.length, 1);
  const kept = await page.evaluate(async (name) => (await (await caches.open(name)).keys()).map((r) => r.url), names[0]);
  // The voices' and the languages' folders are kept only as their files are fetched, when chosen.
  const site = fs.readdirSync(config.site, {withFileTypes: true, recursive: true})
                   .filter((f) => f.isFile() && !['voice', 'languages'].includes(path.basename(f.parentPath)))
                   .map((f) => path.relative(config.site, path.join(f.parentPath, f.name)))
                   .filter((name) => name !== 'service-worker.js');
  assert.deepEqual(kept.map((url) => new URL(url).pathname.slice(1)).sort(), site.sort());
});

test('with the network gone, a reload plays the puzzle of A', async () => {
  await page.setOfflineMode(true);
  server.reachable(false);
  try {
    await page.reload();
    await showsScreen(page, tool.shots['title.png'].pixels, [320, 175], {name: 'title'});
    await page.keyboard.press('Space');
    await showsScreen(page, tool.shots['puzzle-a.png'].pixels, [320, 175], {name: 'puzzle of A'});
  } finally {
    await page.setOfflineMode(false);
    server.reachable(true);
  }
});

test('with the network gone, the puzzle maker opens and shows a picture as the game will', async () => {
  await page.setOfflineMode(true);
  server.reachable(false);
  const maker = await browser.newPage();
  try {
    await maker.setOfflineMode(true);
    await maker.goto(`${server.url}/make.html`);
    await maker.waitForFunction(() => document.body.dataset.ready === 'yes', {timeout: Patience});
    await (await maker.$('#choose-file')).uploadFile(path.join(config.pictures, '..', 'puzzles', 'example', 'S.png'));
    await maker.waitForFunction(() => /^Dots: 0$/.test(document.getElementById('status').textContent),
                                {timeout: Patience});
  } finally {
    await maker.close();
    await page.setOfflineMode(false);
    server.reachable(true);
  }
});

test('a new build fills its own cache beside the old, and takes over at the next start, whole', async () => {
  const first = versions.find((v) => v.status === 'activated').versionId, firstCaches = await cacheNames();
  await page.evaluate(() => new Promise((resolve) => {
    const request = indexedDB.open('zinnaby', 1);
    request.onupgradeneeded = () => request.result.createObjectStore('pictures', {keyPath: 'name'});
    request.onsuccess = () => {
      const store = request.result.transaction('pictures', 'readwrite').objectStore('pictures');
      store.put({name: 'A-20261224-101500.png', kept: 0, picture: new Blob(['a picture'])}).onsuccess = resolve;
    };
  }));
  nextBuild('build two');
  await page.reload();  // the visit that finds the new build
  await versionIn('installed', [first]);
  assert.equal((await cacheNames()).length, 2);
  await page.reload();  // a page of the old build is open: the old build still plays, all of it
  assert.deepEqual(await shownBuild(), ['build one', 'build one']);

  await page.close();  // the last page of the old build
  await open();
  await versionIn('activated', [first]);
  await page.goto(`${server.url}/index.html`);
  assert.deepEqual(await shownBuild(), ['build two', 'build two']);
  const now = await cacheNames();
  assert.equal(now.length, 1);
  assert.notEqual(now[0], firstCaches[0]);
  const gallery = await page.evaluate(() => new Promise((resolve) => {
    indexedDB.open('zinnaby', 1).onsuccess = (e) =>
      e.target.result.transaction('pictures').objectStore('pictures').getAllKeys().onsuccess = (k) => resolve(k.target.result);
  }));
  assert.deepEqual(gallery, ['A-20261224-101500.png']);
});

test('a build the server has only in part never takes over', async () => {
  const before = await cacheNames(), known = versions.map((v) => v.versionId);
  nextBuild('build three', 'pictures/startup.pcx');
  await page.reload();
  await versionIn('redundant', known);
  await page.close();
  await open();
  await page.goto(`${server.url}/index.html`);
  assert.deepEqual(await shownBuild(), ['build two', 'build two']);
  assert.deepEqual(await cacheNames(), before);
});
