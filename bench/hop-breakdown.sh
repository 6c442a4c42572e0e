#!/bin/bash
# Where the 64 B back-to-back round trip of a whole path spends its time, hop by hop.
#
#   sudo bench/hop-breakdown.sh [--tcp] [--paced] [--show] kit|frame [BENCH]
#
# Runs the packet path benchmark once (quick, the whole paths only), records the send and
# receive system calls of every process while the chosen path is measured (perf's syscall
# tracepoints: the shipped code carries no instrumentation) and prints, for each hand-over of
# one datagram, the median and 90th percentile over the rounds (bench/hop_breakdown.py).
# "kit" is the whole path on the socket-filter kit, "frame" the one on the frame filter; UDP
# unless --tcp; the back-to-back ping-pong unless --paced (the one every 10 ms, where every
# thread on the path sleeps before each datagram). --show prints every event of the median round
# as well (to find a path's steps).
set -euo pipefail

usage="usage: hop-breakdown.sh [--tcp] [--paced] [--show] kit|frame [BENCH]"
protocol=udp
paced=()
show=()
while [ $# -gt 0 ] && [ "${1#--}" != "$1" ]; do
    case $1 in
    --tcp) protocol=tcp ;;
    --paced) paced=(--paced) ;;
    --show) show=(--show) ;;
    *) echo "$usage" >&2; exit 2 ;;
    esac
    shift
done
path=${1:?$usage}
bench=${2:-build/bench/morvane_packet_path_bench}
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

case $path in
kit) start="measuring whole path (socket kit)" stop="" ;;
frame) start="measuring whole path (LS+bridge)" stop="measuring whole path (socket kit)" ;;
*) echo "$usage" >&2; exit 2 ;;
esac
command -v perf >/dev/null || { echo "perf is needed (Debian's linux-perf)" >&2; exit 1; }

"$bench" --quick --stream-mib 1 --paths nomatch --rounds-of-paths 1 >"$work/bench.log" 2>&1 &
bench_pid=$!
until grep -qF "$start" "$work/bench.log"; do
    kill -0 "$bench_pid" 2>/dev/null || { cat "$work/bench.log" >&2; exit 1; }
    sleep 0.05
done
kit=$(pgrep -f -- '--socket-kit' | head -1 || true)
events=syscalls:sys_enter_sendto,syscalls:sys_exit_recvfrom,syscalls:sys_enter_sendmsg,syscalls:sys_exit_recvmsg
events=$events,syscalls:sys_exit_read,syscalls:sys_enter_writev,syscalls:sys_enter_sendmmsg,syscalls:sys_exit_recvmmsg
events=$events,syscalls:sys_enter_write
perf record -q -a -o "$work/perf.data" -e "$events" >/dev/null 2>&1 &
perf_pid=$!
if [ -n "$stop" ]; then
    until grep -qF "$stop" "$work/bench.log" || ! kill -0 "$bench_pid" 2>/dev/null; do sleep 0.05; done
else
    while kill -0 "$bench_pid" 2>/dev/null && ! grep -q "^=== Round 1" "$work/bench.log"; do sleep 0.05; done
