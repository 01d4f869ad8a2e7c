"""The synthesiser plays its sampled notes without a word to the audio system."""

import os
import sys
import tempfile
import unittest
from pathlib import Path
from unittest import mock

sys.path.append(str(Path(__file__).resolve().parents[2] / "assets/lib"))
import synth


class SynthTest(unittest.TestCase):
    def test_sampled_notes_leave_the_home_and_the_temporary_folders_empty(self):
        # A sound server's client keeps its files in these folders, and finds the server through them.
        folders = {name: self.enterContext(tempfile.TemporaryDirectory())
                   for name in ("HOME", "TMPDIR", "XDG_RUNTIME_DIR")}
        with mock.patch.dict(os.environ, folders), mock.patch.object(tempfile, "tempdir", None):
            os.environ.pop("XDG_CONFIG_HOME", None)
            wave = synth.notes("harp", "C5 E5", step=0.1)
        self.assertGreater(len(wave), synth.frames(0.1))
        for name, folder in folders.items():
            self.assertEqual(os.listdir(folder), [], name)


if __name__ == "__main__":
    unittest.main()
