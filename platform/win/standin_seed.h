#pragma once

// The registry a fresh Windows installation has for the keys the performance
// boost reads, written into the stand-in state once, at the client's first run:
// core parking's "ValueMax" 100 in CurrentControlSet and ControlSet001, Game Bar
// and Game DVR recording on, the Perflib key without the counters' switch,
// SysMain and Windows Search running (automatic and delayed start) and NTFS
// last-access updates system-managed (2), the three listed power schemes with
// Balanced active.
namespace standin_seed {

// Writes the defaults unless they were written before (a mark in the stand-in state says so).
void seedWindowsDefaults();

}  // namespace standin_seed
