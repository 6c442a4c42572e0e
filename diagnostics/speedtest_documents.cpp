// The configuration document and the two server lists.
#include <QDomDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>
#include <algorithm>
#include <cmath>

#include "core/log.h"
#include "core/reply_limit.h"
#include "diagnostics/speedtest.h"

namespace {

// Applied twice: to the reply while it is received, and to the body before it is parsed.
constexpr qsizetype kMaxDocumentBytes = reply_limit::document;
// Attempts in total for one document, the first included, so there are at most two retries.
constexpr int kTries = 3;
constexpr int kRetryDelayMs = 500;
// Must match the choice in fetchServers, where index 0 is the primary list and any other index the
// secondary.
constexpr int kServerLists = 2;

// The document's only element of that name; null when it has none or several.
QDomElement onlyElement(const QDomDocument& document, const QString& name) {
    const QDomNodeList elements = document.elementsByTagName(name);
    return elements.size() == 1 ? elements.at(0).toElement() : QDomElement();
}

// The format needs %1 for the status and %2 for the error text. The status goes in first, so a
// percent sign in the error text cannot take its place.
QString failureText(const char* format, QNetworkReply* reply, int status) {
    return QString::fromLatin1(format).arg(status).arg(reply_limit::replyErrorString(reply));
}

}  // namespace

// Haversine formula with the angles in radians. One degree of longitude on the equator gives 2 *
// asin(sin(0.5°)) = 0.0174533, times the radius 111.31949 km, rounded to 111.3195.
double distanceKm(double lat1, double lon1, double lat2, double lon2) {
    constexpr double pi = 3.141592653589793;
    const auto radians = [](double degrees) { return degrees * pi / 180; };
    const double phi1 = radians(lat1), phi2 = radians(lat2);
    const double sinLon = std::sin((radians(lon1) - radians(lon2)) / 2);
    const double sinLat = std::sin((phi1 - phi2) / 2);
    // The cosines shrink the longitude part towards the poles, where meridians converge; at 60
    // degrees of latitude a degree of longitude is about half as long as on the equator.
    const double h = sinLon * sinLon * std::cos(phi1) * std::cos(phi2) + sinLat * sinLat;
    const double d = 2 * std::asin(std::sqrt(h)) * 6378.137;
    return std::round(d * 10000) / 10000;
}

// The address and the provider are required; everything else has a default. A missing or repeated
// settings or upload element leaves no ignored servers and 2 threads.
std::optional<Speedtest::Config> Speedtest::parseConfig(const QByteArray& body) const {
    if (body.size() > kMaxDocumentBytes) {
        return std::nullopt;
    }
    QDomDocument document;
    document.setContent(body);
    Config config;
    // A document with two client elements is treated like one with none, and so ends up rejected
    // by the check on ip and isp.
    if (const QDomElement client = onlyElement(document, QStringLiteral("client")); !client.isNull()) {
        const QDomNamedNodeMap attributes = client.attributes();
        for (int i = 0; i < attributes.size(); ++i) {
            const QDomAttr attribute = attributes.item(i).toAttr();
            const QString name = attribute.name();
            if (name == QLatin1String("ip")) {
                config.ip = attribute.value();
            } else if (name == QLatin1String("isp")) {
                config.isp = attribute.value();
            } else if (name == QLatin1String("lat")) {
                // Text that is not a number becomes 0, so a bad coordinate does not reject the
                // document but shifts the distances computed from it.
                config.lat = attribute.value().toDouble();
            } else if (name == QLatin1String("lon")) {
                config.lon = attribute.value().toDouble();
            }
        }
    }
    if (config.ip.isEmpty() || config.isp.isEmpty()) {
        return std::nullopt;
    }
    if (const QDomElement settings = onlyElement(document, settings_.serverSettingsTag); !settings.isNull()) {
        // A missing attribute splits into one empty id. That has no effect, since parseServers
        // drops servers without an id anyway. Ids are compared exactly as written between the
        // commas.
        for (const QString& id : settings.attribute(QStringLiteral("ignoreids")).split(QLatin1Char(','))) {
            config.ignoreIds.insert(id);
        }
    }
    if (const QDomElement upload = onlyElement(document, QStringLiteral("upload")); !upload.isNull()) {
        // toInt gives 0 for a missing or unreadable number, which leaves the default in place.
        if (const int threads = upload.attribute(QStringLiteral("threads")).toInt(); threads >= 1) {
            config.threads = threads;
        }
    }
    return config;
}

// Needs the parsed configuration, whose position gives the distances and whose ignoreIds filters
// the list. Entries with the same id are kept here; onServersReply removes them when it merges the
// lists.
QList<Speedtest::Server> Speedtest::parseServers(const QByteArray& body, const Config& config) const {
    QList<Server> servers;
    if (body.size() > kMaxDocumentBytes) {
        return servers;
    }
    QDomDocument document;
    document.setContent(body);
    const QDomNodeList elements = document.elementsByTagName(QStringLiteral("server"));
    for (int i = 0; i < elements.size(); ++i) {
        Server server;
        const QDomNamedNodeMap attributes = elements.at(i).attributes();
        for (int j = 0; j < attributes.size(); ++j) {
            const QDomAttr attribute = attributes.item(j).toAttr();
            const QString name = attribute.name();
            const QString value = attribute.value();
            if (name == QLatin1String("url")) {
                server.url = value;
            } else if (name == QLatin1String("country")) {
                server.country = value;
            } else if (name == QLatin1String("lat")) {
                server.lat = value.toDouble();
            } else if (name == QLatin1String("lon")) {
                server.lon = value.toDouble();
            } else if (name == QLatin1String("id")) {
                server.id = value;
            } else if (name == QLatin1String("host")) {
                server.host = value;
            } else if (name == QLatin1String("name")) {
                server.name = value;
            }
        }
        // Id, name and url are required; a missing country or position is accepted, with the
        // position then 0, 0.
        if (server.id.isEmpty() || server.name.isEmpty() || server.url.isEmpty() ||
            server.host.startsWith(settings_.excludedHostPrefix) || config.ignoreIds.contains(server.id)) {
            continue;
        }
        // Computed after the attribute loop because lat and lon may come in any order.
        server.distance = distanceKm(config.lat, config.lon, server.lat, server.lon);
        servers.append(server);
    }
    return servers;
}

