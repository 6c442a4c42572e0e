#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <chrono>
#include <future>
#include <thread>
#include <vector>

#include "tests/platform/standin_fixture.h"

using StandInStateTest = StandInFixture;

TEST_F(StandInStateTest, ValuesPersistAcrossReloadAndRemoveCleansUp) {
    auto& state = StandInState::instance();
    EXPECT_TRUE(state.value("services", "winmgmt").isUndefined());
    state.setValue("services", "winmgmt", QJsonObject{{"start", "auto"}});
    state.setValue("services", "dnscache", 4);
    state.setPath(state.path());
    EXPECT_EQ(state.value("services", "winmgmt").toObject().value("start").toString(), "auto");
    EXPECT_EQ(state.section("services").size(), 2);

    state.remove("services", "winmgmt");
    state.remove("services", "dnscache");
    state.setPath(state.path());
    EXPECT_TRUE(state.section("services").isEmpty());
}

TEST_F(StandInStateTest, UnreadableFileIsKeptAsideNotOverwritten) {
    const QString path = dataDir.path() + "/broken.json";
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("{ not json");
    file.close();

    auto& state = StandInState::instance();
    state.setPath(path);
    EXPECT_TRUE(state.section("registry").isEmpty());
    state.setValue("a", "b", true);
    QFile aside(path + ".bad.1");
    ASSERT_TRUE(aside.open(QIODevice::ReadOnly));
    EXPECT_EQ(aside.readAll(), QByteArray("{ not json"));
}

TEST_F(StandInStateTest, EachDamagedFileGetsItsOwnNumberAndTheNewestFewAreKept) {
    const QString path = dataDir.path() + "/damaged.json";
    auto& state = StandInState::instance();
    for (int run = 1; run <= 7; ++run) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("damaged " + QByteArray::number(run));
        file.close();
        state.setPath(path);
    }
    for (int number = 1; number <= 7; ++number) {
        QFile aside(path + ".bad." + QString::number(number));
        if (number <= 2) {
            EXPECT_FALSE(aside.exists()) << number;
            continue;
        }
        ASSERT_TRUE(aside.open(QIODevice::ReadOnly)) << number;
        EXPECT_EQ(aside.readAll(), "damaged " + QByteArray::number(number));
    }
}

TEST_F(StandInStateTest, FifoInPlaceOfTheFileDoesNotBlock) {
    const QString path = dataDir.path() + "/fifo.json";
    const QByteArray native = QFile::encodeName(path);
    ASSERT_EQ(::mkfifo(native.constData(), 0600), 0);
    // Should the FIFO be opened anyway, a late writer ends the wait, so a failure is no hang.
    std::promise<void> loaded;
    std::thread late_writer([&, done = loaded.get_future()] {
        if (done.wait_for(std::chrono::seconds(3)) != std::future_status::ready) {
            const int fd = ::open(native.constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) {
                ::close(fd);
            }
        }
    });
    const auto started = std::chrono::steady_clock::now();
    auto& state = StandInState::instance();
    state.setPath(path);
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(2)) << "waited on the FIFO";
    loaded.set_value();
    late_writer.join();
    EXPECT_TRUE(state.section("registry").isEmpty());
    state.setValue("a", "b", true);
    state.setPath(path);
    EXPECT_EQ(state.value("a", "b"), QJsonValue(true));
}

TEST_F(StandInStateTest, InjectedFailuresAreConsumedPerOperation) {
    auto& state = StandInState::instance();
    state.injectFailure("wmi.connect", 0x8004100E, 2);
    state.injectFailure("registry.set", 5);
    EXPECT_EQ(state.takeInjectedFailure("wmi.connect"), 0x8004100E);
    EXPECT_EQ(state.takeInjectedFailure("registry.set"), 5);
    EXPECT_EQ(state.takeInjectedFailure("registry.set"), std::nullopt);
    EXPECT_EQ(state.takeInjectedFailure("wmi.connect"), 0x8004100E);
    EXPECT_EQ(state.takeInjectedFailure("wmi.connect"), std::nullopt);
}

TEST_F(StandInStateTest, ConcurrentUpdatesLoseNothing) {
    auto& state = StandInState::instance();
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&state, t] {
            for (int i = 0; i < 25; ++i) {
                state.update("counters", "shared",
                             [](const QJsonValue& v) { return QJsonValue(v.toInt() + 1); });
                state.setValue("counters", QString("thread%1").arg(t), i);
            }
        });
    }
    for (auto& thread : threads) {
        thread.join();
    }
    state.setPath(state.path());
    EXPECT_EQ(state.value("counters", "shared").toInt(), 100);
    EXPECT_EQ(state.value("counters", "thread3").toInt(), 24);
}
