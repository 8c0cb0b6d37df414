#!/usr/bin/env python3
"""Every translatable text of the sources has a finished translation in every language.

Runs lupdate over the sources into a scratch file (the texts as the program looks them up, by
context and source) and compares it with the union of translations/quillon_*_<lang>.ts.
Usage: check-translations.py LUPDATE SOURCE_DIR TRANSLATIONS_DIR
"""
import glob
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
from pathlib import Path

LANGUAGES = ("de", "fr", "es", "pl")


def messages(path):
    """(context, source) -> whether its translation is finished."""
    found = {}
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            finished = (translation is not None
                        and translation.get("type") not in ("unfinished", "obsolete", "vanished")
                        and (bool((translation.text or "").strip()) or len(translation) > 0))
            key = (name, message.findtext("source"))
            found[key] = found.get(key, False) or finished
    return found


def main():
    lupdate, sources, translations = sys.argv[1:4]
    with tempfile.TemporaryDirectory() as scratch:
        wanted_file = Path(scratch) / "all.ts"
        subprocess.run([lupdate, "-I", sources, "-locations", "none", sources, "-ts", str(wanted_file)],
                       check=True, capture_output=True)
        wanted = messages(wanted_file)
    missing = 0
    for language in LANGUAGES:
        have = {}
        for path in sorted(glob.glob(f"{translations}/quillon_*_{language}.ts")):
            for key, finished in messages(path).items():
                have[key] = have.get(key, False) or finished
        for context, source in sorted(k for k in wanted if not have.get(k)):
            print(f"{language}: no translation for {context}: {source!r}")
            missing += 1
    print(f"{len(wanted)} texts, {missing} translations missing")
    return 1 if missing else 0


if __name__ == "__main__":
    sys.exit(main())
