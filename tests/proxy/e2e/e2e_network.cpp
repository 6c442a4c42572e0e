#include "tests/proxy/e2e/e2e_network.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sched.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <functional>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>

#include "platform/ndisapi/network_namespace.h"
#include "platform/ndisapi/tap_adapter.h"

namespace e2e {

namespace {

sockaddr_in ipv4(const char* address, std::uint16_t port) {
    sockaddr_in result{};
    result.sin_family = AF_INET;
    result.sin_port = htons(port);
    ::inet_pton(AF_INET, address, &result.sin_addr);
    return result;
}

std::string text(const sockaddr_in& address) {
    char buffer[INET_ADDRSTRLEN] = {};
    ::inet_ntop(AF_INET, &address.sin_addr, buffer, sizeof(buffer));
    return std::string(buffer) + ":" + std::to_string(ntohs(address.sin_port));
}

int bound_socket(int type, std::uint16_t port) {
    const int fd = ::socket(AF_INET, type | SOCK_CLOEXEC, 0);
    const int one = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof(one));
    const sockaddr_in address = ipv4(PeerAddress, port);
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0 ||
        (type == SOCK_STREAM && ::listen(fd, 16) != 0)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Echoes one TCP connection until its client closes it or the servers stop. A connection
// whose client was reset by the worker never hears of it here, so stopping must not wait
// for it to go quiet.
void echo_stream(int fd, const std::atomic<bool>& stop) {
    char buffer[65536];
    while (!stop) {
        pollfd wait{fd, POLLIN, 0};
        const int ready = ::poll(&wait, 1, 50);
        if (ready == 0) {
            continue;
        }
        if (ready != 1) {
            break;
        }
        const ssize_t n = ::recv(fd, buffer, sizeof(buffer), 0);
        if (n <= 0 || ::send(fd, buffer, static_cast<std::size_t>(n), MSG_NOSIGNAL) != n) {
            break;
        }
    }
    ::close(fd);
}

}  // namespace

std::unique_ptr<EchoServers> EchoServers::start(const std::string& netns, std::string* error,
                                                std::uint16_t tcp_port, std::uint16_t udp_port,
                                                UdpAnswer udp_answer) {
    std::unique_ptr<EchoServers> servers(new EchoServers);
    servers->udp_answer_ = std::move(udp_answer);
    const bool entered = ndisapi::run_in_network_namespace(
        netns,
        [&] {
            servers->tcp_fd_ = bound_socket(SOCK_STREAM, tcp_port);
            servers->udp_fd_ = bound_socket(SOCK_DGRAM, udp_port);
        },
        error);
    if (!entered || servers->tcp_fd_ < 0 || servers->udp_fd_ < 0) {
        if (entered) {
            *error = "cannot bind the echo servers in " + netns;
        }
        return nullptr;
    }
    servers->thread_ = std::thread([raw = servers.get()] { raw->serve(); });
    return servers;
}

EchoServers::~EchoServers() {
    stop_ = true;
    if (thread_.joinable()) {
        thread_.join();
    }
    for (const int fd : {tcp_fd_, udp_fd_}) {
        if (fd >= 0) {
            ::close(fd);
        }
    }
}

void EchoServers::serve() {
    std::vector<std::thread> streams;
    char buffer[65536];
    while (!stop_) {
        pollfd waits[2] = {{tcp_fd_, POLLIN, 0}, {udp_fd_, POLLIN, 0}};
        if (::poll(waits, 2, 50) <= 0) {
            continue;
        }
        sockaddr_in from{};
        socklen_t length = sizeof(from);
        if ((waits[0].revents & POLLIN) != 0) {
            const int client = ::accept4(tcp_fd_, reinterpret_cast<sockaddr*>(&from), &length, SOCK_CLOEXEC);
            if (client >= 0) {
                std::lock_guard lock(mutex_);
                tcp_clients_.push_back(text(from));
                streams.emplace_back(echo_stream, client, std::cref(stop_));
            }
        }
        length = sizeof(from);
        if ((waits[1].revents & POLLIN) != 0) {
            const ssize_t n =
                ::recvfrom(udp_fd_, buffer, sizeof(buffer), 0, reinterpret_cast<sockaddr*>(&from), &length);
            if (n >= 0) {
                {
                    std::lock_guard lock(mutex_);
                    udp_senders_.push_back(text(from));
                }
                const std::string reply = udp_answer_
                                              ? udp_answer_(std::string(buffer, static_cast<std::size_t>(n)))
                                              : std::string(buffer, static_cast<std::size_t>(n));
                if (!reply.empty()) {
                    ::sendto(udp_fd_, reply.data(), reply.size(), 0, reinterpret_cast<sockaddr*>(&from),
                             length);
                }
            }
        }
    }
    for (auto& stream : streams) {
        stream.join();
    }
}

std::vector<std::string> EchoServers::tcp_clients() const {
    std::lock_guard lock(mutex_);
    return tcp_clients_;
}

std::vector<std::string> EchoServers::udp_senders() const {
    std::lock_guard lock(mutex_);
    return udp_senders_;
}

std::unique_ptr<Network> Network::create(std::string* why_not) {
    std::unique_ptr<Network> network(new Network);
    network->sandbox_ = testing_support::NetnsSandbox::create(why_not);
    if (!network->sandbox_) {
        return nullptr;
    }
    const QString stack_name = QFileInfo(QString::fromStdString(network->sandbox_->stack_path())).fileName();
    const QString peer_name = QFileInfo(QString::fromStdString(network->sandbox_->peer_path())).fileName();
    const QList<QStringList> steps = {
        {"-n", stack_name, "addr", "add", QString::fromLatin1(StackAddress) + "/24", "dev", "tap0"},
        {"-n", peer_name, "addr", "add", QString::fromLatin1(PeerAddress) + "/24", "dev", "vp0"},
    };
    for (const QStringList& step : steps) {
        if (QProcess::execute(QStringLiteral("ip"), step) != 0) {
            *why_not = "cannot add the test addresses (ip " + step.join(' ').toStdString() + ")";
            return nullptr;
        }
    }
    network->original_netns_ = ::open("/proc/thread-self/ns/net", O_RDONLY | O_CLOEXEC);
    const int stack = ::open(network->sandbox_->stack_path().c_str(), O_RDONLY | O_CLOEXEC);
    const bool moved = network->original_netns_ >= 0 && stack >= 0 && ::setns(stack, CLONE_NEWNET) == 0;
    if (stack >= 0) {
        ::close(stack);
    }
    if (!moved) {
        *why_not = std::string("cannot enter the game's namespace: ") + std::strerror(errno);
        return nullptr;
    }
    return network;
}

std::shared_ptr<ndisapi::TapAdapter> attach_tap_adapter(Network& network,
                                                        const std::shared_ptr<ndisapi::Driver>& driver,
                                                        std::string* error) {
    return ndisapi::TapAdapter::attach(
        driver, {network.sandbox().stack_path(), "tap0", network.sandbox().wire_path(), "vw0", "e2e adapter"},
        error);
}

std::vector<std::string> game_endpoints(const QString& output) {
    std::vector<std::string> endpoints;
    static const QRegularExpression local(QStringLiteral("^local (\\S+)$"),
                                          QRegularExpression::MultilineOption);
    for (auto match = local.globalMatch(output); match.hasNext();) {
        endpoints.push_back(match.next().captured(1).toStdString());
    }
    return endpoints;
}

std::unique_ptr<QProcess> start_program_as(const QString& program, const QString& dir,
                                           const QString& executable, const QStringList& arguments) {
    const QString path = QDir(dir).filePath(executable);
    if (!QFile::exists(path) && !QFile::copy(program, path)) {
        return nullptr;
    }
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    auto process = std::make_unique<QProcess>();
    process->setProcessChannelMode(QProcess::MergedChannels);
    process->start(path, arguments);
    return process->waitForStarted(10000) ? std::move(process) : nullptr;
}

Network::~Network() {
    if (original_netns_ >= 0) {
        ::setns(original_netns_, CLONE_NEWNET);
        ::close(original_netns_);
    }
}

}  // namespace e2e
