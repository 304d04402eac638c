// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

// `kvikods-cli batch FILE.csv -d DIR`.

#include "code_output.h"
#include "command.h"
#include "exit_codes.h"
#include "latvian_cli.h"
#include "messages.h"
#include "progress_line.h"
#include "system_message.h"

#include "batch/batch_run.h"
#include "batch/csv_library.h"
#include "batch/form_fields.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <unistd.h>
#include <utility>
#include <vector>

namespace kvikods::cli {

using namespace kvikods::batch;

namespace {

struct BatchRequest {
    std::string csvPath; // "-" reads standard input
    std::string folder;
    BatchDefaults defaults;
    unsigned jobs = 0; // 0: every core this process may run on
    bool force = false;
    bool quiet = false;
};

int reportProblem(const std::string& csvPath, const CsvProblem& problem)
{
    if (problem.empty) return reportUsage("„" + csvPath + "” " + problem.message);
    return reportCsvError(csvPath, problem.line, problem.message);
}

// Failed rows on standard error, in the progress line's place.
class ReportedRows : public BatchEvents {
public:
    explicit ReportedRows(ProgressLine& progress) : progress_(progress) {}

    void rowFailed(const RowFailure& failure) override
    {
        std::string text = std::to_string(failure.line) + ". rinda: " + failure.message;
        if (failure.exists) text += FORCE_HINT;
        if (failure.folderFull) text += "; pārējās rindas izlaistas";
        progress_.message(messageLine(text));
    }
    void rowsDone(std::size_t count) override { progress_.add(count); }

private:
    ProgressLine& progress_;
};

// 0: every row written; 1: some rows failed; 2: usage or CSV error.
int runBatch(const BatchRequest& request)
{
    CsvSource source;
    if (auto why = source.open(request.csvPath)) return reportUsage(*why);
    // A missing libcsv is the installation's fault, not the file's.
    if (const auto* why = std::get_if<std::string>(&csvLibrary())) {
        reportInfo(*why);
        return EXIT_SOME_FAILED;
    }

    auto planned = planBatch(source, request.defaults);
    if (const auto* problem = std::get_if<CsvProblem>(&planned)) return reportProblem(request.csvPath, *problem);
    const BatchPlan plan = std::get<BatchPlan>(std::move(planned));

    auto opened = OutputFolder::open(request.folder, true);
    if (auto* why = std::get_if<FolderWriteFailure>(&opened)) {
        // A full disk is no usage error: the rows were fine, and none could land.
        if (!why->folderFull) return reportUsage(why->reason);
        reportInfo(why->reason);
        return EXIT_SOME_FAILED;
    }
    const OutputFolder folder = std::get<OutputFolder>(std::move(opened));
    folder.removeLeftovers();
    if (plan.captions) {
        // A missing Qt module is the installation's fault, not the command line's.
        if (auto why = prepareCaptions()) {
            reportInfo(*why);
            return EXIT_SOME_FAILED;
        }
    }
    if (!source.rewind()) return reportUsage("„" + request.csvPath + "” nevar nolasīt otrreiz");

    ProgressLine progress(!request.quiet && ::isatty(STDERR_FILENO) == 1, plan.rows);
    ReportedRows events(progress);
    // A batch asks for the fastest PNG effort: the same pixels, sooner.
    const MakeCodeFile make = [](const FormState& form, ImageFormat format) {
        return makeCodeFile(form, format, PngEffort::fastest);
    };
    const BatchRun run = runRows(source, plan, request.defaults, folder, {request.jobs, request.force}, make, events);
    progress.finish();

    if (run.noThreads) return reportUsage("nevar palaist nevienu pavedienu");
    if (run.changed) return reportProblem(request.csvPath, *run.changed);
    if (!request.quiet) reportInfo(summaryLine(run.written, run.failed, folder.path(), progress.seconds()));
    return run.folderFull || run.failed > 0 ? EXIT_SOME_FAILED : EXIT_ALL_GOOD;
}

// More workers than this only wait for one another: a bound well above the
// cores, which a script written for a bigger machine may still ask for.
constexpr unsigned JOBS_PER_CORE = 4;

// "-j N" as a number of workers: 0 means every core, and anything past the
// bound (however many digits) means the bound.
std::optional<unsigned> jobsFrom(std::string_view text)
{
    if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
    const unsigned most = JOBS_PER_CORE * availableCores();
    unsigned jobs = 0;
    for (const char digit : text) jobs = std::min(jobs * 10 + static_cast<unsigned>(digit - '0'), most);
    return jobs;
}

class BatchCommand : public Command {
public:
    explicit BatchCommand(CLI::App& parent)
    {
        app_ = parent.add_subcommand(std::string(BATCH_COMMAND), "katrai CSV rindai savs fails");
        app_->add_option("CSV", request_.csvPath, "CSV fails ar galvenes rindu; „-” — standarta ievade")
            ->required()
            ->type_name("FAILS.csv");
        app_->add_option("-d,--dir", request_.folder, "mape, kurā rakstīt (ja nav, tiek izveidota)")
            ->required()
            ->type_name("MAPE");
        const auto choice = [this](const char* flag, CLI::Option* option, const char* valueName) {
            choices_.emplace_back(flag, option->type_name(valueName));
        };
        choice("--kind", app_->add_option("--kind", kind_, "veids visām rindām, ja nav kolonnas „kind”: " + cliKindList()),
               "VEIDS");
        choice("--format",
               app_->add_option("--format", format_, "png vai svg rindām, kuru faila nosaukums to nepasaka (noklusējums png)"),
               "png|svg");
        choice("--level", app_->add_option("--level", level_, "kļūdu korekcija rindām bez „level” (noklusējums Q)"),
               "L|M|Q|H");
        choice("--jobs",
               app_->add_option("-j,--jobs", jobs_,
                                "cik kodu veidot vienlaikus: 0 — visi kodoli (noklusējums); vairāk par 4 × kodolu skaitu "
                                "nozīmē tieši tik"),
               "N");
        app_->add_flag("-f,--force", request_.force, "pārraksta failus, kas jau ir mapē");
        app_->add_flag("-q,--quiet", request_.quiet, "bez progresa rindas un kopsavilkuma");
    }

