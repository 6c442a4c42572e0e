#include "diagnostics/bytes_in_flight.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/sockios.h>
#include <netinet/in.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <memory>
#include <vector>

namespace {

// A loopback connection whose receiving end never reads: what the sending end writes past the
// receiver's buffers stays in the sender's queue, unacknowledged.
struct Connection {
    int sender = -1;
    int receiver = -1;
    ~Connection() {
        ::close(sender);
        ::close(receiver);
    }
    // Writes until the system takes no more; the bytes it holds unacknowledged then.
    int fill() const {
        ::fcntl(sender, F_SETFL, ::fcntl(sender, F_GETFL) | O_NONBLOCK);
        const std::vector<char> chunk(64 * 1024, 'x');
        while (::write(sender, chunk.data(), chunk.size()) > 0) {
        }
        int queued = 0;
        ::ioctl(sender, SIOCOUTQ, &queued);
        return queued;
    }
    linger lingering() const {
        linger value{};
        socklen_t length = sizeof value;
        ::getsockopt(sender, SOL_SOCKET, SO_LINGER, &value, &length);
        return value;
    }
};

class Server {
public:
    Server() {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(listener_, 4);
        socklen_t length = sizeof address;
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
    }
    ~Server() { ::close(listener_); }
    std::uint16_t port() const { return port_; }
    std::unique_ptr<Connection> connect() const {
        auto connection = std::make_unique<Connection>();
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(port_);
        connection->sender = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        EXPECT_EQ(::connect(connection->sender, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        connection->receiver = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        EXPECT_GE(connection->receiver, 0);
        return connection;
    }

private:
    int listener_ = -1;
    std::uint16_t port_ = 0;
};

}  // namespace

// The phase's own streams are those opened after it began: a connection to the same server open
// before (another part's, an earlier phase's) neither counts in what is still to be delivered nor
// loses what it sends when it closes.
TEST(BytesInFlight, CountsAndTouchesOnlyTheConnectionsOpenedSinceItWasMade) {
    const Server server;
    const auto earlier = server.connect();
    ASSERT_GT(earlier->fill(), 0);
    const BytesInFlight inFlight(server.port(), {QHostAddress(QHostAddress::LocalHost)});
    EXPECT_EQ(inFlight.read(), std::nullopt);

    const auto later = server.connect();
    const int queued = later->fill();
    ASSERT_GT(queued, 0);
    EXPECT_EQ(inFlight.read(), std::optional<std::int64_t>(queued));

    inFlight.dropOnClose();
    EXPECT_EQ(earlier->lingering().l_onoff, 0);
    EXPECT_EQ(later->lingering().l_onoff, 1);
    EXPECT_EQ(later->lingering().l_linger, 0);
}
