// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

// The one-code subcommands: wifi, url, text, tel, sms, contact and geo.

#include "batch/code_format.h"
#include "code_output.h"
#include "code_output_file.h"
#include "command.h"
#include "compose/utf8_decode.h"
#include "batch/csv_reader.h"
#include "exit_codes.h"
#include "batch/form_fields.h"
#include "files/fd_io.h"
#include "latvian_cli.h"
#include "messages.h"
#include "progress_line.h"
#include "system_message.h"

#include <cerrno>
#include <map>
#include <unistd.h>

namespace kvikods::cli {

using namespace kvikods::batch;

namespace {

// As much as a batch row may hold: far more than any code, and a bound on
// what a pipe can make us keep.
constexpr std::size_t MAX_INPUT_BYTES = CsvReader::MAX_ROW_BYTES;

// Returns the refusal message, or nothing once text holds the input. "\r\n" is tested before "\n"
// because a text with the first ending also has the second and would keep its "\r". One line end
// goes at most: "a\n\n" becomes "a\n".
std::optional<std::string> readStandardInput(std::string& text)
{
    // Two bytes past the bound leave room for a line end that is then
    // dropped, and one more tells a text over the bound from one at it.
    if (!readAll(STDIN_FILENO, text, MAX_INPUT_BYTES + 3)) {
        return "standarta ievadi nevar nolasīt: " + systemMessage(errno);
    }
    // As $(…) would: the line end that echo and editors add is not part of the text.
    if (text.ends_with("\r\n")) text.resize(text.size() - 2);
    else if (text.ends_with('\n')) text.pop_back();
    // Measured after the line end is dropped, so a text of exactly the bound followed by "\r\n"
    // passes. Longer input is cut at the bound plus three bytes, which is still at least one too
    // many once two are dropped.
    if (text.size() > MAX_INPUT_BYTES) {
        return "standarta ievadē ir vairāk nekā 1 MiB; tik garš teksts kodā neietilpst (ne vairāk kā " +
               groupedNumber(LARGEST_PAYLOAD_BYTES) + " baiti)";
    }
    return std::nullopt;
}

// The constructor binds the parser's options to members of this object, parsing fills them, and
// run() reads them afterwards. The object must therefore keep its address from construction until
// parsing is over.
class CodeCommand : public Command {
public:
    CodeCommand(CLI::App& parent, CliKind kind) : kind_(kind)
    {
        app_ = parent.add_subcommand(std::string(cliName(kind)), description(kind));
        for (const FormFieldEntry& field : FORM_FIELDS) {
            if (!usedBy(field, kind)) continue;
            const std::string flag = "--" + std::string(field.name);
            std::string help(field.help);
            // The parser holds references to entry.value and entry.on. A std::map does not move
            // its nodes on insertion, so they stay valid while later fields are added.
            Entry& entry = options_[field.name];
            if (field.type == FieldType::flag) {
                // Bound to a bool so that "--hidden=false" means false.
                entry.option = app_->add_flag(flag, entry.on, help);
            } else {
                // Numbers and choices are stored as raw text too; applyField() in run() judges
                // them, so its refusal can be reported with the flag's name.
                entry.option = app_->add_option(flag, entry.value, help)->type_name(valueName(field));
            }
        }
        app_->add_option("-o,--output", output_, "kur rakstīt: FAILS.png, FAILS.svg vai „-” (standarta izvade)")
            ->type_name("FAILS");
        formatOption_ = app_->add_option("--format", format_, "png vai svg; vajadzīgs, ja faila nosaukums to nepasaka")
            ->type_name("png|svg");
        app_->add_flag("--payload", payloadOnly_, "izdrukā kodējamo tekstu (payload), attēlu neraksta");
    }

    CLI::App* app() const { return app_; }

