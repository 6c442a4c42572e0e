#pragma once

#include <QString>

// The user's data, settings and logs are readable by their owner alone, whatever the umask says.

// Creates the directory (and missing parents) and leaves it with mode 0700; false when it cannot be
// made or its mode cannot be set.
bool makeOwnerOnlyDirectory(const QString& path);

// Creates the file when it is missing, with mode 0600, and narrows an existing one to 0600; its
// contents are left alone. False when neither works (the reason is in errno).
bool makeOwnerOnlyFile(const QString& path);
