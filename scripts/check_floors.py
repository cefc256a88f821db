#!/usr/bin/env python3
"""Checks that the sources stand on the floors src/README.md draws.

The floors are the README's second-level headings, from the ground up; each
heading names the top folders of src/ on that floor ("## generation,
publishing, http_server, help - ..."), and the first line of its text that
begins "Stands on" names the floors it stands on, each by one of its folders
("Stands on: `components`, `publishing`." or "Stands on nothing."). A floor
reaches the floors it stands on and every floor they reach in turn. A
header, a source file or a form includes only its own floor and the floors
it reaches. src/CMakeLists.txt builds the same floors in the same order, one
quillora_add_floor(<name> FOLDERS <top folders>... DEPENDS <floors>...)
each: the check fails where the two differ.

No file on a floor below the one of components/ names a class that a header
of a folder named components (components/, shop/components/) defines: such a
name, in code or in a string, is seen by neither the compiler nor the linker
and silently names nothing once the class is renamed. Nor does it name a
family's script files or script groups: the files below a family folder's
"scripts" folder (components/menu/scripts/quillora_menu.js is the library
file "quillora_menu.js"; a folder of them, "zu_gallery/", counts too), the
files a family's declaration names for a script group, and the groups it
makes, named in a string of their own. A lower floor asks what the families
declare instead (ComponentKinds, ComponentRegistry). A family's declaration
is the header and source of its folder named "<name>family", which export
its groups' names as constants (static constexpr ScriptGroupName
GalleryGroup{"GALLERY"}) that ComponentKinds::ScriptGroup is made with. On
the floor of components and above, only the declaration of a group's
family names the group in a string: the rest of the code names the
constant, which the compiler checks.

Exits with 0 when everything holds, 1 otherwise, printing one line per fault.

With --circles it reports instead the include circles among the folders of
src/ (each sub-folder, or a top folder without sub-folders, is one folder):
the strongly connected components of the graph whose edges are the
includes from a file of one folder to a file of another, with the number of
folders in each circle and of the file pairs (including file, included file)
between its folders.
"""

import argparse
import collections
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')
FORM_HEADER = re.compile(r"<header[^>]*>([^<]+)</header>")
HEADING = re.compile(r"^##\s+(.+?)\s+(?:\u2014|-)\s+")
CMAKE_FLOOR = re.compile(r"quillora_add_floor\(\s*(\w+)\s+FOLDERS\s+([^)]*)\)", re.S)
CMAKE_KEYWORDS = ("DEPENDS", "PUBLIC", "PRIVATE", "PRIVATE_INCLUDES")
STANDS_ON = re.compile(r"^Stands on(?::\s*(.+?)|\s+nothing)\.\s*$")
SOURCE_SUFFIXES = (".h", ".cpp", ".ui")
COMPONENTS_FOLDER = "components"
# A class defined at the start of a line: not a forward declaration, not a
# class nested in another one.
CLASS_DEFINITION = re.compile(r"^(?:class|struct)\s+(\w+)\s*(?:final\s*)?(?::(?!:)|\{|$)",
                              re.M)
COMMENT = re.compile(r"//[^\n]*|/\*.*?\*/", re.S)
IDENTIFIER = re.compile(r"\w+")
SCRIPTS_FOLDER = "scripts"
# A script group's name declared as a constant, or a group made with its
# name, and the files a group's lists name.
SCRIPT_GROUP = re.compile(r'\bScriptGroup(?:Name\s+\w+\s*[({]\s*'
                          r'|\b\s*(?:\w+\s*)?[({]\s*(?:\w+\s*\(\s*)?)"([^"\\]+)"')
# The files of a family's declaration.
DECLARATION = re.compile(r"family\.(?:h|cpp)$")
GROUP_FILES = re.compile(r"\.(?:files|headFiles|styleSheets)\s*=\s*(?:QStringList\s*)?\{([^}]*)\}")
STRING = re.compile(r'"((?:[^"\\\n]|\\.)*)"')


def read_floors(readme):
    """The top folders of each floor, from the ground up."""
    floors = []
    with open(readme, encoding="utf-8") as text:
        for line in text:
            heading = HEADING.match(line) if line.startswith("## ") else None
            if heading:
                floors.append([name.strip().strip("`") for name in heading.group(1).split(",")])
    return floors


