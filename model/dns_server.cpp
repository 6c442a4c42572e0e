/*
 * Stores the properties of one DNS service and derives its status from the response time. The
 * setters share one helper that signals only real changes, so a changed response time triggers the
 * grading, which in turn signals only a changed grade.
 */
#include "model/dns_server.h"

DnsServer::DnsServer(QObject* parent) : QObject(parent) {
    connect(this, &DnsServer::responseTimeMsChanged, this, &DnsServer::updateStatus, Qt::DirectConnection);
}

template <typename T, typename Signal>
void DnsServer::set(T& member, const T& value, Signal signal) {
    if (member != value) {
        // Stored before the signal, so that slots calling the getter read the new value.
        member = value;
        emit(this->*signal)(value);
    }
}

void DnsServer::setName(const QString& value) {
    set(name_, value, &DnsServer::nameChanged);
}

void DnsServer::setPrimaryIp(const QString& value) {
    set(primaryIp_, value, &DnsServer::primaryIpChanged);
}

void DnsServer::setSecondaryIp(const QString& value) {
    set(secondaryIp_, value, &DnsServer::secondaryIpChanged);
}

void DnsServer::setIndex(int value) {
    set(index_, value, &DnsServer::indexChanged);
}

void DnsServer::setResponseTimeMs(int value) {
    set(responseTimeMs_, value, &DnsServer::responseTimeMsChanged);
}

void DnsServer::setIsFastest(bool value) {
    set(isFastest_, value, &DnsServer::isFastestChanged);
}

void DnsServer::setStatus(Status value) {
    set(status_, value, &DnsServer::statusChanged);
}

void DnsServer::updateStatus() {
    Status grade = Status::Unresponsive;
    // Tested first, because -1 would otherwise pass as Good. The bounds are inclusive: 50 is Good,
    // 51 Fair, 200 Poor and 201 Unresponsive.
    if (responseTimeMs_ == NotMeasuredMs) {
        grade = Status::NotMeasured;
    } else if (responseTimeMs_ <= 50) {
        grade = Status::Good;
    } else if (responseTimeMs_ <= 100) {
        grade = Status::Fair;
    } else if (responseTimeMs_ <= 200) {
        grade = Status::Poor;
    }
    setStatus(grade);
}
