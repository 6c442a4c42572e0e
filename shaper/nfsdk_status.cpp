#include "shaper/nfsdk_status.h"

#include "core/log.h"

const char* nfsdk_status_name(nfapi::NF_STATUS status) {
    switch (status) {
        case nfapi::NF_STATUS_SUCCESS:
            return "SUCCESS";
        case nfapi::NF_STATUS_FAIL:
            return "FAIL";
        case nfapi::NF_STATUS_INVALID_ENDPOINT_ID:
            return "INVALID_ENDPOINT_ID";
        case nfapi::NF_STATUS_NOT_INITIALIZED:
            return "NOT_INITIALIZED";
        case nfapi::NF_STATUS_IO_ERROR:
            return "IO_ERROR";
        case nfapi::NF_STATUS_REBOOT_REQUIRED:
            return "REBOOT_REQUIRED";
    }
    return "UNKNOWN";
}

bool check_nfsdk_status(nfapi::NF_STATUS status, const char* operation, std::uint64_t endpoint_id) {
    if (status == nfapi::NF_STATUS_SUCCESS) {
        return true;
    }
    logError("Nfsdk {} (#{}) failed: {}", operation, endpoint_id, nfsdk_status_name(status));
    return false;
}
