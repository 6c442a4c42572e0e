#pragma once

#include <QString>

// Where the service locates the signed-in user, as its answer to the sign-in says; the fields
// always travel together, from that answer to the account and on to the features that read them.
struct UserLocation {
    QString ipAddress;
    QString region;
    QString countryCode;
    QString countryName;
    QString city;
    QString asn;
    QString internetProvider;
};
