#!/usr/bin/env python3
"""Chooses, for every header of src/, the precompiled group of outside
headers its alone-check may start from.

Parsing Qt's headers is nearly all of what compiling a header alone costs,
and most headers reach the same few of them. A group is a header of
tests/headers/groups/ that includes outside headers only; its precompiled
form may stand in front of a header's unit only when every file the group
reads is a file the header reads anyway, through its own includes and
those of the project's headers it includes: then the precompiled group
hides nothing the header does not include itself, and a header that lacks
an include still fails.

What each outside include reads is asked of the compiler once (`-M`) and
kept in a cache beside the output, so that configuring again asks only for
names it has not seen. Writes "unit-relative-header<TAB>group" lines, a
header without a fitting group with an empty group; the file is rewritten
only when its text changes.
"""

import argparse
import concurrent.futures
import hashlib
import json
import os
import re
import subprocess
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
CONDITION_START = re.compile(r'^\s*#\s*if')
CONDITION_END = re.compile(r'^\s*#\s*endif')


def includes_of(path):
    """The header's own includes, as (quoted, name) pairs. An include under
    a condition is left out: it may not be read, so nothing is assumed of
    it, which can only make a group fit less often."""
    found = []
    depth = 0
    with open(path, encoding='utf-8', errors='replace') as text:
        for line in text:
            if CONDITION_START.match(line):
                depth += 1
            elif CONDITION_END.match(line):
                depth = max(0, depth - 1)
            elif depth == 0:
                match = INCLUDE.match(line)
                if match:
                    found.append((match.group(1) == '"', match.group(2)))
    return found


def project_headers(src):
    headers = {}
    for folder, _, files in os.walk(src):
        for name in files:
            if name.endswith('.h'):
                path = os.path.join(folder, name)
                headers[os.path.relpath(path, src)] = path
    return headers


def outside_includes(headers):
    """For every project header, the outside headers it reads through its
    own includes and those of the project headers it reaches."""
    direct = {name: includes_of(path) for name, path in headers.items()}
    reached = {}

    def visit(name, open_names):
        if name in reached:
            return reached[name]
        outside = set()
        for quoted, included in direct[name]:
            if quoted and included in headers:
                if included not in open_names:
                    outside |= visit(included, open_names | {name})
            else:
                outside.add('"%s"' % included if quoted else '<%s>' % included)
        reached[name] = outside
        return outside

    for name in headers:
        visit(name, frozenset())
    return reached


FORWARDER = re.compile(r'\A\s*#\s*include\s*"[^"]+"\s*\Z')


def forwards_only(path):
    """Whether the file only includes another, as Qt's class-named headers
    (QWidget: `#include "qwidget.h"`) do: it declares nothing, so a group
    that reads it through <QWidget> fits a header that reads qwidget.h
    through <QComboBox>."""
    if '.' in os.path.basename(path):
        return False
    try:
        with open(path, encoding='utf-8', errors='replace') as text:
            return bool(FORWARDER.match(text.read(256)))
    except OSError:
        return False


def files_read(compiler, flags, text):
    """Every file the compiler reads for a unit holding `text`, but for
    those that only forward to another."""
    run = subprocess.run(compiler + flags + ['-M', '-x', 'c++', '-'],
                         input=text, capture_output=True, text=True)
    if run.returncode != 0:
        return None
    names = run.stdout.replace('\\\n', ' ').split()
    paths = {os.path.realpath(name) for name in names[1:] if name != '-'}
    return sorted(path for path in paths if not forwards_only(path))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument('--src', required=True)
    parser.add_argument('--groups', required=True)
    parser.add_argument('--output', required=True)
    parser.add_argument('--compiler', required=True)
    parser.add_argument('--flags-file', required=True,
                        help='one compiler flag a line: the include folders of the check')
    arguments = parser.parse_args()

    compiler = [arguments.compiler]
    with open(arguments.flags_file, encoding='utf-8') as lines:
        flags = [line.strip() for line in lines if line.strip()]

    headers = project_headers(arguments.src)
    reached = outside_includes(headers)
    groups = sorted(name[:-2] for name in os.listdir(arguments.groups) if name.endswith('.h'))

    cache_path = arguments.output + '.cache.json'
    key = hashlib.sha256(json.dumps(['forwarders left out'] + compiler + flags).encode()).hexdigest()
    cache = {}
    try:
        with open(cache_path, encoding='utf-8') as stored:
            kept = json.load(stored)
        if kept.get('key') == key:
            cache = kept.get('files', {})
    except (OSError, ValueError):
        pass

    wanted = {name for outside in reached.values() for name in outside}
    group_texts = {}
    for group in groups:
        with open(os.path.join(arguments.groups, group + '.h'), encoding='utf-8') as text:
            group_texts[group] = text.read()
        wanted.add('group:' + hashlib.sha256(group_texts[group].encode()).hexdigest())

    def text_of(entry):
        if entry.startswith('group:'):
            return next(text for text in group_texts.values()
                        if 'group:' + hashlib.sha256(text.encode()).hexdigest() == entry)
        return '#include %s\n' % entry

    missing = sorted(entry for entry in wanted if entry not in cache)
    with concurrent.futures.ThreadPoolExecutor(max_workers=os.cpu_count() or 2) as pool:
        for entry, files in zip(missing, pool.map(lambda e: files_read(compiler, flags, text_of(e)),
                                                   missing)):
            cache[entry] = files
    with open(cache_path + '.new', 'w', encoding='utf-8') as stored:
        json.dump({'key': key, 'files': cache}, stored)
    os.replace(cache_path + '.new', cache_path)

    group_files = {}
    for group in groups:
        files = cache['group:' + hashlib.sha256(group_texts[group].encode()).hexdigest()]
        if files is None:
            sys.exit('the header group %s does not compile' % group)
        group_files[group] = set(files)
    # The group that reads the most goes first: it spares the most parsing.
    order = sorted(groups, key=lambda group: (-len(group_files[group]), group))

    lines = []
    for name in sorted(headers):
        read = set()
        known = True
        for outside in reached[name]:
            files = cache.get(outside)
            if files is None:
                known = False
                break
            read.update(files)
        chosen = ''
        if known:
            chosen = next((group for group in order if group_files[group] <= read), '')
        lines.append('%s\t%s\n' % (name, chosen))
    text = ''.join(lines)
    try:
        with open(arguments.output, encoding='utf-8') as old:
            if old.read() == text:
                return
    except OSError:
        pass
    with open(arguments.output, 'w', encoding='utf-8') as out:
        out.write(text)


if __name__ == '__main__':
    main()