    int run() override
    {
        FormState form = emptyForm(kind_);
        // Fields are applied in table order, not in the order typed, so rearranging the flags
        // gives the same form.
        for (const FormFieldEntry& field : FORM_FIELDS) {
            if (!usedBy(field, kind_)) continue;
            const Entry& entry = options_.at(field.name);
            // The count tells an option left out, which keeps the value from emptyForm(), from one
            // given with an empty value. "--hidden=false" counts as given and passes on "0".
            if (entry.option->count() == 0) continue;
            std::string value = field.type == FieldType::flag ? (entry.on ? "1" : "0") : entry.value;
            // In a field without this mark, "-" is ordinary text. The checks below run after the
            // replacement, so piped text must pass them as well.
            if (field.dashReadsStandardInput && value == "-") {
                value.clear();
                if (auto why = readStandardInput(value)) return reportUsage(*why);
            }
            const std::string flag = "--" + std::string(field.name);
            // A choice or number left empty is a slip ("--level $LEVEL" with nothing set);
            // only a CSV cell may be empty to mean the default.
            if (value.empty() && (field.type == FieldType::choice || field.type == FieldType::number)) {
                return reportUsage(flag + ": vērtība ir tukša");
            }
            if (!detail::isWellFormedUtf8(value)) return reportUsage(flag + ": teksts nav derīgs UTF-8");
            if (auto why = applyField(form, field, value)) return reportUsage(flag + ": " + *why);
        }

        // Handled before the output checks because this mode needs neither a file name nor a
        // format, and it returns before the caption module would be loaded.
        if (payloadOnly_) {
            if (!output_.empty()) return reportUsage("--payload neraksta attēlu, tāpēc -o tam nav vajadzīgs");
            auto payload = payloadOf(form);
            if (auto* failure = std::get_if<CodeFailure>(&payload)) {
                reportInfo(failure->message);
                return EXIT_SOME_FAILED;
            }
            // One line end after the payload; no payload ends in one of its own.
            const std::string line = std::get<std::string>(payload) + "\n";
            if (auto why = writeCodeOutput("-", line)) {
                reportInfo(*why);
                return EXIT_SOME_FAILED;
            }
            return EXIT_ALL_GOOD;
        }

        if (output_.empty()) return reportUsage("norādi -o FAILS (.png vai .svg), -o - vai --payload");
        std::optional<ImageFormat> format;
        if (formatOption_->count() > 0) {
            format = formatNamed(format_);
            if (!format) return reportUsage("--format: jābūt png vai svg");
        }
        if (output_ != "-") {
            const auto named = formatOfName(output_);
            // The name and the option may each supply the format, but must agree when both do:
            // "a.png" with "--format svg" is refused, while "a.dat" with "--format svg" gives SVG.
            if (named && format && *named != *format) {
                return reportUsage("--format " + format_ + " neatbilst faila „" + output_ + "” paplašinājumam");
            }
            // ".png" does name a format, so the next check would let it through and a file called
            // just ".png" would be written.
            if (hasOnlyAnEnding(output_)) return reportUsage("„" + output_ + "”: faila nosaukumā nav nekā pirms paplašinājuma");
            if (!named && !format) return reportUsage("„" + output_ + "”: faila nosaukumam jābeidzas ar .png vai .svg (vai dod --format)");
            // From here on format holds a value on every path, which the dereferences below rely
            // on.
            if (named) format = named;
        } else if (!format) {
            format = ImageFormat::png;
        }
        if (form.showLabel && *format == ImageFormat::svg) return reportUsage(CAPTION_NEEDS_PNG);
        if (output_ == "-" && *format == ImageFormat::png && ::isatty(STDOUT_FILENO) == 1) {
            return reportUsage("PNG netiek rakstīts terminālī: novirzi izvadi uz failu vai dod -o FAILS");
        }
        // Loading waits until the usage checks have passed, so a mistyped command does not pay for
        // starting Qt.
        if (form.showLabel) {
            if (auto why = prepareCaptions()) {
                reportInfo(*why);
                return EXIT_SOME_FAILED;
            }
        }

        CodeFile file = makeCodeFile(form, *format);
        if (auto* failure = std::get_if<CodeFailure>(&file)) {
            reportInfo(failure->message);
            return EXIT_SOME_FAILED;
        }
        // The first step that touches the output: any earlier failure leaves an existing file as
        // it was.
        if (auto why = writeCodeOutput(output_, std::get<std::string>(file))) {
            reportInfo(*why);
            return EXIT_SOME_FAILED;
        }
        return EXIT_ALL_GOOD;
    }

private:
    static std::string description(CliKind kind)
    {
        // There is no default case, so a compiler can warn when a new kind lacks a text. telSms
        // serves two subcommands, and phoneMode tells them apart.
        switch (kind.kind) {
        case QRKind::wifi: return "Wi-Fi tīkls";
        case QRKind::url: return "web saite";
        case QRKind::text: return "teksts";
        case QRKind::telSms: return kind.phoneMode == PhoneMode::sms ? "SMS" : "tālruņa zvans";
        case QRKind::contact: return "kontakts (vCard 3.0)";
        case QRKind::geo: return "atrašanās vieta";
        }
        return {};
    }

    // A flag field uses on and the other types use value; option is owned by the parser and serves
    // only to ask whether it was given.
    struct Entry {
        CLI::Option* option = nullptr;
        std::string value;
        bool on = false;
    };

    CliKind kind_;
    CLI::App* app_ = nullptr;
    std::map<std::string_view, Entry> options_;
    std::string output_;
    std::string format_;
    CLI::Option* formatOption_ = nullptr;
    bool payloadOnly_ = false;
};

} // namespace

void addCodeCommands(CLI::App& parent, std::vector<RegisteredCommand>& commands, CommandFilter filter)
{
    for (CliKind kind : allCliKinds()) {
        if (!filter.wants(cliName(kind))) continue;
        // Allocated on the heap so that moving the pointer into commands, or growing that vector,
        // leaves the object and the members bound to the parser in place.
        auto command = std::make_unique<CodeCommand>(parent, kind);
        CLI::App* app = command->app();
        commands.push_back({app, std::move(command)});
    }
}

} // namespace kvikods::cli
