#!/usr/bin/env bash
# The test suite on a machine with every core busy, as a newcomer's desktop may be: one busy
# loop per core (at the suite's own priority, so they compete with it), ended with the script.
# Run it before landing work whose tests wait on time, rates or the order of events.
#   scripts/stress-test.sh                  ./test.sh as typed, once, beside nproc busy loops
#   scripts/stress-test.sh -R dns           options go on to ./test.sh (and so to ctest)
#   STRESS_RUNS=3 STRESS_LOOPS=8 scripts/stress-test.sh      three runs in a row, eight loops
#   STRESS_AS_NEWCOMER=1 MORVANE_NEWCOMER_NICE=5 scripts/stress-test.sh
#                                           the suite as a normal user (under `nice -n 5`) over
#                                           the build ./test.sh made (root only; as-newcomer.sh)
# Prints each run's result and the load it met; exits non-zero when any run failed.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
loops=${STRESS_LOOPS:-$(nproc)}
runs=${STRESS_RUNS:-1}

busy=()
# A loop ended from outside (another user's clean-up, say) fails no run: the run's result
# stands, and the count of loops still running says how busy the machine was kept.
stop_loops() {
  ((${#busy[@]})) || return 0
  local pid alive=0
  for pid in "${busy[@]}"; do
    kill "$pid" 2>/dev/null && alive=$((alive + 1))
  done
  wait 2>/dev/null || true
  ((alive == ${#busy[@]})) || echo "[stress-test] only $alive of ${#busy[@]} busy loops were still running at the end"
}
trap stop_loops EXIT

failed=0
for ((run = 1; run <= runs; ++run)); do
  for ((i = 0; i < loops; ++i)); do
    bash -c 'while :; do :; done' &
    busy+=($!)
  done
  echo "[stress-test] run $run of $runs with $loops busy loops, load $(cut -d' ' -f1-3 /proc/loadavg)"
  status=0
  if [[ "${STRESS_AS_NEWCOMER:-0}" == 1 ]]; then
    if [[ ! -d "$root/${BUILD_DIR:-build-asan}" ]]; then
      bash "$root/test.sh" -N >/dev/null  # builds without running a test
    fi
    # Without options the newcomer runs the whole suite, not only the privileged label.
    (($#)) || set -- -E '^$'
    bash "$root/scripts/as-newcomer.sh" "$@" || status=$?
  else
    bash "$root/test.sh" "$@" || status=$?
  fi
  echo "[stress-test] run $run: exit $status, load $(cut -d' ' -f1-3 /proc/loadavg)"
  ((status == 0)) || failed=1
  stop_loops
  busy=()
done
exit $failed
