// SPDX-License-Identifier: GPL-3.0-or-later
// The voice in the page, in real time: the words of a language are fetched only when the voice
// is on in it, and then only that language's; a dot's word plays through Web Audio after the
// dot's tune, from its place in the language's sound; a language without texts says so once on
// the console and speaks English.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import {after, before, test} from 'node:test';

import {config, launch, Patience, replayTool, screenPoint, scriptPath, serve, showsScreen} from './support.mjs';

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
const Viewport = {width: 1000, height: 600};

let browser, server, french;
before(async () => {
  french = replayTool(scriptPath('offline.txt'), ['--lang', 'fr']);  // the title and the puzzle of A, to wait for
  browser = await launch();
  server = await serve();
});
after(async () => {
  await browser.close();
  server.close();
});

// A page at the address's query, with every request to the voices and every console line kept,
// and every sound started in it recorded: when, from where in its buffer, how long.
async function open(query) {
  const page = await browser.newPage();
  const asked = [], lines = [];
  page.on('request', (r) => {
    if (r.url().includes('/voice/')) asked.push(new URL(r.url()).pathname);
  });
  page.on('console', (m) => lines.push(m.text()));
  await page.setViewport(Viewport);
  await page.evaluateOnNewDocument(() => {
    window.started = [];
    const start = AudioBufferSourceNode.prototype.start;
    AudioBufferSourceNode.prototype.start = function (when, offset, duration) {
      window.started.push({when, offset, duration, now: this.context.currentTime, length: this.buffer.duration});
      return start.apply(this, arguments);
    };
  });
  await page.goto(`${server.url}/index.html${query}`);
  await page.waitForFunction(() => window.Module && Module.firstFrame > 0);
  return {page, asked, lines};
}

test('without voice=on no word is fetched', async () => {
  const {page, asked} = await open('?lang=fr');
  // The words are asked for as the program starts, before its first frame.
  await page.waitForNetworkIdle({idleTime: 300});
  assert.deepEqual(asked, []);
  await page.close();
});

test('a language without texts is said once on the console, and only the English words are fetched', async () => {
  const {page, asked, lines} = await open('?lang=xx&voice=on');
  for (const end = Date.now() + Patience; Date.now() < end && !lines.some((l) => l.includes('"xx"')); ) await sleep(50);
  await page.waitForNetworkIdle({idleTime: 300});
  assert.equal(lines.filter((l) => l.includes('"xx"')).length, 1, lines.join('\n'));
  assert.deepEqual(lines.filter((l) => l.includes('voice')), []);
  assert.deepEqual(asked.sort(), ['/voice/en.json', '/voice/en.ogg']);
  await page.close();
});

test('with lang=fr and voice=on the French words alone are fetched, and a dot says its label after its tune', async () => {
  const {page, asked} = await open('?lang=fr&voice=on');
  await showsScreen(page, french.shots['title.png'].pixels, [320, 175], {name: 'the title'});
  await page.keyboard.press('Space');  // the puzzle of A; the key lets sound play
  await showsScreen(page, french.shots['puzzle-a.png'].pixels, [320, 175], {name: 'the puzzle of A'});
  await page.mouse.click(...(await screenPoint(page, 196 + 4, 148 + 4)));  // its dot 1
  await page.waitForFunction(() => window.started.length >= 2, {timeout: Patience});
  const [tune, word] = await page.evaluate(() => window.started);
  assert.deepEqual(asked.sort(), ['/voice/fr.json', '/voice/fr.ogg']);
  const index = JSON.parse(fs.readFileSync(path.join(config.site, 'voice', 'fr.json'), 'utf8'));
  assert.equal(tune.offset, undefined);
  assert.ok(Math.abs(tune.length - 2.0) < 0.01, `the tune lasts ${tune.length} s`);
  // The word "1" from its place in the sound of every French word, once the tune has sounded.
  assert.ok(Math.abs(word.offset - index.words['1'][0]) < 1e-6 && Math.abs(word.duration - index.words['1'][1]) < 1e-6,
            `played ${word.offset} s for ${word.duration} s`);
  assert.ok(word.length > 20, `a sound of ${word.length} s is not every word`);
  assert.ok(word.when >= tune.when + tune.length - 0.001, `the word at ${word.when}, the tune until ${tune.when + tune.length}`);
  await page.close();
});
