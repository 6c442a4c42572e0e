#!/usr/bin/env python3
"""Where a back-to-back round trip's time goes, hand-over by hand-over.

Reads `perf script -F comm,pid,tid,time,event,trace` output of the send and receive system
calls of every process on the path (see hop-breakdown.sh) and follows each round of the game's
ping-pong: from one `sendto` of the game to its next, the first event matching each step in
turn. Prints, per step, the median and 90th percentile of the time since the step before.

A step is "LABEL=COMM|PID[/TID]|EVENT": COMM a prefix of the command name (several, comma
separated: any of them) or "*", PID alone
matches every thread of the process, EVENT the tracepoint without "syscalls:sys_" (for
example exit_recvfrom); a call that failed (EAGAIN) is no step. With --show, every event of the
round whose time is the median is printed too, to find a new path's steps. With --paced the
round trip ends at the last step (the game's receive): a paced game sleeps before it sends again.
"""

import argparse
import statistics
import sys


def read_events(path):
    events = []
    with open(path, encoding="utf-8", errors="replace") as lines:
        for line in lines:
            fields = line.split()
            if len(fields) < 4 or not fields[3].startswith("syscalls:sys_"):
                continue
            event = fields[3].rstrip(":")[len("syscalls:sys_"):]
            if event.startswith("exit") and len(fields) > 4 and fields[4].startswith("0xfff"):
                continue
            events.append((float(fields[2].rstrip(":")), fields[0], fields[1], event))
    events.sort()
    return events


def parse_step(text):
    label, _, pattern = text.partition("=")
    comm, task, event = pattern.split("|")
    return label, comm, task, event


def matches(step, event):
    _, comm, task, name = step
    _, event_comm, event_task, event_name = event
    if name != event_name or (comm != "*" and not event_comm.startswith(tuple(comm.split(",")))):
        return False
    return task == "*" or task == event_task or ("/" not in task and event_task.split("/")[0] == task)


def round_starts(events, game):
    return [i for i, e in enumerate(events) if e[2] == game and e[3] == "enter_sendto"]


def show_median_round(events, game):
    starts = round_starts(events, game)
    spans = sorted((events[end][0] - events[begin][0], begin, end) for begin, end in zip(starts, starts[1:]))
    if not spans:
        return
    _, begin, end = spans[len(spans) // 2]
    print("the median round, every event (microseconds since the game's send):")
    for time, comm, task, name in events[begin:end + 1]:
        print(f"  {(time - events[begin][0]) * 1e6:8.1f}  {comm:<16} {task:<14} {name}")


def rounds(events, game, steps, missed):
    """Yields the times of each complete round; counts in `missed` the step each other round lacked."""
    starts = round_starts(events, game)
    for begin, end in zip(starts, starts[1:]):
        times = [events[begin][0]]
        at = begin + 1
        for index, step in enumerate(steps):
            while at < end and not matches(step, events[at]):
                at += 1
            if at >= end:
                missed[index] = missed.get(index, 0) + 1
                break
            times.append(events[at][0])
            at += 1
        else:
            times.append(events[end][0])
            yield times


def percentile(values, share):
    ordered = sorted(values)
    return ordered[min(len(ordered) - 1, int(share * len(ordered)))]


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("trace")
    parser.add_argument("game", help="PID/TID of the game's ping-pong thread")
    parser.add_argument("steps", nargs="+")
    parser.add_argument("--show", action="store_true", help="print every event of the median round")
    parser.add_argument("--paced", action="store_true", help="the round trip ends at the last step")
    arguments = parser.parse_args()
    steps = [parse_step(text) for text in arguments.steps]
    events = read_events(arguments.trace)
    if arguments.show:
        show_median_round(events, arguments.game)
    missed = {}
    found = list(rounds(events, arguments.game, steps, missed))
    if not found:
        lacking = ", ".join(f"{steps[i][0]} ({n})" for i, n in sorted(missed.items()))
        sys.exit(f"no round of the game's ping-pong went through every step; rounds ended at: {lacking}")
    labels = ["game sends"] + [step[0] for step in steps] + ["game sends again"]
    print(f"{len(found)} complete rounds; microseconds since the step before (p50 / p90)")
    for index in range(1, len(labels)):
        spans = [(times[index] - times[index - 1]) * 1e6 for times in found]
        print(f"  {labels[index]:<48} {statistics.median(spans):7.1f} / {percentile(spans, 0.9):7.1f}")
    last = -2 if arguments.paced else -1
    totals = [(times[last] - times[0]) * 1e6 for times in found]
    print(f"  {'round trip':<48} {statistics.median(totals):7.1f} / {percentile(totals, 0.9):7.1f}")


if __name__ == "__main__":
    main()