def read_cmake_floors(path):
    """(name, top folders) of each quillora_add_floor call, in order."""
    with open(path, encoding="utf-8") as text:
        content = re.sub(r"#[^\n]*", "", text.read())
    floors = []
    for name, arguments in CMAKE_FLOOR.findall(content):
        folders = []
        for word in arguments.split():
            if word in CMAKE_KEYWORDS:
                break
            folders.append(word)
        floors.append((name, folders))
    return floors


def read_stands_on(readme):
    """The text of each floor's "Stands on" line, from the ground up: the
    names it gives (an empty list for "Stands on nothing."), or None where
    the floor's text has no such line."""
    drawn = []
    with open(readme, encoding="utf-8") as text:
        for line in text:
            if line.startswith("## "):
                drawn.append(None if HEADING.match(line) else False)
                continue
            if not drawn or drawn[-1] is not None:
                continue
            stands = STANDS_ON.match(line.strip()) if line.startswith("Stands on") else None
            if stands:
                names = stands.group(1) or ""
                drawn[-1] = [name.strip().strip("`") for name in names.split(",") if name.strip()]
    return [names for names in drawn if names is not False]


def read_drawn_graph(readme, floors):
    """(the floors each floor stands on, by number; faults of the drawing)."""
    folders = {name: level for level, names in enumerate(floors) for name in names}
    graph = []
    faults = []
    for level, names in enumerate(read_stands_on(readme)):
        title = ", ".join(floors[level])
        graph.append(set())
        if names is None:
            faults.append('src/README.md: floor %s draws no "Stands on" line' % title)
            continue
        for name in names:
            if name not in folders:
                faults.append("src/README.md: floor %s stands on %s, which is no floor"
                              % (title, name))
            elif folders[name] >= level:
                faults.append("src/README.md: floor %s stands on %s, which is not drawn "
                              "beneath it" % (title, name))
            else:
                graph[-1].add(folders[name])
    return graph, faults


def read_cmake_depends(path):
    """The DEPENDS names of each quillora_add_floor call, in order."""
    with open(path, encoding="utf-8") as text:
        content = re.sub(r"#[^\n]*", "", text.read())
    depends = []
    for _, arguments in CMAKE_FLOOR.findall(content):
        names = []
        taking = False
        for word in arguments.split():
            if word in CMAKE_KEYWORDS:
                taking = word == "DEPENDS"
            elif taking:
                names.append(word)
        depends.append(names)
    return depends


def reached_floors(graph):
    """Every floor each floor reaches through the floors it stands on."""
    reached = []
    for level, direct in enumerate(graph):
        found = set()
        for below in direct:
            found.add(below)
            if below < level:
                found |= reached[below]
        reached.append(found)
    return reached


def check_cmake_graph(root, floors, graph):
    """Faults where src/CMakeLists.txt's DEPENDS differ from the drawn graph."""
    path = os.path.join(root, "src", "CMakeLists.txt")
    if not os.path.exists(path):
        return []
    built = read_cmake_floors(path)
    levels = {name: level for level, (name, _) in enumerate(built)}
    faults = []
    for level, names in enumerate(read_cmake_depends(path)):
        if level >= len(graph) or level >= len(floors):
            break
        numbers = set()
        for name in names:
            if name not in levels:
                faults.append("src/CMakeLists.txt: floor %s depends on %s, which is no floor"
                              % (built[level][0], name))
            else:
                numbers.add(levels[name])
        if numbers != graph[level]:
            drawn = sorted(built[number][0] for number in graph[level] if number < len(built))
            built_names = sorted(built[number][0] for number in numbers)
            faults.append("src/CMakeLists.txt: floor %s depends on %s where src/README.md "
                          "draws it on %s" % (built[level][0], ", ".join(built_names) or "nothing",
                                              ", ".join(drawn) or "nothing"))
    return faults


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


def source_files(src):
    """Every header, source and form below src, as paths relative to it."""
    for folder, _, files in sorted(os.walk(src)):
        for name in sorted(files):
            if name.endswith(SOURCE_SUFFIXES):
                relative = os.path.relpath(os.path.join(folder, name), src)
                yield relative.replace(os.sep, "/")


def check_cmake(root, floors):
    path = os.path.join(root, "src", "CMakeLists.txt")
    if not os.path.exists(path):
        return []
    built = read_cmake_floors(path)
    faults = []
    for number in range(max(len(built), len(floors))):
        drawn = floors[number] if number < len(floors) else []
        name, folders = built[number] if number < len(built) else ("", [])
        if drawn != folders:
            faults.append("src/CMakeLists.txt: floor %d builds %s (%s) where src/README.md "
                          "draws %s" % (number + 1, name or "nothing", ", ".join(folders),
                                        ", ".join(drawn) or "nothing"))
    return faults


