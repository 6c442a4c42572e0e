#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/nfapi/socket_owners.h"

using namespace nfapi::detail;
using namespace std::chrono_literals;
namespace fs = std::filesystem;

namespace {

SocketAddress address(const char* ip, std::uint16_t port) {
    sockaddr_storage storage{};
    if (std::string(ip).find(':') == std::string::npos) {
        auto& v4 = reinterpret_cast<sockaddr_in&>(storage);
        v4.sin_family = AF_INET;
        v4.sin_port = htons(port);
        inet_pton(AF_INET, ip, &v4.sin_addr);
        return SocketAddress::from_system(reinterpret_cast<sockaddr*>(&storage), sizeof(v4));
    }
    auto& v6 = reinterpret_cast<sockaddr_in6&>(storage);
    v6.sin6_family = AF_INET6;
    v6.sin6_port = htons(port);
    inet_pton(AF_INET6, ip, &v6.sin6_addr);
    return SocketAddress::from_system(reinterpret_cast<sockaddr*>(&storage), sizeof(v6));
}

std::uint16_t port_of(const SocketAddress& address) {
    return ntohs(address.port());
}

// A socket of this process, closed with the test.
struct Socket {
    int fd;
    Socket(int family, int type) : fd(::socket(family, type | SOCK_CLOEXEC, 0)) {}
    Socket(const Socket&) = delete;
    ~Socket() { close(); }
    void close() {
        if (fd >= 0) {
            ::close(fd);
            fd = -1;
        }
    }
    bool bind(const SocketAddress& at) const { return ::bind(fd, at.get(), at.length()) == 0; }
    bool connect(const SocketAddress& to) const {
        return ::connect(fd, to.get(), to.length()) == 0 || errno == EINPROGRESS;
    }
    SocketAddress local() const {
        sockaddr_storage storage{};
        socklen_t length = sizeof(storage);
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&storage), &length);
        return SocketAddress::from_system(reinterpret_cast<sockaddr*>(&storage), length);
    }
    std::uint64_t inode() const {
        struct stat info {};
        ::fstat(fd, &info);
        return info.st_ino;
    }
};

// Asks again until the answer comes or five seconds pass: a child's socket
// exists only once the child got that far.
std::optional<SocketOwner> eventually(const std::function<std::optional<SocketOwner>()>& ask) {
    for (int attempt = 0; attempt < 250; ++attempt) {
        if (auto answer = ask()) {
            return answer;
        }
        std::this_thread::sleep_for(20ms);
    }
    return std::nullopt;
}

std::wstring wide(const std::string& text) {
    return {text.begin(), text.end()};
}

// The local port of a UDP socket the child holds, read from the kernel's tables once the child
// has bound it; 0 when it has none within five seconds. A child that binds port 0 and is asked
// afterwards never meets a socket another test bound in between, as one given a port found free
// would.
std::uint16_t udp_port_of_child(pid_t child) {
    const fs::path descriptors = "/proc/" + std::to_string(child) + "/fd";
    for (int attempt = 0; attempt < 250; ++attempt) {
        std::vector<std::string> inodes;
        std::error_code error;
        for (const auto& entry : fs::directory_iterator(descriptors, error)) {
            const std::string target = fs::read_symlink(entry.path(), error).string();
            if (target.rfind("socket:[", 0) == 0 && target.back() == ']') {
                inodes.push_back(target.substr(8, target.size() - 9));
            }
        }
        for (const char* table : {"/proc/net/udp", "/proc/net/udp6"}) {
            std::ifstream rows(table);
            std::string line;
            std::getline(rows, line);  // the heading
            while (std::getline(rows, line)) {
                std::istringstream fields(line);
                std::string slot, local, remote, state, queues, timer, retransmits, uid, timeout, inode;
                fields >> slot >> local >> remote >> state >> queues >> timer >> retransmits >> uid >>
                    timeout >> inode;
                const auto colon = local.rfind(':');
                if (colon != std::string::npos &&
                    std::find(inodes.begin(), inodes.end(), inode) != inodes.end()) {
                    return static_cast<std::uint16_t>(std::stoul(local.substr(colon + 1), nullptr, 16));
                }
            }
        }
        std::this_thread::sleep_for(20ms);
    }
    return 0;
}

// Runs copies of socat under another name, so that their path is not the test's.
class SocketOwnersTest : public testing::Test {
protected:
    void SetUp() override {
        if (!fs::exists("/usr/bin/socat")) {
            GTEST_SKIP() << "socat is not installed (scripts/setup-deps.sh installs it)";
        }
        char pattern[] = "/tmp/nfapi-owners-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        folder = pattern;
        helper = folder / "cs2.exe";
        fs::copy_file("/usr/bin/socat", helper);
    }

