#!/usr/bin/env python3
"""Writes the Network Analyzer tour's pictures per language: each step's artwork with its caption.

caption_tour_pictures.py ARTWORK_DIR OUT_DIR
ARTWORK_DIR holds <prefix>.svg per step and captions.tsv (prefix, language, caption; "|" breaks the
line); OUT_DIR gets <prefix><language>.svg for every row, to be rendered as the artwork is.
"""
import sys
from pathlib import Path
from xml.sax.saxutils import escape

RIGHT_EDGE = 496  # the captions end 16 px from the picture's right edge
LAST_BASELINE = 218
LINE_HEIGHT = 20
RIGHT_TO_LEFT = {"ar_SA"}
# Han characters in the forms of the caption's language (fonts-noto-cjk, from scripts/setup-deps.sh).
HAN_FACE = {"zh_TW": "Noto Sans CJK TC"}


def caption(text, language):
    lines = [line.upper() for line in text.split("|")]
    rtl = language in RIGHT_TO_LEFT
    # A right-to-left line starts at its right: the same edge as the others' end.
    anchor = 'direction="rtl" text-anchor="start"' if rtl else 'text-anchor="end"'
    first = LAST_BASELINE - LINE_HEIGHT * (len(lines) - 1)
    spans = "".join(
        f'<tspan x="{RIGHT_EDGE}" y="{first + LINE_HEIGHT * i}">{escape(line)}</tspan>' for i, line in enumerate(lines))
    han = HAN_FACE.get(language, "Noto Sans CJK SC")
    return (f'  <text {anchor} font-family="Ubuntu, DejaVu Sans, {han}" font-weight="bold" '
            f'font-size="15" fill="#EBECED" stroke="#120607" stroke-width="3" paint-order="stroke" '
            f'xml:lang="{language.replace("_", "-")}">{spans}</text>\n')


def main(artwork_dir, out_dir):
    artwork, out = Path(artwork_dir), Path(out_dir)
    out.mkdir(parents=True, exist_ok=True)
    for row in (artwork / "captions.tsv").read_text(encoding="utf-8").splitlines():
        if not row.strip() or row.startswith("#"):
            continue
        prefix, language, text = row.split("\t")
        picture = (artwork / f"{prefix}.svg").read_text(encoding="utf-8")
        end = picture.rindex("</svg>")
        (out / f"{prefix}{language}.svg").write_text(picture[:end] + caption(text, language) + picture[end:],
                                                      encoding="utf-8")


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2])
