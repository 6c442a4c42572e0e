#include "diagnostics/bytes_in_flight.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/sockios.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <memory>
#include <tuple>
#include <vector>

#include "tests/diagnostics/loopback_server.h"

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

// The phase's server: connections to it, each with its receiving end.
class Server {
public:
    std::uint16_t port() const { return listener_.port(); }
    std::unique_ptr<Connection> connect() const {
        auto connection = std::make_unique<Connection>();
        std::tie(connection->sender, connection->receiver) = listener_.connect();
        EXPECT_GE(connection->sender, 0);
        EXPECT_GE(connection->receiver, 0);
        return connection;
    }

private:
    LoopbackServer listener_{4};
};

}  // namespace

// The phase's own streams are those opened after it began: a connection to the same server open
// before (another part's, an earlier phase's) neither counts in what is still to be delivered nor
// loses what it sends when it closes.
TEST(BytesInFlight, CountsAndTouchesOnlyTheConnectionsOpenedSinceItWasMade) {
    const Server server;
    const auto earlier = server.connect();
    ASSERT_GT(earlier->fill(), 0);
    BytesInFlight inFlight(server.port(), {QHostAddress(QHostAddress::LocalHost)});
    EXPECT_EQ(inFlight.read(0), std::nullopt);

    const auto later = server.connect();
    const int queued = later->fill();
    ASSERT_GT(queued, 0);
    EXPECT_EQ(inFlight.read(1), std::optional<std::int64_t>(queued));

    inFlight.dropOnClose();
    EXPECT_EQ(earlier->lingering().l_onoff, 0);
    EXPECT_EQ(later->lingering().l_onoff, 1);
    EXPECT_EQ(later->lingering().l_linger, 0);
}

// The descriptors are looked through again only while the streams have opened more connections
// than were found: a stream that says so before its socket shows is found at a later reading, one
// that has closed stops counting, and the number it leaves, taken by another part's connection to
// the same server, brings that one in only if a stream's opening calls for a new look.
TEST(BytesInFlight, FollowsTheStreamsAsTheyOpenAndClose) {
    const Server server;
    BytesInFlight inFlight(server.port(), {QHostAddress(QHostAddress::LocalHost)});
    EXPECT_EQ(inFlight.read(1), std::nullopt);  // said to be open, not there yet

    auto first = server.connect();
    const int firstQueued = first->fill();
    ASSERT_GT(firstQueued, 0);
    EXPECT_EQ(inFlight.read(1), std::optional<std::int64_t>(firstQueued));

    const auto second = server.connect();
    const int secondQueued = second->fill();
    ASSERT_GT(secondQueued, 0);
    // Not announced yet: not looked for.
    EXPECT_EQ(inFlight.read(1), std::optional<std::int64_t>(firstQueued));
    EXPECT_EQ(inFlight.read(2), std::optional<std::int64_t>(firstQueued + secondQueued));

    const int firstNumber = first->sender;
    first.reset();
    const auto elsewhere = server.connect();  // takes the lowest free number: the first stream's
    ASSERT_EQ(elsewhere->sender, firstNumber);
    ASSERT_GT(elsewhere->fill(), 0);
    EXPECT_EQ(inFlight.read(2), std::optional<std::int64_t>(secondQueued));
}