    void TearDown() override {
        for (const pid_t child : children) {
            ::kill(child, SIGKILL);
            ::waitpid(child, nullptr, 0);
        }
        if (!folder.empty()) {
            fs::remove_all(folder);
        }
    }

    pid_t start(std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), helper.string());
        std::vector<char*> argv;
        for (std::string& argument : arguments) {
            argv.push_back(argument.data());
        }
        argv.push_back(nullptr);
        const pid_t child = ::fork();
        if (child == 0) {
            ::execv(argv[0], argv.data());
            ::_exit(127);
        }
        children.push_back(child);
        return child;
    }

    std::wstring helper_path() const { return wide(helper.string()); }

    SocketOwners owners;
    fs::path folder;
    fs::path helper;
    std::vector<pid_t> children;
    const std::wstring own_path = wide(fs::read_symlink("/proc/self/exe").string());
};

TEST_F(SocketOwnersTest, TcpConnectionsAreFoundByTheirExactEndpoints) {
    Socket listener(AF_INET, SOCK_STREAM);
    ASSERT_TRUE(listener.bind(address("127.0.0.1", 0)));
    ASSERT_EQ(::listen(listener.fd, 8), 0);
    Socket client(AF_INET, SOCK_STREAM);
    ASSERT_TRUE(client.connect(listener.local()));
    Socket accepted(AF_INET, SOCK_STREAM);
    accepted.fd = ::accept4(listener.fd, nullptr, nullptr, SOCK_CLOEXEC);
    ASSERT_GE(accepted.fd, 0);

    const auto mine = owners.find(IPPROTO_TCP, client.local(), listener.local());
    ASSERT_TRUE(mine);
    EXPECT_EQ(mine->pid, static_cast<std::uint32_t>(::getpid()));
    EXPECT_EQ(mine->path, own_path);
    EXPECT_EQ(mine->inode, client.inode());
    const auto served = owners.find(IPPROTO_TCP, listener.local(), client.local());
    ASSERT_TRUE(served);
    EXPECT_EQ(served->inode, accepted.inode());
    // The kernel answers an unknown pair with the listener on the port: that is no answer.
    EXPECT_FALSE(owners.find(IPPROTO_TCP, listener.local(), address("127.0.0.1", 9)));

    // Another process's connection, with its own path.
    start({"-u", "TCP:127.0.0.1:" + std::to_string(port_of(listener.local())), "OPEN:/dev/null"});
    Socket theirs(AF_INET, SOCK_STREAM);
    pollfd ready{listener.fd, POLLIN, 0};
    ASSERT_EQ(::poll(&ready, 1, 5000), 1);
    theirs.fd = ::accept4(listener.fd, nullptr, nullptr, SOCK_CLOEXEC);
    sockaddr_storage peer{};
    socklen_t length = sizeof(peer);
    ASSERT_EQ(::getpeername(theirs.fd, reinterpret_cast<sockaddr*>(&peer), &length), 0);
    const SocketAddress child_end = SocketAddress::from_system(reinterpret_cast<sockaddr*>(&peer), length);
    const auto child = eventually([&] { return owners.find(IPPROTO_TCP, child_end, listener.local()); });
    ASSERT_TRUE(child);
    EXPECT_EQ(child->pid, static_cast<std::uint32_t>(children.back()));
    EXPECT_EQ(child->path, helper_path());
}

TEST_F(SocketOwnersTest, AConnectionStillWaitingForItsSynAnswerIsFound) {
    // A listener that never accepts drops every SYN once its queue is full.
    Socket listener(AF_INET, SOCK_STREAM);
    ASSERT_TRUE(listener.bind(address("127.0.0.1", 0)));
    ASSERT_EQ(::listen(listener.fd, 0), 0);
    std::vector<std::unique_ptr<Socket>> clients;
    const Socket* waiting = nullptr;
    for (int attempt = 0; attempt < 8 && waiting == nullptr; ++attempt) {
        clients.push_back(std::make_unique<Socket>(AF_INET, SOCK_STREAM | SOCK_NONBLOCK));
        ASSERT_TRUE(clients.back()->connect(listener.local()));
        pollfd writable{clients.back()->fd, POLLOUT, 0};
        ::poll(&writable, 1, 200);
        tcp_info info{};
        socklen_t length = sizeof(info);
        ::getsockopt(clients.back()->fd, IPPROTO_TCP, TCP_INFO, &info, &length);
        waiting = info.tcpi_state == TCP_SYN_SENT ? clients.back().get() : nullptr;
    }
    ASSERT_NE(waiting, nullptr) << "no connection stayed unanswered";
    const auto owner = owners.find(IPPROTO_TCP, waiting->local(), listener.local());
    ASSERT_TRUE(owner);
    EXPECT_EQ(owner->pid, static_cast<std::uint32_t>(::getpid()));
    EXPECT_EQ(owner->inode, waiting->inode());
}

