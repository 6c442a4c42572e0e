#!/usr/bin/env bash
# Measures CI as it would run on a two-core machine: `.ci/run` from a fresh clone of the
# committed tree under `taskset -c 0,1`, first with an empty compiler cache, then from a
# second fresh clone in the same folder with the cache the first run left, as CI's next run
# finds it (a batched source includes its files by their whole path, so a clone in another
# folder misses the cache for every batch). Prints each run's wall and CPU time (user +
# system), the machine's load around it, the cache's hit rate and the ten slowest compile
# and link steps of its builds. The machine's own compiler cache is
# left alone: the runs use one of their own under the work folder.
#   scripts/ci-timing.sh                 both runs
#   CI_TIMING_CORES=0-3 scripts/ci-timing.sh   other cores
#   CI_TIMING_WORK=/tmp/morvane-ci-timing.XXXX CI_TIMING_RUNS=warm scripts/ci-timing.sh
#                                        the warm run alone, over the cache an earlier run left
# Logs, figures and each run's build logs stay in the work folder it names; the clones are removed.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cores=${CI_TIMING_CORES:-0,1}
work=${CI_TIMING_WORK:-$(mktemp -d /tmp/morvane-ci-timing.XXXXXX)}
export CCACHE_DIR="$work/ccache" CCACHE_MAXSIZE=20G
mkdir -p "$CCACHE_DIR"
summary="$work/summary.txt"
echo "[ci-timing] work folder $work, cores $cores, commit $(git -C "$root" rev-parse --short HEAD)" | tee -a "$summary"

slowest_steps() {
  local clone=$1
  for log in "$clone"/build*/.ninja_log; do
    [[ -f "$log" ]] || continue
    local dir
    dir=$(basename "$(dirname "$log")")
    awk -v dir="$dir" 'NR > 1 { printf "%8.1f s  %s/%s\n", ($2 - $1) / 1000, dir, $4 }' "$log"
  done | sort -rn | sed -n 1,10p
}

measure() {
  local label=$1 clone="$work/clone"
  git clone -q "$root" "$clone"
  ccache -z >/dev/null
  echo "[ci-timing] $label: load before: $(uptime | sed 's/.*load average: //')" | tee -a "$summary"
  local status=0 TIMEFORMAT='%R %U %S'
  { time taskset -c "$cores" "$clone/.ci/run" >"$work/$label.log" 2>&1; } 2>"$work/$label.time" || status=$?
  read -r wall user sys <"$work/$label.time"
  {
    echo "[ci-timing] $label: load after: $(uptime | sed 's/.*load average: //')"
    awk -v l="$label" -v s="$status" -v w="$wall" -v u="$user" -v y="$sys" 'BEGIN {
      printf "[ci-timing] %s: exit %d, wall %.1f min, CPU %.1f min (user %.1f + system %.1f)\n",
        l, s, w / 60, (u + y) / 60, u / 60, y / 60 }'
    echo "[ci-timing] $label: compiler cache: $(ccache -s | grep -E '^ *Hits:' | head -1 | sed 's/^ *//')"
    echo "[ci-timing] $label: ten slowest build steps:"
    slowest_steps "$clone"
  } | tee -a "$summary"
  # The build logs stay for a split of the time by kind of step (compile, link, generation).
  for log in "$clone"/build*/.ninja_log; do
    [[ -f "$log" ]] && cp "$log" "$work/$label.ninja_log.$(basename "$(dirname "$log")")"
  done
  rm -rf "$clone"
}

for run in ${CI_TIMING_RUNS:-cold warm}; do
  measure "$run"
done
echo "[ci-timing] figures in $summary, logs in $work/{cold,warm}.log"
