#pragma once

// Names the calling thread, so that a debugger, a crash report and
// /proc/<pid>/task/<tid>/comm tell the program's threads apart. Names longer
// than the system keeps (15 bytes here) are cut. Best effort: a refusal is ignored.
void setCurrentThreadDescription(const char* name);
