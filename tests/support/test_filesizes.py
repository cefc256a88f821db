"""The size check of the source tree (filesizes.py) on small trees of its own."""
import contextlib
import io
import os
import tempfile
import unittest

import filesizes

PNG_HEADER = b'\x89PNG\r\n\x1a\n\0\0\0\rIHDR'


class FileSizesTest(unittest.TestCase):
    def tree(self, files):
        """A folder holding files ({relative path: bytes}); removed after the test."""
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        for path, data in files.items():
            full = os.path.join(folder.name, path)
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, 'wb') as target:
                target.write(data)
        return folder.name

    def test_files_over_the_limit_are_named(self):
        cases = [
            # (what, files, named)
            ('at the limit', {'a.cpp': b'x\n' * 1200}, []),
            ('one line over', {'a.cpp': b'x\n' * 1201}, [('a.cpp', 1201)]),
            ('a last line without its break counts',
             {'a.h': b'x\n' * 1200 + b'}'}, [('a.h', 1201)]),
            ('every language, in sub-folders',
             {'m/scripts/shop.js': b'x\n' * 1773, 'm/gate.php': b'x\n' * 1300,
              'm/form.ui': b'x\n' * 1250, 'm/small.css': b'x\n' * 10},
             [('m/form.ui', 1250), ('m/gate.php', 1300),
              (os.path.join('m', 'scripts', 'shop.js'), 1773)]),
            ('lines of Windows', {'a.py': b'x\r\n' * 1201}, [('a.py', 1201)]),
            ('a picture is skipped', {'icon.png': PNG_HEADER + b'\n' * 5000}, []),
            ('an empty file', {'empty.txt': b''}, []),
        ]
        for what, files, named in cases:
            with self.subTest(what):
                self.assertEqual(filesizes.oversized(self.tree(files)), named)

    def test_exit_status_and_report(self):
        self.assertEqual(filesizes.main([self.tree({'a.cpp': b'x\n' * 10})]), 0)
        with contextlib.redirect_stdout(io.StringIO()) as report:
            self.assertEqual(filesizes.main([self.tree({'a.cpp': b'x\n' * 1201})]), 1)
        self.assertIn('a.cpp: 1201 lines', report.getvalue())
        with contextlib.redirect_stderr(io.StringIO()) as usage:
            self.assertEqual(filesizes.main([os.path.join(self.tree({}), 'nowhere')]), 2)
        self.assertIn('Usage', usage.getvalue())


if __name__ == '__main__':
    unittest.main()
