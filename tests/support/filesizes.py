#!/usr/bin/env python3
"""Fails when a file of the source tree is over 1,200 lines, naming each.

Every language counts: C++ and its headers, the published pages' JavaScript,
PHP and styles, the Designer forms, scripts of any kind. A file that large
has more than one job and is split along its seams. Binary files (pictures)
hold no lines and are skipped: a file is binary when a NUL byte is among its
first 8 KB, as git decides.

Usage: filesizes.py <source folder>
"""
import os
import sys

LIMIT = 1200
SNIFFED = 8192


def line_count(data):
    """The lines of a text: its line breaks, and a last line without one."""
    lines = data.count(b'\n')
    if data and not data.endswith(b'\n'):
        lines += 1
    return lines


def oversized(root, limit=LIMIT):
    """[(path relative to root, lines)] of the text files over limit lines."""
    found = []
    for folder, folders, files in os.walk(root):
        folders.sort()
        for name in sorted(files):
            path = os.path.join(folder, name)
            if os.path.islink(path):
                continue
            with open(path, 'rb') as source:
                data = source.read()
            if b'\0' in data[:SNIFFED]:
                continue
            lines = line_count(data)
            if lines > limit:
                found.append((os.path.relpath(path, root), lines))
    return found


def main(arguments):
    if len(arguments) != 1 or not os.path.isdir(arguments[0]):
        print(__doc__.strip().splitlines()[-1], file=sys.stderr)
        return 2
    found = oversized(arguments[0])
    for path, lines in found:
        print('%s: %d lines, over %d' % (path, lines, LIMIT))
    if found:
        print('%d file(s) over %d lines: split each along its seams.' % (len(found), LIMIT))
        return 1
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
