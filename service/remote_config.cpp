/*
 * Requests a list of keys and values, unpacks the keys it knows into lookup tables and answers
 * questions from them. fetch() leads to onFinished(), then readConfiguration(), which hands each
 * known block to its parser. Most blocks are JSON written inside a string, so they are parsed a
 * second time. The questions that depend on a country use that of the signed-in user. A request
 * ends in remote_config_available or remote_config_failed.
 */
#include "service/remote_config.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkReply>
#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "core/log.h"
#include "platform/win/diagnostics_link.h"
#include "service/request_tracker.h"
#include "service/service_host.h"
#include "service/web_api_config.h"
#include "service/ws_network_access_manager.h"

namespace {

// A whole number, else 0: a fraction, a text or a missing member read as 0.
std::int32_t wholeNumber(const QJsonValue& value) {
    if (!value.isDouble()) {
        return 0;
    }
    const double number = value.toDouble();
    // The bounds protect the cast below, which is undefined for a double outside the 32-bit range:
    // 3000000000 gives 0.
    if (number != std::floor(number) || number < INT32_MIN || number > INT32_MAX) {
        return 0;
    }
    return static_cast<std::int32_t>(number);
}

// Keeps order and duplicates and drops what is no positive whole number: [10, "x", -3, 2.5, 20]
// gives 10 and 20. Anything but an array gives an empty list.
QList<std::int32_t> positiveIds(const QJsonValue& list) {
    QList<std::int32_t> ids;
    for (const auto& member : list.toArray()) {
        if (const auto id = wholeNumber(member); id > 0) {
            ids.push_back(id);
        }
    }
    return ids;
}

// Text that is not JSON gives a null document, whose object() and array() are empty, so the
// parsers' loops simply do not run.
QJsonDocument parseText(const QString& text) {
    return QJsonDocument::fromJson(text.toUtf8());
}

}  // namespace

RemoteConfig::RemoteConfig(QObject* parent) : QObject(parent) {}

void RemoteConfig::fetch() {
    if (fetching_) {
        return;
    }
    fetching_ = true;
    client_ = new WsNetworkAccessManager("RemoteConfig", this);
    // Connected before get(), so that no signal it causes is missed.
    connect(client_, &WsNetworkAccessManager::finished, this, &RemoteConfig::onFinished);
    connect(client_, &WsNetworkAccessManager::replyCreated, this,
            [](QNetworkReply* reply) { new RequestTracker(reply, "RemoteConfig"); });
    const auto& config = webApiConfig();
    QNetworkRequest request;
    for (const auto& [name, value] : config.remoteConfigHeaders) {
        request.setRawHeader(name, value);
    }
    try {
        client_->get(request, config.remoteConfigPath);
    } catch (const std::logic_error& error) {
        // Without endpoints the network map must not wait for an answer that never comes.
        client_->deleteLater();
        // Cleared before fail(), whose signal runs listeners at once.
        client_ = nullptr;
        fail(QString::fromUtf8(error.what()));
        return;
    }
    logDebug("[RemoteConfig] Fetching...");
}

void RemoteConfig::fail(const QString& error) {
    logError("[RemoteConfig] Fetch failed: " + error.toStdString());
    // Listeners are told first; the analytics event follows and is skipped when there is no
    // service host.
    emit remote_config_failed();
    if (auto* host = serviceHost()) {
        host->track("remote_config_fetch_failed", {});
    }
}

void RemoteConfig::onFinished(QNetworkReply* reply) {
    // Deferred deletion keeps the reply readable for the rest of this method.
    reply->deleteLater();
    if (client_ != nullptr) {
        client_->deleteLater();
        client_ = nullptr;
    }
    if (reply->error() != QNetworkReply::NoError) {
        fail(reply->errorString());
        return;
    }
    logDebug("[RemoteConfig] Configuration received");
    // The tables and available_ are set before the signal, so a listener can ask at once.
    // sendDiagnostics() needs the object that readConfiguration() fills.
    readConfiguration(reply->readAll());
    available_ = true;
    sendDiagnostics("remote_config", diagnostics_);
    emit remote_config_available();
}

void RemoteConfig::readConfiguration(const QByteArray& body) {
    // A body of another shape counts as having no entries, not as a failure; onFinished() still
    // announces the configuration.
    const auto entries = QJsonDocument::fromJson(body).object().value("data").toArray();
    QJsonObject diagnostics;
    // Reset up front, so that it stays unset when the key is absent. The other settings change
    // only when their key occurs.
    diagnosticsTargets_.reset();
    for (const auto& element : entries) {
        const auto entry = element.toObject();
        const auto keyValue = entry.value("key");
        const auto value = entry.value("value");
        // A key that is not a string becomes empty here and matches no setting, but is still
        // recorded for the diagnostics below.
        const auto key = keyValue.isString() ? keyValue.toString() : QString();
        if (keyValue.isString()) {
            if (key == "win_default_method") {
                defaultMethod_ = value.toString();
            } else if (key == "win_homepage_newsblog") {
                homepageNewsblog_ = value.toString();
            } else if (key == "win_redirect_login") {
                parseRedirectLogin(value.toString());
            } else if (key == "win_overlay") {
                parseOverlay(value.toString());
            } else if (key == "win_reuse_udp_bridges") {
                parseReuseUdpBridges(value.toString());
            } else if (key == "win_dns_override") {
                parseDnsOverride(value.toString());
            } else if (key == "win_diagnostics_targets") {
                // Read by the diagnostics, which know what a usable target is. Like the other
                // blocks it is a JSON text; an object given as it stands is taken too.
                diagnosticsTargets_ =
                    value.isObject()
                        ? QString::fromUtf8(QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact))
                        : value.toString();
            }
        }
        // Unknown keys are recorded too, and a key of another kind is turned into text: 5 becomes
        // "5". The news block is replaced by "..." to keep its content out of the diagnostics.
        diagnostics.insert(keyValue.toVariant().toString(),
                           key == "win_homepage_newsblog" ? QJsonValue(QStringLiteral("...")) : value);
    }
    diagnostics_ = diagnostics;
}

