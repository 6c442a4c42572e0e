#include <QQmlComponent>
#include <QQmlEngine>
#include <QTest>
#include <memory>

#include "controllers/general_settings_controller.h"
#include "controllers/qml_registration.h"
#include "core/settings/disk_storage.h"
#include "tests/controllers/application_controllers_test_host.h"
#include "tests/controllers/controllers_test_host.h"
#include "tests/support/temp_settings.h"

// The application-wide controllers as QML reaches them: one instance each, over the host's store.
class AppControllersRegistrationTest : public QObject {
    Q_OBJECT
private slots:
    // First: the process-wide controller must not exist yet.
    void settingsWithoutStoreFailClearly() {
        controllers_testing::TestControllersHost host;
        registerAppControllersQmlTypes();
        QQmlEngine engine;
        engine.setOutputWarningsToStandardError(false);
        QStringList warnings;
        connect(&engine, &QQmlEngine::warnings, this, [&](const QList<QQmlError>& errors) {
            for (const auto& error : errors)
                warnings << error.toString();
        });
        QQmlComponent component(&engine);
        component.setData(R"(
import QtQuick
import morvane 1.0
QtObject {
    property bool activate: GeneralSettingsController.activateWhenStart
}
)",
                          QUrl());
        std::unique_ptr<QObject> object(component.create());
        QVERIFY(!GeneralSettingsController::create(nullptr, nullptr));
        QVERIFY2(warnings.join('\n').contains(QStringLiteral("needs the settings store")) ||
                     component.errorString().contains(QStringLiteral("needs the settings store")),
                 qPrintable(warnings.join('\n') + component.errorString()));
    }

    void singletonsReachTheStore() {
        testing_support::TempSettings settings;
        controllers_testing::TestControllersHost host;
        controllers_testing::TestApplicationControllersHost appHost;
        host.settings = &settings.storage();
        QVERIFY(settings->state.on_boarding.write(QStringLiteral(R"({"step":4})")));
        registerAppControllersQmlTypes();
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData(R"(
import QtQuick
import morvane 1.0
QtObject {
    property bool activate: GeneralSettingsController.activateWhenStart
    property int step: OnBoardingController.step
    property int selected: ProcessPicker.numSelected
    property int recent: RecentAppsController.recentApps.length
    property bool running: AppController.proxyRunning
    property string banners: AppController.remoteBannersJson
    function write() { GeneralSettingsController.asyncSetProperty("activateWhenStart", false, null) }
}
)",
                          QUrl());
        std::unique_ptr<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
        QCOMPARE(object->property("activate").toBool(), true);
        QCOMPARE(object->property("step").toInt(), 4);
        QCOMPARE(object->property("selected").toInt(), 0);
        QCOMPARE(object->property("recent").toInt(), 0);
        QCOMPARE(object->property("running").toBool(), false);
        QCOMPARE(object->property("banners").toString(), QStringLiteral("[]"));
        QVERIFY(QMetaObject::invokeMethod(object.get(), "write"));
        QTRY_COMPARE(object->property("activate").toBool(), false);
        QVERIFY(!settings->general.activate_when_start.read().toBool());
        auto* controller = engine.singletonInstance<GeneralSettingsController*>(
            qmlTypeId("morvane", 1, 0, "GeneralSettingsController"));
        QCOMPARE(controller, GeneralSettingsController::create(nullptr, nullptr));
    }
};

QTEST_MAIN(AppControllersRegistrationTest)
#include "app_controllers_registration_test.moc"
