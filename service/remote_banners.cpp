/*
 * Requests the banner list, checks the reply as a whole and reduces it to the JSON the home page
 * is given. fetch() starts a request, and its finished signal leads to onFetchFinished(), which
 * runs isValidReply() before parseBanners() and keeps the result in bannersJson_. Two shapes are
 * in play: the server's, checked by isValidReply(), and the reduced one built by parseBanner(),
 * checked by isValidConfig(). The stored copy has the reduced shape and is only read or cleared
 * here. Success and failure both end in remote_banners_changed, after which servedJson() gives the
 * current answer.
 */
#include "service/remote_banners.h"

#include <QJsonArray>
#include <QNetworkReply>
#include <cmath>
#include <stdexcept>

#include "core/log.h"
#include "core/settings/disk_storage.h"
#include "core/static_data.h"
#include "service/request_tracker.h"
#include "service/service_host.h"
#include "service/web_api_config.h"
#include "service/ws_network_access_manager.h"

namespace {

// The JSON member names come from the configuration, so the checks and the parser must take them
// from here to agree with each other.
const WebApiConfig::BannerNames& names() {
    return webApiConfig().banners;
}

// Null when there is no service host, so callers test the result before use.
DiskStorage* storage() {
    auto* host = serviceHost();
    return host != nullptr ? host->storage() : nullptr;
}

// Read afresh on each call: parseBanner() matches against the language at the time of parsing.
// Without storage the default language's code stands in.
QString languageCode() {
    auto* store = storage();
    return (store != nullptr ? store->language() : defaultLanguage()).code;
}

// A 32-bit whole number, else 0.
std::int32_t wholeNumber(const QJsonValue& value) {
    // The 0.5 default fails the whole-number test as well. So 7 gives 7, while 2.5, "7" and
    // 3000000000 give 0.
    const double number = value.toDouble(0.5);
    if (!value.isDouble() || number != std::floor(number) || number < INT32_MIN || number > INT32_MAX) {
        return 0;
    }
    // The range test has to come first, since converting a double outside the 32-bit range is
    // undefined.
    return static_cast<std::int32_t>(number);
}

// Both members are written in every case; a missing or non-string text becomes an empty string.
QJsonObject texts(const QJsonObject& entry) {
    const auto& n = names();
    return {{n.firstText, entry.value(n.firstText).toString()},
            {n.secondText, entry.value(n.secondText).toString()}};
}

// The names of the members that are missing or of the wrong kind, each position empty when right.
QString missing(const std::initializer_list<std::pair<QString, bool>>& members) {
    // An empty entry still takes its separator: a right, b and c wrong gives " b c", so the gaps
    // show the position.
    QStringList positions;
    for (const auto& [name, right] : members) {
        positions << (right ? QString() : name);
    }
    return positions.join(' ');
}

}  // namespace

RemoteBanners::RemoteBanners(QObject* parent) : QObject(parent) {
    if (auto* store = storage()) {
        // An empty text is not a JSON array and fails this check too, so the stored value is then
        // written as null as well.
        if (!isValidConfig(store->state.remote_banners.read().toString())) {
            logError("[RemoteBanners] Invalid cached banners config, ignoring cache");
            if (!store->state.remote_banners.write(QVariant())) {
                logError("[RemoteBanners] Cannot clear the cached banners config");
            }
        }
    }
}

void RemoteBanners::onApplicationLanguageChanged() {
    fetch();
}

void RemoteBanners::fetch() {
    // A call during a request is dropped, not queued, so client_ holds at most one client at a
    // time.
    if (fetching_) {
        return;
    }
    fetching_ = true;
    client_ = new WsNetworkAccessManager("RemoteBanners", this);
    // Both connections are made before get(), so that no signal it causes is missed.
    connect(client_, &WsNetworkAccessManager::finished, this, &RemoteBanners::onFetchFinished);
    connect(client_, &WsNetworkAccessManager::replyCreated, this,
            [](QNetworkReply* reply) { new RequestTracker(reply, "RemoteBanners"); });
    const auto& config = webApiConfig();
    auto* host = serviceHost();
    const auto user = host != nullptr ? host->user() : nullptr;
    QNetworkRequest request;
    request.setHeader(QNetworkRequest::ContentTypeHeader, config.bannersContentType);
    // A missing user is not an error: the token is then a null byte array and the request is still
    // made.
    request.setRawHeader(config.bannersTokenHeader, user ? user->authToken.toUtf8() : QByteArray());
    const bool staging = host != nullptr && host->isStaging();
    // The two-argument arg() fills both places in one pass, so a percent sign in the first text is
    // not replaced again. The language code goes at the very end: a pattern "%1/%2/" with "a", "b"
    // and "en" gives "a/b/en".
    const auto path = config.bannersPattern.arg(config.bannersFixedText,
                                                staging ? config.bannersStagingPath : config.bannersPath) +
                      languageCode();
    try {
        client_->get(request, path);
    } catch (const std::logic_error& error) {
        // Without endpoints the home page gets an empty list now rather than never.
        client_->deleteLater();
        // The state is reset before fail(), because fail() emits a signal and a listener may call
        // fetch() again from its slot.
        client_ = nullptr;
        fetching_ = false;
        logError(std::string("[RemoteBanners] Fetch failed: ") + error.what());
        fail();
        return;
    }
    logDebug("[RemoteBanners] Fetching...");
}