fi
kill -INT "$perf_pid"
wait "$perf_pid" || true
wait "$bench_pid" || true
scenario=$([ "$protocol" = tcp ] && echo TCP || echo UDP)
pattern=$([ ${#paced[@]} -gt 0 ] && echo "every 10 ms" || echo "back to back")
grep -A3 "^$scenario 64 B $pattern" "$work/bench.log" | tail -2

perf script -i "$work/perf.data" -F comm,pid,tid,time,event,trace 2>/dev/null |
    grep -E '^ *(benchgame|morvane-)' >"$work/trace.txt" || true
# The game's back-to-back ping-pongs are the threads with the most sends, TCP's before UDP's; the
# paced ones send tens of times (a quick run's 50 rounds), in the same order.
pick=$([ "$protocol" = tcp ] && echo 2 || echo 1)
least=$([ ${#paced[@]} -gt 0 ] && echo 20 || echo 1000)
most=$([ ${#paced[@]} -gt 0 ] && echo 999 || echo 1000000000)
main=$(awk '$1 == "morvane-tapread" { split($2, a, "/"); print a[1]; exit }' "$work/trace.txt")
game=$(awk -v kit="$kit" -v main="$main" -v least="$least" -v most="$most" '/enter_sendto/ {
           split($2, a, "/"); if (a[1] != kit && a[1] != main) { n[$2]++; if (!($2 in first)) first[$2] = NR } }
           END { for (g in n) if (n[g] >= least && n[g] <= most) print first[g], g }' "$work/trace.txt" |
           sort -n | tail -"$pick" | head -1 | cut -d' ' -f2)
[ -n "$game" ] || { echo "the game's $scenario ping-pong was not seen" >&2; exit 1; }

# The far end's echo runs in the benchmark's process (namespace B), as do the TAP stand-in's
# reader and worker; the bridge is the local service's process. The stand-in's frames are read by
# its reader or by the worker waiting for them, whichever comes first.
reader=morvane-tapread,morvane-worker
far=(
    "bridge receives=morvane-devserv|*|exit_recvfrom"
    "bridge sends to the far end=morvane-devserv|*|enter_sendto"
    "stand-in reads the TAP=$reader|*|exit_read"
    "stand-in worker sends to namespace B=morvane-worker|*|enter_sendmmsg"
    "far end receives=benchgame|$main|exit_recvfrom"
    "far end answers=benchgame|$main|enter_sendto"
    "stand-in reads namespace B=$reader|*|exit_recvmmsg"
    "stand-in worker writes the TAP=morvane-worker|*|enter_writev"
    "bridge receives the answer=morvane-devserv|*|exit_recvfrom"
    "bridge answers=morvane-devserv|*|enter_sendto"
)
# The relay thread sends a datagram with its frame header gathered (sendmsg), a stream's bytes with send.
to_bridge=$([ "$protocol" = tcp ] && echo enter_sendto || echo enter_sendmsg)
if [ "$path" = kit ] && [ "$protocol" = tcp ]; then
    # The kit takes a captured connection's bytes on a thread of its own and carries them to the
    # local server (in the kit's process) over a loopback connection, and the answer back.
    steps=(
        "kit reads the game's bytes=benchgame|$kit|exit_recvfrom"
        "kit passes them to the local server=benchgame|$kit|enter_sendto"
        "local server receives=benchgame|$kit|exit_recvfrom"
        "relay thread sends them to the bridge=benchgame|$kit|enter_sendto"
        "${far[@]}"
        "relay thread receives the answer=benchgame|$kit|exit_recvfrom"
        "local server passes it to the kit=benchgame|$kit|enter_sendto"
        "kit receives it=benchgame|$kit|exit_recvfrom"
        "kit sends it to the game=benchgame|$kit|enter_sendto"
        "game receives=benchgame|$game|exit_recvfrom"
    )
elif [ "$path" = kit ]; then
    steps=(
        "kit reads the captured datagram=benchgame|$kit|exit_recvmsg"
        "relay thread sends it to the bridge=benchgame|$kit|enter_sendmsg"
        "${far[@]}"
        "relay thread receives the answer=benchgame|$kit|exit_recvfrom"
        "kit sends it to the game=benchgame|$kit|enter_sendto"
        "game receives=benchgame|$game|exit_recvfrom"
    )
else
    steps=(
        "stand-in reads the game's frame=$reader|*|exit_read"
        "worker writes it for the local server=morvane-worker|*|enter_writev"
        "local server receives=benchgame|$main|exit_recvfrom"
        "relay thread sends it to the bridge=benchgame|$main|$to_bridge"
        "${far[@]}"
        "relay thread receives the answer=benchgame|$main|exit_recvfrom"
        "local server sends it to the game=benchgame|$main|enter_sendto"
        "stand-in reads it=$reader|*|exit_read"
        "worker writes it to the game=morvane-worker|*|enter_writev"
        "game receives=benchgame|$game|exit_recvfrom"
    )
fi
python3 "$here/hop_breakdown.py" "${show[@]}" "${paced[@]}" "$work/trace.txt" "$game" "${steps[@]}"
