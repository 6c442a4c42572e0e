// The library's headers come before Qt's, whose keywords would clash with their member names.
#include <libsecret/secret.h>

#include <QFileInfo>
#include <memory>

#include "platform/win/protection_key_store.h"

namespace {

const SecretSchema* keySchema() {
    static const SecretSchema schema = [] {
        SecretSchema s{};
        s.name = "org.morvane.ProtectionKey";
        s.flags = SECRET_SCHEMA_NONE;
        s.attributes[0] = {"purpose", SECRET_SCHEMA_ATTRIBUTE_STRING};
        return s;
    }();
    return &schema;
}

// Only a bus that the session already has: the library would otherwise try to start one.
bool sessionBusOffered(QString& failure) {
    if (qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS")) {
        if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) {
            return true;
        }
    } else {
        const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
        if (!runtime.isEmpty() && QFileInfo(runtime + QStringLiteral("/bus")).exists()) {
            return true;
        }
    }
    failure = QStringLiteral("No session bus");
    return false;
}

struct ErrorDeleter {
    void operator()(GError* error) const { g_error_free(error); }
};
using ErrorPointer = std::unique_ptr<GError, ErrorDeleter>;

QString takeMessage(GError* raw) {
    const ErrorPointer error(raw);
    return QString::fromUtf8(error->message);
}

}  // namespace

QString SecretServicePlace::name() const {
    return QStringLiteral("secret service");
}

KeyLookup SecretServicePlace::read() {
    KeyLookup answer;
    if (!sessionBusOffered(answer.failure)) {
        return answer;
    }
    GError* error = nullptr;
    gchar* text = secret_password_lookup_sync(keySchema(), nullptr, &error, "purpose",
                                              purpose_.toUtf8().constData(), nullptr);
    if (error) {
        answer.failure = takeMessage(error);
        return answer;
    }
    if (!text) {
        return answer;
    }
    auto decoded = QByteArray::fromBase64Encoding(QByteArray(text), QByteArray::AbortOnBase64DecodingErrors);
    // Wiped as it is freed.
    secret_password_free(text);
    if (!decoded || decoded.decoded.size() != protectionKeySize) {
        answer.failure = QStringLiteral("The protection key is damaged");
        return answer;
    }
    answer.key = std::move(decoded.decoded);
    return answer;
}

bool SecretServicePlace::write(const QByteArray& key, QString& error) {
    if (!sessionBusOffered(error)) {
        return false;
    }
    GError* failure = nullptr;
    QByteArray text = key.toBase64();
    const gboolean stored = secret_password_store_sync(
        keySchema(), SECRET_COLLECTION_DEFAULT, "Morvane protection key", text.constData(), nullptr, &failure,
        "purpose", purpose_.toUtf8().constData(), nullptr);
    text.fill('\0');
    if (failure) {
        error = takeMessage(failure);
        return false;
    }
    if (!stored) {
        error = QStringLiteral("The secret service did not keep the key");
        return false;
    }
    return true;
}

bool SecretServicePlace::remove(QString& error) {
    if (!sessionBusOffered(error)) {
        return false;
    }
    GError* failure = nullptr;
    secret_password_clear_sync(keySchema(), nullptr, &failure, "purpose", purpose_.toUtf8().constData(),
                               nullptr);
    if (failure) {
        error = takeMessage(failure);
        return false;
    }
    return true;
}
