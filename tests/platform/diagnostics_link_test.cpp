#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonObject>
#include <boost/asio.hpp>
#include <condition_variable>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

#include "core/log.h"
#include "platform/win/diagnostics_link.h"
#include "platform/win/diagnostics_wire.h"

namespace asio = boost::asio;
using tcp = asio::ip::tcp;

namespace {

const std::string token = Diagnostics::defaultGreetingToken;

// Shows nothing; records what the link would have shown.
class RecordingUi : public DiagnosticsUi {
public:
    std::function<void()> beforeWait;
    bool cancelAtOnce = false;

    void waitForAttempt(const QFuture<void>& attempt) override {
        if (beforeWait) {
            beforeWait();
        }
        if (!cancelAtOnce) {
            QFuture<void> copy = attempt;
            copy.waitForFinished();
        }
    }
    void showConnectError(const QString& text) override { connectErrors.push_back(text); }
    void reportServerError(const QString& text) override {
        std::lock_guard lock(mutex_);
        serverErrors.push_back(text);
        changed_.notify_all();
    }
    bool waitForServerError() {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, std::chrono::seconds(10), [this] { return !serverErrors.empty(); });
    }

    QStringList connectErrors;
    QStringList serverErrors;

private:
    std::mutex mutex_;
    std::condition_variable changed_;
};

struct Record {
    std::string ms, sequence, type, payload;
};

// A diagnostics server on loopback that takes one client.
class LoopbackServer {
public:
    explicit LoopbackServer(int receiveBuffer = 0) : acceptor_(io_) {
        acceptor_.open(tcp::v4());
        if (receiveBuffer > 0) {
            acceptor_.set_option(asio::socket_base::receive_buffer_size(receiveBuffer));
        }
        acceptor_.bind(tcp::endpoint(asio::ip::address_v4::loopback(), 0));
        acceptor_.listen();
    }
    ~LoopbackServer() {
        if (thread_.joinable()) {
            thread_.join();
        }
    }

    std::string address() const { return "127.0.0.1:" + std::to_string(acceptor_.local_endpoint().port()); }

    // Accepts, sends the greeting (none when empty) and reads the client's answer up to three bytes.
    void serve(std::string greeting) {
        thread_ = std::thread([this, greeting] {
            socket_ = std::make_unique<tcp::socket>(io_);
            acceptor_.accept(*socket_);
            accepted_.set_value();
            if (greeting.empty()) {
                return;
            }
            asio::write(*socket_, asio::buffer(greeting));
            std::string answer(3, '\0');
            boost::system::error_code error;
            answer.resize(asio::read(*socket_, asio::buffer(answer), error));
            answer_ = answer;
        });
    }
    void waitAccepted() { accepted_.get_future().wait(); }
    // The answer to the greeting; joins the serving thread.
    std::string answer() {
        thread_.join();
        return answer_;
    }
    tcp::socket& socket() { return *socket_; }
    // Reads one byte and keeps it for the next record.
    void awaitFirstByte() {
        asio::read(*socket_, asio::buffer(&held_, 1));
        holding_ = true;
    }

    // Reads the next complete record: the decimal length, then that many bytes from the first "|".
    Record nextRecord() {
        std::string digits;
        for (char c = readByte(); c != '|'; c = readByte()) {
            digits += c;
        }
        std::string body(std::stoul(digits) - 1, '\0');
        asio::read(*socket_, asio::buffer(body));
        Record record;
        std::size_t from = 0;
        for (std::string* piece : {&record.ms, &record.sequence, &record.type}) {
            const std::size_t bar = body.find('|', from);
            *piece = body.substr(from, bar - from);
            from = bar + 1;
        }
        record.payload = body.substr(from);
        return record;
    }

private:
    char readByte() {
        if (holding_) {
            holding_ = false;
            return held_;
        }
        char c = 0;
        asio::read(*socket_, asio::buffer(&c, 1));
        return c;
    }

