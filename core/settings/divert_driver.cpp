/*
 * Turns the kit enum into its stored text and back, both ways through the same two constants.
 */
#include "core/settings/divert_driver.h"

namespace {

const QString winpkfText = QStringLiteral("winpkf");
const QString nfsdkText = QStringLiteral("nfsdk");

}  // namespace

QString divertDriverToText(DivertDriver driver) {
    switch (driver) {
        case DivertDriver::WinpkFilter:
            return winpkfText;
        case DivertDriver::NetFilterSdk:
            return nfsdkText;
    }
    // An enum over int can hold other numbers, such as 2, and those end here.
    return {};
}

std::optional<DivertDriver> divertDriverFromText(const QString& text) {
    if (text == winpkfText) {
        return DivertDriver::WinpkFilter;
    }
    if (text == nfsdkText) {
        return DivertDriver::NetFilterSdk;
    }
    return std::nullopt;
}
