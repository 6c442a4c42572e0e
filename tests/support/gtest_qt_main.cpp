#include <gtest/gtest.h>
#include <QCoreApplication>

// GoogleTest with a Qt core application, so tests may use signals, timers and Qt Sql.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
