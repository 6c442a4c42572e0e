#!/usr/bin/env bash
# Compiler launcher of the precompiled-header targets in clang builds. clang writes into a
# precompiled header the path of the header it was made from and the folder it ran in, so a
# header made in another clone differs byte for byte, and the compiler cache, which hashes it,
# then misses every file that uses it. Here the header is made from a copy kept under a path
# that depends only on its text, run as if from "/": the same in every folder. Every other
# compile goes on unchanged.
#   clang-pch-launcher.sh <next launcher or compiler> <arguments...>
set -euo pipefail

if [[ " $* " != *" -emit-pch "* ]]; then
  exec "$@"
fi

home=${MORVANE_PCH_HOME:-${XDG_CACHE_HOME:-${HOME:-/tmp}/.cache}/morvane-pch}
# The arguments up to the compiler: a launcher before it (the compiler cache) is left out,
# since the header is made once per build and the cache could not hit it anyway.
args=("$@")
while [[ ${#args[@]} -gt 0 && "$(basename "${args[0]}")" != *clang* ]]; do
  args=("${args[@]:1}")
done
if [[ ${#args[@]} -eq 0 ]]; then
  echo "clang-pch-launcher: no clang in: $*" >&2
  exit 2
fi

# A file's copy under its text's digest; written through a temporary name, so a build
# running at the same time never reads half a file.
stable_copy() {
  local source=$1 digest dir
  digest=$(sha256sum "$source" | cut -c1-32)
  dir="$home/$digest"
  if [[ ! -f "$dir/$(basename "$source")" ]]; then
    mkdir -p "$dir"
    cp "$source" "$dir/.$(basename "$source").$$"
    mv -f "$dir/.$(basename "$source").$$" "$dir/$(basename "$source")"
  fi
  printf '%s\n' "$dir/$(basename "$source")"
}

absolute() {
  if [[ $1 == /* ]]; then printf '%s\n' "$1"; else printf '%s\n' "$PWD/$1"; fi
}

out=()
count=${#args[@]}
for ((i = 0; i < count; i++)); do
  arg=${args[i]}
  next=${args[i + 1]:-}
  case $arg in
    -o | -MF)
      out+=("$arg" "$(absolute "$next")")
      ((i += 1))
      ;;
    -include)
      # As clang takes it from CMake: -Xclang -include -Xclang <header>.
      if [[ $next == -Xclang ]]; then
        out+=("$arg" "$next" "$(stable_copy "${args[i + 2]}")")
        ((i += 2))
      else
        out+=("$arg" "$(stable_copy "$next")")
        ((i += 1))
      fi
      ;;
    *.cxx)
      if [[ -f $arg ]]; then out+=("$(stable_copy "$arg")"); else out+=("$arg"); fi
      ;;
    *)
      out+=("$arg")
      ;;
  esac
done
exec "${out[@]}" -working-directory /
