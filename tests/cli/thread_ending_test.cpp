// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

// Its own process, with no Qt, so that the only threads are the test's own.

#include "cli/thread_ending.h"

#include <gtest/gtest.h>

#include <fstream>
#include <future>
#include <string>
#include <thread>

namespace kvikods::cli {
namespace {

using namespace std::chrono_literals;

// The kernel's own count, read another way than the function under test.
int threadsInStatus()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("Threads:", 0) == 0) return std::stoi(line.substr(8));
    }
    return -1;
}

TEST(ThreadEnding, WaitsForADetachedThreadToBeGone)
{
    ASSERT_EQ(threadsInStatus(), 1);
    // As Qt's pooled threads are: nobody joins it, so only the kernel can say
    // when it has ended.
    std::thread([] { std::this_thread::sleep_for(20ms); }).detach();
    EXPECT_EQ(threadCount(), 2);
    EXPECT_TRUE(waitUntilOnlyThread(5s));
    EXPECT_EQ(threadsInStatus(), 1);
}

TEST(ThreadEnding, GivesUpOnAThreadThatDoesNotEnd)
{
    std::promise<void> release;
    std::thread waiting([ended = release.get_future()] { ended.wait(); });
    const auto started = std::chrono::steady_clock::now();
    EXPECT_FALSE(waitUntilOnlyThread(50ms));
    EXPECT_GE(std::chrono::steady_clock::now() - started, 50ms);
    release.set_value();
    waiting.join();
    EXPECT_TRUE(waitUntilOnlyThread(5s));
}

} // namespace
} // namespace kvikods::cli
