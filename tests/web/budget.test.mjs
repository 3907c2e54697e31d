// SPDX-License-Identifier: GPL-3.0-or-later
// The site's size against its budget: the built site without voices within 400 KB gzipped, and
// each language's voice within 150 KB more. A size, the same every build, so a test and not a
// benchmark; a failure names the figure, and bench/web.mjs the files' share of it. What is
// counted is what the build made: a file an older build left goes from the site.
import assert from 'node:assert/strict';
import {execFileSync} from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {test} from 'node:test';

import {config} from './support.mjs';
import {SiteBudget, siteWithoutVoices, VoiceBudget, voiceSizes} from './site_size.mjs';

const kilobytes = (bytes) => `${(bytes / 1024).toFixed(1)} KB`;

test('the site without voices is at most 400 KB gzipped', () => {
  const {gzipped} = siteWithoutVoices(config.site);
  assert.ok(gzipped <= SiteBudget, `the site without voices is ${kilobytes(gzipped)} gzipped`);
});

test('each language\'s voice is at most 150 KB gzipped, and every language has one', () => {
  const voices = voiceSizes(config.site);
  const languages = fs.readdirSync(path.join(config.site, 'languages')).filter((f) => f !== 'keys.json')
                        .map((f) => path.basename(f, '.json'));
  assert.deepEqual(voices.map((v) => v.language).sort(), ['en', ...languages].sort());
  for (const {language, gzipped} of voices)
    assert.ok(gzipped <= VoiceBudget, `the voice of ${language} is ${kilobytes(gzipped)} gzipped`);
});

test('a file the build did not make leaves the site, and so does a folder it empties', () => {
  const site = fs.mkdtempSync(path.join(os.tmpdir(), 'zinnaby-site-')), made = path.join(site, '..', `${path.basename(site)}.txt`);
  const files = {'index.html': true, 'zinnaby.data': false, 'pictures/A.pcc': true, 'pictures/old.pcx': false,
                 'old/one.js': false, 'voice/fr.ogg': true};
  for (const name of Object.keys(files)) {
    fs.mkdirSync(path.dirname(path.join(site, name)), {recursive: true});
    fs.writeFileSync(path.join(site, name), name);
  }
  fs.writeFileSync(made, Object.keys(files).filter((name) => files[name]).map((name) => path.join(site, name)).join('\n') + '\n');
  try {
    execFileSync('cmake', [`-DSITE=${site}`, `-DMADE=${made}`, '-P', new URL('../../platform/web/site_files.cmake', import.meta.url).pathname],
                 {stdio: 'ignore'});
    for (const [name, kept] of Object.entries(files))
      assert.equal(fs.existsSync(path.join(site, name)), kept, `${name} ${kept ? 'kept' : 'removed'}`);
    assert.equal(fs.existsSync(path.join(site, 'old')), false, 'the emptied folder goes');
  } finally {
    fs.rmSync(site, {recursive: true, force: true});
    fs.rmSync(made, {force: true});
  }
});
