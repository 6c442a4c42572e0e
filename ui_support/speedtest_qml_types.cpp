#include <QQmlEngine>

#include "diagnostics/qml_registration.h"
#include "diagnostics/speedtest.h"

void registerSpeedtestQmlTypes() {
    qmlRegisterUncreatableType<Speedtest>("Speedtest", 1, 0, "Speedtest",
                                          QStringLiteral("This component cannot be created by QML"));
    qRegisterMetaType<Speedtest::State>("Speedtest::State");
}
