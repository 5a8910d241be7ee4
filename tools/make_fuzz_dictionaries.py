#!/usr/bin/env python3
"""Writes the fuzzers' dictionaries of the content's and configuration's own words.

Pure Python 3 (standard library only). libFuzzer splices dictionary entries into its inputs, so a fuzzer
that knows the keys, class paths and enumeration names the files use reaches the readers' deeper checks
instead of stopping at the first unknown key. The output is sorted: running the script again on the same
content writes the same bytes.

    python3 tools/make_fuzz_dictionaries.py

Writes tests/fuzz/dictionaries/json.dict (every key and short string of the content's JSON, Tiled maps
and tile sets) and tests/fuzz/dictionaries/ini.dict (the sections, keys and values of config/). Run it
again when content or configuration gains new words.
"""

import json
import os

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
CONTENT = os.path.join(ROOT, "content")
CONFIG = os.path.join(ROOT, "config")
OUT = os.path.join(ROOT, "tests", "fuzz", "dictionaries")
# Longer strings are texts, not words the readers look for.
LONGEST_WORD = 80
JSON_SYNTAX = ["{", "}", "[", "]", ":", ",", "true", "false", "null", "-1", "0", "1.5", "1e9", "\"\""]
# What the Tiled reader understands beyond what the project's own map and tile set happen to use.
TILED_WORDS = ["chunks", "class", "columns", "compression", "data", "encoding", "firstgid", "height", "id",
               "image", "infinite", "layers", "margin", "name", "offsetx", "offsety", "opacity",
               "orientation", "properties", "source", "spacing", "tilecount", "tileheight", "tiles",
               "tilesets", "tilewidth", "type", "value", "visible", "width", "base64", "csv", "zlib",
               "gzip", "tilelayer", "group", "objectgroup", "imagelayer", "orthogonal", "isometric"]
INI_SYNTAX = ["[", "]", "=", "+", "-", ".", ";", "\n", "True", "False"]


def words_of(value, words):
    if isinstance(value, dict):
        for key, item in value.items():
            words.add(json.dumps(key))
            words_of(item, words)
    elif isinstance(value, list):
        for item in value:
            words_of(item, words)
    elif isinstance(value, str) and len(value) <= LONGEST_WORD:
        words.add(json.dumps(value))


def json_words():
    words = set()
    for folder, _, files in os.walk(CONTENT):
        for name in files:
            if name.endswith((".json", ".tmj", ".tsj")):
                with open(os.path.join(folder, name), encoding="utf-8") as file:
                    words_of(json.load(file), words)
    return words


def ini_words():
    words = set()
    for name in os.listdir(CONFIG):
        if not name.endswith(".ini"):
            continue
        with open(os.path.join(CONFIG, name), encoding="utf-8") as file:
            for line in file:
                line = line.strip()
                if line.startswith("[") and line.endswith("]"):
                    words.add(line)
                elif "=" in line and not line.startswith(";"):
                    key, value = line.split("=", 1)
                    words.add(key.lstrip("+-.!") + "=")
                    if len(value) <= LONGEST_WORD:
                        words.add(value)
    return words


def escape(word):
    """A dictionary entry: a quoted string with quotes, backslashes and non-printing bytes escaped."""
    out = []
    for byte in word.encode("utf-8"):
        if byte in (ord('"'), ord("\\")) or byte < 0x20 or byte >= 0x7F:
            out.append("\\x%02X" % byte)
        else:
            out.append(chr(byte))
    return '"' + "".join(out) + '"'


def write(name, words):
    os.makedirs(OUT, exist_ok=True)
    with open(os.path.join(OUT, name), "w", encoding="ascii") as file:
        file.write("# Written by tools/make_fuzz_dictionaries.py; run it again instead of editing.\n")
        for word in sorted(words):
            if word:
                file.write(escape(word) + "\n")


def main():
    write("json.dict", json_words() | set(JSON_SYNTAX) | {json.dumps(word) for word in TILED_WORDS})
    write("ini.dict", ini_words() | set(INI_SYNTAX))


if __name__ == "__main__":
    main()
