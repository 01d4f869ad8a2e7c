"""The bake remakes what a change touches, leaves nothing stale behind, and names what is broken."""

import sys
import tempfile
import unittest
from pathlib import Path

sys.path.append(str(Path(__file__).resolve().parents[2] / "tools/bake"))
from bake import art_steps, run_script
from oven import BakeError, Oven, Step, files_below, merged, publish, with_imports

# Leaves a mark beside itself each time that it runs.
SCRIPT = """
import sys, _names
from pathlib import Path

with open(__file__ + ".runs", "a") as runs:
    runs.write("x")
for name in _names.NAMES:
    Path(sys.argv[1], name).write_text(name)
"""


class OvenTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.oven = Oven(self.folder / "cache")
        self.script = self.write("make.py", SCRIPT)

    def write(self, name, text):
        (self.folder / name).write_text(text)
        return self.folder / name

    def bake(self, *names):
        self.write("_names.py", f"NAMES = {names}")
        made = self.oven.run([Step("make.py", with_imports(self.script), run_script, (self.script, Path()))])
        publish(made, self.folder / "out", self.folder / "record")
        return list(files_below(self.folder / "out"))

    def test_a_script_runs_again_only_when_it_or_an_import_has_changed(self):
        self.assertEqual(self.bake("a", "b"), ["a", "b"])
        self.assertEqual(self.bake("a", "b"), ["a", "b"])
        self.assertEqual(self.bake("b", "c"), ["b", "c"])
        self.assertEqual((self.folder / "make.py.runs").read_text(), "xx")

    def test_a_failed_step_is_named_and_leaves_no_result(self):
        for _ in range(2):
            with self.assertRaisesRegex(BakeError, "(?s)make.py.*no/folder"):
                self.bake("a", "no/folder")

    def test_a_broken_picture_is_named(self):
        picture = self.write("leaf.svg", '<svg data-pivot="middle"/>')
        with self.assertRaisesRegex(BakeError, "leaf.svg: data-pivot"):
            self.oven.run(art_steps({"art/wood/leaf.svg": picture}, packer=None))

    def test_two_sources_of_one_file_are_refused(self):
        with self.assertRaisesRegex(BakeError, "Orb.json"):
            merged({"Orb.json": Path("by-hand")}, {"Orb.json": Path("by-script")})


if __name__ == "__main__":
    unittest.main()
