#include <gtest/gtest.h>

#include "relay/login_controller.h"

namespace {

using Reason = LoginController::LoginFailureReason;

struct Row {
    const char* authError;
    const char* errorText;
    Reason reason;
    const char* message;
    bool keepsPending;
};

class FailureTable : public ::testing::TestWithParam<Row> {};

TEST_P(FailureTable, MapsTheIdentifierToItsReason) {
    const Row& row = GetParam();
    const auto failure = LoginController::failureFor(QString::fromUtf8(row.authError), row.errorText);
    EXPECT_EQ(failure.reason, row.reason);
    EXPECT_EQ(failure.message, QString::fromUtf8(row.message));
    EXPECT_EQ(failure.keepsPendingSignIn, row.keepsPending);
}

const char* const linked = "{2f2bc2cb-a80e-48a0-b56a-35dab33e968d}";

INSTANTIATE_TEST_SUITE_P(
    Identifiers, FailureTable,
    ::testing::Values(Row{"{0421372F-9B40-4D30-B169-C62D30E34E46}", nullptr, Reason::TokenNotFound,
                          "{0421372F-9B40-4D30-B169-C62D30E34E46}", false},
                      Row{"{34C75CAC-9264-465F-AE51-531B95177E64}", nullptr, Reason::TokenNotFound,
                          "{34C75CAC-9264-465F-AE51-531B95177E64}", false},
                      Row{"{fd40e9ec-4626-43cd-a173-d1340f59f29b};R61", nullptr, Reason::RecaptchaRequired,
                          "{fd40e9ec-4626-43cd-a173-d1340f59f29b};R61", true},
                      Row{"{fd40e9ec-4626-43cd-a173-d1340f59f29b};R62", nullptr,
                          Reason::RecaptchaRequiredClick, "{fd40e9ec-4626-43cd-a173-d1340f59f29b};R62", true},
                      Row{"{fd40e9ec-4626-43cd-a173-d1340f59f29b};R63", nullptr, Reason::TokenNotFound,
                          "{fd40e9ec-4626-43cd-a173-d1340f59f29b};R63", false},
                      Row{"{e2383ac2-7e4e-486e-9ad8-a099dc2665be}", nullptr, Reason::RecaptchaInvalid,
                          "{e2383ac2-7e4e-486e-9ad8-a099dc2665be}", true},
                      Row{"{829961b2-e497-44c7-8c2f-870a48d44cb3}", nullptr, Reason::RecaptchaExpired,
                          "{829961b2-e497-44c7-8c2f-870a48d44cb3}", true},
                      Row{"  {4C7E3A1A-25EB-40AA-9694-F03D2DA19795}\n", nullptr, Reason::EmailNotApproved,
                          "{4C7E3A1A-25EB-40AA-9694-F03D2DA19795}", false},
                      Row{"{4c7e3a1a-25eb-40aa-9694-f03d2da19795}", nullptr, Reason::Other,
                          "{4c7e3a1a-25eb-40aa-9694-f03d2da19795}", false},
                      Row{"{3F0724D0-5062-4E98-A036-1F2008FDAA87}", nullptr,
                          Reason::EmailConfirmationRequired, "{3F0724D0-5062-4E98-A036-1F2008FDAA87}", false},
                      Row{"{7C4117B2-BFB6-4FE7-8F73-EE97816FEE72}", nullptr,
                          Reason::SocialAccountEmailRequired, "{7C4117B2-BFB6-4FE7-8F73-EE97816FEE72}",
                          false},
                      Row{"{EB602EE5-68F8-4EB2-A6AD-E1DBC3A6D307}", nullptr, Reason::AuthServerChanged,
                          "{EB602EE5-68F8-4EB2-A6AD-E1DBC3A6D307}", false},
                      Row{"{2f2bc2cb-a80e-48a0-b56a-35dab33e968d};discord_signin;", nullptr,
                          Reason::SocialAccountEmailAlreadyLinked, "discord", false},
                      Row{"{2f2bc2cb-a80e-48a0-b56a-35dab33e968d};google_signin;x", nullptr,
                          Reason::SocialAccountEmailAlreadyLinked, "google", false},
                      Row{linked, nullptr, Reason::SocialAccountEmailAlreadyLinked, "", false},
                      Row{"{2f2bc2cb-a80e-48a0-b56a-35dab33e968d}:google_signin;", nullptr,
                          Reason::SocialAccountEmailAlreadyLinked, "", false},
                      Row{"{2f2bc2cb-a80e-48a0-b56a-35dab33e968d};google", nullptr,
                          Reason::SocialAccountEmailAlreadyLinked, "", false},
                      Row{"x{1423f340-b495-4aa2-98af-30d8251a1335}y", nullptr, Reason::PasswordExpired,
                          "x{1423f340-b495-4aa2-98af-30d8251a1335}y", false},
                      Row{"{unknown}", "ignored text", Reason::Other, "{unknown}", false},
                      Row{"", "Connection refused", Reason::InternalError, "Connection refused", false},
                      Row{"   ", nullptr, Reason::InternalError, "", false}));

TEST(LoginMethod, FirstNonEmptyCredentialDecides) {
    LoginController::UserPassword input;
    EXPECT_EQ(LoginController::loginMethodFor(input).index(), 0u);
    input.saved_token = "t";
    EXPECT_EQ(LoginController::loginMethodFor(input).index(), 5u);
    input.sso_access_token = "a";
    input.sso_provider = 0;
    EXPECT_EQ(LoginController::loginMethodFor(input).index(), 6u);
    input.sso_provider = 1;
    EXPECT_EQ(LoginController::loginMethodFor(input).index(), 3u);
    input.sso_provider = 2;  // an unknown provider is no method, even with a saved token beside it
    EXPECT_EQ(LoginController::loginMethodFor(input).index(), 0u);
    input.encrypted_password = "e";
    EXPECT_EQ(LoginController::loginMethodFor(input).index(), 2u);
    input.password = "p";
    EXPECT_EQ(LoginController::loginMethodFor(input).index(), 1u);
}

}  // namespace
