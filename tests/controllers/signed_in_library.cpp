/*
 * Signs the demo account in to the local service, keeps the failure message or an empty string,
 * and hands over the access either way.
 */
#include "tests/controllers/signed_in_library.h"

namespace controllers_testing {

bool SignedInLibrary::signIn() {
    const auto& data = local.service().data();
    const auto result = client.start(
        testing_support::signInOptions(data.demo_email, libmorvane::login::Password{data.demo_password}));
    error = result.failed() ? result.message() : std::string();
    measurement.access = access;
    return !result.failed();
}

}  // namespace controllers_testing
