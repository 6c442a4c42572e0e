#pragma once

#include <cstdint>

#include "platform/nfapi/nfapi_types.h"

// "SUCCESS", "FAIL", "INVALID_ENDPOINT_ID", "NOT_INITIALIZED", "IO_ERROR", "REBOOT_REQUIRED", else "UNKNOWN".
const char* nfsdk_status_name(nfapi::NF_STATUS status);
// True on success; else logs "Nfsdk <operation> (#<endpoint>) failed: <status name>" as an error.
bool check_nfsdk_status(nfapi::NF_STATUS status, const char* operation, std::uint64_t endpoint_id = 0);
