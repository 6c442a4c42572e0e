#include <gtest/gtest.h>

#include "model/sip_message.h"
#include "tests/support/log_lines.h"

namespace {

TEST(SipMessageTest, RequestAndStatusLines) {
    enum Kind { Neither, Request, Response };
    const struct {
        const char* text;
        Kind kind;
        int value;  // method or status code
    } cases[] = {
        {"INVITE sip:peer SIP/2.0\r\n", Request, static_cast<int>(SipMethod::INVITE)},
        {"UPDATE sip:p SIP/2.0", Request, static_cast<int>(SipMethod::UPDATE)},
        {"BYE sip:p SIP/", Request, static_cast<int>(SipMethod::BYE)},
        {"invite sip:peer SIP/2.0\r\n", Neither, 0},
        {"INVITE sips:peer SIP/2.0\r\n", Neither, 0},
        {"INVITE  sip:peer SIP/2.0\r\n", Neither, 0},
        {"INVITE sip:peer\r\n", Neither, 0},
        {"INVITE sip:peer HTTP/1.1\r\n", Neither, 0},
        {"INVITEX sip:peer SIP/2.0\r\n", Neither, 0},
        {"SIP/2.0 200 OK\r\n", Response, 200},
        {"SIP/2.0 0200 OK", Response, 200},
        {"SIP/2.0 65535 X", Response, 65535},
        {"SIP/2.0 481\r\n", Response, 481},
        {"SIP/2.0 2x0 OK", Neither, 0},
        {"SIP/2.0 70000 X", Neither, 0},
        {"SIP/2.0  200 OK", Neither, 0},
        {"SIP/2.0", Neither, 0},
        {"", Neither, 0},
    };
    for (const auto& c : cases) {
        const SipMessage message(c.text);
        EXPECT_EQ(message.is_request(), c.kind == Request) << c.text;
        EXPECT_EQ(message.is_response(), c.kind == Response) << c.text;
        EXPECT_EQ(message.is_sip(), c.kind != Neither) << c.text;
        if (c.kind == Request) {
            EXPECT_EQ(static_cast<int>(message.method()), c.value) << c.text;
        } else if (c.kind == Response) {
            EXPECT_EQ(message.status_code(), c.value) << c.text;
        }
    }
    EXPECT_THROW(SipMessage("SIP/2.0 200 OK").method(), std::bad_optional_access);
    EXPECT_THROW(SipMessage("junk").status_code(), std::bad_optional_access);
}

TEST(SipMessageTest, HeadersFirstLineAndBody) {
    const SipMessage message(
        "SIP/2.0 200 OK\r\n"
        "Call-IDX: wrong\r\n"
        "call-id: wrong\r\n"
        "i: compact\r\n"
        "Call-ID : abc \r\n"
        "Call-ID: second\r\n"
        "Subject: first part\r\n"
        " second part\r\n"
        "Empty:   \r\n"
        "Bare\r\n"
        "\r\n"
        "Late: after the headers\r\n"
        "v=0\r\n");
    EXPECT_EQ(message.first_line(), "SIP/2.0 200 OK");
    EXPECT_EQ(message.call_id(), "abc");
    EXPECT_EQ(message.header("Subject"), "first part");
    EXPECT_EQ(message.header("Empty"), "");
    EXPECT_EQ(message.header("Bare"), "");
    EXPECT_EQ(message.header("Late"), "");
    EXPECT_EQ(message.header("SIP/2.0 200 OK"), "") << "the first line is never a header";
    EXPECT_EQ(message.body(), "Late: after the headers\r\nv=0\r\n");

    EXPECT_EQ(SipMessage("SIP/2.0 200 OK\r\nCall-ID: last").call_id(), "last");
    EXPECT_EQ(SipMessage("SIP/2.0 200 OK\r\nCall-ID: x\r\n\r\n").body(), "");
    EXPECT_EQ(SipMessage("SIP/2.0 200 OK\r\nCall-ID: x\r\n").body(), "");
    EXPECT_EQ(SipMessage("x").first_line(), "x");
    EXPECT_EQ(SipMessage("no line end").first_line(), "no line end");
}

class SdpTest : public ::testing::Test {
protected:
    void SetUp() override { captureLogLines(lines); }
    void TearDown() override { Log::resetForTesting(); }
    std::vector<std::string> lines;
};

TEST_F(SdpTest, ConnectionAndMediaLines) {
    const struct {
        const char* body;
        const char* connection;  // "net|type|address", or the error logged
        const char* port;        // the token, or the error logged
    } cases[] = {
        {"v=0\r\nc=IN IP4 1.2.3.4\r\nm=audio 49170 RTP/AVP 0\r\n", "IN|IP4|1.2.3.4", "49170"},
        {"m=audio 3000 RTP/AVP 0\r\nc=IN IP4 10.0.0.5  \r\n", "IN|IP4|10.0.0.5", "3000"},
        {"c=IN IP6 ::1\r\nm=audio 49170/2 RTP/AVP 0", "IN|IP6|::1", "49170/2"},
        {"c=IN IP4\r\nm=audio\r\n", "Error: No connection address found", "Error: No port found"},
        {"c=IN\r\n", "Error: No address type found", "Error: No media description found"},
        {"c=IN \r\nm=\r\n", "Error: No address type found", "Error: No media description found"},
        {"v=0\r\n", "Error: No net type found", "Error: No media description found"},
        {"c\r\nm\r\n", "Error: invalid string_view position", "Error: invalid string_view position"},
        {"", "Error: No net type found", "Error: No media description found"},
    };
    for (const auto& c : cases) {
        lines.clear();
        SdpConnection connection;
        if (sdp_connection(c.body, connection)) {
            EXPECT_EQ(std::string(connection.net_type) + "|" + std::string(connection.address_type) + "|" +
                          std::string(connection.address),
                      c.connection)
                << c.body;
        } else {
            ASSERT_FALSE(lines.empty()) << c.body;
            EXPECT_EQ(lines.back(), c.connection) << c.body;
        }
        std::string_view port;
        if (sdp_media_port(c.body, port)) {
            EXPECT_EQ(port, c.port) << c.body;
        } else {
            ASSERT_FALSE(lines.empty()) << c.body;
            EXPECT_EQ(lines.back(), c.port) << c.body;
        }
    }
}

}  // namespace
