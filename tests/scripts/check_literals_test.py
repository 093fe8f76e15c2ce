#!/usr/bin/env python3
"""The literal check names a literal with a byte outside ASCII, leaves
comments alone, and its fix writes code page 1252 escapes that read back as
the same bytes."""
import os
import subprocess
import sys
import tempfile
import unittest

CHECK = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts", "check-literals")


def run(text, *options):
    """Writes one game source under a fresh root and runs the check on it;
    gives the exit code, the output and the source afterwards."""
    with tempfile.TemporaryDirectory() as root:
        path = os.path.join(root, "game", "common", "a.cpp")
        os.makedirs(os.path.dirname(path))
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)
        done = subprocess.run([sys.executable, CHECK, *options, root], capture_output=True, text=True)
        with open(path, encoding="utf-8") as f:
            return done.returncode, done.stdout, f.read()


class CheckLiterals(unittest.TestCase):
    def test_the_tree_as_it_stands_passes(self):
        done = subprocess.run([sys.executable, CHECK], capture_output=True, text=True)
        self.assertEqual(done.returncode, 0, done.stdout)

    def test_comments_and_ascii_literals_pass(self):
        code, out, _ = run('// déjà vu\n/* été */\nconst char* a = "plain \\"q\\" \\xe9";\nint n = 1\'000;\n')
        self.assertEqual(code, 0, out)

    def test_each_kind_of_literal_is_named_with_its_line(self):
        for text, line in [('const char* a = "caf\u00e9";\n', 1),
                           ("\nchar c = '\u00e0';\n", 2),
                           ('// "é" in a comment\nauto r = R"(\u00e9t\u00e9)";\n', 2)]:
            code, out, _ = run(text)
            self.assertEqual(code, 1, text)
            self.assertIn("a.cpp:%d:" % line, out)

    def test_the_fix_writes_escapes_a_following_hex_digit_cannot_join(self):
        code, _, fixed = run('f("Action baiss\u00e9e", "\u00e0 gauche", "\u2019");\n', "--fix")
        self.assertEqual(code, 0)
        self.assertEqual(fixed, 'f("Action baiss\\xe9" "e", "\\xe0 gauche", "\\x92");\n')
        code, out, _ = run(fixed)
        self.assertEqual(code, 0, out)

    def test_a_raw_literal_is_named_not_rewritten(self):
        text = 'auto r = R"x(\u00e9)x";\n'.encode().decode("unicode_escape")
        code, out, fixed = run(text, "--fix")
        self.assertEqual(code, 1)
        self.assertIn("a.cpp:1:", out)
        self.assertEqual(fixed, text)


if __name__ == "__main__":
    unittest.main()