void RemoteConfig::parseRedirectLogin(const QString& text) {
    // Each block replaces the whole table, so a text that cannot be parsed leaves it empty.
    loginRedirects_.clear();
    for (const auto& element : parseText(text).object().value("country_config").toArray()) {
        const auto entry = element.toObject();
        const auto country = entry.value("country").toString();
        const auto ids = positiveIds(entry.value("apps"));
        if (country.isEmpty() || ids.isEmpty()) {
            continue;
        }
        logDebug("[RemoteConfig] Redirect login {} -> {} apps", country.toStdString(), ids.size());
        // A country listed twice keeps only its last list; the ids are not merged.
        loginRedirects_.insert(country, ids);
    }
}

void RemoteConfig::parseOverlay(const QString& text) {
    overlayApps_.clear();
    for (const auto& element : parseText(text).object().value("overlay_config").toArray()) {
        // The lists of all entries run together into one, since isOverlayApp() asks only whether
        // an id occurs.
        overlayApps_.append(positiveIds(element.toObject().value("apps")));
    }
}

void RemoteConfig::parseReuseUdpBridges(const QString& text) {
    udpReuse_.clear();
    for (const auto& element : parseText(text).array()) {
        const auto entry = element.toObject();
        const auto appId = wholeNumber(entry.value("appid"));
        const auto ports = entry.value("remote_ports").toArray();
        // This tests the list as received. If every port then fails the range check, the entry is
        // stored without ports and matches nothing.
        if (appId <= 0 || ports.isEmpty()) {
            continue;
        }
        UdpReuse reuse{appId, {}, wholeNumber(entry.value("timeout"))};
        for (const auto& member : ports) {
            if (const auto port = wholeNumber(member); port >= 1 && port <= 65535) {
                reuse.remotePorts.push_back(port);
            }
        }
        // A missing, fractional or textual timeout has been read as 0, so it gets 10 seconds like
        // a negative one. For example, ports [0, 5000, 70000] without a timeout give port 5000 and
        // 10 seconds.
        if (reuse.timeoutSeconds <= 0) {
            reuse.timeoutSeconds = 10;
        }
        logDebug("[RemoteConfig] Enable UDP bridges reuse on {} for {} ports", appId, ports.size());
        udpReuse_.insert(appId, reuse);
    }
}

void RemoteConfig::parseDnsOverride(const QString& text) {
    for (const auto& element : parseText(text).array()) {
        const auto entry = element.toObject();
        const auto country = entry.value("country").toString();
        const auto server = entry.value("dns_server").toString();
        if (country.isEmpty() || server.isEmpty()) {
            continue;
        }
        logDebug("[RemoteConfig] DnsOverride for country {}: {}", country.toStdString(),
                 server.toStdString());
        // The list is kept sorted by country with one entry for each, as the binary search in
        // dnsOverrideForCountry() requires. With DE and US present, FR finds the place of US and
        // is inserted before it; a second US replaces the server.
        auto place =
            std::lower_bound(dnsOverrides_.begin(), dnsOverrides_.end(), country,
                             [](const auto& pair, const QString& code) { return pair.first < code; });
        if (place != dnsOverrides_.end() && place->first == country) {
            place->second = server;
        } else {
            dnsOverrides_.insert(place, {country, server});
        }
    }
}

// No value means that nobody is signed in. A user's country may still be empty, which finds
// nothing, since the parsers skip entries without a country.
std::optional<QString> RemoteConfig::countryCode() {
    const auto* host = serviceHost();
    const auto user = host != nullptr ? host->user() : nullptr;
    if (!user) {
        return std::nullopt;
    }
    return user->location.countryCode;
}

bool RemoteConfig::isLoginRedirectedForApp(std::int32_t appId) const {
    const auto country = countryCode();
    if (!country) {
        return false;
    }
    const auto found = loginRedirects_.constFind(*country);
    return found != loginRedirects_.constEnd() && found->contains(appId);
}

bool RemoteConfig::isOverlayApp(std::int32_t appId) const {
    return overlayApps_.contains(appId);
}

std::optional<int> RemoteConfig::reuseUdpBridgeTimeout(std::int32_t appId, std::uint16_t remotePort) const {
    const auto found = udpReuse_.constFind(appId);
    // The app and the remote port must both be listed. With app 5, port 5000 and timeout 10, port
    // 5000 gives 10 and port 5001 gives nothing.
    if (found == udpReuse_.constEnd() || !found->remotePorts.contains(remotePort)) {
        return std::nullopt;
    }
    return found->timeoutSeconds;
}

std::optional<QString> RemoteConfig::dnsOverrideForCountry() const {
    const auto country = countryCode();
    if (!country) {
        return std::nullopt;
    }
    // The comparison must stay the same as in parseDnsOverride(), or the search can miss entries.
    const auto place =
        std::lower_bound(dnsOverrides_.begin(), dnsOverrides_.end(), *country,
                         [](const auto& pair, const QString& code) { return pair.first < code; });
    // The search gives the first country not below the one wanted, which may be another: FR among
    // DE and US lands on US. Hence the test for equality.
    if (place == dnsOverrides_.end() || place->first != *country) {
        return std::nullopt;
    }
    return place->second;
}