    asio::io_context io_;
    tcp::acceptor acceptor_;
    std::unique_ptr<tcp::socket> socket_;
    std::thread thread_;
    std::promise<void> accepted_;
    std::string answer_;
    char held_ = 0;
    bool holding_ = false;
};

class LogLines : public Log::Writer {
public:
    void write(int, const std::string& message) override {
        std::lock_guard lock(mutex);
        lines.push_back(message);
    }
    std::mutex mutex;
    std::vector<std::string> lines;
};

class DiagnosticsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::resetForTesting();
        Log::create()->addWriter(logLines);
        link = std::make_shared<Diagnostics>();
        link->setUi(ui);
    }
    void TearDown() override {
        link.reset();
        Log::resetForTesting();
        Diagnostics::resetForTesting();
    }
    bool connectTo(LoopbackServer& server, const std::string& greeting = token + " v1\n") {
        server.serve(greeting);
        const bool up = link->connect(server.address());
        EXPECT_EQ(server.answer(), up ? "OK\n" : "KO\n");
        return up;
    }

    std::shared_ptr<LogLines> logLines = std::make_shared<LogLines>();
    std::shared_ptr<RecordingUi> ui = std::make_shared<RecordingUi>();
    std::shared_ptr<Diagnostics> link;
};

}  // namespace

TEST(DiagnosticsWire, AddressSplitsAtTheLastColonWithDefaults) {
    const struct {
        std::string address, host, port;
    } cases[] = {
        {"", "localhost", "10450"},  {"example:", "example", "10450"}, {":7000", "localhost", "7000"},
        {"a:b:9000", "a:b", "9000"}, {"7000", "localhost", "7000"},    {"10.0.0.1:1", "10.0.0.1", "1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address);
        const DiagnosticsAddress split = splitDiagnosticsAddress(c.address);
        EXPECT_EQ(split.host, c.host);
        EXPECT_EQ(split.port, c.port);
    }
}

TEST(DiagnosticsWire, RecordIsLengthPrefixedBody) {
    const struct {
        std::int64_t ms;
        std::uint64_t sequence;
        std::string type, payload, record;
    } cases[] = {
        {1000, 7, "status", "running", "22|1000|7|status|running"},
        {5, 0, "dns_cache_clear", "", "21|5|0|dns_cache_clear|"},
        {1, 2, "log", "E|a|b\nc", "16|1|2|log|E|a|b\nc"},
        {1, 2, "log", "I|\xc3\xa9", "13|1|2|log|I|\xc3\xa9"},  // the length counts bytes, not characters
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.record);
        EXPECT_EQ(formatDiagnosticsRecord(c.ms, c.sequence, c.type, c.payload), c.record);
    }
}

TEST(DiagnosticsWire, LogLettersByLevel) {
    const std::vector<std::pair<int, std::string>> cases{{0, "E"}, {1, "W"}, {2, "N"}, {3, "I"},
                                                         {4, "D"}, {5, "?"}, {-1, "?"}};
    for (const auto& [level, letter] : cases) {
        EXPECT_EQ(diagnosticsLogLetter(level), letter) << level;
    }
}

struct HandshakeCase {
    std::string name;
    std::string greeting;
    bool accepted;
    std::string answer;  // what the server reads back
};

class DiagnosticsHandshake : public DiagnosticsTest, public ::testing::WithParamInterface<HandshakeCase> {};

