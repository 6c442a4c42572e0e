#include "proxy/winpkfilter.h"

#include <QMetaType>
#include <cstring>

#include "core/log.h"
#include "platform/ndisapi/ndisapi.h"

void registerAdaptersMetaType() {
    qRegisterMetaType<Adapters>("Adapters");
}

WinpkFilter::WinpkFilter(QObject* parent) : QObject(parent), api_(std::make_shared<CNdisApi>(DriverName)) {
    registerAdaptersMetaType();
}

WinpkFilter::~WinpkFilter() {
    // The adapters are children and would otherwise go after the client, left in tunnel mode
    // with nobody reading their queues.
    for (WinpkFilterAdapter* adapter : findChildren<WinpkFilterAdapter*>(Qt::FindDirectChildrenOnly)) {
        adapter->release();
    }
}

void WinpkFilter::release_api() {
    api_.reset();
}

Adapters WinpkFilter::enumerate_adapters() {
    Adapters adapters;
    auto list = std::make_unique<TCP_AdapterList>();
    if (!api_ || !api_->GetTcpipBoundAdaptersInfo(list.get())) {
        last_error = QStringLiteral("Cannot enumerate network adapters");
        return adapters;
    }
    if (hasLog()) {
        logDebug("[Proxy] Found {} network adapters", list->adapter_count);
    }
    adapters.reserve(static_cast<qsizetype>(list->adapter_count));
    for (std::uint32_t i = 0; i < list->adapter_count && i < ndisapi::MaxAdapters; ++i) {
        MacAddress address;
        std::memcpy(address.bytes.data(), list->hardware_addresses[i], address.bytes.size());
        if (hasLog()) {
            const std::string name(list->names[i], strnlen(list->names[i], ndisapi::MaxAdapterNameSize));
            logDebug("[Proxy] Network adapter {}: [{}] [{}] [MTU={}]", i, name, address.to_string(),
                     list->mtus[i]);
        }
        if (!address.is_set()) {
            if (hasLog()) {
                logDebug("[Proxy] Network adapter {} won't be processed because MAC is not configured", i);
            }
            continue;
        }
        auto* adapter = new WinpkFilterAdapter(this);
        if (adapter->init(address, list->handles[i], WinpkFilterAdapter::TunnelMode)) {
            adapters.append(adapter);
        } else {
            logError("Cannot initialize adapter " + address.to_string() + " : " +
                     adapter->last_error.toStdString());
        }
    }
    return adapters;
}

WinpkFilterAdapter::WinpkFilterAdapter(WinpkFilter* parent) : QObject(parent), api(parent->api()) {}

WinpkFilterAdapter::~WinpkFilterAdapter() {
    release();
}

bool WinpkFilterAdapter::init(const MacAddress& address, ndisapi::AdapterHandle adapter_handle,
                              std::uint32_t mode) {
    handle = adapter_handle;
    hardware_address = address;
    packet_event = ndisapi::create_event();
    if (!packet_event) {
        last_error = QStringLiteral("Cannot create notification event");
        return false;
    }
    const auto client = api.lock();
    if (!client) {
        last_error = QStringLiteral("WinpkFilter API is not available");
        return false;
    }
    if (!client->SetPacketEvent(handle, packet_event)) {
        last_error = QStringLiteral("Cannot set notification event");
        return false;
    }
    if (!client->SetAdapterMode(handle, mode)) {
        last_error = QStringLiteral("Cannot set mode adapter mode");
        return false;
    }
    return true;
}

void WinpkFilterAdapter::release() {
    const auto client = api.lock();
    if (packet_event) {
        if (client) {
            client->SetPacketEvent(handle, nullptr);
        }
        packet_event.reset();
    }
    if (!released) {
        if (client) {
            client->SetAdapterMode(handle, ndisapi::ModeNormal);
            client->FlushAdapterPacketQueue(handle);
        }
        released = true;
    }
}
