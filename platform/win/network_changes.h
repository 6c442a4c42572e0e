#pragma once

#include <QObject>

// Tells when the machine's adapters, their addresses or its routes change, as the system's
// interface, address and route change notifications do.
class NetworkChanges : public QObject {
    Q_OBJECT
public:
    enum class Kind { Link, Address, Route };
    Q_ENUM(Kind)

    // A source that never reports anything; tests emit changed() on it themselves.
    using QObject::QObject;

signals:
    // Something of that kind was added, changed or removed; a burst of changes of one kind
    // read at once is reported once. GUI thread.
    void changed(NetworkChanges::Kind kind);
};

// The system's notifications, owned by parent. Where they cannot be had, a source that
// never reports (with a Warning in the log).
NetworkChanges* watchNetworkChanges(QObject* parent);
