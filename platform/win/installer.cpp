#include "platform/win/installer.h"

#include <QCryptographicHash>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>

#include "platform/win/standin_state.h"

bool startInstaller(const QString& path, const QString& parameters) {
    StandInState& state = StandInState::instance();
    if (state.takeInjectedFailure(QStringLiteral("startInstaller"))) {
        return false;
    }
    QFile file(path);
    QCryptographicHash sha256(QCryptographicHash::Sha256);
    if (!file.open(QIODevice::ReadOnly) || !sha256.addData(&file)) {
        return false;
    }
    const QJsonObject launch{{QStringLiteral("path"), path},
                             {QStringLiteral("parameters"), parameters},
                             {QStringLiteral("sha256"), QString::fromLatin1(sha256.result().toHex())}};
    state.setValue(QStringLiteral("installer"), QStringLiteral("last"), launch);
    state.update(QStringLiteral("installer"), QStringLiteral("launches"),
                 [&launch](const QJsonValue& current) {
                     QJsonArray launches = current.toArray();
                     launches.append(launch);
                     return QJsonValue(launches);
                 });
    return true;
}
