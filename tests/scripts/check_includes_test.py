#!/usr/bin/env python3
"""The include check refuses an include that points up, and names it."""
import os
import subprocess
import sys
import tempfile
import unittest

CHECK = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts", "check-includes")


def run(tree):
    """Writes {path: text} under a fresh root and runs the check on it."""
    with tempfile.TemporaryDirectory() as root:
        for path, text in tree.items():
            full = os.path.join(root, path)
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, "w") as f:
                f.write(text)
        done = subprocess.run([sys.executable, CHECK, root], capture_output=True, text=True)
        return done.returncode, done.stderr


class CheckIncludes(unittest.TestCase):
    def test_the_tree_as_it_stands_passes(self):
        done = subprocess.run([sys.executable, CHECK], capture_output=True, text=True)
        self.assertEqual(done.returncode, 0, done.stderr)

    def test_includes_that_point_down_or_sideways_pass(self):
        code, err = run({
            "game/shell/a.cpp": '#include "game/common/log.h"\n#include "game/ui/menu.h"\n#include "engine/core/x.h"\n',
            "game/common/b.cpp": '#include "game/common/log.h"\n#include "media/sound/s.h"\n',
            "game/missions/m2/c.cpp": '#include "game/scenario/s.h"\n#include "game/missions/m2/d.h"\n',
        })
        self.assertEqual(code, 0, err)

    def test_what_breaks_the_order_is_named_with_its_rule(self):
        cases = [
            ("game/common/log.cpp", "game/shell/log.h", "game/common sits below game/shell"),
            ("game/world/decor.cpp", "game/entities/perso.h", "game/world sits below game/entities"),
            ("game/shell/frame.cpp", "game/missions/m1/episode1.h", "a mission is included by nothing outside"),
            ("game/missions/m1/a.cpp", "game/missions/m2/b.h", "a mission is included by nothing outside"),
            ("game/missions/m1/a.cpp", "game/ui/menu.h", "a mission uses the script library"),
            ("engine/core/clock.cpp", "game/common/log.h", "engine, media, platform and plug-ins include no game"),
            ("game/ui/x.h", "game/other/y.h", "a game file includes only the game's floors"),
        ]
        for source, target, rule in cases:
            with self.subTest(source=source, target=target):
                code, err = run({source: '// a file\n#include "%s"\n' % target})
                self.assertEqual(code, 1)
                self.assertIn('%s:2: #include "%s"' % (source, target), err)
                self.assertIn(rule, err)


if __name__ == "__main__":
    unittest.main()
