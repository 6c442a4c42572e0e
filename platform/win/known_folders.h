#pragma once

#include <QString>

enum class KnownFolder { Windows };

// The path of a known folder; empty (with an Error line) when the system cannot
// give it. Here the Windows folder is a stand-in folder: the stand-in state's
// "knownFolders"/"Windows" when set, else "standin-windows" in the data
// directory; nothing of the host's lives there. Failure injection: "knownFolder".
QString getKnownFolderPath(KnownFolder folder);
