// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

// Whole writes and reads go on after a signal breaks into them.
#include "files/fd_io.h"

#include <gtest/gtest.h>

#include <atomic>
#include <csignal>
#include <cstring>
#include <pthread.h>
#include <string>
#include <thread>
#include <vector>
#include <unistd.h>

namespace kvikods {
namespace {

void ignoreSignal(int) {}

// SIGUSR1 caught without SA_RESTART for the test's length, so that a blocked
// read(2) or write(2) it hits gives EINTR or a short count.
class InterruptingSignal {
public:
    InterruptingSignal()
    {
        struct sigaction action {};
        action.sa_handler = ignoreSignal;
        installed_ = ::sigaction(SIGUSR1, &action, &previous_) == 0;
    }
    ~InterruptingSignal()
    {
        if (installed_) ::sigaction(SIGUSR1, &previous_, nullptr);
    }
    InterruptingSignal(const InterruptingSignal&) = delete;
    InterruptingSignal& operator=(const InterruptingSignal&) = delete;
    bool installed() const { return installed_; }

private:
    struct sigaction previous_ {};
    bool installed_ = false;
};

TEST(WriteAll, GoesOnAfterSignalsAndShortWrites)
{
    // Without SA_RESTART a blocked write(2) gives EINTR, or a short count.
    const InterruptingSignal interrupting;
    ASSERT_TRUE(interrupting.installed());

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

// A reader blocked on an empty pipe is broken into again and again while the
// bytes come in small pieces.
TEST(ReadAll, GoesOnAfterSignalsAndShortReads)
{
    const InterruptingSignal interrupting;
    ASSERT_TRUE(interrupting.installed());

    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    std::string sent;
    for (int i = 0; i < 300000; ++i) {
        sent += static_cast<char>(i * 13 + i / 251);
    }
    std::string got;
    bool read = false;
    int error = 0;
    std::atomic<bool> done{false};
    std::thread reader([&] {
        read = readAll(ends[0], got, sent.size() + 1);
        error = errno;
        done = true;
    });
    int signals = 0;
    for (std::size_t at = 0; at < sent.size(); at += 1000) {
        if (::pthread_kill(reader.native_handle(), SIGUSR1) == 0) ++signals;
        ASSERT_TRUE(writeAll(ends[1], std::string_view(sent).substr(at, 1000)));
    }
    ::close(ends[1]);
    while (!done) {
        ::pthread_kill(reader.native_handle(), SIGUSR1);
        std::this_thread::yield();
    }
    reader.join();
    ::close(ends[0]);

    EXPECT_GT(signals, 0);
    EXPECT_TRUE(read) << std::strerror(error);
    EXPECT_TRUE(got == sent) << "bytes lost or repeated: " << got.size() << " of " << sent.size();
}

struct CapCase {
    const char* name;
    std::size_t streamBytes;
    std::size_t maxBytes;
    std::size_t expected;
};

void PrintTo(const CapCase& c, std::ostream* out) { *out << c.name; }

class ReadAllCap : public testing::TestWithParam<CapCase> {};

// A stream longer than the cap is read only up to it, however the cap falls
// against the read steps.
TEST_P(ReadAllCap, StopsAtTheCap)
{
    const CapCase& c = GetParam();
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    std::thread writer([&] {
        const auto previous = std::signal(SIGPIPE, SIG_IGN);
        static_cast<void>(writeAll(ends[1], std::string(c.streamBytes, 'k')));
        std::signal(SIGPIPE, previous);
        ::close(ends[1]);
    });
    std::vector<char> bytes{'a', 'b'}; // what was there stays in front
    EXPECT_TRUE(readAll(ends[0], bytes, c.maxBytes + 2));
    ::close(ends[0]);
    writer.join();
    ASSERT_EQ(bytes.size(), c.expected + 2);
    EXPECT_EQ(std::string(bytes.data(), 2), "ab");
}

INSTANTIATE_TEST_SUITE_P(
    Streams, ReadAllCap,
    testing::Values(CapCase{"empty", 0, 10, 0}, CapCase{"under_the_cap", 9, 10, 9},
                    CapCase{"at_the_cap", 10, 10, 10}, CapCase{"over_the_cap", 11, 10, 10},
                    CapCase{"many_steps_over", 1 << 20, (1 << 17) + 5, (1 << 17) + 5}),
    [](const testing::TestParamInfo<CapCase>& info) { return std::string(info.param.name); });

TEST(ReadFull, FillsTheBufferOrStopsAtTheEnd)
{
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    ASSERT_TRUE(writeAll(ends[1], "kvik"));
    ASSERT_TRUE(writeAll(ends[1], "ods"));
    char buffer[5];
    EXPECT_EQ(readFull(ends[0], buffer, sizeof buffer), 5);
    EXPECT_EQ(std::string(buffer, 5), "kviko");
    ::close(ends[1]);
    EXPECT_EQ(readFull(ends[0], buffer, sizeof buffer), 2);
    EXPECT_EQ(std::string(buffer, 2), "ds");
    ::close(ends[0]);
    errno = 0;
    EXPECT_EQ(readFull(-1, buffer, sizeof buffer), -1);
    EXPECT_EQ(errno, EBADF);
}

} // namespace
} // namespace kvikods
