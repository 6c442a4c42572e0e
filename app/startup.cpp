#include "app/startup.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QJsonArray>
#include <QJsonObject>
#include <QMessageBox>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QSysInfo>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <iostream>
#include <memory>
#include <stdexcept>
#include <thread>

#include "app/controllers_wiring.h"
#include "app/diagnostics_boxes.h"
#include "app/frame_filter_kit.h"
#include "app/hosts/app_models_host.h"
#include "app/instance_channel.h"
#include "app/message_boxes.h"
#include "app/morvane_app.h"
#include "app/qml_console_log.h"
#include "app/qml_engine_setup.h"
#include "app/quit_signals.h"
#include "app/renderer_choice.h"
#include "app/service_addresses.h"
#include "app/socket_filter_kit.h"
#include "app/storage_opening.h"
#include "core/build_info.h"
#include "core/command_line.h"
#include "core/console_log.h"
#include "core/file_log.h"
#include "core/log.h"
#include "core/log_feeders.h"
#include "core/owner_only_files.h"
#include "core/paths.h"
#include "core/settings/disk_storage.h"
#include "model/verify_proxy_rule_file.h"
#include "models/connections_model.h"
#include "platform/crashpad/crash_reporter.h"
#include "platform/libmorvane/c_api.h"
#include "platform/win/diagnostics_link.h"
#include "platform/win/message_box.h"
#include "platform/win/named_mutex.h"
#include "platform/win/network_adapters.h"
#include "platform/win/process_priority.h"
#include "platform/win/wmi_repair.h"
#include "service/web_api_config.h"

namespace {

const QString instanceMutexName = QStringLiteral("Global\\{40a0c09c-965f-4cc1-9c33-27055e8d75c4}");

void sendStartupDiagnostics(const std::string& systemDescription) {
    sendDiagnostics("start",
                    QJsonObject{{"version", QString::fromStdString(buildVersion())},
                                {"os", QString::fromStdString(systemDescription)},
                                {"concurrency", static_cast<int>(std::thread::hardware_concurrency())}});
    QJsonArray adapters;
    for (const auto& adapter : listPhysicalNetworkAdapters()) {
        adapters.append(QJsonObject{{"device_id", adapter.deviceId}, {"product_name", adapter.productName}});
    }
    sendDiagnostics("network_adapters", adapters);
}

std::shared_ptr<Log> createLogWriters(std::shared_ptr<Log> log) {
    if (hasOption("debug-banners")) {
        auto console = std::make_shared<QmlConsoleLog>();
        for (const char* filter : {"[ImagesCache]", "BannerCarousel", "[RemoteConfig]"}) {
            console->addFilter(filter);
        }
        if (!log) {
            log = Log::create();
        }
        log->addWriter(console);
    }
    if (isLoggingEnabled()) {
        if (!log) {
            log = Log::create();
        }
        log->addWriter<FileLog>("client.log", false);
        if (hasOption("log-to-console")) {
            log->addWriter<ConsoleLog>();
        }
    }
    return log;
}

void writeLogHeader(const std::string& systemDescription, int argc, char** argv) {
    morvane_log_set_debug_handler(onLibraryLogDebug);
    morvane_log_set_warning_handler(onLibraryLogWarning);
    morvane_log_set_error_handler(onLibraryLogError);
    logInfo("Started: " +
            QDateTime::currentDateTime().toString(QStringLiteral("hh:mm:ss dd/MM/yyyy")).toStdString());
    logInfo("Version: " + buildVersion());
    logInfo(systemDescription);
    logInfo("Hardware concurrency: " + std::to_string(std::thread::hardware_concurrency()));
    logInfo(argumentsLine(argc, argv));
}

// Start-up failures that the user must see before the process ends, worded like the other start-up boxes.
void showStartupFailure(const QString& text) {
    logError("UI-message: " + text.toStdString());
    messageBoxPresenter()->show(QStringLiteral("Morvane"), text, MessageBoxIcon::Error,
                                MessageBoxButtons::Ok);
}

// Verifying a rule file is no run of the client: it neither counts as the running instance nor
// starts anything, and it ends with the verdict's exit status, so that a script can act on it.
int verifyProxyRuleFile(int& argc, char** argv, const std::string& path) {
    QApplication application(argc, argv);
    const std::shared_ptr<Log> log = createLogWriters(nullptr);
    const ProxyRuleVerdict verdict = check_proxy_rule_file(path);
    std::cout << verdict.text << std::endl;
    logInfo(verdict.text);
    QMessageBox box(QMessageBox::Warning, QObject::tr("Verify proxy rule file"),
                    QString::fromStdString(verdict.text), QMessageBox::Ok);
    box.setDefaultButton(QMessageBox::Ok);
    box.exec();
    return verdict.exit_code;
}

// Writes that failed earlier (a full disk) get their last try before the process ends.
void flushSettingsAtQuit(DiskStorage& storage) {
    const std::size_t unsaved = storage.flush();
    if (unsaved == 0) {
        logInfo("[Settings] Settings store flushed");
    } else {
        logError("[Settings] " + std::to_string(unsaved) + " setting(s) could not be saved before quitting");
    }
}

}  // namespace

