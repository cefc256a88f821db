#!/usr/bin/env python3
"""Checks that the sources stand on the floors src/README.md draws.

The floors are the README's second-level headings before the section of
upward includes, from the ground up; each heading names the top folders of
src/ on that floor ("## generation, publishing, http_server, help - ...").
A header includes only its own floor and the floors below. A source file, or
a form, reaches a higher floor only where the README's section "Upward
includes" lists the pair, one per line:

    - `model/site/webproject.cpp` -> `shop/look/psexposablepropertygrouplist.h`: why

(with the arrow written as a Unicode arrow or "->"). A listed pair that the
sources no longer hold is an error too, so that the map stays true.

Exits with 0 when everything holds, 1 otherwise, printing one line per fault.
"""

import argparse
import os
import re
import sys

UPWARD_HEADING = "## Upward includes"
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')
FORM_HEADER = re.compile(r"<header[^>]*>([^<]+)</header>")
LISTED = re.compile(r"^\s*[-*]\s+`([^`]+)`\s*(?:\u2192|->)\s*`([^`]+)`")
HEADING = re.compile(r"^##\s+(.+?)\s+(?:\u2014|-)\s+")


def read_map(readme):
    """The floor of each top folder, and the listed upward includes."""
    floors = {}
    items = []
    level = -1
    in_upward = False
    with open(readme, encoding="utf-8") as text:
        for line in text:
            if line.startswith(UPWARD_HEADING):
                in_upward = True
                continue
            if line.startswith("## "):
                in_upward = False
                heading = HEADING.match(line)
                if heading:
                    level += 1
                    for name in heading.group(1).split(","):
                        floors[name.strip().strip("`")] = level
                continue
            if not in_upward:
                continue
            # A list item goes on over the indented lines that follow it.
            if line.lstrip().startswith(("- ", "* ")) and not line[0].isspace():
                items.append(line.strip())
            elif items and line[:1].isspace() and line.strip():
                items[-1] += " " + line.strip()
    listed = set()
    for item in items:
        pair = LISTED.match(item)
        if pair:
            listed.add((pair.group(1), pair.group(2)))
    return floors, listed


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
    floors, listed = read_map(os.path.join(src, "README.md"))
    faults = []
    if not floors:
        return ["src/README.md: no floors found"]
    seen = set()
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
                if name.endswith(".h"):
                    faults.append("src/%s:%d: header includes %s, a higher floor"
                                  % (relative, number, included))
                elif (relative, included) in listed:
                    seen.add((relative, included))
                else:
                    faults.append("src/%s:%d: includes %s, a higher floor, and src/README.md "
                                  "does not list it" % (relative, number, included))
    for source, included in sorted(listed - seen):
        faults.append("src/README.md: lists %s -> %s, which the sources no longer hold"
                      % (source, included))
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
