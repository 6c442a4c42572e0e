#!/usr/bin/env bash
# scripts/check-qmllint.sh: what it passes and fails with the build's description of the native
# types, and which files it picks when given none.
#   qmllint_check_test.sh PATH-OF-check-qmllint.sh   (QMLLINT_IMPORTS names the build's folder)
set -uo pipefail

script=$1
source "$(dirname "$0")/../support/expect.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A file that reads the native singletons, a native module's type and one of the interface's own
# controls: each resolves only through the build's description.
cat >"$work/Native.qml" <<'EOF'
import QtQuick
import morvane
import BuildInfo
import RttChartController

Item {
    property bool surveyShown: AppController.betaSurveyShown
    property string status: LoginController.loginStatus
    property string version: BuildInfo.getMorvaneVersion()
    property RttChartController chart: RttChartController {}

    CustomScrollBar {}
}
EOF

# name | what the file says in place of the first property | qmllint's finding
cases=(
  "misspelt native member|property bool surveyShown: AppController.betaSurveyShow|Property \"betaSurveyShow\" not found on type \"AppController\""
  "name in no scope|property bool surveyShown: pagesLoader.visible|7:32: Unqualified access"
  "unknown type|property Item surveyShown: NoSuchControl {}|NoSuchControl was not found"
  "misspelt signal handler|property bool surveyShown: false; onSurveyShownChangd: {}|no matching signal found for handler \"onSurveyShownChangd\""
)
expect "native types resolve" 0 "1 file(s) pass" bash "$script" "$work/Native.qml"
for entry in "${cases[@]}"; do
  IFS='|' read -r name line text <<<"$entry"
  file="$work/$(echo "$name" | tr ' ' '_').qml"
  sed "s|^    property bool surveyShown: .*|    $line|" "$work/Native.qml" >"$file"
  expect "$name" 1 "$text" bash "$script" "$file"
done
sed 's/^import BuildInfo$/import NoSuchModule/' "$work/Native.qml" >"$work/import.qml"
expect "missing module" 1 "Failed to import NoSuchModule" bash "$script" "$work/import.qml"
# Debian's Qt lacks a type description of this module's private part; that is not the file's fault.
sed 's/^import BuildInfo$/import Qt5Compat.GraphicalEffects\nimport BuildInfo/' "$work/Native.qml" >"$work/effects.qml"
expect "a Qt module with a description missing" 0 "1 file(s) pass" bash "$script" "$work/effects.qml"

# Without files: those of content/ that differ from main since the merge base, in a copy of the
# script in a small repository. A file main already had is not checked unless it changed.
repo="$work/repo"
mkdir -p "$repo/scripts" "$repo/content"
cp "$script" "$repo/scripts/"
git() { command git -C "$repo" -c user.name=t -c user.email=t@localhost -c commit.gpgsign=false "$@"; }
git init -q -b main
printf 'import QtQuick\nItem { width: 1 }\n' >"$repo/content/Good.qml"
printf 'import QtQuick\nItem { width: parentWindow.width }\n' >"$repo/content/Old.qml"
printf 'import QtQuick\nItem { width: parentWindow.width + otherWindow.width }\n' >"$repo/content/Masked.qml"
cp "$repo/content/Good.qml" "$repo/content/Gone.qml"
git add -A
git commit -qm base
git checkout -qb work
expect "nothing changed" 0 "no file of content/ differs from main" bash "$repo/scripts/check-qmllint.sh"
printf 'import QtQuick\nItem { width: 2 }\n' >"$repo/content/Good.qml"
git commit -qam change
rm "$repo/content/Gone.qml"
expect "a committed change, a removed file" 0 "1 file(s) pass" bash "$repo/scripts/check-qmllint.sh"
printf 'import QtQuick\nItem { width: parentWindow.height }\n' >"$repo/content/New.qml"
expect "a new file" 1 "content/New.qml:2:15: Unqualified access" bash "$repo/scripts/check-qmllint.sh"
rm "$repo/content/New.qml"
# A finding the file had at the merge base is not the change's, even on a line it edits.
printf 'import QtQuick\nItem { height: 4; width: parentWindow.width }\n' >"$repo/content/Old.qml"
expect "an older finding on an edited line" 0 "2 file(s) pass" bash "$repo/scripts/check-qmllint.sh"
printf 'import QtQuick\nItem { height: parentWindow.height; width: parentWindow.width }\n' >"$repo/content/Old.qml"
expect "a second finding of the same kind" 1 "content/Old.qml:2:" bash "$repo/scripts/check-qmllint.sh"
git checkout -q -- content/Old.qml
# qmllint stops at a binding's first fault: mending it shows the next, which is older than the change;
# a finding of the same kind in another binding of that line is still the change's.
printf 'import QtQuick\nItem { width: 2 + otherWindow.width }\n' >"$repo/content/Masked.qml"
expect "a finding a mend brings to light" 0 "2 file(s) pass" bash "$repo/scripts/check-qmllint.sh"
printf 'import QtQuick\nItem { width: 2 + otherWindow.width; height: parentWindow.height }\n' >"$repo/content/Masked.qml"
expect "a new finding beside it" 1 "content/Masked.qml:2:" bash "$repo/scripts/check-qmllint.sh"
expect "no branch to compare with" 77 "nothing checked" env QMLLINT_BASE=absent bash "$repo/scripts/check-qmllint.sh"

# Against a list of the findings the tree is known to have: a new one fails, and so does one that
# was mended while the list still names it; the line a finding stands on does not matter.
git checkout -q -- content/Masked.qml
list="$work/known.txt"
expect "the list written" 0 "finding(s) written" bash "$repo/scripts/check-qmllint.sh" --write-baseline "$list"
expect "the tree as listed" 0 "match the list" bash "$repo/scripts/check-qmllint.sh" --baseline "$list"
printf 'import QtQuick

Item { width: parentWindow.width }
' >"$repo/content/Old.qml"
expect "a listed finding on another line" 0 "match the list" bash "$repo/scripts/check-qmllint.sh" --baseline "$list"
printf 'import QtQuick
Item { width: parentWindow.width; height: thirdWindow.height }
' >"$repo/content/Old.qml"
expect "a finding the list lacks" 1 "content/Old.qml:2:" bash "$repo/scripts/check-qmllint.sh" --baseline "$list"
printf 'import QtQuick
Item { width: 1 }
' >"$repo/content/Old.qml"
expect "a mended finding still listed" 1 "content/Old.qml: gone, still listed 1 time(s)" \
  bash "$repo/scripts/check-qmllint.sh" --baseline "$list"
expect "no list" 2 "cannot read the list" bash "$repo/scripts/check-qmllint.sh" --baseline "$work/absent.txt"

((failures == 0))