// Also called by the delayed retry, so the state is checked again: the run may have ended during
// the wait.
void Speedtest::fetchConfig() {
    if (state_ != State::FetchConfig) {
        return;
    }
    logInfo("Fetching configuration...");
    QNetworkReply* reply = networkManager_->get(buildRequest(settings_.configUrl, 5000));
    reply_limit::limitReply(reply, kMaxDocumentBytes, "Speedtest");
    connect(reply, &QNetworkReply::finished, this, [this, reply] { onConfigReply(reply); });
}

// Stores the configuration and moves on to the server lists. A failed request is repeated, but a
// reply that arrives and cannot be used is reported at once without a retry.
void Speedtest::onConfigReply(QNetworkReply* reply) {
    // Scheduled first so that each return below releases the reply; it stays readable until
    // control is back in the event loop.
    reply->deleteLater();
    if (state_ != State::FetchConfig) {
        return;
    }
    if (!succeeded(reply)) {
        logError(failureText("Config fetch request failed[%1]: %2", reply, statusOf(reply)).toStdString());
        // The first two failures each lead to a new request after 500 ms; the third reports the
        // error.
        if (++retryCount_ >= kTries) {
            emit errorOccurred(tr("Could not retrieve the speedtest configuration"));
            return;
        }
        logInfo("Retrying...");
        QTimer::singleShot(kRetryDelayMs, this, [this] { fetchConfig(); });
        return;
    }
    // The counter is shared with the server lists, which must start with their full number of
    // tries.
    retryCount_ = 0;
    const std::optional<Config> config = parseConfig(reply->readAll());
    if (!config) {
        emit errorOccurred(tr("Invalid speedtest configuration"));
        return;
    }
    emit configRetrieved(*config);
    // Must be stored before the lists are fetched, because onServersReply passes it to
    // parseServers.
    testResult_->config = *config;
    logInfo("Fetching servers list...");
    // The state comes first: fetchServers returns at once in any other state.
    setState(State::FetchServers);
    fetchServers();
}

void Speedtest::fetchServers() {
    if (state_ != State::FetchServers) {
        return;
    }
    const QString& url =
        serversRequestIndex_ == 0 ? settings_.primaryServersUrl : settings_.secondaryServersUrl;
    QNetworkReply* reply = networkManager_->get(buildRequest(url, 5000));
    reply_limit::limitReply(reply, kMaxDocumentBytes, "Speedtest");
    connect(reply, &QNetworkReply::finished, this, [this, reply] { onServersReply(reply); });
}

// Handles one list at a time and then requests the next. A list that fails three times or holds no
// servers is passed over; the run reports an error only if both lists together yield nothing.
void Speedtest::onServersReply(QNetworkReply* reply) {
    reply->deleteLater();
    if (state_ != State::FetchServers) {
        return;
    }
    if (!succeeded(reply)) {
        logError(QStringLiteral("Servers request #%1 failed[%2]: %3")
                     .arg(serversRequestIndex_)
                     .arg(statusOf(reply))
                     .arg(reply_limit::replyErrorString(reply))
                     .toStdString());
        // serversRequestIndex_ is unchanged here, so the retry asks for the same list.
        if (++retryCount_ < kTries) {
            logInfo("Retrying...");
            QTimer::singleShot(kRetryDelayMs, this, [this] { fetchServers(); });
            return;
        }
    } else {
        const QList<Server> servers = parseServers(reply->readAll(), testResult_->config);
        if (servers.isEmpty()) {
            logWarning("Reply contains no servers");
        }
        QList<Server>& collected = testResult_->servers;
        // The first entry of an id wins, so the primary list takes precedence. Checking against
        // the growing list also removes repeats within one reply. The ranking depends on this, as
        // it finds servers by id.
        for (const Server& server : servers) {
            const bool known = std::any_of(collected.cbegin(), collected.cend(),
                                           [&](const Server& other) { return other.id == server.id; });
            if (!known) {
                collected.append(server);
            }
        }
    }
    // Gives the second list its own three tries, whatever the first one used up.
    retryCount_ = 0;
    if (++serversRequestIndex_ < kServerLists) {
        fetchServers();
        return;
    }
    if (testResult_->servers.isEmpty()) {
        emit errorOccurred(tr("No test servers could be retrieved"));
        return;
    }
    // The ranking asks servers in this order and may end a pass before the list is through, so the
    // nearest must come first. The stable sort keeps primary servers ahead at equal distance.
    std::stable_sort(testResult_->servers.begin(), testResult_->servers.end(),
                     [](const Server& a, const Server& b) { return a.distance < b.distance; });
    logInfo("Selecting best server based on ping...");
    startRanking();
}
