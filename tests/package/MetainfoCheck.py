#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks what the AppStream metainfo says beyond what appstreamcli validates:
that it names the controls the game answers to, the screen it needs, its
developer, its branding in the game's own colours and the current release with
its notes from the changelog, and that it claims no web address, since the
project has none yet (see the README). The release, its date and the holder
are the top CMakeLists.txt's. Fails naming each missing part.

    MetainfoCheck.py METAINFO SOURCE_DIR
"""

import re
import sys
import xml.etree.ElementTree as ElementTree

# The game window's size in logical pixels, which the screen must hold.
WINDOW_SIDES = {"shortest": 455, "longest": 480}
CONTROLS = ("keyboard", "pointing", "gamepad")


def release_values(source_dir):
    """The version, release date and copyright holder the build writes."""
    with open(f"{source_dir}/CMakeLists.txt", encoding="utf-8") as top:
        text = top.read()
    version = re.search(r"^project\(\w+ VERSION ([0-9.]+)", text, re.M).group(1)
    date = re.search(r"^set\(KV_RELEASE_DATE ([0-9-]+)\)", text, re.M).group(1)
    holder = re.search(r'^set\(KV_COPYRIGHT_HOLDER "([^"]+)"\)', text, re.M).group(1)
    return version, date, holder


def game_colours(source_dir):
    """The colours of platform/Colours.h, as #RRGGBB."""
    with open(f"{source_dir}/platform/Colours.h", encoding="utf-8") as header:
        return {"#" + value.upper() for value in re.findall(r"Rgb k\w+ = 0x([0-9A-Fa-f]{6});",
                                                           header.read())}


def newest_changes(source_dir):
    """The items of the changelog's newest entry, continued lines joined."""
    items = []
    with open(f"{source_dir}/packaging/changelog", encoding="utf-8") as changelog:
        for line in changelog:
            if line.startswith(" -- "):
                break
            if line.startswith("  * "):
                items.append(line[4:].strip())
            elif items and line.startswith("    "):
                items[-1] += " " + line.strip()
    return items


def check_controls(component, problems):
    named = {}
    for relation in ("requires", "recommends", "supports"):
        for control in component.findall(f"{relation}/control"):
            named[control.text] = relation
    for control in CONTROLS:
        if control not in named:
            problems.append(f"no <control>{control}</control> in requires, recommends or supports")
    if "keyboard" in named and named["keyboard"] == "supports":
        problems.append("the keyboard, which plays every part of the game, is only supported")


def check_display(component, problems):
    lengths = component.findall("requires/display_length") + component.findall(
        "recommends/display_length")
    for side, pixels in WINDOW_SIDES.items():
        fitting = [length for length in lengths
                   if length.get("side", "shortest") == side and length.get("compare", "ge") == "ge"
                   and length.text.strip().isdigit() and int(length.text) >= pixels]
        if not fitting:
            problems.append(f"no display_length of at least {pixels} for the {side} side")


def check_developer(component, holder, app_id, problems):
    developer = component.find("developer")
    if developer is not None:
        vendor = app_id.rsplit(".", 1)[0]
        if developer.get("id") != vendor:
            problems.append(f"the developer's id is {developer.get('id')!r}, not {vendor!r}, "
                            "the vendor part of the game's own id")
        if developer.findtext("name") != holder:
            problems.append(f"the developer's name is not {holder!r}")
    elif component.findtext("developer_name") != holder:
        problems.append(f"no <developer> (or, for AppStream before 1.0, <developer_name>) "
                        f"naming {holder!r}")


def check_branding(component, colours, problems):
    for scheme in ("light", "dark"):
        colour = [color.text for color in component.findall("branding/color")
                  if color.get("type") == "primary" and color.get("scheme_preference") == scheme]
        if not colour:
            problems.append(f"no primary branding colour for the {scheme} scheme")
        elif colour[0].upper() not in colours:
            problems.append(f"the {scheme} branding colour {colour[0]} is none of the game's "
                            "(platform/Colours.h)")


def check_release(component, version, date, changes, problems):
    release = component.find(f"releases/release[@version='{version}']")
    if release is None:
        problems.append(f"no release {version}")
        return
    if release.get("date") != date:
        problems.append(f"release {version} is dated {release.get('date')}, not {date}")
    notes = [" ".join(item.text.split()) for item in release.findall("description/ul/li")]
    if notes != changes:
        problems.append(f"release {version}'s notes are not the changelog's: {notes} != {changes}")


def main(metainfo, source_dir):
    version, date, holder = release_values(source_dir)
    with open(metainfo, encoding="utf-8") as file:
        text = file.read()
    component = ElementTree.fromstring(text)
    problems = []
    check_controls(component, problems)
    check_display(component, problems)
    check_developer(component, holder, component.findtext("id"), problems)
    check_branding(component, game_colours(source_dir), problems)
    check_release(component, version, date, newest_changes(source_dir), problems)
    for address in re.findall(r"\w+://\S+", text):
        problems.append(f"a web address the project does not have: {address}")
    for problem in problems:
        print(f"{metainfo}: {problem}", file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