TEST_F(SocketOwnersTest, UdpSocketsAreFoundByHowTheyAreBound) {
    struct Case {
        const char* name;
        const char* bound;   // the socket's address
        bool v6only;         // for an IPv6 socket
        const char* peer;    // connected to this loopback address (same port as the query's remote), or none
        const char* local;   // asked for: the socket's port on this address
        const char* remote;  // from this address
        std::uint16_t remote_port_offset;  // added to the connected peer's port
        bool found;
    };
    const Case cases[] = {
        {"v4 wildcard", "0.0.0.0", false, nullptr, "127.0.0.1", "127.0.0.1", 0, true},
        {"v4 exact", "127.0.0.1", false, nullptr, "127.0.0.1", "127.0.0.1", 0, true},
        {"v4 exact, another address", "127.0.0.1", false, nullptr, "127.0.0.2", "127.0.0.1", 0, false},
        {"v4 connected", "127.0.0.1", false, "127.0.0.1", "127.0.0.1", "127.0.0.1", 0, true},
        {"v4 connected, another remote port", "127.0.0.1", false, "127.0.0.1", "127.0.0.1", "127.0.0.1", 1,
         false},
        {"v4 connected, another remote", "127.0.0.1", false, "127.0.0.1", "127.0.0.1", "127.0.0.3", 0, false},
        {"dual stack, v4 datagram", "::", false, nullptr, "127.0.0.1", "127.0.0.1", 0, true},
        {"dual stack, v6 datagram", "::", false, nullptr, "::1", "::1", 0, true},
        {"v6 only, v4 datagram", "::", true, nullptr, "127.0.0.1", "127.0.0.1", 0, false},
        {"v6 only, v6 datagram", "::", true, nullptr, "::1", "::1", 0, true},
        {"v6 exact, another address", "::1", true, nullptr, "::2", "::1", 0, false},
        {"dual stack connected to v4", "::", false, "::ffff:127.0.0.1", "127.0.0.1", "127.0.0.1", 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const bool v6 = std::string(c.bound).find(':') != std::string::npos;
        Socket socket(v6 ? AF_INET6 : AF_INET, SOCK_DGRAM);
        const int v6only = c.v6only ? 1 : 0;
        if (v6) {
            ::setsockopt(socket.fd, IPPROTO_IPV6, IPV6_V6ONLY, &v6only, sizeof(v6only));
        }
        ASSERT_TRUE(socket.bind(address(c.bound, 0)));
        const std::uint16_t port = port_of(socket.local());
        const std::uint16_t peer_port = 40000;
        if (c.peer != nullptr) {
            ASSERT_TRUE(socket.connect(address(c.peer, peer_port)));
        }
        const auto owner = owners.find(IPPROTO_UDP, address(c.local, port),
                                       address(c.remote, peer_port + c.remote_port_offset));
        ASSERT_EQ(owner.has_value(), c.found);
        if (owner) {
            EXPECT_EQ(owner->pid, static_cast<std::uint32_t>(::getpid()));
            EXPECT_EQ(owner->inode, socket.inode());
            EXPECT_EQ(owner->path, own_path);
        }
    }
}

TEST_F(SocketOwnersTest, AConnectedUdpSocketComesBeforeAWildcardOneOfAnotherProcess) {
    const std::uint16_t port =
        udp_port_of_child(start({"-u", "UDP6-RECV:0,ipv6only=0,reuseport", "OPEN:/dev/null"}));
    ASSERT_NE(port, 0);
    const auto child = eventually(
        [&] { return owners.find(IPPROTO_UDP, address("127.0.0.1", port), address("127.0.0.1", 5000)); });
    ASSERT_TRUE(child);
    EXPECT_EQ(child->pid, static_cast<std::uint32_t>(children.back()));
    EXPECT_EQ(child->path, helper_path());

    Socket connected(AF_INET, SOCK_DGRAM);
    const int on = 1;
    ::setsockopt(connected.fd, SOL_SOCKET, SO_REUSEPORT, &on, sizeof(on));
    ASSERT_TRUE(connected.bind(address("127.0.0.1", port)));
    ASSERT_TRUE(connected.connect(address("127.0.0.1", 5000)));
    const auto mine = owners.find(IPPROTO_UDP, address("127.0.0.1", port), address("127.0.0.1", 5000));
    ASSERT_TRUE(mine);
    EXPECT_EQ(mine->inode, connected.inode());
    const auto others = owners.find(IPPROTO_UDP, address("127.0.0.1", port), address("127.0.0.1", 5001));
    ASSERT_TRUE(others);
    EXPECT_EQ(others->inode, child->inode);
}

TEST_F(SocketOwnersTest, AClosedUdpSocketIsNoLongerOpen) {
    Socket socket(AF_INET, SOCK_DGRAM);
    ASSERT_TRUE(socket.bind(address("127.0.0.1", 0)));
    const SocketAddress local = socket.local();
    const std::uint64_t inode = socket.inode();
    EXPECT_TRUE(owners.udp_socket_open(local, inode));
    EXPECT_FALSE(owners.udp_socket_open(local, inode + 1));
    socket.close();
    EXPECT_FALSE(owners.udp_socket_open(local, inode));
    EXPECT_FALSE(owners.find(IPPROTO_UDP, local, address("127.0.0.1", 9)));
}

TEST_F(SocketOwnersTest, TheRemovedExecutableOfARunningProcessKeepsItsPath) {
    const pid_t child = start({"-u", "UDP4-RECV:0,bind=127.0.0.1", "OPEN:/dev/null"});
    const std::uint16_t port = udp_port_of_child(child);
    ASSERT_NE(port, 0);
    ASSERT_TRUE(eventually(
        [&] { return owners.find(IPPROTO_UDP, address("127.0.0.1", port), address("127.0.0.1", 9)); }));
    fs::remove(helper);
    EXPECT_EQ(SocketOwners::process_path(static_cast<std::uint32_t>(child)), helper_path());
    EXPECT_EQ(SocketOwners::process_path(0), L"");
    EXPECT_EQ(SocketOwners::process_path(0x7ffffff0), L"");
}

}  // namespace

