#include "diagnostics/diagnostic_test.h"

#include <QHostInfo>
#include <QTimer>
#include <algorithm>

#include "core/log.h"

DiagnosticTest::DiagnosticTest(QObject* parent) : QObject(parent) {
    connect(
        this, &DiagnosticTest::finished, this,
        [this] {
            done_ = true;
            abortHostLookups(false);
        },
        Qt::DirectConnection);
    connect(
        this, &DiagnosticTest::errorOccurred, this,
        [this](const QString& error) {
            logError(error.toStdString());
            errorReported_ = true;
            stop();
        },
        Qt::DirectConnection);
}

void DiagnosticTest::setDuration(int milliseconds) {
    if (started_) {
        logError("Cannot set duration: test already started");
        return;
    }
    durationMs_ = milliseconds;
}

void DiagnosticTest::start() {
    if (started_) {
        logError("Test already started");
        return;
    }
    if (done_) {
        return;
    }
    started_ = true;
    if (durationMs_ > 0) {
        deadlineTimer_ = new QTimer(this);
        // A coarse timer may fire a twentieth early: a 5000 ms test would end 250 ms short.
        deadlineTimer_->setTimerType(Qt::PreciseTimer);
        deadlineTimer_->setInterval(durationMs_);
        deadlineTimer_->setSingleShot(true);
        connect(deadlineTimer_, &QTimer::timeout, this, &DiagnosticTest::stop);
        connect(this, &DiagnosticTest::finished, deadlineTimer_, &QTimer::stop);
        deadlineTimer_->start();
    }
    onStart();
}

void DiagnosticTest::stop() {
    if (!started_) {
        logError("Test not started");
        return;
    }
    // An aborted critical lookup fails the test; the nested stop of that error ends it.
    abortHostLookups(true);
    if (done_) {
        return;
    }
    Result* const outcome = errorReported_ ? nullptr : result();
    // result() may have failed the test, which a nested stop has already reported.
    if (done_) {
        return;
    }
    onStop();
    done_ = true;
    emit finished(outcome);
}

void DiagnosticTest::abortHostLookups(bool report) {
    bool criticalAborted = false;
    const QList<PendingLookup> lookups = std::exchange(pendingLookups_, {});
    for (const PendingLookup& lookup : lookups) {
        QHostInfo::abortHostLookup(lookup.lookupId);
        criticalAborted = criticalAborted || lookup.critical;
    }
    if (report && criticalAborted) {
        emit errorOccurred(tr("DNS resolution timed out"));
    }
}

QHostAddress DiagnosticTest::chooseAddress(const QList<QHostAddress>& addresses) {
    const auto ipv4 = std::find_if(addresses.begin(), addresses.end(), [](const QHostAddress& address) {
        return address.protocol() == QAbstractSocket::IPv4Protocol;
    });
    if (ipv4 != addresses.end()) {
        return *ipv4;
    }
    const auto ipv6 = std::find_if(addresses.rbegin(), addresses.rend(), [](const QHostAddress& address) {
        return address.protocol() == QAbstractSocket::IPv6Protocol;
    });
    return ipv6 != addresses.rend() ? *ipv6 : QHostAddress();
}

void DiagnosticTest::resolveHost(const QString& host, AddressCallback callback, bool critical) {
    if (done_) {
        logWarning("Test stopped, refusing to resolve host");
        return;
    }
    QHostAddress literal;
    if (literal.setAddress(host)) {
        QTimer::singleShot(0, this, [this, literal, callback = std::move(callback)] {
            if (!done_) {
                callback(literal);
            }
        });
        return;
    }
    logInfo(QStringLiteral("Resolving host %1...").arg(host).toStdString());
    const int id = QHostInfo::lookupHost(
        host, this, [this, host, critical, callback = std::move(callback)](const QHostInfo& info) {
            onHostLookedUp(info, host, critical, callback);
        });
    pendingLookups_.append({id, critical});
}

void DiagnosticTest::onHostLookedUp(const QHostInfo& info, const QString& host, bool critical,
                                    const AddressCallback& callback) {
    pendingLookups_.removeIf([&](const PendingLookup& lookup) {
        return lookup.lookupId == info.lookupId() && lookup.critical == critical;
    });
    if (done_) {
        return;
    }
    if (info.error() != QHostInfo::NoError) {
        const QString text = tr("Host %1 lookup failed: %2").arg(host, info.errorString());
        if (critical) {
            emit errorOccurred(text);
        } else {
            logError(text.toStdString());
        }
        return;
    }
    const QHostAddress address = chooseAddress(info.addresses());
    if (address.isNull()) {
        // The end comes first, as with every failure; the error then tells the listeners that
        // the test did not succeed (its handler logs the text).
        emit finished(nullptr);
        emit errorOccurred(tr("Host %1 lookup failed: no addresses found").arg(host));
        return;
    }
    if (hasLog()) {
        logInfo(QStringLiteral("Resolved %1 to %2: ").arg(host, address.toString()).toStdString());
    }
    callback(address);
}

void DiagnosticTest::runBeforeDeadline(std::chrono::milliseconds lead, std::function<void()> callback) {
    if (!deadlineTimer_) {
        logWarning("No deadline set");
        return;
    }
    const auto delay =
        std::max<std::chrono::milliseconds::rep>(deadlineTimer_->remainingTime() - lead.count(), 0);
    QTimer::singleShot(std::chrono::milliseconds(delay), Qt::PreciseTimer, this,
                       [this, callback = std::move(callback)] {
                           if (!done_) {
                               callback();
                           }
                       });
}
