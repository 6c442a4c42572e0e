#pragma once

#include <QString>

// A directory only this user may use. /tmp is shared between users, so the
// icon files, the banner cache and update downloads live under the user's
// cache location instead, in directories of mode 0700.
struct PrivateDir {
    QString path;   // absolute, without a trailing separator; empty on failure
    QString error;  // why it cannot be used; empty on success
};

// "<user cache location>/Morvane/<name>", created with any missing parents.
// Refused when a component is not a directory or another user owns it; an
// existing directory of ours is narrowed to mode 0700.
PrivateDir privateCacheDir(const QString& name);

// The same for a directory given in full (tests).
PrivateDir privateDirAt(const QString& path);
