"""The floor check of the source tree (scripts/check_floors.py) on small
trees of its own: what holds, what it refuses, and how it reads the map."""

import os
import subprocess
import sys
import tempfile
import unittest

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts",
                      "check_floors.py")

MAP = """# The source tree

## core \u2014 values
## model, widgets \u2014 the site and the widgets
## app - the application (either dash)

## Notes on the tree
A heading without a dash names no floor.
"""


class CheckFloorsTest(unittest.TestCase):
    def setUp(self):
        self.make_tree()

    def tearDown(self):
        self.folder.cleanup()

    def make_tree(self):
        self.folder = tempfile.TemporaryDirectory()
        self.root = self.folder.name
        self.write("src/README.md", MAP)
        self.write("src/core/values/value.h", '#pragma once\n#include <QString>\n')
        self.write("src/model/site/page.h", '#pragma once\n#include "core/values/value.h"\n')
        self.write("src/model/site/page.cpp",
                   '#include "model/site/page.h"\n#include "core/values/value.h"\n')
        self.write("src/widgets/styled/box.h", '#include "model/site/page.h"\n')
        self.write("src/app/shell/window.h", '#include "widgets/styled/box.h"\n')

    def write(self, relative, text):
        path = os.path.join(self.root, relative)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as file:
            file.write(text)

    def run_check(self, *options):
        result = subprocess.run([sys.executable, SCRIPT, "--root", self.root] + list(options),
                                stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                                universal_newlines=True)
        return result.returncode, result.stdout.splitlines()

    def test_tree_on_its_floors_passes(self):
        # Same floor across folders and lower floors hold.
        self.assertEqual(self.run_check(), (0, []))

    def test_planted_upward_includes_fail(self):
        rows = [
            ("header", "src/core/values/value.h", '#include "model/site/page.h"\n',
             "src/core/values/value.h:1: header includes model/site/page.h, a higher floor"),
            ("source", "src/core/values/value.cpp", '\n#include "app/shell/window.h"\n',
             "src/core/values/value.cpp:2: includes app/shell/window.h, a higher floor"),
            ("form", "src/model/site/page.ui",
             "<ui><customwidget><header>app/shell/window.h</header></customwidget></ui>\n",
             "src/model/site/page.ui:1: includes app/shell/window.h, a higher floor"),
            ("floor of the last heading with a dash", "src/model/site/other.cpp",
             '#include "app/shell/window.h"\n',
             "src/model/site/other.cpp:1: includes app/shell/window.h, a higher floor"),
        ]
        for name, relative, text, fault in rows:
            with self.subTest(name):
                self.folder.cleanup()
                self.make_tree()
                self.write(relative, text)
                code, output = self.run_check()
                self.assertEqual(code, 1)
                self.assertIn(fault, output)

    def test_folder_outside_the_floors_fails(self):
        self.write("src/extras/tool.cpp", '#include "core/values/value.h"\n')
        self.assertEqual(self.run_check(), (1, [
            "src/extras/tool.cpp: folder extras stands on no floor of src/README.md"]))

    def test_foreign_and_local_includes_are_ignored(self):
        self.write("src/core/values/other.cpp",
                   '#include "ui_other.h"\n#include "moc_other.cpp"\n#include <QtWidgets/QWidget>\n'
                   '#include "quazip/quazip.h"\n')
        self.assertEqual(self.run_check(), (0, []))

    def test_build_floors_must_be_the_drawn_ones(self):
        agreeing = ("# A comment naming quillora_add_floor(x FOLDERS y) is no floor.\n"
                    "quillora_add_floor(core FOLDERS core PUBLIC Qt5::Core)\n"
                    "quillora_add_floor(middle FOLDERS model widgets\n"
                    "    PRIVATE Qt5::Xml PRIVATE_INCLUDES /usr/include/x)\n"
                    "quillora_add_floor(app FOLDERS app)\n")
        rows = [
            ("agreeing", agreeing, []),
            ("a folder on another floor",
             agreeing.replace("FOLDERS model widgets", "FOLDERS model")
                     .replace("FOLDERS app)", "FOLDERS app widgets)"),
             ["src/CMakeLists.txt: floor 2 builds middle (model) where src/README.md "
              "draws model, widgets",
              "src/CMakeLists.txt: floor 3 builds app (app, widgets) where src/README.md "
              "draws app"]),
            ("a floor missing", agreeing.replace("quillora_add_floor(app FOLDERS app)\n", ""),
             ["src/CMakeLists.txt: floor 3 builds nothing () where src/README.md draws app"]),
            ("floors in another order",
             "quillora_add_floor(core FOLDERS core)\nquillora_add_floor(app FOLDERS app)\n"
             "quillora_add_floor(middle FOLDERS model widgets)\n",
             ["src/CMakeLists.txt: floor 2 builds app (app) where src/README.md "
              "draws model, widgets",
              "src/CMakeLists.txt: floor 3 builds middle (model, widgets) where src/README.md "
              "draws app"]),
        ]
        for name, cmake, faults in rows:
            with self.subTest(name):
                self.write("src/CMakeLists.txt", cmake)
                self.assertEqual(self.run_check(), (1 if faults else 0, faults))

    def test_lower_floors_name_no_component_class(self):
        # A tree with a components floor between the site and the
        # application; the family's class is defined in its own header.
        self.write("src/README.md", MAP.replace(
            "## app - the application", "## components - the families\n## app - the application"))
        self.write("src/components/gallery/trelmdatagallery.h",
                   "#pragma once\nclass Forward;\nclass TrelmDataGallery : public Base\n{\n"
                   "    struct Nested {};\n};\n")
        self.write("src/components/gallery/gallery.cpp",
                   '#include "components/gallery/trelmdatagallery.h"\n'
                   'const char *own = "TrelmDataGallery";\n')
        self.write("src/app/shell/kinds.cpp", "TrelmDataGallery gallery;\n")
        self.write("src/model/site/comment.cpp",
                   "// The TrelmDataGallery's groups\n/* TrelmDataGallery\n */\nint Nested;\n")
        rows = [
            ("only the components and higher floors name it", None, None, None),
            ("a string", "src/model/site/groups.cpp",
             'int a;\nconst auto name = QStringLiteral("TrelmDataGallery");\n',
             "src/model/site/groups.cpp:2: names the component class TrelmDataGallery, "
             "below the floor of components"),
            ("an identifier after a comment", "src/widgets/styled/box.h",
             "/* a\n   b */ int x;\nTrelmDataGallery *shown;\n",
             "src/widgets/styled/box.h:3: names the component class TrelmDataGallery, "
             "below the floor of components"),
            ("a form", "src/core/values/value.ui",
             "<pixmap>:/icones_components/TrelmDataGallery.png</pixmap>\n",
             "src/core/values/value.ui:1: names the component class TrelmDataGallery, "
             "below the floor of components"),
        ]
        for name, relative, text, fault in rows:
            with self.subTest(name):
                if relative:
                    self.write(relative, text)
                    self.assertEqual(self.run_check(), (1, [fault]))
                    os.remove(os.path.join(self.root, relative))
                else:
                    self.assertEqual(self.run_check(), (0, []))

    def test_circles_report(self):
        # model/site and model/output include each other (three file pairs,
        # an include repeated or of no file counting for none), app/shell and
        # widgets/styled form a second circle of one pair each way, and
        # core/values, which only model/site includes, takes part in none.
        self.write("src/model/output/run.h", '#include "model/site/page.h"\n')
        self.write("src/model/output/run.cpp",
                   '#include "model/output/run.h"\n#include "model/site/page.h"\n'
                   '#include "model/site/page.h"\n#include "model/site/missing.h"\n')
        self.write("src/model/site/page.cpp",
                   '#include "model/site/page.h"\n#include "model/output/run.h"\n')
        self.write("src/widgets/styled/box.cpp", '#include "app/shell/window.h"\n')
        code, output = self.run_check("--circles")
        self.assertEqual(code, 0)
        self.assertEqual(output, [
            "5 folders, 7 file pairs between folders",
            "2 circles, 5 file pairs in them",
            "circle of 2 folders, 3 file pairs: model/output, model/site",
            "    model/output -> model/site: 2",
            "    model/site -> model/output: 1",
            "circle of 2 folders, 2 file pairs: app/shell, widgets/styled",
            "    app/shell -> widgets/styled: 1",
            "    widgets/styled -> app/shell: 1",
        ])


if __name__ == "__main__":
    unittest.main()
