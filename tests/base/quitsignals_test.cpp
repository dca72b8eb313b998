#include "platform/quitsignals.h"
#include "guiapp.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <vector>

namespace {

// Runs the event loop until the condition holds, for at most a few seconds.
bool Handled(const std::function<bool()>& condition) {
    QElapsedTimer clock;
    clock.start();
    while (!condition() && clock.elapsed() < 5000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return condition();
}

// The first signal that asks the program to end reaches the event loop once; the later ones are already
// answered, a signal that the starter ignored stays ignored, and at the end each signal does what it did.
TEST(QuitSignals, TheFirstSignalIsAnsweredOnceFromTheEventLoopAndAnIgnoredOneStaysIgnored) {
    GuiApp();
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    struct sigaction hupBefore {};
    ASSERT_EQ(::sigaction(SIGHUP, &ignore, &hupBefore), 0);
    {
        std::vector<int> answered;
        CQuitSignals watcher([&](int nSignal) { answered.push_back(nSignal); });
        ASSERT_TRUE(watcher.IsWatching());
        ::raise(SIGHUP);  // ignored, as nohup asks
        ::raise(SIGTERM);
        EXPECT_TRUE(answered.empty()) << "answered inside the handler";
        ASSERT_TRUE(Handled([&] { return !answered.empty(); }));
        ::raise(SIGINT);
        QCoreApplication::processEvents(QEventLoop::AllEvents, 100);
        EXPECT_EQ(answered, std::vector<int>{SIGTERM});
        EXPECT_EQ(watcher.Received(), SIGTERM);
    }
    struct sigaction now {};
    ::sigaction(SIGHUP, nullptr, &now);
    EXPECT_EQ(now.sa_handler, SIG_IGN);
    ::sigaction(SIGTERM, nullptr, &now);
    EXPECT_EQ(now.sa_handler, SIG_DFL);
    ::sigaction(SIGHUP, &hupBefore, nullptr);
}

}  // namespace