    CLI::App* app() const { return app_; }

    int run() override
    {
        // A choice left empty is a slip ("--level $LEVEL" with nothing set), never the default.
        for (const auto& [flag, option] : choices_) {
            if (option->count() > 0 && option->as<std::string>().empty()) return reportUsage(flag + ": vērtība ir tukša");
        }
        if (!jobs_.empty()) {
            const auto jobs = jobsFrom(jobs_);
            if (!jobs) return reportUsage("--jobs: jābūt veselam skaitlim (0 — visi kodoli)");
            request_.jobs = *jobs;
        }
        if (!kind_.empty()) {
            request_.defaults.kind = cliKindNamed(kind_);
            if (!request_.defaults.kind) return reportUsage("--kind: jābūt vienam no: " + cliKindList());
        }
        if (!format_.empty()) {
            const auto format = formatNamed(format_);
            if (!format) return reportUsage("--format: jābūt png vai svg");
            request_.defaults.format = *format;
        }
        if (!level_.empty()) {
            FormState form;
            if (auto why = applyField(form, formFieldOf(&FormState::correctionLevel), level_)) {
                return reportUsage("--level: " + *why);
            }
            request_.defaults.level = form.correctionLevel;
        }
        return runBatch(request_);
    }

private:
    CLI::App* app_ = nullptr;
    BatchRequest request_;
    std::string kind_;
    std::string format_;
    std::string level_;
    std::string jobs_;
    std::vector<std::pair<std::string, const CLI::Option*>> choices_;
};

} // namespace

void addBatchCommand(CLI::App& parent, std::vector<RegisteredCommand>& commands, CommandFilter filter)
{
    // Leaves the parser without this subcommand when the filter does not want it.
    if (!filter.wants(BATCH_COMMAND)) return;
    auto command = std::make_unique<BatchCommand>(parent);
    CLI::App* app = command->app();
    // Moving the unique_ptr does not move the BatchCommand, so the parser's references to its
    // members stay valid.
    commands.push_back({app, std::move(command)});
}

} // namespace kvikods::cli
