// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#include "progress_line.h"

#include "files/fd_io.h"

#include <cmath>
#include <unistd.h>

namespace kvikods::cli {

namespace {

// Draws a status line on standard error from a background thread, while the working thread only
// adds rows to an atomic counter. mutex_ guards stopping_ and shown_ and keeps the writes from
// mixing, so message() can wipe the line, print its own text and leave the next redraw to bring
// the progress back. finish() ends the thread, and returns at once when the destructor runs it a
// second time.
constexpr auto REDRAW_EVERY = std::chrono::milliseconds(100);

// A progress line that cannot be shown is no reason to stop the batch.
void writeError(const std::string& text) { static_cast<void>(writeAll(STDERR_FILENO, text)); }

// Rounding up comes first, so 59.2 becomes 60 and prints as "1 min 0 s". From an hour on the
// seconds are dropped: 3725 gives "1 h 2 min".
std::string duration(double seconds)
{
    const auto whole = static_cast<long long>(std::ceil(seconds));
    if (whole < 60) return std::to_string(whole) + " s";
    if (whole < 3600) return std::to_string(whole / 60) + " min " + std::to_string(whole % 60) + " s";
    return std::to_string(whole / 3600) + " h " + std::to_string(whole % 3600 / 60) + " min";
}

} // namespace

std::string countOf(std::size_t count, const CountedForms& forms)
{
    std::string text = formFor(count, forms);
    const std::size_t at = text.find('#');
    if (at != std::string::npos) text.replace(at, 1, groupedNumber(count));
    return text;
}

std::string groupedNumber(std::size_t value)
{
    std::string digits = std::to_string(value);
    // Works from the right, so an insertion never shifts the positions still to come: "1234567"
    // gets a space at 4, then at 1. The index is signed because three digits or fewer start it at
    // zero or below, which skips the loop.
    for (std::ptrdiff_t at = static_cast<std::ptrdiff_t>(digits.size()) - 3; at > 0; at -= 3) {
        digits.insert(static_cast<std::size_t>(at), " ");
    }
    return digits;
}

std::string progressText(std::size_t done, std::size_t total, double secondsSoFar)
{
    std::string text = groupedNumber(done) + " / " + countOf(total, {"# rinda", "# rindu", "# rindas"});
    // Without both conditions a division below could have a zero divisor. 200 of 1000 rows in 4 s
    // give 50 rows a second, and 16 s for the 800 left.
    if (secondsSoFar > 0 && done > 0) {
        const double rate = static_cast<double>(done) / secondsSoFar;
        text += " · " + groupedNumber(static_cast<std::size_t>(rate)) + " rindas/s";
        text += " · atlikušas " + duration(static_cast<double>(total - done) / rate);
    }
    return text;
}

ProgressLine::ProgressLine(bool enabled, std::size_t total) : enabled_(enabled), total_(total)
{
    if (enabled_) thread_ = std::thread([this] { run(); });
}

ProgressLine::~ProgressLine() { finish(); }

double ProgressLine::seconds() const
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

void ProgressLine::run()
{
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        draw(false);
        // The wait releases the mutex, which lets message() and finish() in between redraws; the
        // predicate ends it early once stopping_ is set.
        wake_.wait_for(lock, REDRAW_EVERY, [this] { return stopping_; });
    }
}

// Called with the mutex held.
void ProgressLine::draw(bool wipeOnly)
{
    // "\r" and erase-to-end-of-line: the line is redrawn where it stands.
    if (wipeOnly) {
        if (shown_) writeError("\r\033[K");
        shown_ = false;
        return;
    }
    writeError("\r\033[K" + progressText(done_.load(std::memory_order_relaxed), total_, seconds()));
    shown_ = true;
}

void ProgressLine::message(const std::string& line)
{
    std::lock_guard lock(mutex_);
    if (enabled_) draw(true);
    writeError(line + "\n");
}

void ProgressLine::finish()
{
    if (!enabled_) return;
    {
        std::lock_guard lock(mutex_);
        if (stopping_) return;
        stopping_ = true;
        draw(true);
    }
    wake_.notify_all();
    // The mutex must be free by now: run() takes it again to leave its wait, so a join under the
    // lock would never return.
    if (thread_.joinable()) thread_.join();
}

} // namespace kvikods::cli
