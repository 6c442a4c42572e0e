#include "relay/startup_options_builder.h"

#include <QSysInfo>
#include <charconv>

#include "core/command_line.h"
#include "core/log.h"
#include "core/settings/disk_storage.h"
#include "core/static_data.h"
#include "platform/win/machine_identity.h"
#include "platform/win/system_info.h"
#include "relay/login_host.h"

namespace {

std::vector<std::string> split(const std::string& text) {
    std::vector<std::string> pieces;
    std::size_t begin = 0;
    for (;;) {
        const auto comma = text.find(',', begin);
        pieces.push_back(text.substr(begin, comma == std::string::npos ? std::string::npos : comma - begin));
        if (comma == std::string::npos) {
            return pieces;
        }
        begin = comma + 1;
    }
}

void fillRestrictedBridges(libmorvane::StartupOptions& options, const std::string& bsToUse) {
    if (bsToUse.empty()) {
        return;
    }
    for (const auto& piece : split(bsToUse)) {
        if (piece.empty()) {
            continue;
        }
        libmorvane::BridgeServerID id = 0;
        const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), id);
        if (error == std::errc() && end == piece.data() + piece.size()) {
            options.restricted_bridge_ids.insert(id);
        } else {
            logError("Bad restricted bridge ID: " + piece);
        }
    }
}

void fillServerBranches(libmorvane::StartupOptions& options, const CommandLineInterface& cli) {
    const bool use = !cli.useServerGitBranch.empty();
    const bool add = !cli.addServerGitBranch.empty();
    if (use && add) {
        logError(
            "Not allowed to specify both servers to use and servers to add at the same time (use only one "
            "option).");
        return;
    }
    if (!use && !add) {
        return;
    }
    options.server_branch_mode =
        use ? libmorvane::ServerBranchMode::use_only : libmorvane::ServerBranchMode::add;
    for (auto& branch : split(use ? cli.useServerGitBranch : cli.addServerGitBranch)) {
        options.server_branches.insert(std::move(branch));
    }
}

template <class Query>
void guarded(Query query) {
    try {
        query();
    } catch (...) {
        // A failing system query leaves its field empty; the start goes on.
    }
}

}  // namespace

std::shared_ptr<libmorvane::StartupOptions> make_startup_options(LoginHost& host, bool mobileIsp,
                                                                 const std::string& recaptchaToken) {
    auto options = std::make_shared<libmorvane::StartupOptions>();
    if (const auto keys = host.accountKeys()) {
        options->login = keys->email.toStdString();
        options->hardware_fingerprint = keys->fingerprint;
    }
    options->processor_id = getProcessorId();
    if (DiskStorage* storage = host.storage()) {
        options->language = storage->language().shortCode.toStdString();
    } else {
        options->language = defaultLanguage().shortCode.toStdString();
    }
    options->client_version = clientVersion;
    options->operating_system =
        QStringLiteral("%1 %2")
            .arg(QSysInfo::prettyProductName(),
                 is64BitWindows() ? QStringLiteral("64-bit") : QStringLiteral("32-bit"))
            .toStdString();
    options->user_agent = std::string("desktop-client/") + clientVersion;
    options->mobile_isp = mobileIsp;
    options->recaptcha_token = recaptchaToken;
    guarded([&] { options->virtual_machine = isVirtualMachine(); });
    guarded([&] { options->antivirus = getAntivirusName().toStdString(); });
    guarded([&] { options->firewall = getFirewallName().toStdString(); });
    fillRestrictedBridges(*options, host.commandLine().bsToUse);
    fillServerBranches(*options, host.commandLine());
    return options;
}
