#pragma once

#include "tools/devservice/dev_types.h"
#include "tools/devservice/recorder.h"
#include "tools/devservice/service_data.h"
#include "tools/devservice/sign_in_desk.h"

// The web API of the client's ping monitor: which address of a game server's
// datacenter to ping, and the sink of its latency reports.
namespace devservice::latency_api {

constexpr const char* ipfix_path = "/v1/ipfix";
constexpr const char* report_path = "/v1/latency_reports";
constexpr const char* report_sink = "latency_reports";

// GET ipfix_path?ip=ADDRESS with a session token: [{"datacenter": {"id", "name", "ipfix", "protocol",
// "port"}}] for the datacenter whose subnets hold the address, [] when none does; 400 for a missing or
// malformed address.
DevResponse ipfix_lookup(const ServiceData& data, SignInDesk& desk, const DevRequest& request);

// POST report_path with one JSON report: recorded in report_sink when every member is one the
// client writes, with its type, and every member that must be there is; 400 otherwise.
DevResponse latency_report(const DevRequest& request, Recorder& recorder);

}  // namespace devservice::latency_api
