/*
 * Brings up a point-to-point tunnel between two network namespaces, carried by fastd or by
 * OpenVPN, with one process at each end. Each start function checks that the program can be found,
 * prepares mirrored settings for the two ends, starts the forwarder's end and then the client's,
 * and returns a Tunnel that owns both processes and stops them when destroyed. A failure returns
 * null with the reason, followed by the tail of the logs once a Tunnel exists. A returned tunnel
 * may still be shaking hands, so carries() is what tells whether datagrams get through.
 */
#include "bench/tunnels.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sched.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <chrono>
#include <filesystem>
#include <optional>
#include <thread>

namespace bench {

namespace {

using namespace std::chrono_literals;

// Inside the tunnels: point-to-point addresses of each one's own, private and only in the namespaces.
constexpr const char* kFastdClient = "10.201.0.2";
constexpr const char* kFastdForwarder = "10.201.0.1";
constexpr const char* kOpenvpnClient = "10.202.0.2";
constexpr const char* kOpenvpnForwarder = "10.202.0.1";
// Both ends use the same device name, which does not clash because each end's device is in its own
// namespace.
constexpr const char* kFastdDevice = "mvfd0";
constexpr const char* kOpenvpnDevice = "mvov0";
constexpr int kFastdPort = 41100;
constexpr int kOpenvpnPort = 41194;
// Below the link's 1500 with room for either tunnel's headers, so no datagram is fragmented.
constexpr int kTunnelMtu = 1400;

QStringList arguments_of(const std::vector<std::string>& arguments) {
    QStringList list;
    for (const auto& argument : arguments) {
        list << QString::fromStdString(argument);
    }
    return list;
}

// Runs a short command to its end; its standard output, or nothing when it fails.
std::optional<std::string> output_of(const std::vector<std::string>& command, const std::string& input = {}) {
    QProcess process;
    process.start(QString::fromStdString(command.front()),
                  arguments_of({command.begin() + 1, command.end()}));
    if (!process.waitForStarted(5000)) {
        return std::nullopt;
    }
    process.write(input.data(), static_cast<qint64>(input.size()));
    // Closing the channel gives the command end of file; without it, one that reads its standard
    // input to the end would wait until the timeout below.
    process.closeWriteChannel();
    if (!process.waitForFinished(10000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        return std::nullopt;
    }
    // A command that succeeds silently gives an empty string, not nullopt, so callers can test the
    // optional alone for success, as they do with the ip commands.
    return process.readAllStandardOutput().trimmed().toStdString();
}

// Turns a path such as /run/netns/a into "a", because ip -n takes a namespace's name while setns
// needs a descriptor opened from the path.
std::string netns_name(const std::string& path) {
    return std::filesystem::path(path).filename().string();
}

bool write_private(const std::string& path, const std::string& text) {
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        return false;
    }
    // Narrowed to the owner while the file is still empty, since the text about to be written
    // holds a secret key.
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    return file.write(text.data(), static_cast<qint64>(text.size())) == static_cast<qint64>(text.size());
}

bool installed(const char* program, std::string* why_not) {
    if (QStandardPaths::findExecutable(QString::fromLatin1(program)).isEmpty()) {
        *why_not = std::string(program) + " is not installed (bench/setup-tunnels.sh installs it)";
        return false;
    }
    return true;
}

// One end's configuration. The two ends are mirror images: own and other swap, and each has its
// own secret beside the other's public key. Both bind and dial the same port number, so neither
// has to learn the other's.
std::string fastd_config(const std::string& own, const std::string& other, const std::string& secret,
                         const std::string& peer_key) {
    return "log level warn;\nmode tun;\ninterface \"" + std::string(kFastdDevice) +
           "\";\nmethod \"null\";\nmtu " + std::to_string(kTunnelMtu) + ";\nbind " + own + ":" +
           std::to_string(kFastdPort) + ";\nsecret \"" + secret + "\";\npeer \"far\" {\n    key \"" +
           peer_key + "\";\n    remote " + other + ":" + std::to_string(kFastdPort) + ";\n}\n";
}

// fastd makes its device but leaves addresses to scripts; the benchmark gives them instead.
bool address_fastd_device(const std::string& netns_path, const char* own, const char* other) {
    const auto name = netns_name(netns_path);
    // The device exists only some time after fastd starts, so it is polled for: 100 tries with 50
    // ms pauses, about 5 s plus the time the ip commands take.
    for (int attempt = 0; attempt < 100; ++attempt) {
        if (output_of({"ip", "-n", name, "link", "show", "dev", kFastdDevice})) {
            return output_of({"ip", "-n", name, "addr", "add", own, "peer", other, "dev", kFastdDevice}) &&
                   output_of({"ip", "-n", name, "link", "set", kFastdDevice, "up"});
        }
        std::this_thread::sleep_for(50ms);
    }
    return false;
}

// Takes the tunnel over, so its logs are read first and its processes are then stopped as the
// argument is destroyed. A null tunnel adds no logs.
std::unique_ptr<Tunnel> failed(std::unique_ptr<Tunnel> tunnel, const std::string& why, std::string* why_not) {
    *why_not = why + (tunnel ? tunnel->logs() : std::string());
    return nullptr;
}

}  // namespace

Tunnel::Tunnel(std::string name, std::string far_address, const std::string& folder)
    : name_(std::move(name)), far_address_(std::move(far_address)), folder_(folder) {}

// Ends are stopped one after the other, each with up to 5 s to leave on SIGTERM before SIGKILL.
// For an end that has already exited these calls do nothing.
Tunnel::~Tunnel() {
    for (auto& end : ends_) {
        end->terminate();
        if (!end->waitForFinished(5000)) {
            end->kill();
            end->waitForFinished(5000);
        }
    }
}

bool Tunnel::start_end(const std::string& netns_path, const std::vector<std::string>& arguments,
                       const std::string& log_name, std::string* why_not) {
    auto process = std::make_unique<QProcess>();
    const auto log = folder_ + "/" + log_name;
    process->setProcessChannelMode(QProcess::MergedChannels);
    // Output goes to a file, not a pipe, so an end cannot stall on a full pipe while nobody reads
    // it, and logs() can quote it later.
    process->setStandardOutputFile(QString::fromStdString(log));
    process->setStandardInputFile(QProcess::nullDevice());
    // In the child between fork and exec: only system calls. It joins its namespace, and ends
    // with this benchmark even when the benchmark is killed.
    process->setChildProcessModifier([path = netns_path.c_str()] {
        const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
        // The namespace must be joined before exec, so that the sockets and the device the program
        // opens belong to it. The death signal follows the thread that started the child, not the
        // whole process, so that thread has to live as long as the tunnel.
        if (fd < 0 || ::setns(fd, CLONE_NEWNET) != 0 || ::prctl(PR_SET_PDEATHSIG, SIGTERM) != 0) {
            ::_exit(127);
        }
        ::close(fd);
    });
    process->start(QString::fromStdString(arguments.front()),
                   arguments_of({arguments.begin() + 1, arguments.end()}));
    log_paths_.push_back(log);
    // An exit within 300 ms counts as a failed start, which catches a rejected configuration as
    // well as the _exit(127) above. A healthy end therefore costs the full 300 ms.
    const bool started = process->waitForStarted(5000) && !process->waitForFinished(300);
    // Kept even after a failed start, as the log path is, so the destructor handles the process
    // and failed() can show its log.
    ends_.push_back(std::move(process));
    if (!started) {
        *why_not = arguments.front() + " exited at once in " + netns_name(netns_path);
    }
    return started;
}

// Needs a UDP echo service at the far address, and must be called from a thread in the client's
// namespace, because the socket belongs to the caller's namespace.
bool Tunnel::carries(std::uint16_t udp_echo_port) const {
    const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    sockaddr_in far{};
    far.sin_family = AF_INET;
    far.sin_port = htons(udp_echo_port);
    ::inet_pton(AF_INET, far_address_.c_str(), &far.sin_addr);
    bool answered = false;
    if (fd >= 0 && ::connect(fd, reinterpret_cast<const sockaddr*>(&far), sizeof(far)) == 0) {
        // The tunnel's handshake (fastd's) takes a moment after both ends run.
        for (int attempt = 0; attempt < 50 && !answered; ++attempt) {
            char reply[16];
            pollfd wait{fd, POLLIN, 0};
            // Only the length of the reply is checked, so a late echo of an earlier probe counts
            // too. Silence costs 200 ms a try, 10 s over 50 tries; a socket error ends a try
            // sooner.
            answered = ::send(fd, "probe", 5, 0) == 5 && ::poll(&wait, 1, 200) == 1 &&
                       ::recv(fd, reply, sizeof(reply), 0) == 5;
        }
    }
    if (fd >= 0) {
        ::close(fd);
    }
    return answered;
}

std::string Tunnel::logs() const {
    std::string text;
    for (const auto& path : log_paths_) {
        QFile file(QString::fromStdString(path));
        if (file.open(QIODevice::ReadOnly)) {
            const auto lines = QString::fromUtf8(file.readAll()).split('\n');
            // Keeps the last 8 pieces of the split. A final newline leaves an empty last piece: 20
            // lines give 21 pieces, of which those from index 13 are kept, so 7 lines of text
            // show.
            text += "\n  " + QFileInfo(file).fileName().toStdString() + ":\n    " +
                    lines.mid(std::max<qsizetype>(0, lines.size() - 8)).join("\n    ").toStdString();
        }
    }
    return text;
}

std::unique_ptr<Tunnel> start_fastd(const TunnelSite& site, std::string* why_not) {
    if (!installed("fastd", why_not)) {
        return nullptr;
    }
    const auto client_secret = output_of({"fastd", "--generate-key", "--machine-readable"});
    const auto forwarder_secret = output_of({"fastd", "--generate-key", "--machine-readable"});
    if (!client_secret || !forwarder_secret) {
        return failed(nullptr, "fastd did not make its keys", why_not);
    }
    // Derives the public key by passing a one-line configuration on standard input, which keeps
    // the secret off the command line.
    auto public_key = [](const std::string& secret) {
        return output_of({"fastd", "--config", "-", "--show-key", "--machine-readable"},
                         "secret \"" + secret + "\";\n");
    };
    const auto client_key = public_key(*client_secret);
    const auto forwarder_key = public_key(*forwarder_secret);
    const auto client_config = site.folder + "/fastd-client.conf";
    const auto forwarder_config = site.folder + "/fastd-forwarder.conf";
    if (!client_key || !forwarder_key ||
        !write_private(client_config, fastd_config(site.client_address, site.forwarder_address,
                                                   *client_secret, *forwarder_key)) ||
        !write_private(forwarder_config, fastd_config(site.forwarder_address, site.client_address,
                                                      *forwarder_secret, *client_key))) {
        return failed(nullptr, "cannot write fastd's configuration", why_not);
    }
    auto tunnel = std::make_unique<Tunnel>("fastd (null, TUN)", kFastdForwarder, site.folder);
    std::string why;
    // The client's end is started only if the forwarder's stayed up, so why describes the first
    // failure.
    if (!tunnel->start_end(site.forwarder_netns, {"fastd", "--config", forwarder_config},
                           "fastd-forwarder.log", &why) ||
        !tunnel->start_end(site.client_netns, {"fastd", "--config", client_config}, "fastd-client.log",
                           &why)) {
        return failed(std::move(tunnel), why, why_not);
    }
    if (!address_fastd_device(site.forwarder_netns, kFastdForwarder, kFastdClient) ||
        !address_fastd_device(site.client_netns, kFastdClient, kFastdForwarder)) {
        return failed(std::move(tunnel), "cannot address fastd's devices", why_not);
    }
    return tunnel;
}

std::unique_ptr<Tunnel> start_openvpn(const TunnelSite& site, std::string* why_not) {
    if (!installed("openvpn", why_not)) {
        return nullptr;
    }
    // Builds one end's command line; the second call swaps both address pairs. OpenVPN sets the
    // inside addresses itself through --ifconfig, so no addressing step follows as it does for
    // fastd.
    auto end = [](const std::string& own, const std::string& other, const char* own_inside,
                  const char* other_inside) {
        const auto port = std::to_string(kOpenvpnPort);
        return std::vector<std::string>{
            "openvpn", "--dev", kOpenvpnDevice, "--dev-type", "tun", "--proto", "udp", "--local", own,
            "--lport", port, "--remote", other, "--rport", port, "--ifconfig", own_inside, other_inside,
            // 2.6 takes no key and no TLS for a point-to-point link; clear text both ways.
            "--cipher", "none", "--data-ciphers", "none", "--auth", "none", "--tun-mtu",
            std::to_string(kTunnelMtu), "--verb", "1"};
    };
    auto tunnel = std::make_unique<Tunnel>("OpenVPN (none, TUN)", kOpenvpnForwarder, site.folder);
    std::string why;
    if (!tunnel->start_end(
            site.forwarder_netns,
            end(site.forwarder_address, site.client_address, kOpenvpnForwarder, kOpenvpnClient),
            "openvpn-forwarder.log", &why) ||
        !tunnel->start_end(
            site.client_netns,
            end(site.client_address, site.forwarder_address, kOpenvpnClient, kOpenvpnForwarder),
            "openvpn-client.log", &why)) {
        return failed(std::move(tunnel), why, why_not);
    }
    return tunnel;
}

}  // namespace bench
