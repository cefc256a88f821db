"""The choice of precompiled groups for the header alone-check
(tests/headers/headergroups.py), on small trees of its own with Qt's real
headers: a group stands in front of a header only when the header reads
every file of it anyway, so that the check still fails for a header that
lacks an include."""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "headers",
                      "headergroups.py")
QT = "/usr/include/x86_64-linux-gnu/qt5"
COMPILER = shutil.which("c++") or shutil.which("g++")

FLAGS = ["-fPIC", "-std=c++17", "-DQT_CORE_LIB", "-DQT_GUI_LIB", "-DQT_WIDGETS_LIB"] + [
    "-isystem" + os.path.join(QT, folder) for folder in ("", "QtCore", "QtGui", "QtWidgets")]


class HeaderGroupsTest(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        root = self.folder.name
        self.src = os.path.join(root, "src")
        self.groups = os.path.join(root, "groups")
        os.makedirs(os.path.join(self.src, "floor"))
        os.makedirs(self.groups)
        self.flags = os.path.join(root, "flags.txt")
        with open(self.flags, "w", encoding="utf-8") as out:
            out.write("\n".join(FLAGS) + "\n")
        self.output = os.path.join(root, "choice.txt")
        self.write(os.path.join(self.groups, "widget.h"), "#pragma once\n#include <QWidget>\n")
        self.write(os.path.join(self.groups, "text.h"), "#pragma once\n#include <QString>\n")

    def tearDown(self):
        self.folder.cleanup()

    @staticmethod
    def write(path, text):
        with open(path, "w", encoding="utf-8") as out:
            out.write(text)

    def header(self, name, text):
        self.write(os.path.join(self.src, "floor", name), "#pragma once\n" + text)

    def choices(self):
        subprocess.run([sys.executable, SCRIPT, "--src", self.src, "--groups", self.groups,
                        "--output", self.output, "--compiler", COMPILER,
                        "--flags-file", self.flags], check=True)
        with open(self.output, encoding="utf-8") as text:
            return dict(line.rstrip("\n").split("\t") for line in text)

    @unittest.skipUnless(COMPILER and os.path.isdir(QT), "needs a C++ compiler and Qt 5")
    def test_a_group_fits_only_what_a_header_reads(self):
        self.header("widgetuser.h", "#include <QWidget>\nclass A : public QWidget {};\n")
        # QComboBox reads qwidget.h itself, not the QWidget file that only
        # forwards to it: the widget group still fits.
        self.header("comboboxuser.h", "#include <QComboBox>\n")
        # Text and colour read nothing of the widgets.
        self.header("colouruser.h", "#include <QColor>\n#include <QString>\n")
        # What a project header reads counts for its includers.
        self.header("through.h", '#include "floor/widgetuser.h"\n')
        # An include under a condition may not be read: nothing is assumed.
        self.header("conditional.h", "#ifdef SOMETIMES\n#include <QString>\n#endif\n")
        self.header("nothing.h", "int alone();\n")
        chosen = self.choices()
        self.assertEqual(chosen["floor/widgetuser.h"], "widget")
        self.assertEqual(chosen["floor/comboboxuser.h"], "widget")
        self.assertEqual(chosen["floor/colouruser.h"], "text")
        self.assertEqual(chosen["floor/through.h"], "widget")
        self.assertEqual(chosen["floor/conditional.h"], "")
        self.assertEqual(chosen["floor/nothing.h"], "")

    @unittest.skipUnless(COMPILER and os.path.isdir(QT), "needs a C++ compiler and Qt 5")
    def test_an_include_dropped_drops_the_group(self):
        self.header("user.h", "#include <QWidget>\n")
        self.assertEqual(self.choices()["floor/user.h"], "widget")
        self.header("user.h", "class QWidget;\n")
        self.assertEqual(self.choices()["floor/user.h"], "")

    @unittest.skipUnless(COMPILER and os.path.isdir(QT), "needs a C++ compiler and Qt 5")
    def test_a_group_that_does_not_compile_stops_the_choice(self):
        self.write(os.path.join(self.groups, "broken.h"), "#include <NoSuchHeader>\n")
        self.header("user.h", "#include <QString>\n")
        run = subprocess.run([sys.executable, SCRIPT, "--src", self.src, "--groups",
                              self.groups, "--output", self.output, "--compiler", COMPILER,
                              "--flags-file", self.flags], capture_output=True, text=True)
        self.assertNotEqual(run.returncode, 0)
        self.assertIn("broken", run.stderr)


if __name__ == "__main__":
    unittest.main()
