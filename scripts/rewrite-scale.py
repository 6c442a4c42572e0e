#!/usr/bin/env python3
"""Rewrites the window's scale written out in QML onto the theme: `16 * main.resizeAspectRatio`
becomes `Theme.px(16)` and any other read of the scale `Theme.scale`, with the same arithmetic in
the same order, so every length comes out to the same pixel. A file's own copy of the scale
(`readonly property real r: main.resizeAspectRatio`) goes the same way and is dropped once unread.
Writes to the window's scale, and Main.qml, which owns it, stay. Prints the files it changed.
  scripts/rewrite-scale.py FILE|FOLDER...
"""
import pathlib
import re
import sys

# A read of the window's scale: `main.resizeAspectRatio` or the bare name, not a longer name.
SCALE_READ = re.compile(r"(?<![\w.])(?:main\.)?resizeAspectRatio(?![\w])(?!\s*=[^=])")
# A file's own copy of the scale on its root object: `readonly property real r: main.resizeAspectRatio`.
SCALE_COPY = re.compile(r"^\s*(?:readonly\s+)?property\s+real\s+(\w+)\s*:\s*Theme\.scale\s*$")
NUMBER = r"(\d+(?:\.\d+)?)"
# A number times the scale where nothing binds tighter on its left: `a - 8 * s` is `a - (8 * s)`
# and `8 * s * 2` is `(8 * s) * 2`, so `Theme.px(8)` keeps the order; `a / 8 * s` is `(a / 8) * s`
# and keeps `* Theme.scale`.
LEFT_FREE = r"(?<![\w.*/%)\]])(?<![*/%]\s)(?<![*/%]\s\s)"

# Properties that are not lengths keep `* Theme.scale`: a line height is a factor, a weight a weight.
NOT_A_LENGTH = re.compile(r"^\s*(?:lineHeight|font\.weight|opacity|scale)\s*:")


def rewrite_text(text: str) -> str:
    text = SCALE_READ.sub("Theme.scale", text)
    copies = set()
    root_id = re.search(r"^\s{4}id:\s*(\w+)", text, re.M)
    for line in text.splitlines():
        match = SCALE_COPY.match(line)
        if match and line.startswith("    ") and not line.startswith("     "):
            copies.add(match.group(1))
    for name in copies:
        qualified = rf"(?:{root_id.group(1)}\.)?" if root_id else ""
        text = re.sub(rf"(?<![\w.]){qualified}{name}(?![\w(:])", "Theme.scale", text)
    text = "".join(line if NOT_A_LENGTH.match(line) else
                   re.sub(LEFT_FREE + NUMBER + r"\s*\*\s*Theme\.scale\b", r"Theme.px(\1)", line)
                   for line in text.splitlines(keepends=True))
    for name in copies:
        if not re.search(rf"(?<![\w.]){name}\b(?!\s*:)", text) and not re.search(rf"\.{name}\b", text):
            # The line goes, and with it a blank line it leaves doubled.
            text = re.sub(rf"(\n\n)? {{4}}(?:readonly\s+)?property\s+real\s+{name}\s*:\s*Theme\.scale\n(?(1)(?=\n)|)",
                          lambda m: "\n" if m.group(1) else "", text)
    return text


def files(args):
    for arg in args:
        path = pathlib.Path(arg)
        if path.is_dir():
            yield from sorted(p for p in path.rglob("*") if p.suffix in (".qml", ".js"))
        else:
            yield path


def main(argv):
    if not argv:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    for path in files(argv):
        if path.name == "Main.qml" or path.name == "Theme.qml":
            continue
        text = path.read_text(encoding="utf-8")
        rewritten = rewrite_text(text)
        if rewritten != text:
            if "import morvane" not in rewritten:
                rewritten = re.sub(r"^(import QtQuick\n)", r"\1import morvane\n", rewritten, count=1, flags=re.M)
            path.write_text(rewritten, encoding="utf-8")
            print(path)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
