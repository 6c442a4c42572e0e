#!/usr/bin/env bash
# Runs qmllint over the interface's QML and scripts; prints its findings of the kinds enforced
# below and exits 1 if there are any.
#   scripts/check-qmllint.sh            the files of content/ that differ from main (changed since
#                                       the merge base, committed or not, and new ones), and only
#                                       what the change adds: a finding the file had at the merge
#                                       base is older than the change and does not fail it
#   scripts/check-qmllint.sh --all      every file of content/, every finding
#   scripts/check-qmllint.sh FILE...    those files, every finding
#   scripts/check-qmllint.sh --baseline LIST
#                                       every file of content/ against LIST, the findings the tree
#                                       is known to have (file, message and the text it points at,
#                                       whatever the line): a finding beyond LIST fails, and so does
#                                       one of LIST that is gone, until LIST is written again
#   scripts/check-qmllint.sh --write-baseline LIST
#                                       writes LIST from every file's findings as they are now
# It reads the import folder the build writes (content/CMakeLists.txt): the module morvane with
# the native types the program registers at run time. That is build/qmllint or
# build-asan/qmllint, or the folder QMLLINT_IMPORTS names; QMLLINT_BASE names another branch
# than main to compare with. Exits 77 when there is nothing to compare with.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
# It only reads the tree's file list and history: a clone someone else owns (a test run as another
# user) is read as well.
git() { command git -c safe.directory="$root" "$@"; }
qmllint=${QMLLINT:-/usr/lib/qt6/bin/qmllint}
[[ -x "$qmllint" ]] || { echo "check-qmllint: $qmllint is missing (qt6-declarative-dev-tools)" >&2; exit 2; }

imports=${QMLLINT_IMPORTS:-}
if [[ -z "$imports" ]]; then
  for dir in build/qmllint build-asan/qmllint; do
    if [[ -f "$dir/morvane/qmldir" ]]; then
      imports=$dir
      break
    fi
  done
fi
if [[ -z "$imports" || ! -f "$imports/morvane/qmldir" ]]; then
  echo "check-qmllint: no import folder; build it: cmake --build build --target morvane_qmllint_imports" >&2
  exit 2
fi
imports=$(cd "$imports" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

patterns=('content/*.qml' 'content/*.js')
base=""
baseline=""
write_baseline=0
case "${1:-}" in
  --baseline | --write-baseline)
    [[ -n "${2:-}" ]] || { echo "check-qmllint: $1 needs the list's file" >&2; exit 2; }
    [[ "$1" == --write-baseline ]] && write_baseline=1
    baseline=$(cd "$(dirname "$2")" && pwd)/$(basename "$2")
    set -- --all
    ;;
esac
if [[ "${1:-}" == --all ]]; then
  mapfile -t files < <(git ls-files -- "${patterns[@]}")
