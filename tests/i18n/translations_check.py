#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Every translation is finished and keeps what the program fills in.

For each .ts file: no entry unfinished, vanished or obsolete; every translation and every plural
form written, as many forms as the language has; the placeholders %1.. and the accelerator mark of
the English text kept. For each translated help file: the same topics as the English help, and
links only to topics it has.
Usage: translations_check.py TRANSLATIONS_DIR ASSETS_DIR
"""
import pathlib
import re
import sys
import xml.etree.ElementTree as ElementTree

PLURAL_FORMS = {"pl": 3, "ru": 3}
PLACEHOLDER = re.compile(r"%\d")
ACCELERATOR = re.compile(r"&(?!&)\w")
TOPIC = re.compile(r'<section id="([^"]+)">')
LINK = re.compile(r'href="#([^"]+)"')


def check_ts(path, problems):
    root = ElementTree.parse(path).getroot()
    language = root.get("language", "").split("_")[0]
    forms = PLURAL_FORMS.get(language, 2)
    entries = 0
    for context in root.iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            entries += 1
            source = message.findtext("source") or ""
            where = f"{path.name} [{name}] {source!r}"
            translation = message.find("translation")
            kind = translation.get("type") if translation is not None else "missing"
            if kind:
                problems.append(f"{where}: {kind}")
                continue
            if message.get("numerus") == "yes":
                texts = [form.text or "" for form in translation.iter("numerusform")]
                if len(texts) != forms:
                    problems.append(f"{where}: {len(texts)} plural forms, {language} has {forms}")
            else:
                texts = [translation.text or ""]
            for text in texts:
                if not text.strip():
                    problems.append(f"{where}: empty translation")
                    continue
                missing = set(PLACEHOLDER.findall(source)) - set(PLACEHOLDER.findall(text))
                if missing:
                    problems.append(f"{where}: {text!r} lacks {' '.join(sorted(missing))}")
                if ACCELERATOR.search(source) and not ACCELERATOR.search(text):
                    problems.append(f"{where}: {text!r} has no accelerator")
    return entries


def check_help(english, path, problems):
    topics = TOPIC.findall(english.read_text(encoding="utf-8"))
    text = path.read_text(encoding="utf-8")
    translated = TOPIC.findall(text)
    if translated != topics:
        problems.append(f"{path.name}: topics {translated}, the English help has {topics}")
    for link in LINK.findall(text):
        if link not in translated:
            problems.append(f"{path.name}: a link to the missing topic {link}")


def main():
    translations, assets = map(pathlib.Path, sys.argv[1:3])
    problems = []
    for path in sorted(translations.glob("*.ts")):
        print(f"{path.name}: {check_ts(path, problems)} entries")
    english = assets / "ZORBALOHELP.HLP"
    for path in sorted(assets.glob("ZORBALOHELP.*.HLP")):
        check_help(english, path, problems)
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
