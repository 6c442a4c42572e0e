#include "core/log.h"
#include "core/post_to_main_thread.h"
#include "core/settings/disk_storage.h"
#include "platform/libmorvane/rsa_public_key.h"
#include "platform/win/data_protection.h"
#include "relay/login_controller.h"
#include "relay/login_host.h"

namespace {

DiskStorage* storage() {
    LoginHost* host = loginHost();
    return host ? host->storage() : nullptr;
}

void erase(Setting& setting) {
    (void)setting.erase();
}

// The protected form, or empty after telling the user why it could not be made.
std::optional<QByteArray> protectForUser(const QByteArray& plain) {
    QString error;
    auto sealed = currentUserDataProtection().protect(plain, error);
    if (!sealed) {
        logError("[Login] Cannot protect the credentials: " + error.toStdString());
        if (LoginHost* host = loginHost()) {
            host->showError(LoginController::tr("Error"),
                            LoginController::tr("Cannot protect the saved credentials: %1").arg(error));
        }
    }
    return sealed;
}

}  // namespace

void LoginController::storeProtectedCredential(const std::string& secret) {
    DiskStorage* store = storage();
    if (!store) {
        return;
    }
    if (const auto sealed = protectForUser(QByteArray::fromStdString(secret))) {
        (void)store->user.auth_token_enc2.write(*sealed);
    }
}

std::string LoginController::loadProtectedCredential() {
    DiskStorage* store = storage();
    if (!store) {
        return {};
    }
    const QByteArray sealed = store->user.auth_token_enc2.read().toByteArray();
    if (sealed.isEmpty()) {
        return {};
    }
    QString error;
    const auto plain = currentUserDataProtection().unprotect(sealed, error);
    if (!plain) {
        logError("[Login] Cannot read the saved password: " + error.toStdString());
        if (LoginHost* host = loginHost()) {
            host->showError(tr("Error"), tr("Cannot read the saved password: %1").arg(error));
        }
        return {};
    }
    return plain->toStdString();
}

void LoginController::storeProtectedToken(const QString& token) {
    DiskStorage* store = storage();
    if (!store) {
        return;
    }
    if (const auto sealed = protectForUser(token.toUtf8())) {
        (void)store->user.jwt_token.write(QString::fromLatin1(sealed->toBase64()));
    }
}

QString LoginController::loadProtectedToken() {
    DiskStorage* store = storage();
    if (!store) {
        return {};
    }
    const QString stored = store->user.jwt_token.read().toString();
    if (stored.isEmpty()) {
        return {};
    }
    const auto decoded =
        QByteArray::fromBase64Encoding(stored.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    QString error;
    if (decoded) {
        if (const auto plain = currentUserDataProtection().unprotect(*decoded, error)) {
            return QString::fromUtf8(*plain);
        }
    }
    // An earlier version kept the token in plain form; it is protected at the next sign-in by token.
    return stored;
}

bool LoginController::hasSavedCredentials() const {
    DiskStorage* store = storage();
    if (!store) {
        return false;
    }
    if (!store->user.jwt_token.read().toString().isEmpty()) {
        return true;
    }
    return !store->user.email.read().toString().isEmpty() &&
           !store->user.auth_token_enc2.read().toByteArray().isEmpty();
}

bool LoginController::startAutoLogin() {
    keepToken_ = false;
    saveCredentials_ = false;
    credentialsFlushed_ = false;
    UserPassword input;
    QString email;
    const QString token = loadProtectedToken();
    if (!token.isEmpty()) {
        input.saved_token = token.toStdString();
        keepToken_ = true;
    } else {
        DiskStorage* store = storage();
        email = store ? store->user.email.read().toString() : QString();
        if (email.isEmpty()) {
            logDebug("cannot autologin: email not set");
            return false;
        }
        input.encrypted_password = loadProtectedCredential();
        if (input.encrypted_password.empty()) {
            logDebug("cannot autologin: password not set");
            return false;
        }
    }
    return login(email, input);
}

void LoginController::storeCredentialsAfterSignIn() {
    DiskStorage* store = storage();
    LoginHost* host = loginHost();
    if (!store || !host) {
        return;
    }
    if (saveCredentials_) {
        logDebug("Saving login credentials");
        (void)store->user.email.write(host->accountEmail());
        storeProtectedCredential(encryptedPassword_);
    } else if (credentialsFlushed_) {
        erase(store->user.email);
        erase(store->user.auth_token_enc2);
    }
    const QString token = host->accountAuthToken();
    if (keepToken_ && !token.isEmpty()) {
        logDebug("Saving token");
        storeProtectedToken(token);
    } else {
        erase(store->user.jwt_token);
    }
}

void LoginController::updateCredentials(const QString& email, const QString& password,
                                        bool save_credentials) {
    DiskStorage* store = storage();
    if (!store) {
        return;
    }
    if (!save_credentials) {
        erase(store->user.email);
        erase(store->user.auth_token_enc2);
        erase(store->user.jwt_token);
        return;
    }
    erase(store->user.jwt_token);
    (void)store->user.email.write(email);
    // The saved password no longer signs in once the service has the new one: when the
    // new one cannot be kept, the old one goes too.
    if (!publicKey_) {
        logError("Cannot update the credentials: key is undefined");
        erase(store->user.auth_token_enc2);
        return;
    }
    std::string encrypted;
    try {
        const auto error = publicKey_->encrypt(password.toStdString(), encrypted);
        if (error.failed()) {
            logError("Cannot update password: {}", error.message());
            erase(store->user.auth_token_enc2);
            return;
        }
    } catch (const std::exception& e) {
        logError("Cannot update password: {}", e.what());
        erase(store->user.auth_token_enc2);
        return;
    }
    storeProtectedCredential(encrypted);
}

void LoginController::logout(bool flush_credentials) {
    credentialsFlushed_ = flush_credentials;
    if (LoginHost* host = loginHost()) {
        host->logout(flush_credentials);
    }
}

void LoginController::on_libmorvane_public_key_received(const std::shared_ptr<libmorvane::RsaPublicKey>& key,
                                                        MORVANE_USER_DATA user_data) {
    auto* holder = static_cast<InitialDataWithThis*>(user_data);
    if (!holder || !holder->controller) {
        return;
    }
    LoginController* controller = holder->controller.data();
    postToMainThread(controller, [controller, key] { controller->publicKey_ = key; });
}

void LoginController::on_libmorvane_encrypted_password_generated(
    const libmorvane::EncryptedPassword& password, MORVANE_USER_DATA user_data) {
    try {
        LoginController* controller =
            InitialDataWithThis::initiatorOf(static_cast<InitialDataWithThis*>(user_data));
        if (!controller) {
            return;
        }
        postToMainThread(controller,
                         [controller, text = password.text] { controller->encryptedPassword_ = text; });
    } catch (const std::exception& e) {
        logError("Cannot handle generate authentication data: {}", e.what());
    }
}
