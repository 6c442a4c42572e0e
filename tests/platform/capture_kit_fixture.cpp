#include "tests/platform/capture_kit_fixture.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <cwchar>
#include <filesystem>

extern char** environ;

namespace capture_testing {

namespace {

SocketAddress from_record(const unsigned char* record, std::uint16_t family) {
    return SocketAddress::from_record(record, family);
}

int listen_on(int type, std::uint16_t port) {
    const int fd = ::socket(AF_INET6, type | SOCK_CLOEXEC, 0);
    const int off = 0;
    const int on = 1;
    ::setsockopt(fd, IPPROTO_IPV6, IPV6_V6ONLY, &off, sizeof(off));
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof(on));
    sockaddr_in6 any{};
    any.sin6_family = AF_INET6;
    any.sin6_port = htons(port);
    if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&any), sizeof(any)) != 0 ||
        (type == SOCK_STREAM && ::listen(fd, 64) != 0)) {
        if (fd >= 0) {
            ::close(fd);
        }
        return -1;
    }
    return fd;
}

}  // namespace

nfapi::NF_RULE_EX rule(std::int32_t protocol, std::int32_t direction, std::uint32_t flags,
                       const wchar_t* name) {
    nfapi::NF_RULE_EX made{};
    made.protocol = protocol;
    made.direction = direction;
    made.filteringFlag = flags;
    std::wcsncpy(made.processName, name, nfapi::MaxProcessNameLength - 1);
    return made;
}

SocketAddress address(const std::string& ip, std::uint16_t port) {
    sockaddr_storage storage{};
    if (ip.find(':') != std::string::npos) {
        auto* v6 = reinterpret_cast<sockaddr_in6*>(&storage);
        v6->sin6_family = AF_INET6;
        v6->sin6_port = htons(port);
        ::inet_pton(AF_INET6, ip.c_str(), &v6->sin6_addr);
        return SocketAddress::from_system(reinterpret_cast<sockaddr*>(v6), sizeof(*v6));
    }
    auto* v4 = reinterpret_cast<sockaddr_in*>(&storage);
    v4->sin_family = AF_INET;
    v4->sin_port = htons(port);
    ::inet_pton(AF_INET, ip.c_str(), &v4->sin_addr);
    return SocketAddress::from_system(reinterpret_cast<sockaddr*>(v4), sizeof(*v4));
}

std::string text(const SocketAddress& address) {
    char buffer[INET6_ADDRSTRLEN] = {};
    const auto bytes = address.address_bytes();
    ::inet_ntop(address.is_v4() ? AF_INET : AF_INET6, bytes.data(), buffer, sizeof(buffer));
    const std::string host = address.is_v4() ? buffer : "[" + std::string(buffer) + "]";
    return host + ":" + std::to_string(ntohs(address.port()));
}