def component_classes(src):
    """The classes the headers of the components folders define."""
    names = set()
    for relative in source_files(src):
        if relative.endswith(".h") and COMPONENTS_FOLDER in relative.split("/")[:-1]:
            with open(os.path.join(src, relative), encoding="utf-8", errors="replace") as text:
                names.update(CLASS_DEFINITION.findall(text.read()))
    return names


def code_lines(path):
    """(line number, text) of each line of a file, its comments blanked
    out (a form has none)."""
    with open(path, encoding="utf-8", errors="replace") as text:
        content = text.read()
    if not path.endswith(".ui"):
        # Comments keep their line breaks, so that the lines stay counted.
        content = COMMENT.sub(lambda comment: "\n" * comment.group(0).count("\n"), content)
    return enumerate(content.split("\n"), 1)


def named_classes(path, classes):
    """(line number, class) of every component class a file names outside
    its comments."""
    found = []
    for number, line in code_lines(path):
        for word in IDENTIFIER.findall(line):
            if word in classes:
                found.append((number, word))
    return found


def family_scripts(src):
    """(script file names, script groups) the component families bring:
    the files below their scripts folders, by their path there, with the
    folders holding them, and the files their declarations' script groups
    list; each group's name with the files of the declaration that makes
    it, relative to src."""
    files = set()
    groups = collections.defaultdict(set)
    for folder, _, names in sorted(os.walk(src)):
        relative = os.path.relpath(folder, src).replace(os.sep, "/").split("/")
        if COMPONENTS_FOLDER not in relative:
            continue
        if relative[-1] == SCRIPTS_FOLDER:
            for inner, _, shipped in os.walk(folder):
                for name in shipped:
                    path = os.path.relpath(os.path.join(inner, name), folder)
                    path = path.replace(os.sep, "/")
                    files.add(path)
                    if "/" in path:
                        files.add(path.split("/")[0] + "/")
        declaration = [name for name in names if DECLARATION.search(name)]
        for name in declaration:
            with open(os.path.join(folder, name), encoding="utf-8", errors="replace") as text:
                content = COMMENT.sub("", text.read())
            for group in SCRIPT_GROUP.findall(content):
                groups[group].update("/".join(relative + [own]) for own in declaration)
            for listed in GROUP_FILES.findall(content):
                files.update(STRING.findall(listed))
    return files, groups


def script_file_pattern(files):
    """What finds the names of files in a text, each whole; None for none."""
    if not files:
        return None
    # The longest first, so that a file's path is named rather than its
    # folder.
    return re.compile(r"(?<![\w./-])(%s)(?![\w-])"
                      % "|".join(re.escape(name) for name in sorted(files, key=len, reverse=True)))


def named_scripts(path, files, groups):
    """(line number, kind, name) of every family script file (found by
    files, a script_file_pattern()) or group a file names outside its
    comments."""
    found = []
    for number, line in code_lines(path):
        if files:
            for match in files.finditer(line):
                found.append((number, "script file", match.group(1)))
        for literal in STRING.findall(line):
            if literal in groups:
                found.append((number, "script group", literal))
    return found


def check_component_names(src, floors):
    """Faults of the files below the components' floor that name their
    classes and scripts, and of those above that name a family's script
    group outside its declaration."""
    if COMPONENTS_FOLDER not in floors:
        return []
    classes = component_classes(src)
    files, groups = family_scripts(src)
    files = script_file_pattern(files)
    faults = []
    for relative in source_files(src):
        top = relative.split("/")[0]
        if top not in floors:
            continue
        if floors[top] >= floors[COMPONENTS_FOLDER]:
            for number, kind, name in named_scripts(os.path.join(src, relative), None, groups):
                if relative not in groups[name]:
                    faults.append("src/%s:%d: names the script group %s outside the "
                                  "declaration of its family" % (relative, number, name))
            continue
        path = os.path.join(src, relative)
        for number, name in named_classes(path, classes):
            faults.append("src/%s:%d: names the component class %s, below the floor of "
                          "components" % (relative, number, name))
        for number, kind, name in named_scripts(path, files, groups):
            faults.append("src/%s:%d: names the %s %s of a component family, below the floor "
                          "of components" % (relative, number, kind, name))
    return faults


