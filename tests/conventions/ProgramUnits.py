#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes a compilation database for the naming check with one unit per
target: a file that includes each of the target's own source files, compiled
with the target's flags. clang-tidy walks every declaration of the headers a
unit includes (Qt's and GoogleTest's are large), so checking a target's files
together walks those headers once instead of once per file.

Usage: ProgramUnits.py SOURCE_DIR BINARY_DIR OUT_DIR

The build's precompiled headers are gcc's, which clang cannot read: their flags
are left out. Generated sources (moc, resources) are not ours and are left out.
"""
import json
import re
import sys
from pathlib import Path


def without_precompiled_headers(command):
    command = re.sub(r" -include \S*/cmake_pch\.hxx", "", command)
    return command.replace(" -Winvalid-pch", "")


def main():
    source_dir, binary_dir, out_dir = (Path(arg).resolve() for arg in sys.argv[1:4])
    entries = json.loads((binary_dir / "compile_commands.json").read_text())
    units = {}
    for entry in entries:
        source = Path(entry["file"])
        if binary_dir in source.parents or source_dir not in source.parents:
            continue
        command = without_precompiled_headers(entry["command"])
        output = re.search(r" -o (\S+)", command).group(1)
        target = output.split(".dir/")[0]
        flags = re.sub(r" -o \S+", "", command).replace(f" -c {source}", "")
        units.setdefault((entry["directory"], target, flags), []).append(source)
    database = []
    for number, ((directory, _, flags), sources) in enumerate(units.items()):
        unit = out_dir / f"unit{number:03}.cpp"
        unit.write_text("".join(f'#include "{source}"\n' for source in sources))
        database.append({"directory": directory, "command": f"{flags} -c {unit}",
                         "file": str(unit)})
    (out_dir / "compile_commands.json").write_text(json.dumps(database, indent=1))


if __name__ == "__main__":
    main()