void RemoteBanners::fail() {
    // Cleared before the signal, so that a listener asking servedJson() gets the stored copy or
    // "[]" and not the list of an earlier fetch.
    bannersJson_.clear();
    emit remote_banners_changed();
}

void RemoteBanners::onFetchFinished(QNetworkReply* reply) {
    // Deletion waits for the event loop, so the reply can still be read below.
    reply->deleteLater();
    // Reset ahead of every exit, so each outcome allows a new fetch, even one started from a slot
    // of the signal emitted below. The client is also deleted later, since this runs inside its
    // own signal.
    fetching_ = false;
    if (client_ != nullptr) {
        client_->deleteLater();
        client_ = nullptr;
    }
    if (reply->error() != QNetworkReply::NoError) {
        logError("[RemoteBanners] Fetch failed: " + reply->errorString().toStdString());
        fail();
        return;
    }
    logDebug("[RemoteBanners] Banners received");
    // Reading empties the reply, so the body is taken once and shared by the check and the parser.
    const auto body = reply->readAll();
    // One malformed banner rejects the whole reply. parseBanners() reports no shape errors itself,
    // which is why the check goes first.
    if (!isValidReply(body)) {
        logError("[RemoteConfig] Stop parsing banners config due to invalid Json structure");
        fail();
        return;
    }
    bannersJson_ = QString::fromUtf8(parseBanners(body).toJson(QJsonDocument::Indented));
    emit remote_banners_changed();
}

bool RemoteBanners::isValidReply(const QByteArray& body) {
    const auto& n = names();
    QJsonParseError error;
    const auto document = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError) {
        logError("[RemoteConfig] Failed to parse banners config: " + error.errorString().toStdString());
        return false;
    }
    // Looking up a member before the isObject() test is harmless: object() of any other document
    // is an empty object, and the value is then undefined.
    const auto data = document.object().value(n.data);
    if (!document.isObject() || !data.isObject()) {
        logError("[RemoteConfig] Invalid banners root object Json format");
        return false;
    }
    const auto list = data.toObject().value(n.list);
    if (!list.isArray()) {
        logError("[RemoteConfig] Invalid banners data object Json format");
        return false;
    }
    for (const auto& element : list.toArray()) {
        if (!element.isObject()) {
            logError("[RemoteConfig] Invalid banner config Json format: banner is not an object");
            return false;
        }
        const auto banner = element.toObject();
        // Only the presence of the ids is tested. With another type they pass, and parseBanner()
        // turns the number into 0 and the text into an empty string.
        if (!banner.contains(n.numberId) || !banner.contains(n.textId)) {
            logError("[RemoteConfig] Banner config missing id field");
            return false;
        }
        const auto id = banner.value(QStringLiteral("id")).toString().toStdString();
        const bool locales = banner.value(n.locales).isArray();
        const bool defaults = banner.value(n.defaultEntry).isObject();
        const bool extra = banner.value(n.extra).isObject();
        const bool action = banner.value(n.action).isObject();
        // All four kinds are worked out before the test, so the message can name every wrong
        // member at once. An empty locales array passes, and the default entry then serves.
        if (!locales || !defaults || !extra || !action) {
            logError(
                "[RemoteConfig] Invalid web banner config Json format for banner id " + id + ": missing " +
                missing(
                    {{n.locales, locales}, {n.defaultEntry, defaults}, {n.extra, extra}, {n.action, action}})
                    .toStdString());
            return false;
        }
        const auto actionObject = banner.value(n.action).toObject();
        const std::string prefix =
            "[RemoteConfig] Invalid web banner primary action config Json format for banner id ";
        const auto type = actionObject.value(n.type);
        if (!type.isString()) {
            logError(prefix + id + ": missing type");
            return false;
        }
        // The first type needs three strings and an object, the second only its target. Any other
        // type text passes without more checks, and parseBanner() gives it the form of the first
        // type.
        if (type.toString() == n.typeA) {
            const bool first = actionObject.value(n.firstValue).isString();
            const bool target = actionObject.value(n.target).isString();
            const bool second = actionObject.value(n.secondValue).isString();
            const bool parameters = actionObject.value(n.parameters).isObject();
            if (!first || !target || !second || !parameters) {
                logError(prefix + id + ": missing " +
                         missing({{n.firstValue, first},
                                  {n.target, target},
                                  {n.secondValue, second},
                                  {n.parameters, parameters}})
                             .toStdString());
                return false;
            }
        } else if (type.toString() == n.typeB && !actionObject.value(n.target).isString()) {
            logError(prefix + id + ": missing " + n.target.toStdString());
            return false;
        }
    }
    return true;
}

