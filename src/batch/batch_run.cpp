// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#include "batch_run.h"

#include "csv_reader.h"
#include "file_names.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <sched.h>
#include <system_error>
#include <thread>
#include <vector>

namespace kvikods::batch {

namespace {

// Rows in flight per worker: enough to keep every core busy past a slow
// version-40 row, few enough that memory stays flat.
constexpr std::size_t WINDOW_PER_JOB = 32;

// More threads than this only cost memory; a typo like -j 100000 must not
// exhaust the system.
constexpr unsigned MAX_JOBS = 256;

struct Job {
    std::size_t line = 0;
    FormState form;
    std::string name;
    ImageFormat format = ImageFormat::png;
};

struct Outcome {
    bool done = false;
    std::optional<RowFailure> failure;
    bool dropped = false; // not tried: the folder was full by then
};

// Hands rows to the workers and retires their outcomes in row order, with at
// most `window` rows between the oldest unfinished and the newest handed out.
// Once the folder is full (no space, no quota, read-only) the rows still
// waiting are dropped: each would fail the same way, and one failure says it.
class Pipeline {
public:
    Pipeline(const OutputFolder& folder, bool replace, std::size_t window, const MakeCodeFile& make,
             BatchEvents& events)
        : folder_(folder), replace_(replace), outcomes_(window), make_(make), events_(events)
    {
    }

    void submit(Job job)
    {
        std::unique_lock lock(mutex_);
        roomFree_.wait(lock, [this] { return submitted_ - retired_ < outcomes_.size(); });
        outcomes_[submitted_ % outcomes_.size()] = Outcome{};
        queue_.emplace_back(submitted_++, std::move(job));
        jobReady_.notify_one();
    }

    void close()
    {
        std::lock_guard lock(mutex_);
        closed_ = true;
        jobReady_.notify_all();
    }

    void work()
    {
        for (;;) {
            std::pair<std::size_t, Job> next;
            bool drop = false;
            {
                std::unique_lock lock(mutex_);
                jobReady_.wait(lock, [this] { return closed_ || !queue_.empty(); });
                if (queue_.empty()) return;
                next = std::move(queue_.front());
                queue_.pop_front();
                drop = full_;
            }
            std::optional<RowFailure> failure = drop ? std::nullopt : make(next.second);
            std::lock_guard lock(mutex_);
            Outcome& outcome = outcomes_[next.first % outcomes_.size()];
            outcome.done = true;
            full_ = full_ || (failure && failure->folderFull);
            outcome.failure = std::move(failure);
            outcome.dropped = drop;
            retireFinished();
        }
    }

    // The folder filled up: the caller hands out no more rows.
    bool full()
    {
        std::lock_guard lock(mutex_);
        return full_;
    }
    std::size_t failed() const { return failed_; }
    std::size_t written() const { return written_; }

private:
    std::optional<RowFailure> make(const Job& job) const
    {
        CodeFile file = make_(job.form, job.format);
        if (auto* failure = std::get_if<CodeFailure>(&file)) return RowFailure{job.line, failure->message};
        if (auto why = folder_.write(job.name, std::get<std::string>(file), replace_)) {
            return RowFailure{job.line, "„" + job.name + "”: " + why->reason, why->exists, why->folderFull};
        }
        return std::nullopt;
    }

    // Called with the mutex held.
    void retireFinished()
    {
        std::size_t count = 0;
        while (retired_ < submitted_) {
            Outcome& outcome = outcomes_[retired_ % outcomes_.size()];
            if (!outcome.done) break;
            if (outcome.dropped || (outcome.failure && stopReported_)) {
                ++failed_; // said once already, by the row that found the folder full
            } else if (outcome.failure) {
                ++failed_;
                stopReported_ = outcome.failure->folderFull;
                events_.rowFailed(*outcome.failure);
            } else {
                ++written_;
            }
            outcome = Outcome{};
            ++retired_;
            ++count;
        }
        if (count > 0) {
            events_.rowsDone(count);
            roomFree_.notify_one();
        }
    }

    const OutputFolder& folder_;
    const bool replace_;
    std::mutex mutex_;
    std::condition_variable jobReady_;
    std::condition_variable roomFree_;
    std::deque<std::pair<std::size_t, Job>> queue_;
    std::vector<Outcome> outcomes_;
    std::size_t submitted_ = 0;
    std::size_t retired_ = 0;
    std::size_t failed_ = 0;
    std::size_t written_ = 0;
    bool closed_ = false;
    bool full_ = false;
    bool stopReported_ = false;
    const MakeCodeFile& make_;
    BatchEvents& events_;
};

// The pool's threads. However the reading of the rows ends, by an exception
// (out of memory, say) too, they are told that no more rows come and are
// waited for: a thread still running when it is destroyed ends the program.
class Workers {
public:
    explicit Workers(Pipeline& pipeline) : pipeline_(pipeline) {}
    ~Workers() { finish(); }
    Workers(const Workers&) = delete;
    Workers& operator=(const Workers&) = delete;

