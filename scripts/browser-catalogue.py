#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# browser-catalogue.py: the languages' catalogues as the browser fetches them. Every
# English text becomes its digest (MessageCatalogue::digest: FNV-1a of its bytes, 8 hex digits),
# and the header, of which it keeps what the program's reader needs (the plural rule; the texts
# are UTF-8 and the language is the file's name), says so with the line "X-Zinnaby-Keys: digest":
# the English is the same in every language, and the site carries each language's catalogue.
# The digests are one list, KEYS.json (--keys, from the English texts the browser shows,
# ENGLISH.mo), and a language's OUT.json its texts in that order, null where it has none:
# gzipped, little more than half a .mo, whose two tables of lengths and places and whose digests
# gzip hardly at all. The page makes a .mo of the two again (Page.loadCatalogue in page.js) for
# the program to read.
import json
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


def keyed(source):
    """The catalogue's texts by the digest of their English, the header by the empty key."""
    with open(source, "rb") as f:
        data = f.read()
    texts = {}
    for english, translated in messages(data):
        english = english.split(b"\0")[0]  # a text with plural forms is looked up by its singular
        if not english:
            kept = [line for line in translated.split(b"\n") if line.startswith(KEPT)]
            texts[""] = b"".join(line + b"\n" for line in kept) + b"X-Zinnaby-Keys: digest\n"
            continue
        key = digest(english).decode()
        if key in texts:
            sys.exit("browser-catalogue.py: two texts of %s have the digest %s" % (source, key))
        texts[key] = translated
    return texts


def write(value, target):
    with open(target, "w", encoding="utf-8") as f:
        json.dump(value, f, ensure_ascii=False, indent=0, separators=(",", ":"))
        f.write("\n")


def main(arguments):
    if len(arguments) == 3 and arguments[0] == "--keys":
        write(sorted(keyed(arguments[1])), arguments[2])
    elif len(arguments) == 3:
        english, texts = keyed(arguments[0]), keyed(arguments[1])
        write([texts[key].decode("utf-8") if key in texts else None for key in sorted(english)], arguments[2])
    else:
        sys.exit("usage: browser-catalogue.py --keys ENGLISH.mo KEYS.json | ENGLISH.mo IN.mo OUT.json")


if __name__ == "__main__":
    main(sys.argv[1:])
