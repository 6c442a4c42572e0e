#pragma once

#include <string>

#include "tools/devservice/alert_board.h"
#include "tools/devservice/bridge_network.h"
#include "tools/devservice/dev_types.h"
#include "tools/devservice/login_key.h"
#include "tools/devservice/oauth_stand_in.h"
#include "tools/devservice/recorder.h"
#include "tools/devservice/service_data.h"
#include "tools/devservice/sign_in_desk.h"
#include "tools/devservice/speedtest_api.h"

namespace devservice {

// Answers one request. Requests outside the service's API, and malformed
// ones, are recorded as unexpected. Paths under /control/ are the tests'
// control interface and need the control key in the X-Control-Key header.
class Router {
public:
    // Without bridges, the start-time data keeps the ports of the data files; without the speed-test
    // service its paths are unknown.
    Router(const ServiceData& data, SignInDesk& desk, AlertBoard& alerts, Recorder& recorder,
           ServiceClock& clock, const LoginKey& key, std::string control_key, BridgeNetwork* bridges,
           SpeedtestService* speedtest = nullptr);

    DevResponse handle(const DevRequest& request);
    // The single-sign-on providers' stand-ins, for tests that set their next consent.
    OAuthStandIn& oauth() { return oauth_; }

private:
    DevResponse answer(const DevRequest& request);
    DevResponse initial_data(const DevRequest& request);
    DevResponse alerts(const DevRequest& request);
    DevResponse mark_alerts_read(const DevRequest& request);
    DevResponse static_route(const DevRequest& request);
    DevResponse control(const DevRequest& request);
    DevResponse script(const std::string& body);
    DevResponse shape_bridge(const DevRequest& request);

    const ServiceData& data_;
    SignInDesk& desk_;
    AlertBoard& alerts_;
    Recorder& recorder_;
    ServiceClock& clock_;
    const LoginKey& key_;
    const std::string control_key_;
    BridgeNetwork* const bridges_;
    SpeedtestService* const speedtest_;
    OAuthStandIn oauth_;
};

}  // namespace devservice
