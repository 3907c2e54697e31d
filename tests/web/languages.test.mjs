// SPDX-License-Identifier: GPL-3.0-or-later
// The page in the language its address or the browser asks for: its own texts, the program's
// boxes as the replay tool shows them in that language, only that language's texts fetched,
// and English with one console line for a language there is none of.
import assert from 'node:assert/strict';
import {after, before, test} from 'node:test';

import {launch, replayEvents, replayTool, runOnVirtualTime, scriptPath, screenDifferences, serve} from './support.mjs';

let browser, script;
before(async () => {
  browser = await launch();
  script = replayEvents(scriptPath('languages.txt'));
});
after(() => browser.close());

// Opens the page at this address with the browser's languages, each on a server of its own (so
// that no service worker of an earlier page serves it), until the program has shown its first
// frame; what the page shows of its own, what it fetched, what it said on the console.
async function open(address, languages = ['en-US', 'en']) {
  const server = await serve({'/script.json': script});
  const page = await browser.newPage();
  page.once('close', () => server.close());
  const fetched = [], said = [];
  page.on('request', (request) => fetched.push(new URL(request.url()).pathname));
  page.on('console', (message) => said.push(message.text()));
  await page.evaluateOnNewDocument((languages) => {
    Object.defineProperty(navigator, 'languages', {get: () => languages});
  }, languages);
  page.goto(`${server.url}/${address}`).catch(() => {});
  await runOnVirtualTime(page, () => window.Module && Module.firstFrame > 0);
  const shown = await page.evaluate(() => ({
    lang: document.documentElement.lang,
    pictures: document.getElementById('gallery-open').textContent,
    picturesTitle: document.getElementById('gallery-open').title,
    fullScreen: document.getElementById('full-screen').textContent,
    close: document.getElementById('gallery-close').textContent,
    empty: document.getElementById('gallery-empty').textContent,
    ended: document.getElementById('ended').textContent,
    help: document.getElementById('help-key').getAttribute('aria-label'),
    sound: document.getElementById('sound-key').getAttribute('aria-label'),
    toolsShown: !document.getElementById('tools').hidden,
  }));
  return {page, shown, fetched, said};
}

test('?lang=fr shows the page in French and fetches only the French texts', async () => {
  const {page, shown, fetched} = await open('index.html?lang=fr');
  assert.deepEqual(shown, {
    lang: 'fr', pictures: 'Dessins', picturesTitle: "Les dessins gardés jusqu'ici", fullScreen: 'Plein écran',
    close: 'Fermer',
    empty: "Pas encore de dessins. Un dessin colorié est gardé ici quand tu passes à une autre lettre, quand tu " +
        "l'effaces ou quand tu quittes Zinnaby.",
    ended: 'Au revoir ! Recharge la page pour jouer encore.', help: 'Aide', sound: 'Son', toolsShown: true,
  });
  assert.deepEqual(fetched.filter((p) => p.startsWith('/languages/')), ['/languages/fr.mo']);
  await page.close();
});

test("the browser's own languages choose when the address does not", async () => {
  const german = await open('index.html', ['ja', 'de-AT', 'en']);
  assert.equal(german.shown.pictures, 'Bilder');
  assert.equal(german.shown.lang, 'de');
  await german.page.close();
  const english = await open('index.html');
  assert.equal(english.shown.pictures, 'Pictures');
  assert.equal(english.shown.fullScreen, 'Full screen');
  assert.deepEqual([english.shown.help, english.shown.sound], ['Help', 'Sound']);
  assert.equal(english.shown.lang, 'en');
  assert.deepEqual(english.fetched.filter((p) => p.startsWith('/languages/')), [], 'English needs no texts fetched');
  await english.page.close();
});

test('a language there is none of gives English and one console line', async () => {
  const {page, shown, said} = await open('index.html?lang=xx');
  assert.equal(shown.pictures, 'Pictures');
  const lines = said.filter((line) => line.includes('"xx"'));
  assert.equal(lines.length, 1, said.join('\n'));
  assert.match(lines[0], /English/);
  await page.close();
});

test("the program's title and boxes in the page are the replay tool's in the same language", async () => {
  const english = replayTool(scriptPath('languages.txt'));
  for (const language of ['fr', 'pl', 'uk']) {
    const tool = replayTool(scriptPath('languages.txt'), ['--lang', language]);
    assert.equal(tool.status, 3, tool.stderr);
    for (const name of ['title.png', 'help.png', 'about.png', 'menu.png'])
      assert.ok(!english.shots[name].pixels.equals(tool.shots[name].pixels), `${language} ${name} shows the English words`);
    const {page} = await open(`index.html?lang=${language}&replay=script.json`);
    await runOnVirtualTime(page, () => Module.exitCode !== undefined);
    const shots = await page.evaluate(() => {
      const found = {};
      for (const [name, shot] of Object.entries(Module.replay.shots))
        found[name] = {pixels: Array.from(shot.pixels), pointer: shot.pointer};
      return found;
    });
    assert.deepEqual(Object.keys(shots).sort(), ['about.png', 'help.png', 'menu.png', 'title.png']);
    for (const [name, expected] of Object.entries(tool.shots)) {
      const differing = screenDifferences(expected.pixels, shots[name].pixels, shots[name].pointer);
      assert.equal(differing.length, 0, `${language} ${name}: ${differing.length} pixels differ`);
    }
    await page.close();
  }
});
