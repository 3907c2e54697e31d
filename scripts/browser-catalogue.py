#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# browser-catalogue.py IN.mo OUT.mo: a language's catalogue as the browser fetches it. Every
# English text becomes its digest (MessageCatalogue::digest: FNV-1a of its bytes, 8 hex digits),
# and the header, of which it keeps what the program's reader needs (the plural rule; the texts
# are UTF-8 and the language is the file's name), says so with the line "X-Zinnaby-Keys: digest":
# the English is the same in every language, and the site carries each language's catalogue.
import struct
import sys

MAGIC = 0x950412DE
KEPT = (b"Plural-Forms:",)  # of the header's lines


def digest(english):
    value = 2166136261
    for byte in english:
        value = ((value ^ byte) * 16777619) & 0xFFFFFFFF
    return b"%08x" % value


def messages(data):
    order = "<" if struct.unpack_from("<I", data)[0] == MAGIC else ">"
    magic, _, count, originals, translations = struct.unpack_from(order + "5I", data)
    if magic != MAGIC:
        sys.exit("browser-catalogue.py: not a message catalogue")
    for i in range(count):
        pairs = [struct.unpack_from(order + "2I", data, table + 8 * i) for table in (originals, translations)]
        yield [data[offset:offset + length] for length, offset in pairs]


def main(source, target):
    with open(source, "rb") as f:
        data = f.read()
    keyed = {}
    for english, translated in messages(data):
        english = english.split(b"\0")[0]  # a text with plural forms is looked up by its singular
        if not english:
            kept = [line for line in translated.split(b"\n") if line.startswith(KEPT)]
            keyed[b""] = b"".join(line + b"\n" for line in kept) + b"X-Zinnaby-Keys: digest\n"
            continue
        key = digest(english)
        if key in keyed:
            sys.exit("browser-catalogue.py: two texts of %s have the digest %s" % (source, key.decode()))
        keyed[key] = translated
    keys = sorted(keyed)
    count = len(keys)
    originals, translations = 28, 28 + 8 * count
    offset = translations + 8 * count
    tables, strings = [b"", b""], b""
    for table, texts in enumerate((keys, [keyed[k] for k in keys])):
        for text in texts:
            tables[table] += struct.pack("<2I", len(text), offset + len(strings))
            strings += text + b"\0"
    with open(target, "wb") as f:
        f.write(struct.pack("<7I", MAGIC, 0, count, originals, translations, 0, 0) + tables[0] + tables[1] + strings)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit("usage: browser-catalogue.py IN.mo OUT.mo")
    main(sys.argv[1], sys.argv[2])
