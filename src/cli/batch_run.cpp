#include "batch_run.h"

#include "code_output.h"
#include "csv_reader.h"
#include "csv_source.h"
#include "exit_codes.h"
#include "file_names.h"
#include "messages.h"
#include "output_folder.h"
#include "progress_line.h"
#include "system_message.h"

#include <algorithm>
#include <condition_variable>
#include <cerrno>
#include <deque>
#include <mutex>
#include <sched.h>
#include <system_error>
#include <thread>
#include <unistd.h>
#include <vector>

namespace kvikods::cli {

namespace {

// Rows in flight per worker: enough to keep every core busy past a slow
// version-40 row, few enough that memory stays flat.
constexpr std::size_t WINDOW_PER_JOB = 32;

std::string lineLabel(std::size_t line) { return std::to_string(line) + ". rinda: "; }

// What the first pass leaves for the second: the column map, the row count for the progress line,
// and whether captions must be prepared.
struct Survey {
    BatchColumns columns;
    std::size_t rows = 0;
    bool captions = false;
};

// The first pass: every row checked, nothing written.
std::variant<Survey, int> survey(CsvSource& source, const BatchRequest& request)
{
    CsvReader reader(source.fd());
    const auto header = reader.next();
    // A missing header means either a read error or an empty file; the reader's error tells them
    // apart.
    if (!header) {
        if (const auto& error = reader.error()) return reportCsvError(request.csvPath, error->line, error->message);
        return reportUsage("„" + request.csvPath + "” ir tukšs: vajag galvenes rindu");
    }
    auto mapped = mapColumns(header->fields, request.defaults.kind.has_value());
    if (auto* why = std::get_if<std::string>(&mapped)) return reportCsvError(request.csvPath, header->line, *why);
    Survey found{std::get<BatchColumns>(std::move(mapped))};
    while (auto row = reader.next()) {
        auto form = rowForm(*row, found.columns, request.defaults);
        if (auto* why = std::get_if<std::string>(&form)) return reportCsvError(request.csvPath, row->line, *why);
        const RowForm& ok = std::get<RowForm>(form);
        if (ok.form.showLabel) {
            // The format is chosen just as in the second pass, so a caption on an SVG is refused
            // before anything is written.
            if (chooseFileName(ok.file, ok.form, request.defaults.format).format == ImageFormat::svg) {
                return reportCsvError(request.csvPath, row->line, CAPTION_NEEDS_PNG);
            }
            found.captions = true;
        }
        ++found.rows;
    }
    // next() gives nothing both at the end and on an error, so the loop's end alone does not prove
    // the file was read whole.
    if (const auto& error = reader.error()) return reportCsvError(request.csvPath, error->line, error->message);
    return found;
}

// Owns all its data, so a worker does not depend on the row the reader has moved on from.
struct Job {
    std::size_t line = 0;
    FormState form;
    std::string name;
    ImageFormat format = ImageFormat::png;
};

struct Outcome {
    bool done = false;
    std::size_t line = 0;
    std::optional<std::string> failure; // the whole message after "N. rinda: "
    bool folderFull = false;            // no later file can land either
    bool dropped = false;               // not tried: the folder was full by then
};

// What a worker made of one row.
struct Made {
    std::optional<std::string> failure;
    bool folderFull = false;
};

// Hands rows to the workers and retires their outcomes in row order, with at
// most `window` rows between the oldest unfinished and the newest handed out.
// Once the folder is full (no space, no quota, read-only) the rows still
// waiting are dropped: each would fail the same way, and one message says it.
class Pipeline {
public:
    Pipeline(const OutputFolder& folder, bool force, std::size_t window, ProgressLine& progress)
        : folder_(folder), force_(force), outcomes_(window), progress_(progress)
    {
    }

    void submit(Job job)
    {
        std::unique_lock lock(mutex_);
        // Blocks the reading thread while the window is full: with 128 slots and 10 rows retired,
        // row number 138, counted from 0, waits until number 10 is retired.
        roomFree_.wait(lock, [this] { return submitted_ - retired_ < outcomes_.size(); });
        // The slot is free because the row that last used it is already retired; with 128 slots,
        // number 130 takes slot 2 after number 2. It is reset before a worker can see the job.
        outcomes_[submitted_ % outcomes_.size()] = Outcome{false, job.line, std::nullopt};
        queue_.emplace_back(submitted_++, std::move(job));
        jobReady_.notify_one();
    }

