#!/usr/bin/python3
"""Builds the interface's fonts from the npm packages with fontforge.

  build_fonts.py --node-modules DIR --icons DIR --out DIR

Text: each Ubuntu weight's subsets merged into one TTF; the wide display family
likewise. Icons: the free solid, regular and brands sets with our SVG glyphs added
where a set lacks a code point, and a custom font of our glyphs alone. Fonts we
change carry family names of our own (the free set's licence reserves its name).
Fails, naming the code point, when a manifest entry has no glyph.
"""
import argparse
import glob
import os
import shutil
import sys

import fontforge
import psMat

UBUNTU_WEIGHTS = {"Light": 300, "Regular": 400, "Medium": 500, "Bold": 700}
WIDE_WEIGHTS = {"Light": 300, "Regular": 400, "Bold": 700}

# style -> (source file in the free set or None, output file, family of ours)
ICON_FONTS = {
    "solid": ("fa-solid-900.woff2", "Font-Awesome-Classic-Pro-Solid-v7.otf", "Morvane Icons Solid"),
    "regular": ("fa-regular-400.woff2", "Font-Awesome-Classic-Pro-Regular.otf", "Morvane Icons Regular"),
    "brands": ("fa-brands-400.woff2", "Font-Awesome-Classic-Brands-Regular.otf", "Morvane Icons Brands"),
    "custom": (None, "Font-Awesome-Custom-Morvane.otf", "Morvane Icons Custom"),
}


# fontforge reports harmless oddities of the sources on stderr; they go to a log beside
# the fonts, and only our own failures reach the build's output.
REAL_STDERR = None


def quiet_fontforge(log_path):
    global REAL_STDERR
    REAL_STDERR = os.fdopen(os.dup(2), "w")
    log = os.open(log_path, os.O_WRONLY | os.O_CREAT | os.O_TRUNC, 0o644)
    os.dup2(log, 2)
    os.close(log)


def fail(message):
    print("build_fonts: " + message, file=REAL_STDERR or sys.stderr)
    sys.exit(1)


def code_points(font):
    points = set()
    for glyph in font.glyphs():
        if glyph.unicode >= 0:
            points.add(glyph.unicode)
        for alt in glyph.altuni or ():
            points.add(alt[0])
    return points


def merge_subsets(files, out_path, family, weight_name, weight):
    if not files:
        fail("no subset files for %s %s" % (family, weight_name))
    # latin first: its metrics and names are the font's.
    files = sorted(files, key=lambda f: (0 if "-latin-" in f else 1, f))
    font = fontforge.open(files[0])
    have = code_points(font)
    for extra in files[1:]:
        other = fontforge.open(extra)
        if code_points(other) - have:
            font.mergeFonts(extra)
            have |= code_points(other)
        other.close()
    font.familyname = family
    font.fontname = family.replace(" ", "") + "-" + weight_name
    font.fullname = family + " " + weight_name
    font.weight = weight_name
    font.os2_weight = weight
    font.appendSFNTName("English (US)", "SubFamily", weight_name)
    font.appendSFNTName("English (US)", "Preferred Family", family)
    # The file's legacy style is "Regular" for every weight between light and bold; without a style
    # of its own the weights shared one name, which the font database keeps one face for, and text
    # of any of them was drawn in whichever face it met first.
    font.appendSFNTName("English (US)", "Preferred Styles", weight_name)
    font.generate(out_path)
    font.close()


def import_glyph(font, code_point, svg_path):
    glyph = font.createChar(code_point, "u%04X" % code_point)
    glyph.clear()
    glyph.importOutlines(svg_path)
    glyph.removeOverlap()
    xmin, ymin, xmax, ymax = glyph.boundingBox()
    if xmax <= xmin or ymax <= ymin:
        fail("%s draws nothing" % svg_path)
    box = font.ascent + font.descent
    scale = min(box / (xmax - xmin), box / (ymax - ymin))
    glyph.transform(psMat.translate(-xmin, -ymin))
    glyph.transform(psMat.scale(scale))
    width = (xmax - xmin) * scale
    glyph.transform(psMat.translate(0, -font.descent))
    glyph.width = int(round(width))