TEST_P(DiagnosticsHandshake, AnswersAndReports) {
    const HandshakeCase& c = GetParam();
    LoopbackServer server;
    server.serve(c.greeting);
    const bool up = link->connect(server.address());
    EXPECT_EQ(server.answer(), c.answer);
    EXPECT_EQ(up, c.accepted);
    if (c.accepted) {
        EXPECT_TRUE(ui->connectErrors.isEmpty());
        EXPECT_TRUE(link->connect("unused")) << "a link that is up stays up";
        return;
    }
    ASSERT_EQ(ui->connectErrors.size(), 1);
    if (c.answer == "KO\n") {
        EXPECT_EQ(ui->connectErrors[0], "A protocol error has occurred. Ensure to use a compatible server");
        EXPECT_EQ(logLines->lines, std::vector<std::string>{"Diagnostics protocol error"});
    } else {
        EXPECT_TRUE(ui->connectErrors[0].startsWith("read greeting: ")) << ui->connectErrors[0].toStdString();
        ASSERT_EQ(logLines->lines.size(), 1u);
        EXPECT_EQ(logLines->lines[0], "Diagnostics connect error: " + ui->connectErrors[0].toStdString());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Greetings, DiagnosticsHandshake,
    ::testing::Values(HandshakeCase{"blank_v1", token + " v1\n", true, "OK\n"},
                      HandshakeCase{"other_separator", token + "/v1\n", true, "OK\n"},
                      HandshakeCase{"trailing_text", token + " v1.3 build 7\n", true, "OK\n"},
                      HandshakeCase{"v2", token + " v2\n", false, "KO\n"},
                      HandshakeCase{"token_only", token + "\n", false, "KO\n"},
                      HandshakeCase{"shorter_than_token", "hello\n", false, "KO\n"},
                      HandshakeCase{"wrong_token", "NotTheTokenAtAll v1\n", false, "KO\n"},
                      HandshakeCase{"no_line_feed_in_32_bytes", std::string(40, 'x'), false, ""}),
    [](const auto& info) { return info.param.name; });

TEST_F(DiagnosticsTest, GreetingTokenIsASetting) {
    link->setGreetingToken("OtherToken");
    LoopbackServer server;
    EXPECT_TRUE(connectTo(server, "OtherToken v1\n"));
}

TEST_F(DiagnosticsTest, RefusedConnectionIsReported) {
    std::string address;
    {
        LoopbackServer closed;
        address = closed.address();
    }
    EXPECT_FALSE(link->connect(address));
    ASSERT_EQ(ui->connectErrors.size(), 1);
    EXPECT_EQ(ui->connectErrors[0], "connect: Connection refused");
}

TEST_F(DiagnosticsTest, ServerThatNeverGreetsIsBoundedAndCancellable) {
    {
        link->setAttemptTimeout(std::chrono::milliseconds(200));
        LoopbackServer server;
        server.serve("");
        EXPECT_FALSE(link->connect(server.address()));
        ASSERT_EQ(ui->connectErrors.size(), 1);
        EXPECT_EQ(ui->connectErrors[0], "read greeting: Connection timed out");
    }
    {
        // The user presses Cancel while the link waits for the greeting.
        auto second = std::make_shared<Diagnostics>();
        auto cancelling = std::make_shared<RecordingUi>();
        second->setUi(cancelling);
        LoopbackServer server;
        server.serve("");
        cancelling->cancelAtOnce = true;
        cancelling->beforeWait = [&server] { server.waitAccepted(); };
        EXPECT_FALSE(second->connect(server.address()));
        ASSERT_EQ(cancelling->connectErrors.size(), 1);
        EXPECT_EQ(cancelling->connectErrors[0], "read greeting: Operation canceled");
    }
}

TEST_F(DiagnosticsTest, RecordsAreNumberedInOrderAndCarryLogLines) {
    LoopbackServer server;
    ASSERT_TRUE(connectTo(server));
    Log::resetForTesting();
    Log::create()->addWriter(link);

    const std::int64_t before = std::chrono::duration_cast<std::chrono::milliseconds>(
                                    std::chrono::system_clock::now().time_since_epoch())
                                    .count();
    link->send("status", "running");
    link->send("dns_cache_clear", "");
    logWarning("line with | bar\nand break");
    Log::write(9, "odd level", false);  // dropped above Log::maxLevel
    link->write(7, "odd level");

    const std::vector<std::pair<std::string, std::string>> expected{{"status", "running"},
                                                                    {"dns_cache_clear", ""},
                                                                    {"log", "W|line with | bar\nand break"},
                                                                    {"log", "?|odd level"}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const Record record = server.nextRecord();
        EXPECT_EQ(record.sequence, std::to_string(i));
        EXPECT_EQ(record.type, expected[i].first);
        EXPECT_EQ(record.payload, expected[i].second);
        EXPECT_GE(std::stoll(record.ms), before);
    }
}

TEST_F(DiagnosticsTest, FullQueueDropsRecordsAndUsesUpTheirNumbers) {
    // A small receive window keeps the first, large record stuck in the sender's write.
    LoopbackServer server(16 * 1024);
    ASSERT_TRUE(connectTo(server));
    link->send("big", std::string(16 * 1024 * 1024, 'x'));
    server.awaitFirstByte();  // the sender has taken record 0 and is stuck writing it

    for (int i = 0; i < 600; ++i) {
        link->send("tick", std::to_string(i));
    }
    EXPECT_EQ(link->queuedRecords(), Diagnostics::maxQueuedRecords);

    EXPECT_EQ(server.nextRecord().type, "big");
    for (int i = 1; i <= 512; ++i) {
        const Record record = server.nextRecord();
        ASSERT_EQ(record.sequence, std::to_string(i));
        ASSERT_EQ(record.payload, std::to_string(i - 1));
    }
    link->send("after", "");
    EXPECT_EQ(server.nextRecord().sequence, "601");
}

TEST_F(DiagnosticsTest, FailedWriteSilencesTheLinkForGood) {
    LoopbackServer server;
    ASSERT_TRUE(connectTo(server));
    server.socket().set_option(asio::socket_base::linger(true, 0));
    server.socket().close();  // resets the connection

    for (int i = 0; i < 1000 && ui->serverErrors.isEmpty(); ++i) {
        link->send("status", "running");
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_TRUE(ui->waitForServerError());
    link->send("status", "running");
    link->write(0, "still quiet");
    EXPECT_EQ(link->queuedRecords(), 0u);
    EXPECT_EQ(ui->serverErrors.size(), 1);
    EXPECT_FALSE(ui->serverErrors[0].isEmpty());
}

TEST_F(DiagnosticsTest, ProcessWideLinkCarriesTheEventOverloads) {
    EXPECT_FALSE(isDiagnosticsActive());
    sendDiagnostics("status", std::string("nobody listens"));  // no link: nothing happens

    auto global = Diagnostics::instance();
    EXPECT_EQ(Diagnostics::instance(), global);
    EXPECT_TRUE(isDiagnosticsActive());
    global->setUi(ui);
    LoopbackServer server;
    server.serve(token + " v1\n");
    ASSERT_TRUE(global->connect(server.address()));
    EXPECT_EQ(server.answer(), "OK\n");

    sendDiagnostics("start", QJsonObject{{"version", "5.20.1"}, {"concurrency", 8}, {"os", "Linux"}});
    sendDiagnostics("network_adapters", QJsonArray{QJsonObject{{"device_id", "1"}, {"product_name", "eth"}}});
    sendDiagnostics("remote_config", QString::fromUtf8("caf\xc3\xa9"));
    sendDiagnostics("wmi_status", std::string("available"));
    const std::vector<std::string> payloads{R"({"concurrency":8,"os":"Linux","version":"5.20.1"})",
                                            R"([{"device_id":"1","product_name":"eth"}])", "caf\xc3\xa9",
                                            "available"};
    for (const auto& payload : payloads) {
        EXPECT_EQ(server.nextRecord().payload, payload);
    }
    global.reset();
    Diagnostics::resetForTesting();
    EXPECT_FALSE(isDiagnosticsActive());
}

TEST_F(DiagnosticsTest, ExitCutsAWriteThatTheServerHolds) {
    LoopbackServer server(16 * 1024);
    ASSERT_TRUE(connectTo(server));
    link->setExitWait(std::chrono::milliseconds(100));
    link->send("big", std::string(16 * 1024 * 1024, 'x'));
    server.awaitFirstByte();
    link.reset();  // returns although the server never reads the rest
    EXPECT_TRUE(ui->serverErrors.isEmpty()) << "no error box at exit";
}