std::string argumentsLine(int argc, const char* const argv[]) {
    std::string line = "Arguments: ";
    for (int i = 1; i < argc; ++i) {
        line += argv[i];
        line += ' ';
    }
    return line;
}

int runClient(int argc, char** argv) {
    const std::string version = buildVersion();
    const CommandLineInterface commandLine = parseCommandLine(argc, argv);
    if (hasOption("verify-proxy-rule")) {
        return verifyProxyRuleFile(argc, argv, commandLine.verifyProxyRule);
    }

    const QDir dataDir = dataDirectory();
    makeOwnerOnlyDirectory(dataDir.path());

    NamedMutex instanceMutex(instanceMutexName);
    if (!instanceMutex.owned() && !handOverOrTakeLock(instanceMutex, instanceServerPath())) {
        qDebug("Allowed only one running instance of the application");
        return 0;
    }
    // Another session of this user (another runtime directory) may run a client on the same profile:
    // its window cannot be reached from here, and the two must not share the settings and journals.
    // A client killed a moment ago lets go of this lock just after the one above.
    NamedMutex profileLock(instanceMutexName, dataDir.path());
    if (!profileLock.owned() && !profileLock.tryAgain(std::chrono::milliseconds(300))) {
        std::fprintf(stderr, "Morvane already runs on this profile (%s) in another session\n",
                     qPrintable(QDir::toNativeSeparators(dataDir.path())));
        return 0;
    }

    raiseProcessPriority();
    // Probed before the application object: the probe's child starts from this process as it is. And
    // before the kits, whose threads (the TAP device's reader, the capture's engine) would leave the
    // process unfit to fork, and so the windows on a software rasteriser's GL.
    const RendererChoice rendererChoice = chooseRenderer(argc, argv);
    // Before the application object, which asks which kits are present; it goes after it.
    const auto frameFilterKit = FrameFilterKit::fromEnvironment();
    const auto socketFilterKit = SocketFilterKit::fromEnvironment();
    std::srand(static_cast<unsigned>(std::time(nullptr)));

    MorvaneApp app(argc, argv, commandLine);
    appInstance.store(&app);
    // Before the first window: a desktop groups the windows under the entry of this name and shows its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(MORVANE_DESKTOP_ID));

    const std::string systemDescription =
        QStringLiteral("%1 (%2)")
            .arg(QSysInfo::prettyProductName(), QSysInfo::currentCpuArchitecture())
            .toStdString();

    std::shared_ptr<Log> diagnosticsLog;
    if (hasOption("diagnostics")) {
        const auto link = Diagnostics::instance();
        link->setUi(std::make_shared<DiagnosticsBoxes>());
        if (!link->connect(commandLine.diagnostics)) {
            return 1;
        }
        diagnosticsLog = Log::create();
        diagnosticsLog->addWriter(link);
        sendStartupDiagnostics(systemDescription);
    }
    const std::shared_ptr<Log> log = createLogWriters(diagnosticsLog);

    InstanceServer instanceServer;
    if (instanceServer.listen(instanceServerPath(), instanceMutex)) {
        QObject::connect(&instanceServer, &InstanceServer::showRequested, &app, &MorvaneApp::showMainWindow);
    } else {
        logWarning("Failed to start IPC server for single instance activation");
    }

    if (hasLog()) {
        writeLogHeader(systemDescription, argc, argv);
        if (frameFilterKit) {
            logInfo(frameFilterKit->description());
        }
        if (socketFilterKit) {
            logInfo(socketFilterKit->description());
        }
    }

    setMessageBoxPresenter(std::make_shared<WidgetMessageBoxes>());
    checkAndRepairWmi();

    StorageOpening opening = openDiskStorage(dataDir);
    // The storage's parent is the application object, which deletes it with itself.
    DiskStorage* storage = opening.storage.release();
    if (storage) {
        storage->setParent(&app);
    }
    if (!start_crash_reporter(dataDir, storage, {app.libraryVersion(), crashHandlerPath(), {}, {}})) {
        logError(crashReporterFailureMessage());
    }
    if (!storage) {
        // Started from a menu, nobody reads stderr: the reason goes into a box as well.
        if (!opening.shown) {
            showStartupFailure(opening.failure);
        }
        throw std::runtime_error(opening.failure.toStdString());
    }

    // Before the first API object exists, which the start after init makes.
    libmorvane::configure(relayServiceConfig());
    // The web requests (the update check first) trust the same CA as the relay library.
    installServiceCa(QString::fromStdString(relayServiceConfig().ca_file));
    app.init(storage);
    // From here on a quit signal takes the window's own way out: the kit stopped, the session
    // released, and the boost's changes undone when the engine's controllers go after the loop.
    const auto quitSignals = closeOnQuitSignals(app);
    QApplication::setApplicationVersion(QString::fromStdString(version));
    QApplication::setApplicationName(QStringLiteral("morvane"));
    QApplication::setWindowIcon(
        QIcon(QStringLiteral(":/qt/qml/morvane/content/assets/images/icons/logo.svg")));
    installQtMessageHandler();
    logInfo("libmorvane version: " + app.libraryVersion());

    qputenv("QML_DISABLE_DISK_CACHE", "0");
    qputenv("QT_QUICK_FLICKABLE_WHEEL_DECELERATION", "5000");
    // The scene graph sizes its atlas of small pictures by the window (2048 x 1024 pixels for the
    // compact one, 2048 x 2048 for the full-size one), held whole from the first small picture:
    // with a software GL in this process's memory. A quarter of that holds the pictures a page
    // shows; a picture that finds no room is drawn from a texture of its own, looking the same.
    if (!qEnvironmentVariableIsSet("QSG_ATLAS_WIDTH") && !qEnvironmentVariableIsSet("QSG_ATLAS_HEIGHT")) {
        qputenv("QSG_ATLAS_WIDTH", "1024");
        qputenv("QSG_ATLAS_HEIGHT", "1024");
    }

    // Before the first window: the renderer is fixed for the process when it shows.
    applyRendererChoice(rendererChoice);

    auto engine = std::make_unique<QQmlApplicationEngine>();
    QObject::connect(
        engine.get(), &QQmlApplicationEngine::objectCreationFailed, &app, [] { QCoreApplication::exit(-1); },
        Qt::QueuedConnection);

    installInterfaceFonts();
    prepareQmlEngine(*engine);
    wireControllers(app, *engine);
    // The item models' QML types are registered by the interface's registration, with the other folders'.
    engine->rootContext()->setContextProperty(QStringLiteral("connectionsModel"),
                                              createConnectionsModel(app));
    QString loadFailure;
    QObject::connect(
        engine.get(), &QQmlApplicationEngine::objectCreated, &app,
        [&](QObject* root, const QUrl& url) { loadFailure = onRootObjectCreated(root, url, app); });
    engine->load(qmlRootUrl);
    setQmlRootLoaded(true);
    if (!loadFailure.isEmpty()) {
        reportQmlLoadFailure(*engine, qmlRootUrl, storage);
        throw std::runtime_error(loadFailure.toStdString());
    }
    if (hasLog()) {
        logGraphicsBackend();
    }

    const int result = QApplication::exec();

    logDebug("QApplication::exec returned");
    QCoreApplication::processEvents();
    // The controllers go with the engine: the performance boost puts back the priorities it changed.
    engine.reset();
    flushSettingsAtQuit(*storage);
    appInstance.store(nullptr);
    return result;
}