    void close()
    {
        std::lock_guard lock(mutex_);
        closed_ = true;
        // Wakes all the idle workers, since each must see closed_ to return.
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
            Made made = drop ? Made{} : make(next.second);
            std::lock_guard lock(mutex_);
            Outcome& outcome = outcomes_[next.first % outcomes_.size()];
            outcome.done = true;
            outcome.failure = std::move(made.failure);
            outcome.folderFull = made.folderFull;
            outcome.dropped = drop;
            full_ = full_ || made.folderFull;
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
    Made make(const Job& job) const
    {
        CodeFile file = makeCodeFile(job.form, job.format, PngEffort::fastest);
        if (auto* failure = std::get_if<CodeFailure>(&file)) return {failure->message};
        if (auto why = folder_.write(job.name, std::get<std::string>(file), force_)) {
            return {"„" + job.name + "”: " + why->reason, why->folderFull};
        }
        return {};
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
                std::string text = lineLabel(outcome.line) + *outcome.failure;
                if (outcome.folderFull) {
                    text += "; pārējās rindas izlaistas";
                    stopReported_ = true;
                }
                progress_.message(messageLine(text));
            } else {
                ++written_;
            }
            outcome = Outcome{};
            ++retired_;
            ++count;
        }
        if (count > 0) {
            progress_.add(count);
            roomFree_.notify_one();
        }
    }

    const OutputFolder& folder_;
    const bool force_;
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
    ProgressLine& progress_;
};

} // namespace

unsigned availableCores()
{
    cpu_set_t set;
    CPU_ZERO(&set);
    // The affinity mask counts only the cores this process may run on. If it cannot be read, the
    // hardware count is used, and as that may be 0, the result is at least 1.
    if (::sched_getaffinity(0, sizeof set, &set) == 0) {
        const int count = CPU_COUNT(&set);
        if (count > 0) return static_cast<unsigned>(count);
    }
    const unsigned hardware = std::thread::hardware_concurrency();
    return hardware > 0 ? hardware : 1;
}

int runBatch(const BatchRequest& request)
{
    CsvSource source;
    if (auto why = source.open(request.csvPath)) return reportUsage(*why);

    auto surveyed = survey(source, request);
    if (const int* code = std::get_if<int>(&surveyed)) return *code;
    const Survey found = std::get<Survey>(std::move(surveyed));

    auto opened = OutputFolder::open(request.folder, true);
    if (auto* why = std::get_if<FolderWriteFailure>(&opened)) {
        // A full disk is no usage error: the rows were fine, and none could land.
        if (!why->folderFull) return reportUsage(why->reason);
        reportInfo(why->reason);
        return EXIT_SOME_FAILED;
    }
    const OutputFolder folder = std::get<OutputFolder>(std::move(opened));
    folder.removeLeftovers();
    if (found.captions) {
        // A missing Qt module is the installation's fault, not the command line's.
        if (auto why = prepareCaptions()) {
            reportInfo(*why);
            return EXIT_SOME_FAILED;
        }
    }
    if (!source.rewind()) return reportUsage("„" + request.csvPath + "” nevar nolasīt otrreiz");

    // More threads than this only cost memory; a typo like -j 100000 must not
    // exhaust the system.
    constexpr unsigned MAX_JOBS = 256;
    const unsigned jobs = std::min(request.jobs > 0 ? request.jobs : availableCores(), MAX_JOBS);
    ProgressLine progress(!request.quiet && ::isatty(STDERR_FILENO) == 1, found.rows);
    Pipeline pipeline(folder, request.force, jobs * WINDOW_PER_JOB, progress);
    std::vector<std::thread> workers;
    try {
        for (unsigned i = 0; i < jobs; ++i) workers.emplace_back([&pipeline] { pipeline.work(); });
    } catch (const std::system_error&) {
        // The system gave fewer threads than asked: work with those there are.
        if (workers.empty()) {
            progress.finish();
            return reportUsage("nevar palaist nevienu pavedienu");
        }
    }

    // The second pass reads what the first one accepted; a file changed in
    // between is caught here all the same.
    CsvReader reader(source.fd());
    reader.next(); // the header
    NameRegistry names;
    std::optional<std::pair<std::size_t, std::string>> changed;
    while (auto row = reader.next()) {
        auto form = rowForm(*row, found.columns, request.defaults);
        if (auto* why = std::get_if<std::string>(&form)) {
            changed.emplace(row->line, *why);
            break;
        }
        RowForm& ok = std::get<RowForm>(form);
        ChosenName chosen = chooseFileName(ok.file, ok.form, request.defaults.format);
        pipeline.submit(Job{row->line, std::move(ok.form), names.claim(chosen.name), chosen.format});
        if (pipeline.full()) break;
    }
    const bool stopped = pipeline.full();
    if (!changed && !stopped && reader.error()) changed.emplace(reader.error()->line, reader.error()->message);
    pipeline.close();
    for (std::thread& worker : workers) worker.join();
    progress.finish();

    if (changed) return reportCsvError(request.csvPath, changed->first, changed->second);
    if (!request.quiet) {
        // Rows never handed out count among those that failed.
        const std::size_t failed = stopped ? found.rows - pipeline.written() : pipeline.failed();
        reportInfo(summaryLine(pipeline.written(), failed, folder.path(), progress.seconds()));
    }
    return stopped || pipeline.failed() > 0 ? EXIT_SOME_FAILED : EXIT_ALL_GOOD;
}

} // namespace kvikods::cli
