// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#include "thread_ending.h"

#include <dirent.h>

#include <memory>
#include <thread>

namespace kvikods::cli {

int threadCount()
{
    // One entry per thread; a thread's entry goes only when the kernel has
    // ended it, after everything it ran in user space.
    const std::unique_ptr<DIR, int (*)(DIR*)> tasks(::opendir("/proc/self/task"), ::closedir);
    if (!tasks) return 0;
    int count = 0;
    while (const dirent* entry = ::readdir(tasks.get())) {
        if (entry->d_name[0] != '.') ++count;
    }
    return count;
}

bool waitUntilOnlyThread(std::chrono::milliseconds limit)
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (;;) {
        const int count = threadCount();
        if (count <= 1) return count == 1;
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
}

} // namespace kvikods::cli
