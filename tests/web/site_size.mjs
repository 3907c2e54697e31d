// SPDX-License-Identifier: GPL-3.0-or-later
// The site's size as a visitor's browser fetches it: each file gzipped at level 9, the file's
// bytes summed; the site without its voices (what every visit fetches, every language's texts
// included) and each language's voice (voice/LANGUAGE.*, fetched only when that voice is
// chosen). The budgets are the site's promise; bench/web.mjs reports the same figures.
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';

export const SiteBudget = 400 * 1024, VoiceBudget = 150 * 1024;

// The files of a folder and of its folders, raw and gzipped; `only` picks the names to count,
// a folder's among them.
export function folderSize(folder, only = () => true) {
  let raw = 0, gzipped = 0;
  for (const entry of fs.readdirSync(folder, {withFileTypes: true})) {
    if (!only(entry.name)) continue;
    const file = path.join(folder, entry.name);
    if (entry.isDirectory()) {
      const inner = folderSize(file);
      raw += inner.raw;
      gzipped += inner.gzipped;
    } else if (entry.isFile()) {
      const data = fs.readFileSync(file);
      raw += data.length;
      gzipped += zlib.gzipSync(data, {level: 9}).length;
    }
  }
  return {raw, gzipped};
}

export const siteWithoutVoices = (site) => folderSize(site, (name) => name !== 'voice');

// {language, raw, gzipped} for each language the site has a voice of.
export function voiceSizes(site) {
  const voices = path.join(site, 'voice');
  const languages = fs.existsSync(voices) ? fs.readdirSync(voices).filter((f) => f.endsWith('.json')).map((f) => f.slice(0, -5)) : [];
  return languages.map((language) => ({language, ...folderSize(voices, (name) => name.startsWith(`${language}.`))}));
}