def own_glyphs(icons_dir, style):
    glyphs = {}
    for path in glob.glob(os.path.join(icons_dir, style, "*.svg")):
        name = os.path.splitext(os.path.basename(path))[0]
        try:
            glyphs[int(name, 16)] = path
        except ValueError:
            fail("%s: the file name must be a hexadecimal code point" % path)
    return glyphs


def build_icon_font(webfonts, icons_dir, style, out_dir):
    source, out_name, family = ICON_FONTS[style]
    if source:
        font = fontforge.open(os.path.join(webfonts, source))
    else:
        font = fontforge.font()
        font.em = 512
        font.ascent, font.descent = 448, 64
        font.encoding = "UnicodeFull"
        font.copyright = "Copyright (c) Morvane. Glyphs drawn for the Morvane client."
    have = code_points(font)
    for code_point, svg in sorted(own_glyphs(icons_dir, style).items()):
        if code_point not in have:
            import_glyph(font, code_point, svg)
    style_name = "Solid" if style == "solid" else "Regular"
    font.familyname = family
    font.fontname = family.replace(" ", "") + "-" + style_name
    font.fullname = family + " " + style_name
    # Keep the licence text the free set ships in its names table; drop its reserved names.
    for entry in list(font.sfnt_names):
        if entry[1] in ("Family", "Fullname", "UniqueID", "Preferred Family", "Compatible Full", "WWS Family",
                        "PostScriptName"):
            font.appendSFNTName(entry[0], entry[1], "")
    font.appendSFNTName("English (US)", "Family", family)
    font.appendSFNTName("English (US)", "SubFamily", style_name)
    path = os.path.join(out_dir, out_name)
    font.generate(path)
    font.close()
    return path


def check_manifest(manifest_path, built):
    missing = []
    with open(manifest_path, encoding="utf-8") as manifest:
        for number, line in enumerate(manifest, 1):
            line = line.split("#", 1)[0].strip()
            if not line:
                continue
            fields = line.split(None, 2)
            if len(fields) < 2 or fields[0] not in built:
                fail("%s:%d: expected '<style> <code point> <what>'" % (manifest_path, number))
            code_point = int(fields[1], 16)
            if code_point not in built[fields[0]]:
                missing.append("%s U+%04X (%s)" % (fields[0], code_point, fields[2] if len(fields) > 2 else ""))
    if missing:
        fail("no glyph for manifest code point(s): " + ", ".join(missing))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--node-modules", required=True)
    parser.add_argument("--icons", required=True)
    parser.add_argument("--out", required=True)
    args = parser.parse_args()
    fontforge.setPrefs("FoundryName", "Morvane")
    out = args.out
    os.makedirs(out, exist_ok=True)
    quiet_fontforge(os.path.join(out, "fontforge.log"))
    licences = os.path.join(out, "licenses")
    os.makedirs(licences, exist_ok=True)

    ubuntu = os.path.join(args.node_modules, "@fontsource", "ubuntu")
    for name, weight in UBUNTU_WEIGHTS.items():
        files = glob.glob(os.path.join(ubuntu, "files", "ubuntu-*-%d-normal.woff2" % weight))
        merge_subsets(files, os.path.join(out, "Ubuntu-%s.ttf" % name), "Ubuntu", name, weight)
    shutil.copy(os.path.join(ubuntu, "LICENSE"), os.path.join(licences, "Ubuntu-LICENSE.txt"))

    wide = os.path.join(args.node_modules, "@fontsource", "lexend-exa")
    for name, weight in WIDE_WEIGHTS.items():
        files = glob.glob(os.path.join(wide, "files", "lexend-exa-*-%d-normal.woff2" % weight))
        merge_subsets(files, os.path.join(out, "LexendExa-%s.ttf" % name), "Lexend Exa", name, weight)
    shutil.copy(os.path.join(wide, "LICENSE"), os.path.join(licences, "LexendExa-LICENSE.txt"))

    free = os.path.join(args.node_modules, "@fortawesome", "fontawesome-free")
    built = {}
    for style in ICON_FONTS:
        path = build_icon_font(os.path.join(free, "webfonts"), args.icons, style, out)
        font = fontforge.open(path)
        built[style] = code_points(font)
        font.close()
    shutil.copy(os.path.join(free, "LICENSE.txt"), os.path.join(licences, "Icons-LICENSE.txt"))
    check_manifest(os.path.join(args.icons, "manifest.txt"), built)


if __name__ == "__main__":
    main()
