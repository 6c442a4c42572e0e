#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QQmlContext>
#include <QQmlEngine>
#include <QtQuickTest>

#include "ui_support/blur_interface.h"
#include "ui_support/qml_registration.h"

// What the QML side of the test cannot see for itself.
class NativeProbe : public QObject {
    Q_OBJECT
public:
    explicit NativeProbe(QQmlEngine* engine) : QObject(engine), engine_(engine) {}

    // Whether a request that the engine's own network manager sends, asked
    // with HTTP/2 allowed, still allows it.
    Q_INVOKABLE bool engineRequestAllowsHttp2() {
        QNetworkRequest request(QUrl(QStringLiteral("http://127.0.0.1:9/")));
        request.setAttribute(QNetworkRequest::Http2AllowedAttribute, true);
        QNetworkReply* reply = engine_->networkAccessManager()->get(request);
        const bool allowed = reply->request().attribute(QNetworkRequest::Http2AllowedAttribute).toBool();
        reply->abort();
        reply->deleteLater();
        return allowed;
    }

    Q_INVOKABLE bool hasImageProvider(const QString& name) const {
        return engine_->imageProvider(name) != nullptr;
    }

private:
    QQmlEngine* engine_;
};

class RegistrationSetup : public QObject {
    Q_OBJECT
public slots:
    void applicationAvailable() { registerMorvaneQmlTypes(); }
    void qmlEngineAvailable(QQmlEngine* engine) {
        engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
        installQmlEngineSupport(*engine);
        engine->rootContext()->setContextProperty(QStringLiteral("nativeBlur"), BlurInterface::instance());
        engine->rootContext()->setContextProperty(QStringLiteral("nativeProbe"), new NativeProbe(engine));
    }
};

QUICK_TEST_MAIN_WITH_SETUP(ui_support_registration, RegistrationSetup)

#include "qml_registration_test_main.moc"
