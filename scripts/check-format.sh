#!/usr/bin/env bash
# Checks that the C++ sources follow .clang-format; lists the files that do not and exits 1.
#   scripts/check-format.sh            every tracked .cpp and .h file
#   scripts/check-format.sh FILE...    those files
#   scripts/check-format.sh --fix      rewrites every tracked file in place
# One clang-format version for everyone (setup-deps installs it): versions format differently.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
format=${CLANG_FORMAT:-clang-format-16}
command -v "$format" >/dev/null || { echo "check-format: $format is missing (scripts/setup-deps.sh installs it)" >&2; exit 2; }

fix=0
[[ "${1:-}" == --fix ]] && { fix=1; shift; }
if (($#)); then
  files=("$@")
elif git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  mapfile -t files < <(git ls-files '*.cpp' '*.h')
else
  mapfile -t files < <(find . -path ./node_modules -prune -o -path './build*' -prune -o \
    \( -name '*.cpp' -o -name '*.h' \) -type f -print | sed 's|^\./||' | sort)
fi

if ((fix)); then
  printf '%s\0' "${files[@]}" | xargs -0 -n 50 -P "$(nproc)" "$format" -i
  exit 0
fi
# Each batch reduces its own report to names before writing it, so parallel batches cannot
# interleave within a line.
mapfile -t unformatted < <(printf '%s\0' "${files[@]}" |
  xargs -0 -n 40 -P "$(nproc)" sh -c '"$0" --dry-run "$@" 2>&1 | sed -n "s/^\([^ :][^:]*\):[0-9]*:[0-9]*: warning: .*/\1/p" | sort -u' "$format" |
  sort -u)
if ((${#unformatted[@]})); then
  echo "check-format: ${#unformatted[@]} file(s) differ from .clang-format (scripts/check-format.sh --fix rewrites them):"
  printf '  %s\n' "${unformatted[@]}"
  exit 1
fi
echo "check-format: ${#files[@]} file(s) follow .clang-format"
