#!/usr/bin/env python3
"""Checks that the sources stand on the floors src/README.md draws.

The floors are the README's second-level headings, from the ground up; each
heading names the top folders of src/ on that floor ("## generation,
publishing, http_server, help - ..."). A header, a source file or a form
includes only its own floor and the floors below.

Exits with 0 when everything holds, 1 otherwise, printing one line per fault.
"""

import argparse
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')
FORM_HEADER = re.compile(r"<header[^>]*>([^<]+)</header>")
HEADING = re.compile(r"^##\s+(.+?)\s+(?:\u2014|-)\s+")


def read_map(readme):
    """The floor of each top folder, counted from the ground up."""
    floors = {}
    level = -1
    with open(readme, encoding="utf-8") as text:
        for line in text:
            heading = HEADING.match(line) if line.startswith("## ") else None
            if heading:
                level += 1
                for name in heading.group(1).split(","):
                    floors[name.strip().strip("`")] = level
    return floors


def includes_of(path):
    """(line number, included path) of every project include of a file."""
    found = []
    with open(path, encoding="utf-8", errors="replace") as text:
        for number, line in enumerate(text, 1):
            if path.endswith(".ui"):
                for header in FORM_HEADER.finditer(line):
                    found.append((number, header.group(1).strip()))
            else:
                include = INCLUDE.match(line)
                if include:
                    found.append((number, include.group(1)))
    return found


def check(root):
    src = os.path.join(root, "src")
    floors = read_map(os.path.join(src, "README.md"))
    faults = []
    if not floors:
        return ["src/README.md: no floors found"]
    for folder, _, files in sorted(os.walk(src)):
        for name in sorted(files):
            if not name.endswith((".h", ".cpp", ".ui")):
                continue
            path = os.path.join(folder, name)
            relative = os.path.relpath(path, src).replace(os.sep, "/")
            top = relative.split("/")[0]
            if "/" not in relative:
                continue
            if top not in floors:
                faults.append("src/%s: folder %s stands on no floor of src/README.md"
                              % (relative, top))
                continue
            for number, included in includes_of(path):
                target = included.split("/")[0]
                if "/" not in included or target not in floors:
                    continue
                if floors[target] <= floors[top]:
                    continue
                kind = "header includes" if name.endswith(".h") else "includes"
                faults.append("src/%s:%d: %s %s, a higher floor"
                              % (relative, number, kind, included))
    return faults


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", default=os.path.join(os.path.dirname(__file__), ".."),
                        help="the top of the source tree (default: this script's parent)")
    arguments = parser.parse_args()
    faults = check(os.path.abspath(arguments.root))
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
