#!/usr/bin/env python3
"""Sanity checks for the interface text table and the key labels.

Run from anywhere: python3 data/text/check_texts.py
Exits with status 1 and lists every problem found.
"""
import json
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))

TEXT_COUNT = 185
# No text is meant to be empty: even the wordless dialogue page (tuto11) shows "...".
INTENTIONALLY_EMPTY = set()
# Readers append a number right after these prefixes, so the trailing blank matters.
NUMBER_PREFIXES = ("hud1", "hud2", "gover1", "gover2")
# Dialogue pages of the prologue box: up to three lines, the last one on the third line.
PAGE_KEYS = ("tuto0", "tuto1", "tuto3", "tuto5", "tuto6b", "tuto7",
             "tuto8", "tuto9", "tuto10", "tuto11")
PLACEHOLDER = "{gmstartg}"

FULL_COUNT = 18
SHORT_COUNT = 15
SCHEMES = ("gamepad", "azerty", "qwerty")
LANGS = ("en", "fr")

errors = []


def err(msg):
    errors.append(msg)


def load(name):
    with open(os.path.join(HERE, name), encoding="utf-8") as f:
        return json.load(f)


def check_breaks(where, text):
    # Every CR must be followed by LF and every LF preceded by CR.
    if re.search(r"\r(?!\n)|(?<!\r)\n", text):
        err("%s: line break that is not CR LF" % where)


def check_texts(doc):
    entries = doc.get("texts")
    if not isinstance(entries, list):
        err("txt_loca.json: 'texts' is not a list")
        return
    if not isinstance(doc.get("notes"), str) or not doc["notes"].strip():
        err("txt_loca.json: missing top-level 'notes'")

    by_key = {}
    for i, e in enumerate(entries):
        if not isinstance(e, dict) or set(e) != {"key", "en", "fr"}:
            err("entry %d: must have exactly key, en, fr" % i)
            continue
        key = e["key"]
        if key in by_key:
            err("duplicate key %r" % key)
        by_key[key] = e
        for lang in LANGS:
            text = e[lang]
            where = "%s.%s" % (key, lang)
            if not isinstance(text, str):
                err("%s: not a string" % where)
                continue
            if not text.strip() and key not in INTENTIONALLY_EMPTY:
                err("%s: empty text" % where)
            check_breaks(where, text)
            if "{" in text or "}" in text:
                if not (key == "pressrt2" and lang == "en"):
                    err("%s: braces are only allowed in the English pressrt2" % where)
        if isinstance(e["en"], str) and not e["en"].isascii():
            err("%s.en: non-ASCII character" % key)

    if len(by_key) != TEXT_COUNT:
        err("expected %d unique keys, found %d" % (TEXT_COUNT, len(by_key)))

    p = by_key.get("pressrt2")
    if p is None or p["en"].count(PLACEHOLDER) != 1:
        err("pressrt2.en must hold %s exactly once" % PLACEHOLDER)
    elif PLACEHOLDER in p["fr"]:
        err("pressrt2.fr must not name a key")

    for key in NUMBER_PREFIXES:
        e = by_key.get(key)
        if e and not all(isinstance(e[l], str) and e[l].endswith(" ") for l in LANGS):
            err("%s: needs its trailing blank in both languages" % key)

    for key in PAGE_KEYS:
        e = by_key.get(key)
        if e is None:
            err("missing dialogue page %s" % key)
            continue
        for lang in LANGS:
            page = e[lang].split("\r\n")
            if page and page[-1] == "" and len(page) == 4:
                page = page[:3]  # one trailing line break is tolerated
            if len(page) != 3 or not page[2].strip():
                err("%s.%s: page text must end on its third line" % (key, lang))


def is_label(s):
    return isinstance(s, str) and len(s) > 2 and s.startswith("[") and s.endswith("]")


def check_labels(doc):
    full, short = doc.get("full"), doc.get("short")
    if not isinstance(full, dict) or not isinstance(short, dict):
        err("key_labels.json: needs 'full' and 'short' objects")
        return
    if len(full) != FULL_COUNT:
        err("expected %d full labels, found %d" % (FULL_COUNT, len(full)))
    if len(short) != SHORT_COUNT:
        err("expected %d short labels, found %d" % (SHORT_COUNT, len(short)))
    for field, cells in full.items():
        if not isinstance(cells, dict) or set(cells) != set(SCHEMES):
            err("full.%s: needs exactly %s" % (field, ", ".join(SCHEMES)))
            continue
        for scheme in SCHEMES:
            cell = cells[scheme]
            if not isinstance(cell, dict) or set(cell) != set(LANGS):
                err("full.%s.%s: needs en and fr" % (field, scheme))
                continue
            for lang in LANGS:
                if not is_label(cell[lang]):
                    err("full.%s.%s.%s: not a [bracketed] label" % (field, scheme, lang))
            if not cell["en"].isascii():
                err("full.%s.%s.en: non-ASCII character" % (field, scheme))
    # The short set covers a subset of the full fields, in the same order.
    if [k for k in full if k in short] != list(short):
        err("short labels must be full-label fields, in the same order")
    for field, cells in short.items():
        if not isinstance(cells, dict) or set(cells) != set(SCHEMES):
            err("short.%s: needs exactly %s" % (field, ", ".join(SCHEMES)))
            continue
        for scheme in SCHEMES:
            if not is_label(cells[scheme]):
                err("short.%s.%s: not a [bracketed] label" % (field, scheme))
    if "gmstartg" not in full:
        err("full labels lack gmstartg, which pressrt2 needs")


def main():
    try:
        texts, labels = load("txt_loca.json"), load("key_labels.json")
    except (OSError, ValueError) as e:
        print("cannot load: %s" % e)
        return 1
    check_texts(texts)
    check_labels(labels)
    for e in errors:
        print("FAIL: " + e)
    if errors:
        return 1
    print("ok: %d texts, %d full labels, %d short labels"
          % (len(texts["texts"]), len(labels["full"]), len(labels["short"])))
    return 0


if __name__ == "__main__":
    sys.exit(main())
