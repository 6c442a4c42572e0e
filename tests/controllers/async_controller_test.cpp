#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <deque>
#include <future>
#include <memory>
#include <stdexcept>

#include "controllers/async_controller.h"

namespace {

// A controller with one quick property, one whose write blocks until the test opens
// its gate, and one whose setter throws; it records the threads its setters ran on.
class ProbeController final : public AsyncController {
    Q_OBJECT
    Q_PROPERTY(int value READ value WRITE setValue RESET resetValue NOTIFY valueChanged)
    Q_PROPERTY(int slow READ slow WRITE setSlow)
    Q_PROPERTY(int fragile READ fragile WRITE setFragile)
public:
    int value() const { return value_; }
    void setValue(int v) {
        setterThreads.push_back(QThread::currentThread());
        value_ = v;
        emit valueChanged(v);
    }
    void resetValue() { setValue(1); }
    int slow() const { return slow_; }
    void setSlow(int v) {
        setterThreads.push_back(QThread::currentThread());
        slow_ = v;
    }
    int fragile() const { return 0; }
    void setFragile(int) { throw std::runtime_error("setter failed"); }

    // Each write of "slow" takes the next gate; its blocking part waits for it.
    std::shared_ptr<std::promise<void>> addGate() {
        auto gate = std::make_shared<std::promise<void>>();
        gates_.push_back(gate);
        return gate;
    }

    std::vector<QThread*> setterThreads;
    std::atomic<QThread*> blockingThread{nullptr};

signals:
    void valueChanged(int value);

protected:
    std::function<QVariant()> blockingPartOf(const QString& property, const QVariant&) override {
        if (property != QLatin1String("slow") || gates_.empty()) {
            return {};
        }
        std::shared_future<void> opened = gates_.front()->get_future().share();
        gates_.pop_front();
        return [this, opened] {
            blockingThread = QThread::currentThread();
            opened.wait();
            return QVariant();
        };
    }

private:
    int value_ = 1;
    int slow_ = 0;
    std::deque<std::shared_ptr<std::promise<void>>> gates_;
};

// A control as the QML gives it: disabled while its write runs, with a handler child whose
// load indicator shows.
struct Control {
    Control() {
        item = std::make_unique<QQuickItem>();
        auto* handler = new QQuickItem(item.get());
        handler->setObjectName(QStringLiteral("AsyncChangeHandler"));
        indicator = new QQuickItem(handler);
        handler->setProperty("loadIndicator", QVariant::fromValue(indicator));
        item->setEnabled(false);
        indicator->setVisible(true);
    }
    bool released() const { return item->isEnabled() && !indicator->isVisible(); }
    bool untouched() const { return !item->isEnabled() && indicator->isVisible(); }

    std::unique_ptr<QQuickItem> item;
    QQuickItem* indicator = nullptr;
};

}  // namespace

class AsyncControllerTest : public QObject {
    Q_OBJECT
private slots:
    void quickWriteIsHandedBackLaterOnTheGuiThread() {
        ProbeController controller;
        Control control;
        QSignalSpy changed(&controller, &ProbeController::valueChanged);
        controller.asyncSetProperty(QStringLiteral("value"), 5, control.item.get());
        // Nothing ran inside the call: the count is up, the value still old.
        QCOMPARE(controller.pendingChanges(), 1);
        QCOMPARE(controller.value(), 1);
        QVERIFY(control.untouched());
        QTRY_COMPARE(controller.pendingChanges(), 0);
        QCOMPARE(controller.value(), 5);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(controller.setterThreads, std::vector<QThread*>{QThread::currentThread()});
        QVERIFY(control.released());
    }

    void blockingPartRunsOnThePoolAndTheSetterAfterIt() {
        ProbeController controller;
        Control control;
        auto gate = controller.addGate();
        controller.asyncSetProperty(QStringLiteral("slow"), 9, control.item.get());
        QTRY_VERIFY(controller.blockingThread.load() != nullptr);
        QVERIFY(controller.blockingThread.load() != QThread::currentThread());
        QTest::qWait(20);
        QCOMPARE(controller.slow(), 0);
        gate->set_value();
        QTRY_COMPARE(controller.pendingChanges(), 0);
        QCOMPARE(controller.slow(), 9);
        QCOMPARE(controller.setterThreads, std::vector<QThread*>{QThread::currentThread()});
        QVERIFY(control.released());
    }

    void onlyTheLastOfOverlappingWritesReleasesItsItem() {
        ProbeController controller;
        Control first;
        Control second;
        auto firstGate = controller.addGate();
        auto secondGate = controller.addGate();
        controller.asyncSetProperty(QStringLiteral("slow"), 1, first.item.get());
        controller.asyncSetProperty(QStringLiteral("slow"), 2, second.item.get());
        QCOMPARE(controller.pendingChanges(), 2);
        firstGate->set_value();
        QTRY_COMPARE(controller.pendingChanges(), 1);
        QVERIFY(first.untouched());
        QVERIFY(second.untouched());
        secondGate->set_value();
        QTRY_COMPARE(controller.pendingChanges(), 0);
        QVERIFY(first.untouched());
        QVERIFY(second.released());
    }

    void undefinedValueResets() {
        ProbeController controller;
        controller.setValue(7);
        controller.setterThreads.clear();
        controller.asyncSetProperty(QStringLiteral("value"), QVariant(), nullptr);
        QTRY_COMPARE(controller.pendingChanges(), 0);
        QCOMPARE(controller.value(), 1);
        QCOMPARE(controller.setterThreads, std::vector<QThread*>{QThread::currentThread()});
    }

    void itemDeletedWhileItsWriteRuns() {
        ProbeController controller;
        auto gone = std::make_unique<Control>();
        Control later;
        auto gate = controller.addGate();
        controller.asyncSetProperty(QStringLiteral("slow"), 3, gone->item.get());
        gone.reset();
        gate->set_value();
        QTRY_COMPARE(controller.pendingChanges(), 0);
        QCOMPARE(controller.slow(), 3);
        controller.asyncSetProperty(QStringLiteral("value"), 4, later.item.get());
        QTRY_COMPARE(controller.pendingChanges(), 0);
        QVERIFY(later.released());
    }

    void failedOrUnknownWritesStillHandBack_data() {
        QTest::addColumn<QString>("property");
        QTest::addColumn<QVariant>("value");
        QTest::newRow("setter throws") << QStringLiteral("fragile") << QVariant(1);
        QTest::newRow("no conversion") << QStringLiteral("value") << QVariant(QStringLiteral("many"));
        QTest::newRow("undeclared name") << QStringLiteral("colour") << QVariant(QStringLiteral("red"));
    }
    void failedOrUnknownWritesStillHandBack() {
        QFETCH(QString, property);
        QFETCH(QVariant, value);
        ProbeController controller;
        Control control;
        controller.asyncSetProperty(property, value, control.item.get());
        QTRY_COMPARE(controller.pendingChanges(), 0);
        QVERIFY(control.released());
        QCOMPARE(controller.value(), 1);
        if (property == QLatin1String("colour")) {
            QCOMPARE(controller.property("colour"), value);
        }
    }

    void nullItem() {
        ProbeController controller;
        controller.asyncSetProperty(QStringLiteral("value"), 6, nullptr);
        QTRY_COMPARE(controller.pendingChanges(), 0);
        QCOMPARE(controller.value(), 6);
    }
};

QTEST_MAIN(AsyncControllerTest)
#include "async_controller_test.moc"