elif (($#)); then
  files=("$@")
else
  base_ref=${QMLLINT_BASE:-main}
  if ! git rev-parse -q --verify "$base_ref^{commit}" >/dev/null; then
    if git rev-parse -q --verify "origin/$base_ref^{commit}" >/dev/null; then
      base_ref=origin/$base_ref
    else
      echo "check-qmllint: no branch $base_ref to compare with; nothing checked (--all checks every file)"
      exit 77
    fi
  fi
  base=$(git merge-base HEAD "$base_ref")
  # The working tree against the merge base: commits of this branch and uncommitted edits alike.
  mapfile -t files < <({
    git diff --name-only --diff-filter=d "$base" -- "${patterns[@]}"
    git ls-files --others --exclude-standard -- "${patterns[@]}"
  } | sort -u)
  if ((${#files[@]} == 0)); then
    echo "check-qmllint: no file of content/ differs from $base_ref"
    exit 0
  fi
fi

# Enforced: what a correct file can always satisfy, and where the program itself would fail.
#   unqualified  a name found in no scope: at run time a ReferenceError, or a name that only
#                resolves through the file that happens to load this one (the id of a parent
#                document), which breaks when the file is used elsewhere.
#   type         a type no import provides, or a value of the wrong type: the component fails
#                to load, or the binding fails.
#   property     a property, method or signal the type does not have: a typo, or a member the
#                native class renamed, which otherwise only shows as undefined on screen.
#   import       a module or file that cannot be imported: nothing in the file works.
#   alias, required, signal, inheritance-cycle, with
#                errors at load time or bindings that silently do nothing.
# Reported, not enforced:
#   deprecated   Qt's deprecations are a reason to move on, not to stop a change.
#   deferred-property-id
#                an id inside a control's background or content item makes Qt build it at once
#                rather than when needed: the files refer to those ids on purpose.
#   unused-imports, multiline-strings
#                style; nothing misbehaves.
# Off:
#   compiler     about compiling bindings to C++, which this build does not do (byte code only).
#   controls-sanity, multiple-attached-objects
#                checks for Qt Quick Controls' own implementation and for speed.
# Every level is given here, above any .qmllint.ini; --ignore-settings would also drop -I (Qt 6.4).
levels=(
  --unqualified warning --type warning --property warning --import warning
  --alias warning --required warning --signal warning --inheritance-cycle warning --with warning
  --deprecated info --deferred-property-id info --unused-imports info --multiline-strings info
  --compiler disable --controls-sanity disable --multiple-attached-objects disable
)
# lint DIR JSON FILE...: qmllint's findings for the files (paths relative to DIR) into JSON.
lint() {
  local dir=$1 json=$2
  shift 2
  (cd "$dir" && "$qmllint" "${levels[@]}" -I "$imports" --json "$json" "$@" >/dev/null 2>&1) || true
  [[ -s "$json" ]] || { echo "check-qmllint: qmllint wrote no findings for $dir" >&2; exit 2; }
}
lint "$root" "$work/now.json" "${files[@]}"
echo '{"files": []}' >"$work/base.json"
if [[ -n "$base" ]]; then
  # The changed files as they were at the merge base, beside the other files of that time.
  mapfile -t old < <(git ls-tree -r --name-only "$base" -- "${files[@]}")
  if ((${#old[@]})); then
    git ls-tree -r -z --name-only "$base" -- content | grep -zE '\.(qml|js)$' |
      xargs -0 git archive --format=tar "$base" -- | tar -x -i -C "$work"
    lint "$work" "$work/base.json" "${old[@]}"
  fi
fi

# A finding is its message and the text it points at, wherever the line went: a change that
# edits or moves a line with an older finding does not make that finding its own. qmllint stops
# at the first fault of a binding, so a change that mends one can bring the next to light: a
# finding on an edited line whose older finding the change removed stands in for that one.
status=0
python3 - "$root" "$work" "$imports" "$baseline" "$write_baseline" <<'PY' || status=$?
import collections, difflib, json, os, sys
root, work, imports, baseline, write_baseline = sys.argv[1:6]

def owned(message):
    """Whether a finding is the file's to answer for."""
    # A heading: the failures under it come as findings of their own.
    if message.startswith("Warnings occurred while importing module"):
        return False
    # Qt's installation lacks a type description (Debian's Qt5Compat.GraphicalEffects does).
    missing = "QML types file does not exist: "
    return not (message.startswith(missing) and not message[len(missing):].startswith((root, imports)))

def findings(json_file, folder):
    found, texts = {}, {}
    for entry in json.load(open(json_file))["files"]:
        path = os.path.join(folder, entry["filename"])
        name = os.path.relpath(path, folder) if path.startswith(folder + "/") else path
        try:
            text = open(path, encoding="utf-8").read()
        except OSError:
            text = ""
        lines = text.splitlines()
        texts[name] = lines
        for w in entry["warnings"]:
            if w["type"] == "info" or not owned(w["message"]):
                continue
            line = lines[w["line"] - 1] if 0 < w.get("line", 0) <= len(lines) else ""
            column = w.get("column", 1) - 1
            spot = line[column:column + w.get("length", 0)]
            found.setdefault(name, []).append(((w["message"], spot), w, line))
    return found, texts

def line_pairs(old, new):
    """For each line of the new text, the lines of the old it stands for: the same line where the
    change left it alone, the lines it replaced where the change edited it; and which it edited."""
    pairs, edited = {}, set()
    for tag, i1, i2, j1, j2 in difflib.SequenceMatcher(None, old, new, autojunk=False).get_opcodes():
        for j in range(j1, j2):
            if tag == "equal":
                pairs[j + 1] = (i1 + j - j1 + 1,)
            elif tag == "replace":
                pairs[j + 1] = tuple(range(i1 + 1, i2 + 1))
                edited.add(j + 1)
    return pairs, edited

(now, now_texts), (base, base_texts) = findings(f"{work}/now.json", root), findings(f"{work}/base.json", work)

if baseline:
    # One line a finding: the file, the message and the text it points at; a finding that repeats
    # in a file repeats in the list.
    def entry(name, key):
        return "\t".join((name, key[0], key[1]))
    found = collections.Counter(entry(name, key) for name in now for key, _, _ in now[name])
    if write_baseline == "1":
        with open(baseline, "w", encoding="utf-8") as out:
            out.write("".join(line + "\n" for line in sorted(found.elements())))
        print(f"check-qmllint: {sum(found.values())} finding(s) written to {baseline}")
        sys.exit(0)
    try:
        known = collections.Counter(l.rstrip("\n") for l in open(baseline, encoding="utf-8") if l.strip())
    except OSError as e:
        print(f"check-qmllint: cannot read the list {baseline}: {e}")
        sys.exit(2)
    failed = 0
    for name in sorted(now):
        seen = collections.Counter()
        for key, w, line in now[name]:
            e = entry(name, key)
            seen[e] += 1
            if seen[e] > known[e]:
                failed += 1
                print(f"{name}:{w.get('line', 0)}:{w.get('column', 0)}: {w['message']}" +
                      (f"\n    {line.strip()}" if line.strip() else ""))
    for e, count in sorted((known - found).items()):
        failed += 1
        name, message, spot = (e.split("\t") + ["", ""])[:3]
        print(f"{name}: gone, still listed {count} time(s): {message} ({spot}); write the list again: "
              f"scripts/check-qmllint.sh --write-baseline {os.path.relpath(baseline, root)}")
    sys.exit(1 if failed else 0)

new = 0
for name in sorted(now):
    older = [[key, w.get("line", 0), False] for key, w, _ in base.get(name, [])]
    pairs, edited = line_pairs(base_texts.get(name, []), now_texts.get(name, []))
    def older_one(wanted, lines=None):
        for entry in older:
            if not entry[2] and wanted(entry[0]) and (lines is None or entry[1] in lines):
                entry[2] = True
                return True
        return False
    # The same finding where the line stands now, then wherever it went.
    late = [(key, w, line) for key, w, line in now[name]
            if not older_one(lambda k: k == key, pairs.get(w.get("line", 0), ()))]
    late = [(key, w, line) for key, w, line in late if not older_one(lambda k: k == key)]
    for key, w, line in late:
        number = w.get("line", 0)
        # Brought to light on a line whose older finding the change mended.
        if number in edited and older_one(lambda k: True, pairs[number]):
            continue
        new += 1
        where = f"{w['line']}:{w['column']}" if "line" in w else "0:0"
        print(f"{name}:{where}: {w['message']}" + (f"\n    {line.strip()}" if line.strip() else ""))
sys.exit(1 if new else 0)
PY
if [[ -n "$baseline" ]]; then
  case $status in
    0) ((write_baseline)) || echo "check-qmllint: ${#files[@]} file(s) match the list $baseline" ;;
    1) echo "check-qmllint: the ${#files[@]} file(s) differ from the list $baseline, as above"; exit 1 ;;
    *) exit 2 ;;
  esac
  exit 0
fi
case $status in
  0) echo "check-qmllint: ${#files[@]} file(s) pass${base:+ (what they had at the merge base aside)}" ;;
  1)
    echo "check-qmllint: qmllint finds the above in the ${#files[@]} file(s) checked${base:+, beyond what they had at the merge base}"
    exit 1
    ;;
  *)
    echo "check-qmllint: qmllint's findings could not be read" >&2
    exit 2
    ;;
esac