def check(root):
    src = os.path.join(root, "src")
    readme = os.path.join(src, "README.md")
    drawn = read_floors(readme)
    if not drawn:
        return ["src/README.md: no floors found"]
    floors = {name: level for level, names in enumerate(drawn) for name in names}
    graph, faults = read_drawn_graph(readme, drawn)
    reached = reached_floors(graph)
    faults += check_cmake(root, drawn)
    faults += check_cmake_graph(root, drawn, graph)
    for relative in source_files(src):
        top = relative.split("/")[0]
        if "/" not in relative:
            continue
        if top not in floors:
            faults.append("src/%s: folder %s stands on no floor of src/README.md"
                          % (relative, top))
            continue
        for number, included in includes_of(os.path.join(src, relative)):
            target = included.split("/")[0]
            if "/" not in included or target not in floors:
                continue
            fault = include_fault(floors[top], floors[target], reached, drawn)
            if fault:
                kind = "header includes" if relative.endswith(".h") else "includes"
                faults.append("src/%s:%d: %s %s, %s" % (relative, number, kind, included, fault))
    faults += check_component_names(src, floors)
    return faults


def include_fault(own, target, reached, drawn):
    """Why a file of floor own may not include floor target, or None."""
    if target == own or target in reached[own]:
        return None
    if target > own:
        return "a higher floor"
    return "a floor that %s does not stand on" % drawn[own][0]


def file_pairs(src):
    """(including folder, included folder) -> count of file pairs between them."""
    files = set(source_files(src))
    pairs = collections.Counter()
    for relative in files:
        if "/" not in relative:
            continue
        folder = relative.rsplit("/", 1)[0]
        seen = set()
        for _, included in includes_of(os.path.join(src, relative)):
            if included not in files or included in seen:
                continue
            seen.add(included)
            target = included.rsplit("/", 1)[0]
            if target != folder:
                pairs[(folder, target)] += 1
    return pairs


def circles(pairs):
    """The strongly connected components of more than one folder (Tarjan)."""
    graph = collections.defaultdict(set)
    for source, target in pairs:
        graph[source].add(target)
        graph.setdefault(target, set())
    index = {}
    low = {}
    stack = []
    on_stack = set()
    found = []

    def visit(start):
        # Iterative, so that deep graphs need no deep recursion.
        work = [(start, iter(sorted(graph[start])))]
        index[start] = low[start] = len(index)
        stack.append(start)
        on_stack.add(start)
        while work:
            node, targets = work[-1]
            advanced = False
            for target in targets:
                if target not in index:
                    index[target] = low[target] = len(index)
                    stack.append(target)
                    on_stack.add(target)
                    work.append((target, iter(sorted(graph[target]))))
                    advanced = True
                    break
                if target in on_stack:
                    low[node] = min(low[node], index[target])
            if advanced:
                continue
            work.pop()
            if work:
                low[work[-1][0]] = min(low[work[-1][0]], low[node])
            if low[node] == index[node]:
                component = []
                while True:
                    member = stack.pop()
                    on_stack.discard(member)
                    component.append(member)
                    if member == node:
                        break
                if len(component) > 1:
                    found.append(sorted(component))

    for node in sorted(graph):
        if node not in index:
            visit(node)
    return found


def report_circles(root):
    pairs = file_pairs(os.path.join(root, "src"))
    folders = {folder for pair in pairs for folder in pair}
    lines = ["%d folders, %d file pairs between folders" % (len(folders), sum(pairs.values()))]
    found = circles(pairs)
    inside = []
    for component in found:
        members = set(component)
        edges = {pair: count for pair, count in pairs.items()
                 if pair[0] in members and pair[1] in members}
        inside.append((sum(edges.values()), component, edges))
    inside.sort(key=lambda item: (-item[0], item[1]))
    lines.append("%d circles, %d file pairs in them" % (len(inside), sum(n for n, _, _ in inside)))
    for count, component, edges in inside:
        lines.append("circle of %d folders, %d file pairs: %s"
                     % (len(component), count, ", ".join(component)))
        for (source, target), number in sorted(edges.items(), key=lambda item: (-item[1], item[0])):
            lines.append("    %s -> %s: %d" % (source, target, number))
    return lines


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", default=os.path.join(os.path.dirname(__file__), ".."),
                        help="the top of the source tree (default: this script's parent)")
    parser.add_argument("--circles", action="store_true",
                        help="report the include circles among the folders instead")
    arguments = parser.parse_args()
    root = os.path.abspath(arguments.root)
    if arguments.circles:
        for line in report_circles(root):
            print(line)
        return 0
    faults = check(root)
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
