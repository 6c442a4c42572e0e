/*
 * Copies the sign-in answer into the initial data, converting its strings from UTF-8 and gathering
 * the place and network fields in location.
 */
#include "model/initial_data.h"

namespace {

QString text(const std::string& value) {
    return QString::fromStdString(value);
}

}  // namespace

void InitialData::setAuthenticationResponse(const libmorvane::AuthenticationResponse& response) {
    authError = text(response.error_id);
    sessionId = text(response.session_id);
    userId = response.user_id;
    email = text(response.email);
    location.region = text(response.region);
    location.countryCode = text(response.country_code);
    location.countryName = text(response.country_name);
    location.city = text(response.city);
    location.asn = text(response.asn);
    location.internetProvider = text(response.internet_provider);
    ispContractName = text(response.isp_contract_name);
    ispContractImageUrl = text(response.isp_contract_image_url);
    loginReply = text(response.login_reply);
    location.ipAddress = text(response.ip_address);
    // An answer without a rule leaves the one already held, whereas the other fields copied here
    // are overwritten even by empty values.
    if (response.ping_rule) {
        initialPingRule = response.ping_rule;
    }
}