QJsonDocument RemoteBanners::parseBanners(const QByteArray& body) {
    const auto& n = names();
    // Each step of the chain gives an empty value for a wrong kind, so a body of another shape
    // ends as an empty list.
    const auto list = QJsonDocument::fromJson(body).object().value(n.data).toObject().value(n.list).toArray();
    QJsonArray banners;
    for (const auto& element : list) {
        // An empty object means the banner cannot be used. It is left out and the others stay:
        // three banners with one unusable give two.
        if (auto banner = parseBanner(element); !banner.isEmpty()) {
            banners.append(banner);
        }
    }
    return QJsonDocument(banners);
}

QJsonObject RemoteBanners::parseBanner(const QJsonValue& element) {
    if (!element.isObject()) {
        return {};
    }
    const auto& n = names();
    const auto banner = element.toObject();
    const auto numberId = wholeNumber(banner.value(n.numberId));
    const auto language = languageCode();
    QJsonObject locales;
    std::optional<QJsonObject> selected;
    for (const auto& value : banner.value(n.locales).toArray()) {
        const auto entry = value.toObject();
        const auto locale = entry.value(n.locale).toString();
        // The match is exact, so "pt" does not select "pt-BR". When a locale occurs twice the last
        // entry wins, here and in the locales object, where insert() replaces the earlier one.
        if (locale == language) {
            selected = entry;
        }
        locales.insert(locale, texts(entry));
    }
    const auto defaults = banner.value(n.defaultEntry).toObject();
    if (!selected) {
        logWarning("[RemoteConfig] No banner for locale {} in banner id {}, fallback to default locale.",
                   language.toStdString(), numberId);
        // An empty default object passes isValidReply(), so it has to be caught here, but only
        // when the user's locale is absent.
        if (defaults.isEmpty()) {
            logError("[RemoteConfig] Invalid banner config for banner id {}: no default locale", numberId);
            return {};
        }
        selected = defaults;
    }
    // The selected entry only decides whether the banner is kept; the result carries all locales
    // and the defaults. Presence is enough: a text of another kind passes and comes out empty.
    if (!selected->contains(n.firstText) || !selected->contains(n.secondText)) {
        logError("[RemoteConfig] Invalid banner config for banner id {}: missing required fields", numberId);
        return {};
    }
    const auto action = banner.value(n.action).toObject();
    QJsonObject processedAction;
    // The target is read under one name but written under a different configured name for each
    // type, so a reader of the result must look at the type first.
    if (action.value(n.type).toString() == n.typeB) {
        processedAction = {{n.type, n.typeB}, {n.bTarget, action.value(n.target).toString()}};
    } else {
        processedAction = {{n.type, n.typeA},
                           {n.aFirstValue, action.value(n.firstValue).toString()},
                           {n.aTarget, action.value(n.target).toString()},
                           {n.aSecondValue, action.value(n.secondValue).toString()},
                           {n.parameters, action.value(n.parameters).toObject()}};
    }
    // These are the six members isValidConfig() asks for, with the same kinds; change both
    // together, or a stored list will be refused. The integer id becomes a JSON number, which
    // isDouble() accepts.
    return {{n.numberId, numberId},
            {n.textId, banner.value(n.textId).toString()},
            {n.locales, locales},
            {n.defaultEntry, texts(defaults)},
            {n.processedAction, processedAction},
            {n.extra, banner.value(n.extra).toObject()}};
}

QString RemoteBanners::servedJson(const RemoteBanners* banners, DiskStorage* storage) {
    // A successful fetch without banners still gives the text of an empty array, so it is served
    // ahead of the stored copy. Only an empty string falls through.
    if (banners != nullptr && !banners->bannersJson().isEmpty()) {
        return banners->bannersJson();
    }
    if (storage != nullptr) {
        const auto stored = storage->state.remote_banners.read().toString();
        // Checked at each use, as the stored text may have changed since the constructor looked at
        // it.
        if (!stored.isEmpty() && isValidConfig(stored)) {
            return stored;
        }
    }
    return QStringLiteral("[]");
}

bool RemoteBanners::isValidConfig(const std::string& text) {
    return isValidConfig(QString::fromStdString(text));
}

bool RemoteBanners::isValidConfig(const QString& text) {
    const auto& n = names();
    const auto document = QJsonDocument::fromJson(text.toUtf8());
    if (!document.isArray()) {
        return false;
    }
    // One wrong element refuses the whole list, while an empty array passes. The id may be any
    // number here, a fraction included.
    for (const auto& element : document.array()) {
        const auto banner = element.toObject();
        if (!element.isObject() || !banner.value(n.numberId).isDouble() ||
            !banner.value(n.textId).isString() || !banner.value(n.locales).isObject() ||
            !banner.value(n.defaultEntry).isObject() || !banner.value(n.processedAction).isObject() ||
            !banner.value(n.extra).isObject()) {
            return false;
        }
    }
    return true;
}
