#pragma once

#include <QHostAddress>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>
#include <chrono>
#include <functional>

class QHostInfo;
class QTimer;

// The one-shot life every network test shares: configured, started once, ended exactly once,
// reporting its end through finished (its result, or null) and its failure through errorOccurred.
// A failing test emits finished(nullptr) before errorOccurred reaches listeners connected later.
class DiagnosticTest : public QObject {
    Q_OBJECT
public:
    // A test's result record; the test that made it owns it and destroys it through its own type.
    class Result {
    public:
        // The record as the scanner's report stores it.
        virtual QJsonObject toJson() const = 0;

    protected:
        // Never destroyed through this base.
        ~Result() = default;
    };

    // Delivers the one address a host resolved to.
    using AddressCallback = std::function<void(const QHostAddress& address)>;

    // Connects the frame's own handlers of finished and errorOccurred, so they run first.
    explicit DiagnosticTest(QObject* parent = nullptr);

    // Sets the duration; 0 or less means no deadline. Refused once started.
    void setDuration(int milliseconds);
    // Starts the test once; a second call only logs.
    void start();
    // Ends the test now with its result (also what the deadline calls).
    void stop();
    // Aborts every pending lookup; with report, an aborted critical one fails the test.
    void abortHostLookups(bool report);
    // The address a lookup's list yields: its first IPv4 address, else its last IPv6 address,
    // else a null address.
    static QHostAddress chooseAddress(const QList<QHostAddress>& addresses);

    // The test's result record, or null; it may emit errorOccurred instead.
    virtual Result* result() = 0;

signals:
    // The test failed with this text; it has ended.
    void errorOccurred(QString error);
    // The test ended; the result is lent to listeners, null when there is none.
    void finished(DiagnosticTest::Result* result = nullptr);

protected:
    // Begins the test's own work.
    virtual void onStart() = 0;
    // The test is stopped before its result is reported.
    virtual void onStop() {}

    // Calls back with the host's address on a later turn; a critical lookup's failure fails the test.
    void resolveHost(const QString& host, AddressCallback callback, bool critical);
    // Calls back once, lead before the deadline (at once when the deadline is nearer).
    void runBeforeDeadline(std::chrono::milliseconds lead, std::function<void()> callback);
    // What resolveHost does with a lookup's answer about host.
    void onHostLookedUp(const QHostInfo& info, const QString& host, bool critical,
                        const AddressCallback& callback);

private:
    // One host-name lookup in flight.
    struct PendingLookup {
        int lookupId;
        bool critical;
    };

    bool started_ = false;
    bool done_ = false;
    bool errorReported_ = false;
    int durationMs_ = 0;
    QTimer* deadlineTimer_ = nullptr;
    QList<PendingLookup> pendingLookups_;
};
