// `kvikods-cli batch FILE.csv -d DIR`.

#include "batch_run.h"
#include "command.h"
#include "form_fields.h"
#include "latvian_cli.h"
#include "messages.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace kvikods::cli {

namespace {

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
    if (!filter.wants(BATCH_COMMAND)) return;
    auto command = std::make_unique<BatchCommand>(parent);
    CLI::App* app = command->app();
    commands.push_back({app, std::move(command)});
}

} // namespace kvikods::cli
