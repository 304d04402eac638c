// `kvikods-cli batch FILE.csv -d DIR`.

#include "batch_run.h"
#include "command.h"
#include "form_fields.h"
#include "latvian_cli.h"
#include "messages.h"

namespace kvikods::cli {

namespace {

// Parsing writes straight into the members: values that need no checking here go into request_,
// the others into strings that run() converts before it calls runBatch. The parser keeps
// references to those members, so the object must stay at one address once constructed.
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
        app_->add_option("--kind", kind_, "veids visām rindām, ja nav kolonnas „kind”: " + cliKindList())
            ->type_name("VEIDS");
        app_->add_option("--format", format_, "png vai svg rindām, kuru faila nosaukums to nepasaka (noklusējums png)")
            ->type_name("png|svg");
        app_->add_option("--level", level_, "kļūdu korekcija rindām bez „level” (noklusējums Q)")->type_name("L|M|Q|H");
        app_->add_option("-j,--jobs", request_.jobs, "cik kodu veidot vienlaikus (noklusējums: visi kodoli)")
            ->type_name("N");
        app_->add_flag("-f,--force", request_.force, "pārraksta failus, kas jau ir mapē");
        app_->add_flag("-q,--quiet", request_.quiet, "bez progresa rindas un kopsavilkuma");
    }

    CLI::App* app() const { return app_; }

    int run() override
    {
        // An option that was not given leaves its string empty, and the default in request_ then
        // stands.
        if (!kind_.empty()) {
            request_.defaults.kind = cliKindNamed(kind_);
            // Bad option values are reported here, before the CSV is opened.
            if (!request_.defaults.kind) return reportUsage("--kind: jābūt vienam no: " + cliKindList());
        }
        if (!format_.empty()) {
            const auto format = formatNamed(format_);
            if (!format) return reportUsage("--format: jābūt png vai svg");
            request_.defaults.format = *format;
        }
        if (!level_.empty()) {
            FormState form;
            // The level is parsed by the same field code as a CSV cell, applied to a scratch form
            // from which the result is read. The lookup is dereferenced directly, so the field
            // table must have a "level" entry for CliKind{}.
            if (auto why = formField("level", CliKind{})->apply(form, level_)) return reportUsage("--level: " + *why);
            request_.defaults.level = form.correctionLevel;
        }
        return runBatch(request_);
    }

private:
    // Belongs to the parent parser; this is only a pointer to it.
    CLI::App* app_ = nullptr;
    BatchRequest request_;
    std::string kind_;
    std::string format_;
    std::string level_;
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
