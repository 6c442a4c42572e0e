#!/usr/bin/env python3
"""Finds the interface's looks written out instead of read from content/Theme.qml.

Colour codes, literal type sizes, the application's font family and reads of the window's scale
belong to the theme, so that one role has one value. A line may keep one when it says why in a trailing comment
that starts with "not themed:" (a colour inside a translatable string, a glyph drawn at a
size of its own). Components also reach nothing of the window: what they show comes in as
properties and what they ask of the window goes out as signals, so a component placed in a test
or a new view needs no window around it. Lists the offending lines and exits 1.
  scripts/check-theme-literals.py              every QML and script file of content/
  scripts/check-theme-literals.py FILE...      those files
"""
import pathlib
import re
import sys

COLOUR = re.compile(r"#(?:[0-9A-Fa-f]{8}|[0-9A-Fa-f]{6})\b")
# A size multiplied by the window's scale is the design's length at that scale, not a type size.
PIXEL_SIZE = re.compile(r"\bpixelSize\s*:\s*\d+(?:\.\d+)?\s*(?:$|;|}|//)")
APP_FAMILY = re.compile(r"\bfamily\s*:\s*\"Ubuntu\"")
# A read of the window's scale: lengths take Theme.px(n) or Theme.scale, which the window writes;
# a write to the window's scale (the size switch) is the window's own.
SCALE_READ = re.compile(r"(?<![\w.])(?:main\.)?resizeAspectRatio(?!\w)(?!\s*=[^=])")
REASON = re.compile(r"//\s*not themed:\s*\S")
# The window's id: components take properties and emit signals instead.
WINDOW_USE = re.compile(r"(?<![\w.])main\.")
CHECKS = ((COLOUR, "a colour code"), (PIXEL_SIZE, "a literal type size"), (APP_FAMILY, "the font family"),
          (SCALE_READ, "the window's scale"))


def findings(path: pathlib.Path):
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        if REASON.search(line):
            continue
        for pattern, what in CHECKS:
            if pattern.search(line):
                yield number, what, line.strip()


def main(argv):
    root = pathlib.Path(__file__).resolve().parent.parent
    content = root / "content"
    if argv:
        files = [pathlib.Path(a).resolve() for a in argv]
    else:
        files = sorted(p for p in content.rglob("*") if p.suffix in (".qml", ".js"))
    theme = content / "Theme.qml"
    components = content / "components"
    # The window owns the scale and hands it to the theme.
    window = content / "Main.qml"
    bad = 0
    for path in files:
        if path == theme or path.suffix not in (".qml", ".js") or not path.is_file():
            continue
        for number, what, text in findings(path):
            if path == window and what == "the window's scale":
                continue
            bad += 1
            print(f"{path.relative_to(root)}:{number}: {what} outside the theme: {text}")
        if components in path.parents:
            for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
                if WINDOW_USE.search(line):
                    bad += 1
                    print(f"{path.relative_to(root)}:{number}: the window in a component: {line.strip()}")
    if bad:
        print(f"check-theme-literals: {bad} line(s) write out what content/Theme.qml names or reach the "
              "window from a component; use the theme's role, or say why with a trailing "
              "\"// not themed: <reason>\"; give a component a property or a signal instead of main.")
        return 1
    print(f"check-theme-literals: {len(files)} file(s) take their looks from the theme")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