    // Up to `count`: the system may give fewer, and the batch works with those.
    std::size_t start(unsigned count)
    {
        try {
            while (threads_.size() < count) threads_.emplace_back([this] { pipeline_.work(); });
        } catch (const std::system_error&) {
        }
        return threads_.size();
    }

    void finish()
    {
        pipeline_.close();
        for (std::thread& thread : threads_) thread.join();
        threads_.clear();
    }

private:
    Pipeline& pipeline_;
    std::vector<std::thread> threads_;
};

} // namespace

std::variant<BatchPlan, CsvProblem> planBatch(CsvSource& source, const BatchDefaults& defaults)
{
    CsvReader reader(source.fd());
    const auto header = reader.next();
    if (!header) {
        if (const auto& error = reader.error()) return CsvProblem{error->line, error->message};
        return CsvProblem{0, "ir tukšs: vajag galvenes rindu", true};
    }
    auto mapped = mapColumns(header->fields, defaults.kind.has_value());
    if (auto* why = std::get_if<std::string>(&mapped)) return CsvProblem{header->line, *why};
    BatchPlan plan{std::get<BatchColumns>(std::move(mapped))};
    while (auto row = reader.next()) {
        auto form = rowForm(*row, plan.columns, defaults);
        if (auto* why = std::get_if<std::string>(&form)) return CsvProblem{row->line, *why};
        const RowForm& ok = std::get<RowForm>(form);
        if (ok.form.showLabel) {
            if (chooseFileName(ok.file, ok.form, defaults.format).format == ImageFormat::svg) {
                return CsvProblem{row->line, CAPTION_NEEDS_PNG};
            }
            plan.captions = true;
        }
        ++plan.rows;
    }
    if (const auto& error = reader.error()) return CsvProblem{error->line, error->message};
    return plan;
}

unsigned availableCores()
{
    cpu_set_t set;
    CPU_ZERO(&set);
    if (::sched_getaffinity(0, sizeof set, &set) == 0) {
        const int count = CPU_COUNT(&set);
        if (count > 0) return static_cast<unsigned>(count);
    }
    const unsigned hardware = std::thread::hardware_concurrency();
    return hardware > 0 ? hardware : 1;
}

BatchRun runRows(CsvSource& source, const BatchPlan& plan, const BatchDefaults& defaults, const OutputFolder& folder,
                 const PoolOptions& options, const MakeCodeFile& make, BatchEvents& events)
{
    BatchRun run;
    const unsigned jobs = std::min(options.jobs > 0 ? options.jobs : availableCores(), MAX_JOBS);
    Pipeline pipeline(folder, options.replace, jobs * WINDOW_PER_JOB, make, events);
    Workers workers(pipeline);
    if (workers.start(jobs) == 0) {
        run.noThreads = true;
        return run;
    }

    // The second pass reads what the first one accepted; a file changed in
    // between is caught here all the same.
    CsvReader reader(source.fd());
    reader.next(); // the header
    NameRegistry names;
    for (;;) {
        if (events.cancelled()) {
            run.cancelled = true;
            break;
        }
        auto row = reader.next();
        if (!row) break;
        auto form = rowForm(*row, plan.columns, defaults);
        if (auto* why = std::get_if<std::string>(&form)) {
            run.changed = CsvProblem{row->line, *why};
            break;
        }
        RowForm& ok = std::get<RowForm>(form);
        ChosenName chosen = chooseFileName(ok.file, ok.form, defaults.format);
        pipeline.submit(Job{row->line, std::move(ok.form), names.claim(chosen.name), chosen.format});
        if (pipeline.full()) break;
    }
    run.folderFull = pipeline.full();
    if (!run.changed && !run.folderFull && !run.cancelled && reader.error()) {
        run.changed = CsvProblem{reader.error()->line, reader.error()->message};
    }
    workers.finish();

    run.written = pipeline.written();
    // Rows never handed out count among those that failed.
    run.failed = run.folderFull ? plan.rows - run.written : pipeline.failed();
    return run;
}

} // namespace kvikods::batch
