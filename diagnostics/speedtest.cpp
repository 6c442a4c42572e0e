/*
 * Sets up a speed test, publishes its state and current speed, builds its HTTP requests and turns
 * its result into JSON. onStart() picks the user agent, creates a fresh result, enters FetchConfig
 * and hands over to fetchConfig(). Both setters emit only on a change, and the signals are
 * chained: finishing sets the state to Done, and each state change resets the current speed to 0.
 */
#include "diagnostics/speedtest.h"

#include <QJsonArray>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRandomGenerator>
#include <QTextStream>
#include <QUrl>
#include <QUrlQuery>
#include <chrono>

#include "core/log.h"
#include "diagnostics/speedtest_parts.h"
#include "latency/tcp_pinger.h"

namespace {

QJsonArray samplesJson(const QList<float>& samples) {
    QJsonArray array;
    for (const float sample : samples) {
        array.append(static_cast<double>(sample));
    }
    return array;
}

}  // namespace

// A direction that is not wanted gets a duration of 0 seconds. Bufferbloat is measured only when
// both directions run, whatever the caller asked for.
Speedtest::Speedtest(bool download, bool upload, bool bufferbloat, QObject* parent)
    : DiagnosticTest(parent),
      settings_(speedtestSettings()),
      networkManager_(new QNetworkAccessManager(this)),
      uploadSeconds_(upload ? settings_.testSeconds : 0),
      downloadSeconds_(download ? settings_.testSeconds : 0),
      bufferbloatEnabled_(bufferbloat && download && upload) {
    // Registration by name lets these types travel through queued signal connections.
    qRegisterMetaType<Speedtest::State>("Speedtest::State");
    qRegisterMetaType<Speedtest::Config>("Speedtest::Config");
    qRegisterMetaType<Speedtest::Server>("Speedtest::Server");
    connect(
        this, &DiagnosticTest::finished, this, [this] { setState(State::Done); }, Qt::DirectConnection);
    connect(
        this, &Speedtest::stateChanged, this, [this] { setCurrentMbps(0); }, Qt::DirectConnection);
}

// The explicit resets fix the order of teardown here, while the other members and the child
// objects still exist, instead of leaving it to the order of declaration.
Speedtest::~Speedtest() {
    bufferbloat_.reset();
    transfer_.reset();
    ranking_.reset();
    testResult_.reset();
}

void Speedtest::setState(State state) {
    if (state_ != state) {
        // The new state is stored before the emit, so a slot that reads it sees the current value.
        state_ = state;
        emit stateChanged(state);
    }
}

void Speedtest::setCurrentMbps(float value) {
    // An unordered value (NaN) counts as a change as well.
    if (!(currentMbps_ == value)) {
        currentMbps_ = value;
        emit currentMbpsChanged(value);
    }
}

void Speedtest::onStart() {
    logDebug("Starting speedtest");
    auto* random = QRandomGenerator::global();
    // The two numbers fall in 13 to 24 and 1 to 28. They are drawn once per start, so
    // buildRequest() sends the same agent throughout a run.
    userAgent_ =
        settings_.userAgentTemplate.arg(random->generate() % 12 + 13).arg(random->generate() % 28 + 1);
    testResult_ = std::make_unique<Result>();
    setState(State::FetchConfig);
    fetchConfig();
}

void Speedtest::onStop() {
    if (transfer_) {
        // The list is emptied first, so nothing finds these replies in it any more. deleteLater()
        // postpones the deletion to the event loop, which matters if a reply's own signal is still
        // being handled.
        for (QNetworkReply* reply : std::exchange(transfer_->activeReplies, {})) {
            reply->deleteLater();
        }
    }
}

QNetworkRequest Speedtest::buildRequest(const QString& url, int timeoutMs) const {
    QUrl address(url, QUrl::TolerantMode);
    QString query = address.query();
    // An existing query is kept and extended: b=1 becomes b=1&x=..., while an address without one
    // gets just x=...
    if (address.hasQuery()) {
        query += QLatin1Char('&');
    }
    // Whole microseconds since 1970, doubled: each request's address differs from any cached one.
    const qint64 micros = std::chrono::duration_cast<std::chrono::microseconds>(
                              std::chrono::system_clock::now().time_since_epoch())
                              .count();
    address.setQuery(QStringLiteral("%1x=%2").arg(query).arg(micros * 2), QUrl::TolerantMode);
    QNetworkRequest request(address);
    // Qt takes a transfer timeout of 0 as none at all, so zero and negative values fall back to
    // 2500 ms.
    request.setTransferTimeout(timeoutMs > 0 ? timeoutMs : 2500);
    request.setHeader(QNetworkRequest::UserAgentHeader, userAgent_.toUtf8());
    return request;
}

// Gives 0 when the reply carries no HTTP status, for example after a failed connection.
int Speedtest::statusOf(QNetworkReply* reply) {
    return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

// Stricter than the network error alone: a 204 raises no error but still does not count.
bool Speedtest::succeeded(QNetworkReply* reply) {
    return reply->error() == QNetworkReply::NoError && statusOf(reply) == 200;
}

QString Speedtest::Server::toString() const {
    QString distanceText;
    QTextStream(&distanceText) << distance;
    return QStringLiteral("#%1 %2 (%3) - %4 ms (%5 km)")
        .arg(id, name, country)
        .arg(latency)
        .arg(distanceText);
}

QJsonObject Speedtest::Result::toJson() const {
    // Scales the volumes only, so 5242880 is written as 5; the speeds go out as stored.
    constexpr float kMb = 1.0f / 1048576.0f;
    QJsonObject json{{"isp", config.isp},
                     {"ip", config.ip},
                     {"serverName", server.name},
                     {"serverCountry", server.country},
                     {"serverDistance", server.distance},
                     {"downloadSpeed", static_cast<double>(downloadSpeed)},
                     {"downloadVolume", static_cast<double>(downloadVolume * kMb)},
                     {"downloadSamples", samplesJson(downloadSamples)},
                     {"uploadSpeed", static_cast<double>(uploadSpeed)},
                     {"uploadVolume", static_cast<double>(uploadVolume * kMb)},
                     {"uploadSamples", samplesJson(uploadSamples)}};
    // The object is left out when nothing was measured, so a reader can tell that from figures of
    // 0.
    if (hasBufferbloat) {
        json.insert("bufferbloat", QJsonObject{{"grade", grade},
                                               {"noloadRtt", noloadRtt},
                                               {"noloadJitter", static_cast<double>(noloadJitter)},
                                               {"downloadRtt", downloadRtt},
                                               {"downloadJitter", static_cast<double>(downloadJitter)},
                                               {"uploadRtt", uploadRtt},
                                               {"uploadJitter", static_cast<double>(uploadJitter)}});
    }
    return json;
}
