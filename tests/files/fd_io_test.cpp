// A whole write goes on after a signal breaks into it.
#include "files/fd_io.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <pthread.h>
#include <string>
#include <thread>
#include <unistd.h>

namespace kvikods {
namespace {

void ignoreSignal(int) {}

TEST(WriteAll, GoesOnAfterSignalsAndShortWrites)
{
    // Without SA_RESTART a blocked write(2) gives EINTR, or a short count.
    struct sigaction action {};
    action.sa_handler = ignoreSignal;
    struct sigaction previous {};
    ASSERT_EQ(::sigaction(SIGUSR1, &action, &previous), 0);

    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    std::string bytes(4 << 20, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        bytes[i] = static_cast<char>(i * 7 + i / 4096);
    }
    bool wrote = false;
    int error = 0;
    std::thread writer([&] {
        wrote = writeAll(ends[1], bytes);
        error = errno;
        ::close(ends[1]);
    });
    const pthread_t target = writer.native_handle();

    std::string read;
    char buffer[8192];
    ssize_t got = 0;
    int signals = 0;
    while ((got = ::read(ends[0], buffer, sizeof buffer)) > 0) {
        read.append(buffer, static_cast<std::size_t>(got));
        // The writer is mostly blocked on a full pipe here.
        if (read.size() < bytes.size() && ::pthread_kill(target, SIGUSR1) == 0) {
            ++signals;
        }
    }
    writer.join();
    ::close(ends[0]);
    ::sigaction(SIGUSR1, &previous, nullptr);

    EXPECT_GT(signals, 0);
    EXPECT_TRUE(wrote) << std::strerror(error);
    EXPECT_EQ(read.size(), bytes.size());
    EXPECT_TRUE(read == bytes) << "bytes lost or repeated";
}

TEST(WriteAll, ReportsTheFailureWithErrno)
{
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    ::close(ends[0]);
    const auto previous = std::signal(SIGPIPE, SIG_IGN);
    errno = 0;
    EXPECT_FALSE(writeAll(ends[1], "x"));
    EXPECT_EQ(errno, EPIPE);
    std::signal(SIGPIPE, previous);
    ::close(ends[1]);
}

} // namespace
} // namespace kvikods