namespace {

// A /proc tree of the test's own: each process a folder with its descriptors as links.
class FakeProcesses {
public:
    FakeProcesses() {
        char pattern[] = "/tmp/nfapi-proc-XXXXXX";
        root_ = ::mkdtemp(pattern);
    }
    ~FakeProcesses() { fs::remove_all(root_); }
    std::string root() const { return root_.string(); }
    void open(std::uint32_t pid, int fd, const std::string& target) {
        fs::create_directories(root_ / std::to_string(pid) / "fd");
        fs::create_symlink(target, root_ / std::to_string(pid) / "fd" / std::to_string(fd));
    }
    void socket(std::uint32_t pid, int fd, std::uint64_t inode) {
        open(pid, fd, "socket:[" + std::to_string(inode) + "]");
    }
    void close(std::uint32_t pid, int fd) {
        fs::remove(root_ / std::to_string(pid) / "fd" / std::to_string(fd));
    }
    void end(std::uint32_t pid) { fs::remove_all(root_ / std::to_string(pid)); }

private:
    fs::path root_;
};

}  // namespace

// The index follows the processes as they change: a socket a known process opens later, a
// process started later, a socket handed to another process, a process that ended.
TEST(SocketOwnerIndex, FollowsWhatProcessesOpenCloseAndPassOn) {
    FakeProcesses proc;
    proc.open(100, 0, "/dev/null");
    proc.socket(100, 3, 5001);
    proc.socket(200, 3, 6001);
    SocketOwners owners(proc.root());
    owners.prime();
    EXPECT_EQ(owners.owner_of(5001), 100u);
    EXPECT_EQ(owners.owner_of(6001), 200u);

    proc.socket(100, 4, 5002);
    EXPECT_EQ(owners.owner_of(5002), 100u) << "a new socket of a known process";
    proc.socket(300, 7, 7001);
    EXPECT_EQ(owners.owner_of(7001), 300u) << "a process started since";
    // Another process of the same count of descriptors: found only by reading them all.
    proc.close(200, 3);
    proc.socket(200, 5, 6002);
    EXPECT_EQ(owners.owner_of(6002), 200u);

    proc.close(100, 3);
    proc.socket(300, 8, 5001);
    EXPECT_EQ(owners.owner_of(5001), 300u) << "a socket passed on";
    proc.end(300);
    EXPECT_EQ(owners.owner_of(7001), 0u) << "a process that ended";
    EXPECT_EQ(owners.owner_of(9999), 0u);
}
