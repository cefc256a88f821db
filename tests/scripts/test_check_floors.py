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
Stands on nothing.
## model, widgets \u2014 the site and the widgets
Stands on: `core`.
- Stands on: `app` (a line further down, not the floor's own, is not read).
## publishing - sending, beside the application
Stands on: `widgets`.
## app - the application (either dash)
The text may come first.
Stands on: `model`.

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
        # The core is reached through the model's floor; the sending floor
        # stands on the widgets beneath it, beside the application.
        self.write("src/app/shell/window.cpp", '#include "core/values/value.h"\n')
        self.write("src/publishing/vfs/send.cpp", '#include "model/site/page.h"\n')

    def write(self, relative, text):
        path = os.path.join(self.root, relative)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as file:
            file.write(text)

    def check_planted(self, rows):
        """Each row (name, file, text, fault) plants text in file, which the
        check refuses with fault alone; a row without a file holds as the
        tree stands."""
        for name, relative, text, fault in rows:
            with self.subTest(name):
                if relative:
                    self.write(relative, text)
                    self.assertEqual(self.run_check(), (1, [fault]))
                    os.remove(os.path.join(self.root, relative))
                else:
                    self.assertEqual(self.run_check(), (0, []))

    def run_check(self, *options):
        result = subprocess.run([sys.executable, SCRIPT, "--root", self.root] + list(options),
                                stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                                universal_newlines=True)
        return result.returncode, result.stdout.splitlines()

    def test_tree_on_its_floors_passes(self):
        # Same floor across folders and lower floors hold.
        self.assertEqual(self.run_check(), (0, []))

    def test_planted_includes_fail(self):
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
            ("a floor beneath, beside the one it stands on", "src/app/shell/send.cpp",
             '#include "publishing/vfs/send.h"\n',
             "src/app/shell/send.cpp:1: includes publishing/vfs/send.h, a floor that app "
             "does not stand on"),
            ("header of a floor beneath, beside", "src/app/shell/send.h",
             '#pragma once\n#include "publishing/vfs/send.h"\n',
             "src/app/shell/send.h:2: header includes publishing/vfs/send.h, a floor that app "
             "does not stand on"),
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
                    "quillora_add_floor(middle FOLDERS model widgets DEPENDS core\n"
                    "    PRIVATE Qt5::Xml PRIVATE_INCLUDES /usr/include/x)\n"
                    "quillora_add_floor(sending FOLDERS publishing DEPENDS middle)\n"
                    "quillora_add_floor(app FOLDERS app DEPENDS middle)\n")
        rows = [
            ("agreeing", agreeing, []),
            ("a folder on another floor",
             agreeing.replace("FOLDERS model widgets", "FOLDERS model")
                     .replace("FOLDERS app DEPENDS", "FOLDERS app widgets DEPENDS"),
             ["src/CMakeLists.txt: floor 2 builds middle (model) where src/README.md "
              "draws model, widgets",
              "src/CMakeLists.txt: floor 4 builds app (app, widgets) where src/README.md "
              "draws app"]),
            ("a floor missing",
             agreeing.replace("quillora_add_floor(app FOLDERS app DEPENDS middle)\n", ""),
             ["src/CMakeLists.txt: floor 4 builds nothing () where src/README.md draws app"]),
            ("floors in another order",
             "quillora_add_floor(core FOLDERS core)\n"
             "quillora_add_floor(middle FOLDERS model widgets DEPENDS core)\n"
             "quillora_add_floor(app FOLDERS app DEPENDS middle)\n"
             "quillora_add_floor(sending FOLDERS publishing DEPENDS middle)\n",
             ["src/CMakeLists.txt: floor 3 builds app (app) where src/README.md "
              "draws publishing",
              "src/CMakeLists.txt: floor 4 builds sending (publishing) where src/README.md "
              "draws app"]),
            # The build links the application to the sending floor that the
            # map draws beside it: the two graphs differ.
            ("a floor depending on another",
             agreeing.replace("FOLDERS app DEPENDS middle", "FOLDERS app DEPENDS middle sending"),
             ["src/CMakeLists.txt: floor app depends on middle, sending where src/README.md "
              "draws it on middle"]),
            ("a floor depending on nothing",
             agreeing.replace("FOLDERS app DEPENDS middle", "FOLDERS app"),
             ["src/CMakeLists.txt: floor app depends on nothing where src/README.md "
              "draws it on middle"]),
            ("a floor depending on no floor",
             agreeing.replace("DEPENDS core", "DEPENDS core kernel"),
             ["src/CMakeLists.txt: floor middle depends on kernel, which is no floor"]),
        ]
        for name, cmake, faults in rows:
            with self.subTest(name):
                self.write("src/CMakeLists.txt", cmake)
                self.assertEqual(self.run_check(), (1 if faults else 0, faults))

    def test_drawn_graph_faults(self):
        # A floor whose line is refused stands on nothing it names wrongly:
        # its includes of the widgets' floor fail too.
        cut_off = ("src/publishing/vfs/send.cpp:1: includes model/site/page.h, a floor that "
                   "publishing does not stand on")
        rows = [
            ("no line", "Stands on: `widgets`.\n", "",
             ['src/README.md: floor publishing draws no "Stands on" line', cut_off]),
            ("a floor drawn above", "Stands on: `widgets`.\n", "Stands on: `app`.\n",
             ["src/README.md: floor publishing stands on app, which is not drawn beneath it",
              cut_off]),
            ("itself", "Stands on: `widgets`.\n", "Stands on: `publishing`.\n",
             ["src/README.md: floor publishing stands on publishing, which is not drawn "
              "beneath it", cut_off]),
            ("no floor", "Stands on: `widgets`.\n", "Stands on: `widgets`, `kernel`.\n",
             ["src/README.md: floor publishing stands on kernel, which is no floor"]),
        ]
        for name, line, replacement, faults in rows:
            with self.subTest(name):
                self.write("src/README.md", MAP.replace(line, replacement))
                self.assertEqual(self.run_check(), (1, faults))

    def test_floor_standing_on_nothing_reaches_nothing(self):
        # Without its line the model's floor stands on nothing: what it
        # includes of the core beneath it fails, and so does the application's
        # way to the core through it.
        self.write("src/README.md", MAP.replace("Stands on: `core`.\n", "Stands on nothing.\n"))
        code, output = self.run_check()
        self.assertEqual(code, 1)
        self.assertEqual(sorted(output), [
            "src/app/shell/window.cpp:1: includes core/values/value.h, a floor that app "
            "does not stand on",
            "src/model/site/page.cpp:2: includes core/values/value.h, a floor that model "
            "does not stand on",
            "src/model/site/page.h:2: header includes core/values/value.h, a floor that model "
            "does not stand on",
        ])

    def test_lower_floors_name_no_component_class(self):
        # A tree with a components floor between the site and the
        # application; the family's class is defined in its own header.
        self.write("src/README.md", MAP.replace(
            "## app - the application",
            "## components - the families\nStands on: `model`.\n## app - the application"))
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
        self.check_planted(rows)

    def test_lower_floors_name_no_family_script(self):
        # A family folder with its scripts and its declaration, on a
        # components floor between the site and the application.
        self.write("src/README.md", MAP.replace(
            "## app - the application",
            "## components - the families\nStands on: `model`.\n## app - the application"))
        self.write("src/components/gallery/scripts/zu_gallery/quillora_gallery.js", "//\n")
        self.write("src/components/gallery/scripts/quillora_slides.js", "//\n")
        self.write("src/components/gallery/galleryfamily.h",
                   'static constexpr ScriptGroupName GalleryGroup{"GALLERY"};\n')
        self.write("src/components/gallery/galleryfamily.cpp",
                   'ComponentKinds::ScriptGroup gallery(GalleryGroup);\n'
                   'gallery.files = QStringList{QStringLiteral("zu_gallery/")};\n'
                   'gallery.styleSheets = QStringList{QStringLiteral("gallery.css")};\n'
                   'gallery.needs = {PlatformScripts::Dialog};\n'
                   'family.scriptGroups = {gallery, ComponentKinds::ScriptGroup("SLIDES")};\n'
                   'const char *b = "GALLERY";\n')
        self.write("src/app/shell/kinds.cpp", 'const char *a = "zu_gallery/quillora_gallery.js";\n'
                   'const ScriptGroupName b = GalleryFamily::GalleryGroup;\n')
        # Comments, the site's own groups, and names that only begin like
        # a family's.
        self.write("src/model/site/comment.cpp",
                   '// "quillora_slides.js" and "GALLERY"\n/* zu_gallery/ */\n'
                   'const char *own[] = {"DIALOG", "GALLERY_OLD", "zu_gallery_old.js",\n'
                   '                     "old_quillora_slides.js", "quillora_slides.json"};\n')
        rows = [
            ("only the components and higher floors name them", None, None, None),
            ("a script file in a folder", "src/model/site/page.cpp",
             'int a;\nhead += include(QStringLiteral("zu_gallery/quillora_gallery.js?v=1"));\n',
             "src/model/site/page.cpp:2: names the script file zu_gallery/quillora_gallery.js of "
             "a component family, below the floor of components"),
            ("a script file of the family folder's top", "src/widgets/styled/box.h",
             'const char *slides = "quillora_slides.js";\n',
             "src/widgets/styled/box.h:1: names the script file quillora_slides.js of a "
             "component family, below the floor of components"),
            ("the folder of script files", "src/model/site/page.cpp",
             'excluded << QStringLiteral("zu_gallery/");\n',
             "src/model/site/page.cpp:1: names the script file zu_gallery/ of a component "
             "family, below the floor of components"),
            ("a file only the declaration names", "src/core/values/value.cpp",
             'link("gallery.css");\n',
             "src/core/values/value.cpp:1: names the script file gallery.css of a component "
             "family, below the floor of components"),
            ("a form", "src/core/values/value.ui", "<string>quillora_slides.js</string>\n",
             "src/core/values/value.ui:1: names the script file quillora_slides.js of a "
             "component family, below the floor of components"),
            ("a script group", "src/model/output/groups.cpp",
             'if (groups.count(QLatin1String("GALLERY")))\n',
             "src/model/output/groups.cpp:1: names the script group GALLERY of a component "
             "family, below the floor of components"),
            ("a script group made with a plain string", "src/model/output/groups.cpp",
             'const char *names[] = {"DIALOG", "SLIDES"};\n',
             "src/model/output/groups.cpp:1: names the script group SLIDES of a component "
             "family, below the floor of components"),
            # Above, the declaration of the group's family alone names it.
            ("a script group outside its declaration", "src/app/shell/groups.cpp",
             'int a;\nif (groups.contains(QStringLiteral("GALLERY")))\n',
             "src/app/shell/groups.cpp:2: names the script group GALLERY outside the "
             "declaration of its family"),
            ("a script group in another family's declaration",
             "src/components/other/otherfamily.cpp",
             'other.needs = {ScriptGroupName("SLIDES")};\n',
             "src/components/other/otherfamily.cpp:1: names the script group SLIDES outside "
             "the declaration of its family"),
        ]
        self.check_planted(rows)

    def test_circles_report(self):
        # model/site and model/output include each other (three file pairs,
        # an include repeated or of no file counting for none), app/shell and
        # widgets/styled form a second circle of one pair each way, and
        # core/values and publishing/vfs, which only include or are
        # included, take part in none.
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
            "6 folders, 9 file pairs between folders",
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
