/*
 * Runs the simulated packet-filter kit for the lifetime of one object, with a handler that ignores
 * each event. The constructor resets the simulated state, installs a driver as running and starts
 * the kit; the destructor frees the kit and resets again. These calls take no instance, so a
 * second object alive at the same time would reset the first one's kit.
 */
#pragma once

#include "platform/nfapi/driver_service.h"
#include "platform/nfapi/nfapi.h"
#include "platform/nfapi/simulation.h"

namespace testing_support {

// A kit handler whose slots do nothing: the test plays the packet filter itself.
class QuietHandler : public nfapi::NF_EventHandler {
public:
    void threadStart() override {}
    void threadEnd() override {}
    void tcpConnectRequest(nfapi::ENDPOINT_ID, nfapi::NF_TCP_CONN_INFO*) override {}
    void tcpConnected(nfapi::ENDPOINT_ID, nfapi::NF_TCP_CONN_INFO*) override {}
    void tcpClosed(nfapi::ENDPOINT_ID, nfapi::NF_TCP_CONN_INFO*) override {}
    void tcpReceive(nfapi::ENDPOINT_ID, const char*, int) override {}
    void tcpSend(nfapi::ENDPOINT_ID, const char*, int) override {}
    void tcpCanReceive(nfapi::ENDPOINT_ID) override {}
    void tcpCanSend(nfapi::ENDPOINT_ID) override {}
    void udpCreated(nfapi::ENDPOINT_ID, nfapi::NF_UDP_CONN_INFO*) override {}
    void udpConnectRequest(nfapi::ENDPOINT_ID, nfapi::NF_UDP_CONN_REQUEST*) override {}
    void udpClosed(nfapi::ENDPOINT_ID, nfapi::NF_UDP_CONN_INFO*) override {}
    void udpReceive(nfapi::ENDPOINT_ID, const unsigned char*, const char*, int,
                    nfapi::NF_UDP_OPTIONS*) override {}
    void udpSend(nfapi::ENDPOINT_ID, const unsigned char*, const char*, int,
                 nfapi::NF_UDP_OPTIONS*) override {}
    void udpCanReceive(nfapi::ENDPOINT_ID) override {}
    void udpCanSend(nfapi::ENDPOINT_ID) override {}
};

// The simulated kit, started with a quiet handler for as long as the object lives.
class QuietKit {
public:
    // The driver is installed after the resets, which would otherwise clear it, and before
    // nf_init, which is given the same name. A failed start does not throw, so a test has to ask
    // started().
    explicit QuietKit(const char* driver) {
        nfapi::simulation::reset();
        nfapi::driver_service::reset();
        nfapi::driver_service::install(driver, nfapi::driver_service::StateRunning);
        started_ = nfapi::nf_init(driver, &handler_) == nfapi::NF_STATUS_SUCCESS;
    }
    ~QuietKit() {
        nfapi::nf_free();
        nfapi::simulation::reset();
        nfapi::driver_service::reset();
    }
    // The kit was given the address of this object's handler_, and a copy's destructor would free
    // the kit while the first object still uses it.
    QuietKit(const QuietKit&) = delete;
    QuietKit& operator=(const QuietKit&) = delete;

    bool started() const { return started_; }

private:
    QuietHandler handler_;
    bool started_ = false;
};

}  // namespace testing_support
