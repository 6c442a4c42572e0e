#pragma once

// The service's identifiers of refused sign-ins and sessions.
namespace devservice::error_id {

inline constexpr const char* token_not_found = "{0421372F-9B40-4D30-B169-C62D30E34E46}";
inline constexpr const char* token_expired = "{34C75CAC-9264-465F-AE51-531B95177E64}";
inline constexpr const char* recaptcha_required = "{fd40e9ec-4626-43cd-a173-d1340f59f29b};R61";
inline constexpr const char* recaptcha_invalid = "{e2383ac2-7e4e-486e-9ad8-a099dc2665be}";
inline constexpr const char* recaptcha_expired = "{829961b2-e497-44c7-8c2f-870a48d44cb3}";
inline constexpr const char* email_not_approved = "{4C7E3A1A-25EB-40AA-9694-F03D2DA19795}";
inline constexpr const char* email_confirmation_required = "{3F0724D0-5062-4E98-A036-1F2008FDAA87}";
inline constexpr const char* social_account_email_required = "{7C4117B2-BFB6-4FE7-8F73-EE97816FEE72}";
inline constexpr const char* auth_server_changed = "{EB602EE5-68F8-4EB2-A6AD-E1DBC3A6D307}";
inline constexpr const char* social_account_email_linked = "{2f2bc2cb-a80e-48a0-b56a-35dab33e968d}";
inline constexpr const char* password_expired = "{1423f340-b495-4aa2-98af-30d8251a1335}";

// A wrong e-mail or password is refused as an unknown token is, which clients show as a failed
// login whose e-mail or password does not match.
inline constexpr const char* wrong_credentials = token_not_found;
inline constexpr const char* invalid_access_token = "Invalid access token.";

}  // namespace devservice::error_id
