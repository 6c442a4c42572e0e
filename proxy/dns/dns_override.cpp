#include "proxy/dns/dns_override.h"

#include <boost/asio/ip/address.hpp>
#include <cstring>

#include "core/log.h"

DnsOverride::DnsOverride(DnsOverrideSource& source, QObject* parent) : QObject(parent), source_(source) {
    loadServer();
    updateEnabled();
    source_.on_dns_optimizer_in_use_changed(this, [this] { updateEnabled(); });
}

void DnsOverride::loadServer() {
    if (!source_.has_remote_config()) {
        if (hasLog())
            logError("[DnsOverride] Remote config is null");
        return;
    }
    const auto configured = source_.dns_override_for_country();
    if (!configured) {
        if (hasLog())
            logInfo("[DnsOverride] Disabled by country");
        return;
    }
    const std::string text = configured->toStdString();
    boost::system::error_code error;
    const auto address = boost::asio::ip::make_address(text, error);
    if (error || !address.is_v4()) {
        if (hasLog())
            logError("[DnsOverride] Invalid IPv4: {}", text);
        return;
    }
    // to_bytes() is already in network order; keep those bytes as they stand.
    const auto bytes = address.to_v4().to_bytes();
    std::memcpy(&server_, bytes.data(), sizeof(server_));
    if (hasLog())
        logInfo("[DnsOverride] Redirect to {}", text);
}

void DnsOverride::updateEnabled() {
    if (server_ == 0) {
        setEnabled(false);
        return;
    }
    const bool optimizerInUse = source_.dns_optimizer_in_use();
    if (hasLog())
        logDebug(optimizerInUse ? "[DnsOverride] Disabled because DnsOptimizer is in use"
                                : "[DnsOverride] Enabled");
    setEnabled(!optimizerInUse);
}

void DnsOverride::setEnabled(bool enabled) {
    if (enabled_ == enabled)
        return;
    enabled_ = enabled;
    emit enabledChanged(enabled);
}
