#pragma once

#include <QString>
#include <QTemporaryDir>

namespace testing_support {

// A copy of the local service's data folder in which a test network's subnet
// also belongs to an IP group and a datacenter, so the service's own game
// rules match addresses that a test makes in its network namespaces.
class ServiceDataCopy {
public:
    // Copies `source` (recursively) and adds `subnet` to IP group `ipGroup` and
    // datacenter `datacenter` of world.json. Throws std::runtime_error when the
    // copy cannot be made or either entry is missing.
    ServiceDataCopy(const QString& source, const QString& subnet = QStringLiteral("11.77.0.0/24"),
                    int ipGroup = 1, int datacenter = 101);

    QString path() const { return dir_.path(); }

private:
    QTemporaryDir dir_;
};

}  // namespace testing_support
