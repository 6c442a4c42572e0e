#pragma once

// The registry a fresh Windows installation has for the keys the performance
// boost reads, written into the stand-in state once, at the client's first run:
// core parking's "ValueMax" 100 in CurrentControlSet and ControlSet001, Game Bar
// and Game DVR recording on, and the Perflib key without the counters' switch.
namespace standin_seed {

// Writes the defaults unless they were written before (a mark in the stand-in state says so).
void seedWindowsDefaults();

}  // namespace standin_seed
