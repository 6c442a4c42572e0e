#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <cstdint>
#include <functional>

#include <QQuickItem>

// Base of the controllers whose property writes may block (system changes).
// QML writes through asyncSetProperty and gets its control back, enabled and
// without its load indicator, once the controller's last pending write is done.
//
// The rule for every controller built on this: only a write's blocking part
// runs on the global thread pool; the setter itself (store, apply, emit,
// dialogs) runs afterwards on the GUI thread, in finishWrite. A setter run on
// a pool thread would emit its change signal there, so every direct
// connection to it would run on that thread against objects of the GUI
// thread, and it would race the getters QML calls and other writes of the
// same property. So the function blockingPartOf returns works only on what it
// captured by value and on the system it changes: it never touches the
// controller's members, never emits, and hands its outcome back as its result.
class AsyncController : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
public:
    explicit AsyncController(QObject* parent = nullptr);

    // Writes the property (undefined: resets it) and returns at once; GUI thread.
    Q_INVOKABLE void asyncSetProperty(const QString& property, const QVariant& value, QQuickItem* item);

    // Writes started and not yet handed back; GUI thread.
    int pendingChanges() const { return pendingChanges_; }

protected:
    // The part of a write that may block, prepared on the GUI thread and run on a
    // pool thread; its result reaches finishWrite. Empty: the write has none.
    virtual std::function<QVariant()> blockingPartOf(const QString& property, const QVariant& value);
    // Applies the write on the GUI thread once its blocking part is done:
    // by default QObject::setProperty, which resets for an undefined value.
    virtual void finishWrite(const QString& property, const QVariant& value, const QVariant& blockingResult);

private:
    void onAsyncChangeFinished(const QString& property, const QVariant& value, const QVariant& blockingResult,
                               const QPointer<QQuickItem>& item);

    std::uint16_t pendingChanges_ = 0;
};
