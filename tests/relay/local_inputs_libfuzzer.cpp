// What the client reads from its own machine, as a libFuzzer target (built only with clang). The first
// byte picks the reader:
//   'R'  a request head at the reCAPTCHA page server, and the token of a callback it names;
//   'D'  the diagnostics server's greeting, and the address given for that server;
//   'S'  the platform's stand-in state file, then every registry key and value in it read as the
//        program reads them.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/win/diagnostics_link.h"
#include "platform/win/diagnostics_wire.h"
#include "platform/win/registry_key.h"
#include "platform/win/standin_state.h"
#include "relay/recaptcha_flow.h"

namespace {

constexpr quint16 kPagePort = 43117;

void recaptcha(const QByteArray& head) {
    static const QByteArray nonce = "0123456789abcdef0123456789abcdef";
    const auto request = readRecaptchaRequest(head, kPagePort, nonce);
    if (request.kind == RecaptchaRequest::page) {
        recaptchaCallbackToken(kPagePort, request.path);
    }
}

void diagnostics(std::string_view text) {
    isAcceptedDiagnosticsGreeting(text, Diagnostics::defaultGreetingToken);
    const auto address = splitDiagnosticsAddress(std::string(text));
    if (address.host.empty() || address.port.empty()) {
        std::abort();
    }
    // The record's leading length is the length of what follows it.
    const auto record = formatDiagnosticsRecord(-1, 7, "log", text);
    const auto bar = record.find('|');
    if (bar == std::string::npos || std::stoul(record.substr(0, bar)) != record.size() - bar) {
        std::abort();
    }
}

// Every key below the root, a few levels deep, with each value read as each type.
void walk(int root, const std::wstring& path, int depth) {
    RegistryKey key;
    if (!key.open(root, path, false, 2)) {
        return;
    }
    for (const auto& name : key.valueNames()) {
        std::uint32_t dword = 0;
        std::uint64_t qword = 0;
        std::wstring text;
        key.queryDword(name.c_str(), dword);
        key.queryQword(name.c_str(), qword);
        key.queryString(name.c_str(), text);
        key.hasValue(name.c_str());
    }
    const auto info = key.queryInfo();
    if (!info || depth == 0) {
        return;
    }
    for (std::uint32_t index = 0; index < std::min<std::uint32_t>(info->subKeys, 16); ++index) {
        if (const auto child = key.subKeyName(index, info->maxSubKeyLength)) {
            walk(root, path.empty() ? *child : path + L"\\" + *child, depth - 1);
        }
    }
}

void standInState(const QByteArray& content) {
    static QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("platform-standin.json"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(content) != content.size()) {
        std::abort();
    }
    file.close();
    StandInState::instance().setPath(path);
    for (const int root : {0, 1}) {
        walk(root, L"", 3);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const auto* text = reinterpret_cast<const char*>(data) + 1;
    const auto length = static_cast<qsizetype>(size - 1);
    switch (data[0]) {
        case 'R':
            recaptcha(QByteArray(text, length));
            break;
        case 'D':
            diagnostics({text, size - 1});
            break;
        case 'S':
            standInState(QByteArray(text, length));
            break;
        default:
            break;
    }
    return 0;
}
