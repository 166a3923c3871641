#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Checks Qt Linguist catalogues fresh from lupdate: each message translated (every plural form
too), none unfinished, vanished or obsolete, and each translation with the same placeables as
its source (%1..%99, %n and their %L forms, each as often)."""
import re
import sys
import xml.etree.ElementTree as ET

PLACEABLE = re.compile(r"%L?(?:\d{1,2}|n)")


def placeables(text):
    return sorted(PLACEABLE.findall(text or ""))


def problems(path):
    found = []
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source") or ""
            where = "%s: %s: %r" % (path, name, source[:60])
            translation = message.find("translation")
            kind = translation.get("type") if translation is not None else "missing"
            if kind in ("unfinished", "vanished", "obsolete", "missing"):
                found.append("%s: %s" % (where, kind))
                continue
            forms = translation.findall("numerusform") if message.get("numerus") == "yes" else []
            texts = [f.text for f in forms] if forms else [translation.text]
            for text in texts:
                if not text:
                    found.append("%s: empty translation" % where)
                elif placeables(text) != placeables(source):
                    found.append("%s: placeables %s, the source has %s" %
                                 (where, placeables(text), placeables(source)))
    return found


def main(paths):
    found = [p for path in paths for p in problems(path)]
    for problem in found:
        print("check-catalogues: " + problem, file=sys.stderr)
    if found or not paths:
        print("check-catalogues: FAIL (%d problems; run scripts/update-translations and translate)"
              % len(found), file=sys.stderr)
        return 1
    print("check-catalogues: %d catalogues ok" % len(paths))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
