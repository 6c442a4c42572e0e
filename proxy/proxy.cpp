#include "proxy/proxy.h"

#include "core/log.h"
#include "proxy/local_server.h"
#include "proxy/protocol_control_blocks.h"
#include "proxy/proxy_host.h"

Proxy::Proxy(QObject* parent) : QObject(parent) {
    registerWinpkFilterThreadMetaTypes();
}

Proxy::~Proxy() {
    stop_on_destroy();
    winpkf_thread.reset();
    local_server.reset();
}

bool Proxy::start(DivertDriver mode) {
    logDebug("Proxy start");
    ProxyHost* host = proxyHost();
    try {
        if (host) {
            host->add_firewall_rules();
        }
    } catch (const std::exception& e) {
        logError(std::string("[Proxy] Cannot re-create Windows Firewall rules for local server: ") +
                 e.what());
    }
    auto pcb = std::make_shared<ProtocolControlBlocks>();
    winpkf_thread = std::make_shared<WinpkFilterThread>(mode, pcb);
    connect(winpkf_thread.get(), &WinpkFilterThread::generic_error_occurred, this,
            &Proxy::generic_error_occurred);
    connect(winpkf_thread.get(), &WinpkFilterThread::specific_error_occurred, this,
            &Proxy::specific_error_occurred);
    connect(winpkf_thread.get(), &WinpkFilterThread::stopped, this, [this] {
        if (!destruct) {
            emit stopped();
        }
    });
    try {
        local_server =
            std::make_shared<LocalServer>(mode, pcb, RelayClient::of(host ? host->relay_client() : nullptr));
    } catch (const std::exception& e) {
        logError(std::string("Cannot create local server: ") + e.what());
        return false;
    }
    emit local_server_is_about_to_start(local_server);
    LocalServerPorts ports;
    try {
        ports = local_server->start();
    } catch (const std::exception& e) {
        // A server socket that cannot be set up ends this start like a worker that cannot start.
        logError(std::string("Cannot start local server: ") + e.what());
        stop();
        return false;
    }
    winpkf_thread->set_local_tcp_server_ports(ports.tcp_v4, ports.tcp_v6);
    winpkf_thread->set_local_udp_server_port(ports.udp);
    emit winpkf_thread_is_about_to_start(winpkf_thread);
    if (winpkf_thread->start()) {
        return true;
    }
    stop();
    return false;
}

void Proxy::stop() {
    if (stopping.exchange(true) || !local_server) {
        return;
    }
    logDebug("Proxy stop called (destruct={})", (destruct ? 1 : 0));
    local_server->stop();
    winpkf_thread->request_stop(destruct);
}

void Proxy::stop_on_destroy() {
    destruct = true;
    stop();
}
