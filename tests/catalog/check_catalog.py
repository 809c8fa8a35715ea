#!/usr/bin/env python3
"""Holds the checked-in catalog against the code: current, every text once, the pinned texts in it.

Usage: check_catalog.py ROOT (the source tree; scripts/update-catalog does the extracting).
"""
import collections
import os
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


def messages(path):
    """(context, source, number of places it is written) for each message of a .ts file."""
    found = []
    for context in ElementTree.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            found.append((name, message.findtext("source"), len(message.findall("location"))))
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
    if failures:
        print("\n".join(failures))
        print("Refresh the catalog with scripts/update-catalog (or the update_catalog target).")
        return 1
    print(f"{len(kept)} texts in the catalog, each written once")
    return 0


if __name__ == "__main__":
    sys.exit(main())
