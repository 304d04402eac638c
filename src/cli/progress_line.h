// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The batch's progress line on standard error — rows done of all, rate and
// time left — redrawn in place at most ten times a second, and the summary.

#include "compose/latvian_plural.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <string>
#include <thread>

namespace kvikods::cli {

// The form of the phrase that agrees with `count`, with its "#" replaced by
// the grouped number: {"# rinda", "# rindu", "# rindas"} gives "1 rinda",
// "11 rindu", "12 345 rindas".
std::string countOf(std::size_t count, const CountedForms& forms);

// "12 345": Latvian thousands are set apart by a space.
std::string groupedNumber(std::size_t value);

// One line: "12 345 / 1 000 000 rindu · 4 321 rindas/s · atlikušas 3 min 48 s",
// the rows agreeing with the total.
std::string progressText(std::size_t done, std::size_t total, double secondsSoFar);

class ProgressLine {
public:
    // Draws only when `enabled`; the caller decides (a terminal, no --quiet).
    ProgressLine(bool enabled, std::size_t total);
    ~ProgressLine();

    void add(std::size_t rows) { done_.fetch_add(rows, std::memory_order_relaxed); }
    // Writes one message line on standard error in the line's place; the
    // progress line comes back at its next redraw.
    void message(const std::string& line);
    // Stops drawing and wipes the line for good.
    void finish();
    double seconds() const;

private:
    void run();
    void draw(bool wipeOnly);

    bool enabled_;
    std::size_t total_;
    std::atomic<std::size_t> done_{0};
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stopping_ = false;
    bool shown_ = false;
    std::thread thread_;
};

} // namespace kvikods::cli
