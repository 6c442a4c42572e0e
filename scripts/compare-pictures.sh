#!/usr/bin/env bash
# Compares the picture tests' PNGs after a change that must not alter what the window draws
# (a move onto the theme, a control made shared) with those of runs before it. Animations,
# the text cursor and effects fed by timers make two runs of the same tree differ in a few
# pixels, so give two or more runs from before the change: a pixel counts only when the later
# picture differs there from every earlier run. Text's edges also shift a shade between runs,
# so a pixel counts only past a small fuzz (5 % by default; COMPARE_FUZZ=0 for exact). Prints
# each picture with such pixels (and leaves a mask of them beside it) and each picture only one
# side has; exits 1 if any.
#   scripts/compare-pictures.sh AFTER BEFORE [BEFORE...]
# A run is a copy of build*/artefacts after `ctest -L qml`.
set -euo pipefail
(($# >= 2)) || { echo "usage: $0 AFTER BEFORE [BEFORE...]" >&2; exit 2; }
after=$1
shift
fuzz=${COMPARE_FUZZ:-5}%
command -v compare >/dev/null || { echo "compare-pictures: ImageMagick is missing (scripts/setup-deps.sh installs it)" >&2; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

status=0 same=0
while IFS= read -r -d '' file; do
  rel=${file#"$after"/}
  mask="$work/mask.png"
  first=1
  for before in "$@"; do
    if [[ ! -f "$before/$rel" ]]; then
      echo "only after: $rel (not in $before)"
      status=1
      continue 2
    fi
    rm -f "$work/this.png"
    # White where the two differ; differing sizes count as all different.
    if ! compare -fuzz "$fuzz" -metric AE -compose src -highlight-color white -lowlight-color black \
      "$before/$rel" "$file" "$work/this.png" 2>/dev/null && [[ ! -f "$work/this.png" ]]; then
      convert "$file" -fill white -colorize 100 "$work/this.png"
    fi
    if ((first)); then
      mv "$work/this.png" "$mask"
      first=0
    else
      convert "$mask" "$work/this.png" -compose multiply -composite "$mask"
    fi
  done
  differing=$(convert "$mask" -colorspace gray -format '%[fx:round(mean*w*h)]' info:)
  if [[ "$differing" == 0 ]]; then
    same=$((same + 1))
  else
    cp "$mask" "${file%.png}.diff.png"
    echo "differs: $rel ($differing pixels unlike every earlier run; ${file%.png}.diff.png)"
    status=1
  fi
done < <(find "$after" -name '*.png' ! -name '*.diff.png' -print0 | sort -z)
for before in "$@"; do
  while IFS= read -r -d '' file; do
    rel=${file#"$before"/}
    [[ -f "$after/$rel" ]] || { echo "only before: $rel (in $before)"; status=1; }
  done < <(find "$before" -name '*.png' ! -name '*.diff.png' -print0 | sort -z)
done
echo "compare-pictures: $same picture(s) as before"
exit $status
