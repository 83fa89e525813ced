// SPDX-License-Identifier: GPL-3.0-or-later
// The ui tests run with a real QApplication on Qt's offscreen platform.
#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char* argv[]) {
    // Offscreen, on the screens of a configuration file where a test run gives one.
    if (!qgetenv("QT_QPA_PLATFORM").startsWith("offscreen"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The coach's table shared by the tests, never the player's cache.
    qputenv("XDG_CACHE_HOME", ZORBALO_COACH_TEST_CACHE_HOME);
    // Settings of the run's own: the players this machine's user chose never reach a test.
    const QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
