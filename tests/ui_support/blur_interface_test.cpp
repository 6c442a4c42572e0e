#include <QQmlEngine>
#include <QSignalSpy>
#include <QTest>

#include "ui_support/blur_interface.h"
#include "ui_support/qml_registration.h"

class BlurInterfaceTest : public QObject {
    Q_OBJECT
private:
    // Every signal of the interface, in arrival order, as "name(args)".
    QStringList record(BlurInterface* blur) {
        events_.clear();
        connect(blur, &BlurInterface::displayBlur, this,
                [this](const QString& text, const QString& progress) {
                    events_ << "display(" + text + "," + progress + ")";
                });
        connect(blur, &BlurInterface::hideBlur, this, [this] { events_ << "hide()"; });
        connect(blur, &BlurInterface::updateProgress, this, [this](const QString& progress, bool finished) {
            events_ << "progress(" + progress + "," + (finished ? "true" : "false") + ")";
        });
        return events_;
    }

    QStringList events_;

private slots:
    void cleanup() { BlurInterface::instance()->disconnect(this); }

    void callsArriveLaterInCallOrderUncoalesced() {
        BlurInterface* blur = BlurInterface::instance();
        record(blur);
        blur->hide();
        blur->show("A", "");
        blur->setProgress("1 / 2", false);
        blur->show("A", "");
        QVERIFY(events_.isEmpty());
        QTRY_COMPARE(events_.size(), 4);
        QCOMPARE(events_, QStringList({"hide()", "display(A,)", "progress(1 / 2,false)", "display(A,)"}));
    }

    void oneArgumentFormThroughTheMetaObjectEmitsAnEmptyProgress() {
        BlurInterface* blur = BlurInterface::instance();
        record(blur);
        QVERIFY(QMetaObject::invokeMethod(blur, "displayBlur", Q_ARG(QString, "Closing")));
        const int index = blur->metaObject()->indexOfSignal("displayBlur(QString)");
        QVERIFY(index >= 0);
        QVERIFY(blur->metaObject()->method(index).invoke(blur, Q_ARG(QString, "Again")));
        QCOMPARE(events_, QStringList({"display(Closing,)", "display(Again,)"}));
    }

    void qmlAndNativeCodeShareTheOneInstance() {
        registerMorvaneQmlTypes();
        QQmlEngine engine;
        const int typeId = qmlTypeId("BlurInterface", 1, 0, "BlurInterface");
        QVERIFY(typeId >= 0);
        auto* fromQml = engine.singletonInstance<BlurInterface*>(typeId);
        QCOMPARE(fromQml, BlurInterface::instance());
        QCOMPARE(BlurInterface::instance(), BlurInterface::instance());
    }
};

QTEST_MAIN(BlurInterfaceTest)
#include "blur_interface_test.moc"
