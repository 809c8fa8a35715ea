#!/usr/bin/env python3
"""Holds the checked-in catalog against the code: current, every text once, the pinned texts in it,
and no shown QML property bound to a text that does not go through qsTr().

Usage: check_catalog.py ROOT (the source tree; scripts/update-catalog does the extracting).
"""
import collections
import os
import pathlib
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

# Texts the program must show, as the suite pins them elsewhere.
PINNED = [
    "Er ging iets mis.",
    "Geen verbinding met de server. Controleer je internetverbinding.",
    "Er zijn geen vragen voor deze keuze.",
    "E-mailadres of wachtwoord is niet juist.",
    "Inleveren",
    "Weggooien",
    "Stoppen?",
]

# QML properties that show or speak a text, and a string literal with a letter in it that
# does not go straight into qsTr(). Icon names, object names and the like are other properties.
SHOWN_PROPERTY = re.compile(
    r"^\s*(text|title|subtitle|heading|label|trailing|tooltip|placeholderText|accessibleName"
    r"|Accessible\.name|Accessible\.description|ToolTip\.text)\s*:\s*(.*)$")
LITERAL = re.compile(r'"(?:[^"\\]|\\.)*"')
LETTER = re.compile(r"[^\W\d_]")


def messages(path):
    """(context, source, number of places it is written) for each message of a .ts file."""
    found = []
    for context in ElementTree.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            found.append((name, message.findtext("source"), len(message.findall("location"))))
    return found


def has_bare_text(expression):
    return any(LETTER.search(literal.group()) and not expression[:literal.start()].endswith("qsTr(")
               for literal in LITERAL.finditer(expression))


def bare_texts(root):
    """file:line: line for each shown QML property bound to a literal not through qsTr()."""
    found = []
    for path in sorted(pathlib.Path(root, "qml").rglob("*.qml")):
        for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
            shown = SHOWN_PROPERTY.match(line)
            if shown and has_bare_text(shown.group(2)):
                found.append(f"{path.relative_to(root)}:{number}: {line.strip()}")
    return found


def main():
    root = sys.argv[1]
    checked_in = os.path.join(root, "translations", "veltora_nl.ts")
    failures = []
    with tempfile.TemporaryDirectory() as folder:
        fresh = os.path.join(folder, "fresh.ts")
        environment = dict(os.environ, CATALOG_LOCATIONS="absolute")
        subprocess.run([os.path.join(root, "scripts", "update-catalog"), fresh], check=True,
                       env=environment)
        extracted = messages(fresh)
    kept = {(context, source) for context, source, _ in messages(checked_in)}
    current = {(context, source) for context, source, _ in extracted}
    for context, source in sorted(current - kept):
        failures.append(f"not in the catalog: {context}: {source!r}")
    for context, source in sorted(kept - current):
        failures.append(f"in the catalog but no longer in the code: {context}: {source!r}")
    for context, source, places in extracted:
        if places > 1:
            failures.append(f"written {places} times in {context}: {source!r}")
    contexts = collections.defaultdict(set)
    for context, source, _ in extracted:
        contexts[source].add(context)
    for source, names in sorted(contexts.items()):
        if len(names) > 1:
            failures.append(f"written in {len(names)} contexts ({', '.join(sorted(names))}): "
                            f"{source!r}")
    sources = {source for _, source in kept}
    for text in PINNED:
        if text not in sources:
            failures.append(f"pinned text missing: {text!r}")
    for place in bare_texts(root):
        failures.append(f"shown text not through qsTr(): {place}")
    if failures:
        print("\n".join(failures))
        print("Put shown QML texts through qsTr() (or CommonTexts when shared), then refresh the "
              "catalog with scripts/update-catalog (or the update_catalog target).")
        return 1
    print(f"{len(kept)} texts in the catalog, each written once")
    return 0


if __name__ == "__main__":
    sys.exit(main())
