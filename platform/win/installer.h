#pragma once

#include <QString>

// Hands a verified installer package to the system with its parameters
// (Windows: ShellExecute "open", no working directory, a normal window).
// Here nothing runs: the stand-in state's section "installer" records the
// path, the parameters and the file's SHA-256 under "last" and appends them to
// "launches". An injected failure of "startInstaller" refuses the launch, as
// does a file that cannot be read. True when the launch was taken.
bool startInstaller(const QString& path, const QString& parameters);