std::unique_ptr<GameProcess> GameProcess::start(const std::string& name,
                                                const std::vector<std::string>& arguments) {
    std::unique_ptr<GameProcess> process(new GameProcess);
    char folder[] = "/tmp/morvane-game-XXXXXX";
    if (!::mkdtemp(folder)) {
        return nullptr;
    }
    process->folder_ = folder;
    const std::string program = process->folder_ + "/" + name;
    std::error_code error;
    std::filesystem::copy_file("/usr/bin/socat", program, error);
    std::filesystem::permissions(program, std::filesystem::perms::owner_all, error);
    int input[2];
    int output[2];
    if (error || ::pipe2(input, O_CLOEXEC) != 0 || ::pipe2(output, O_CLOEXEC) != 0) {
        return nullptr;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    std::vector<std::string> words{program};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (auto& word : words) {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);
    pid_t pid = -1;
    const int spawned = ::posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(input[0]);
    ::close(output[1]);
    process->input_ = input[1];
    process->output_ = output[0];
    if (spawned != 0) {
        return nullptr;
    }
    process->pid_ = pid;
    return process;
}

GameProcess::~GameProcess() {
    if (pid_ > 0 && !reaped_) {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }
    for (int fd : {input_, output_}) {
        if (fd >= 0) {
            ::close(fd);
        }
    }
    if (!folder_.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
}

bool GameProcess::write(const std::string& text) {
    return input_ >= 0 && ::write(input_, text.data(), text.size()) == static_cast<ssize_t>(text.size());
}

std::string GameProcess::read(std::size_t length, std::chrono::milliseconds limit) {
    std::string got;
    const auto deadline = Clock::now() + limit;
    while (got.size() < length && Clock::now() < deadline) {
        pollfd wait{output_, POLLIN, 0};
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (::poll(&wait, 1, static_cast<int>(std::max<std::int64_t>(left.count(), 1))) <= 0) {
            continue;
        }
        char buffer[4096];
        const ssize_t n = ::read(output_, buffer, std::min(sizeof(buffer), length - got.size()));
        if (n <= 0) {
            break;
        }
        got.append(buffer, static_cast<std::size_t>(n));
    }
    return got;
}

bool GameProcess::echoes(const std::string& line, std::chrono::milliseconds limit) {
    return write(line) && read(line.size(), limit) == line;
}

void GameProcess::close_input() {
    if (input_ >= 0) {
        ::close(input_);
        input_ = -1;
    }
}

bool GameProcess::exited(std::chrono::milliseconds limit) {
    const auto deadline = Clock::now() + limit;
    while (!reaped_) {
        int status = 0;
        const pid_t done = ::waitpid(pid_, &status, WNOHANG);
        if (done == pid_) {
            reaped_ = true;
            break;
        }
        if (Clock::now() >= deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

std::unique_ptr<Servers> Servers::start(std::string* error) {
    std::unique_ptr<Servers> servers(new Servers);
    for (const std::uint16_t port : {TcpEcho, TcpSink}) {
        servers->listeners_.push_back(listen_on(SOCK_STREAM, port));
    }
    servers->udp_echo_ = listen_on(SOCK_DGRAM, UdpEcho);
    servers->udp_sink_ = listen_on(SOCK_DGRAM, UdpSink);
    servers->stop_ = ::eventfd(0, EFD_CLOEXEC);
    if (servers->listeners_[0] < 0 || servers->listeners_[1] < 0 || servers->udp_echo_ < 0 ||
        servers->udp_sink_ < 0 || servers->stop_ < 0) {
        *error = std::string("cannot open the far servers: ") + std::strerror(errno);
        return nullptr;
    }
    servers->thread_ = std::thread([raw = servers.get()] { raw->serve(); });
    return servers;
}

Servers::~Servers() {
    const std::uint64_t one = 1;
    if (stop_ >= 0 && ::write(stop_, &one, sizeof(one)) == sizeof(one) && thread_.joinable()) {
        thread_.join();
    }
    for (int fd : listeners_) {
        if (fd >= 0) {
            ::close(fd);
        }
    }
    for (int fd : {udp_echo_, udp_sink_, stop_}) {
        if (fd >= 0) {
            ::close(fd);
        }
    }
}

void Servers::serve() {
    // Connected TCP sockets, with whether each one echoes or sinks.
    std::map<int, bool> connections;
    std::vector<char> buffer(65536);
    while (true) {
        std::vector<pollfd> fds{{stop_, POLLIN, 0},
                                {listeners_[0], POLLIN, 0},
                                {listeners_[1], POLLIN, 0},
                                {udp_echo_, POLLIN, 0},
                                {udp_sink_, POLLIN, 0}};
        for (const auto& [fd, echo] : connections) {
            fds.push_back({fd, POLLIN, 0});
        }
        if (::poll(fds.data(), fds.size(), 1000) < 0 || fds[0].revents) {
            break;
        }
        for (int listener = 1; listener <= 2; ++listener) {
            if (fds[listener].revents & POLLIN) {
                sockaddr_storage peer{};
                socklen_t length = sizeof(peer);
                const int fd =
                    ::accept4(fds[listener].fd, reinterpret_cast<sockaddr*>(&peer), &length, SOCK_CLOEXEC);
                if (fd >= 0) {
                    connections[fd] = listener == 1;
                    std::lock_guard lock(clients_mutex_);
                    tcp_clients_.push_back(
                        text(SocketAddress::from_system(reinterpret_cast<sockaddr*>(&peer), length)));
                }
            }
        }
        for (const int udp : {3, 4}) {
            if (fds[udp].revents & POLLIN) {
                sockaddr_storage from{};
                socklen_t length = sizeof(from);
                const ssize_t n = ::recvfrom(fds[udp].fd, buffer.data(), buffer.size(), MSG_DONTWAIT,
                                             reinterpret_cast<sockaddr*>(&from), &length);
                if (n > 0 && udp == 3) {
                    ::sendto(fds[udp].fd, buffer.data(), static_cast<std::size_t>(n), 0,
                             reinterpret_cast<sockaddr*>(&from), length);
                } else if (n > 0) {
                    udp_sunk_ += static_cast<std::uint64_t>(n);
                }
            }
        }
        for (std::size_t i = 5; i < fds.size(); ++i) {
            if ((fds[i].revents & (POLLIN | POLLHUP | POLLERR)) == 0) {
                continue;
            }
            const ssize_t n = ::recv(fds[i].fd, buffer.data(), buffer.size(), MSG_DONTWAIT);
            if (n <= 0) {
                ::close(fds[i].fd);
                connections.erase(fds[i].fd);
            } else if (connections[fds[i].fd]) {
                ::send(fds[i].fd, buffer.data(), static_cast<std::size_t>(n), MSG_NOSIGNAL);
            } else {
                tcp_sunk_ += static_cast<std::uint64_t>(n);
            }
        }
    }
    for (const auto& [fd, echo] : connections) {
        ::close(fd);
    }
}

std::vector<std::string> Servers::tcp_clients() const {
    std::lock_guard lock(clients_mutex_);
    return tcp_clients_;
}

void RecordingHandler::record(Event event) {
    {
        std::lock_guard lock(mutex_);
        events_.push_back(std::move(event));
    }
    changed_.notify_all();
}

std::vector<Event> RecordingHandler::events() const {
    std::lock_guard lock(mutex_);
    return events_;
}

std::vector<Event> RecordingHandler::events_of(std::uint32_t pid) const {
    std::vector<Event> found;
    for (const Event& event : events()) {
        if (event.pid == pid) {
            found.push_back(event);
        }
    }
    return found;
}

std::optional<Event> RecordingHandler::wait_for(const std::string& kind, std::uint32_t pid,
                                                std::chrono::milliseconds limit) {
    std::unique_lock lock(mutex_);
    std::optional<Event> found;
    changed_.wait_for(lock, limit, [&] {
        for (const Event& event : events_) {
            if (event.kind == kind && event.pid == pid) {
                found = event;
                return true;
            }
        }
        return false;
    });
    return found;
}

void RecordingHandler::tcpConnectRequest(nfapi::ENDPOINT_ID id, nfapi::NF_TCP_CONN_INFO* info) {
    record({"tcpConnectRequest", id, info->processId, from_record(info->localAddress, info->ip_family),
            from_record(info->remoteAddress, info->ip_family)});
    if (on_connect_request) {
        on_connect_request(id, info);
    }
}

void RecordingHandler::tcpConnected(nfapi::ENDPOINT_ID id, nfapi::NF_TCP_CONN_INFO* info) {
    record({"tcpConnected", id, info->processId, from_record(info->localAddress, info->ip_family),
            from_record(info->remoteAddress, info->ip_family)});
}

void RecordingHandler::tcpClosed(nfapi::ENDPOINT_ID id, nfapi::NF_TCP_CONN_INFO* info) {
    record({"tcpClosed", id, info->processId, from_record(info->localAddress, info->ip_family),
            from_record(info->remoteAddress, info->ip_family)});
}

void RecordingHandler::udpCreated(nfapi::ENDPOINT_ID id, nfapi::NF_UDP_CONN_INFO* info) {
    {
        std::lock_guard lock(mutex_);
        udp_owners_[id] = info->processId;
    }
    record({"udpCreated", id, info->processId, from_record(info->localAddress, info->ip_family), {}});
    if (on_udp_created) {
        on_udp_created(id);
    }
}

void RecordingHandler::udpClosed(nfapi::ENDPOINT_ID id, nfapi::NF_UDP_CONN_INFO* info) {
    record({"udpClosed", id, info->processId, from_record(info->localAddress, info->ip_family), {}});
}

void RecordingHandler::udpSend(nfapi::ENDPOINT_ID id, const unsigned char* remote, const char* buf, int len,
                               nfapi::NF_UDP_OPTIONS* options) {
    std::uint32_t pid;
    {
        std::lock_guard lock(mutex_);
        pid = udp_owners_[id];
    }
    const auto to =
        SocketAddress::from_record(remote, remote[0] == AF_INET ? nfapi::IpFamilyV4 : nfapi::IpFamilyV6);
    record({"udpSend", id, pid, {}, to});
    nfapi::nf_udpPostSend(id, remote, buf, len, options);
}

void RecordingHandler::udpReceive(nfapi::ENDPOINT_ID id, const unsigned char* remote, const char* buf,
                                  int len, nfapi::NF_UDP_OPTIONS* options) {
    std::uint32_t pid;
    {
        std::lock_guard lock(mutex_);
        pid = udp_owners_[id];
    }
    const auto from =
        SocketAddress::from_record(remote, remote[0] == AF_INET ? nfapi::IpFamilyV4 : nfapi::IpFamilyV6);
    record({"udpReceive", id, pid, {}, from});
    nfapi::nf_udpPostReceive(id, remote, buf, len, options);
}

}  // namespace capture_testing
