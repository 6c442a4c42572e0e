#!/usr/bin/python3
"""Writes the SVG frames of the proxy-disabled dialog's animation and joins them.

  make_frames.py OUT_DIR [RSVG_CONVERT CONVERT GIF]

With the two programs and a GIF path, also renders each frame and joins them into the
looping GIF (100 ms a frame).

53 frames of 800x242: the window with the proxy switch off, a zoom onto the switch, a
pointer that moves to it and turns it on, and the way back to the whole window.
"""
import math
import os
import subprocess
import sys

FRAMES = 53
WIDTH, HEIGHT = 800, 242
SWITCH_X, SWITCH_Y = 118, 44


def ease(t):
    return 0.5 - 0.5 * math.cos(math.pi * max(0.0, min(1.0, t)))


def frame(i):
    # Phases: still (0-7), zoom in (8-19), pointer (20-31), switch on (32-39), zoom out (40-52).
    zoom = ease((i - 8) / 11) if i < 40 else 1 - ease((i - 40) / 12)
    scale = 1 + 1.6 * zoom
    on = 32 <= i < 47
    knob = ease((i - 32) / 3) if i < 47 else 0
    cx, cy = SWITCH_X + 20, SWITCH_Y + 10
    tx = (WIDTH / 2 - cx * scale) * zoom
    ty = (HEIGHT / 2 - cy * scale) * zoom
    # The pointer aims at the switch where the zoom shows it.
    pointer_t = ease((i - 20) / 10)
    target_x, target_y = cx * scale + tx, cy * scale + ty
    px = 640 + (target_x - 640) * pointer_t
    py = 220 + (target_y - 220) * pointer_t
    track = "#22EBA3" if on else "#313741"
    label = "ON" if on else "OFF"
    rows = "".join(
        f'<rect x="{250 + 180 * (k % 3)}" y="{100 + 64 * (k // 3)}" width="160" height="52" rx="6" fill="#191D24"/>'
        for k in range(6))
    pointer = ""
    if 20 <= i < 40:
        pointer = (f'<path transform="translate({px:.1f} {py:.1f})" d="M0 0l0 18 5-5 4 9 3-1-4-9 7 0z" '
                   'fill="#FFFFFF" stroke="#0B0C0F" stroke-width="1.2"/>')
    return f'''<svg xmlns="http://www.w3.org/2000/svg" width="{WIDTH}" height="{HEIGHT}" viewBox="0 0 {WIDTH} {HEIGHT}">
  <rect width="{WIDTH}" height="{HEIGHT}" fill="#0B0C0F"/>
  <g transform="translate({tx:.1f} {ty:.1f}) scale({scale:.3f})">
    <rect x="0.5" y="0.5" width="{WIDTH - 1}" height="{HEIGHT - 1}" rx="12" fill="#0B0C0F" stroke="#212630"/>
    <rect x="0" y="0" width="60" height="{HEIGHT}" rx="12" fill="#111317"/>
    <circle cx="30" cy="30" r="12" fill="#EC4046"/>
    <rect x="18" y="70" width="24" height="24" rx="6" fill="#242933"/>
    <rect x="18" y="110" width="24" height="24" rx="6" fill="#242933"/>
    <rect x="18" y="150" width="24" height="24" rx="6" fill="#242933"/>
    <rect x="70" y="20" width="{WIDTH - 80}" height="48" rx="10" fill="#111317"/>
    <rect x="{SWITCH_X}" y="{SWITCH_Y - 2}" width="40" height="24" rx="12" fill="{track}"/>
    <circle cx="{SWITCH_X + 12 + 16 * knob:.1f}" cy="{SWITCH_Y + 10}" r="9" fill="#FFFFFF"/>
    <text x="{SWITCH_X + 50}" y="{SWITCH_Y + 15}" font-family="Ubuntu, sans-serif" font-size="14" font-weight="600" fill="#EBECED">{label}</text>
    <rect x="{WIDTH - 300}" y="30" width="220" height="28" rx="6" fill="#191D24"/>
    {rows}
  </g>
  {pointer}
</svg>
'''


def main():
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    pngs = []
    for i in range(FRAMES):
        svg = os.path.join(out, f"frame-{i:02d}.svg")
        with open(svg, "w") as f:
            f.write(frame(i))
        pngs.append(svg[:-4] + ".png")
    if len(sys.argv) == 5:
        rsvg, convert, gif = sys.argv[2:5]
        for png in pngs:
            subprocess.run([rsvg, png[:-4] + ".svg", "-o", png], check=True)
        subprocess.run([convert, "-delay", "10", "-loop", "0", *pngs, gif], check=True)


if __name__ == "__main__":
    main()
