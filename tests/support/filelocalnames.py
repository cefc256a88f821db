#!/usr/bin/env python3
"""Fails when two test sources of one test program define the same file-local name.

A test folder's sources are compiled in batches, several files to one translation
unit, so the helpers, classes and constants each file keeps to itself (in an
unnamed namespace or static) meet the other files' names. Two definitions of one
name break the batch's build, or worse, let one file's calls pick the other
file's overload. The check reads the declarations that start a line at namespace
scope, as this project formats them; an alias of the very same type is allowed.

Usage: filelocalnames.py <tests folder>
"""
import collections
import os
import re
import sys

TYPE = re.compile(r'^(?:class|struct|enum(?:\s+class)?|union)\s+(\w+)\b\s*(?!;)')
ALIAS = re.compile(r'^using\s+(\w+)\s*=\s*(.*?);')
OTHER = re.compile(r'^(?:static\s+|inline\s+|constexpr\s+|extern\s+)*(?:const\s+)?'
                   r'[\w:<>, ]*?[\w>](?:\s*[*&]+\s*|\s+)(\w+)\s*(?:\(|=|\[|\{)')
METATYPE = re.compile(r'^Q_DECLARE_METATYPE\((.*)\)')
SKIPPED_STARTS = ('template', 'Q_', 'QUILLORA_', 'namespace', 'extern "C"')


def programs(tests):
    found = collections.defaultdict(list)
    for root, _, files in os.walk(tests):
        for name in sorted(files):
            if name.startswith('tst_') and name.endswith('.cpp'):
                folder = os.path.relpath(root, tests)
                # Such classes are programs of their own (see CMakeLists.txt).
                if name.endswith('_checkedstl.cpp'):
                    folder += '/checkedstl'
                found[folder].append(os.path.join(root, name))
    return found


def file_local_names(path):
    names = {}
    with open(path, encoding='utf-8', errors='replace') as source:
        for line in source:
            metatype = METATYPE.match(line)
            if metatype:
                # A type declared twice in one translation unit breaks it.
                names.setdefault('Q_DECLARE_METATYPE(%s)' % metatype.group(1).strip(), None)
                continue
            if not line or line[0] in ' \t#/}{)' or line.startswith(SKIPPED_STARTS):
                continue
            alias = ALIAS.match(line)
            if alias:
                names.setdefault(alias.group(1), alias.group(2).strip())
                continue
            match = TYPE.match(line) or OTHER.match(line)
            if not match or match.group(1) == 'main':
                continue
            head = line.split('(')[0].split()
            if head and '::' in head[-1]:
                continue  # a member defined outside its class
            names.setdefault(match.group(1), None)
    return names


def main():
    tests = sys.argv[1]
    clashes = 0
    for program, sources in sorted(programs(tests).items()):
        defined = collections.defaultdict(dict)
        for path in sources:
            for name, aliased in file_local_names(path).items():
                defined[name][os.path.basename(path)] = aliased
        for name, files in sorted(defined.items()):
            kinds = set(files.values())
            if len(files) < 2 or (None not in kinds and len(kinds) == 1):
                continue
            clashes += 1
            print(f'{program}: "{name}" is defined in {", ".join(sorted(files))}: '
                  'give each file its own name, or declare a shared type once in a header')
    return 1 if clashes else 0


if __name__ == '__main__':
    sys.exit(main())
