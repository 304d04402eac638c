// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

// `kvikods-cli sheet FILE.csv -o FILE.pdf`: a batch's rows as printable pages.
//
// The rows are read and checked as `batch` reads them; each code is made here,
// and laid out in the Qt module, which writes the PDF page by page. The file
// is an unnamed one until the end, so a killed run leaves no PDF; `-o -`
// streams to standard output, where only the exit code can tell.

#include "code_output.h"
#include "command.h"
#include "exit_codes.h"
#include "messages.h"
#include "progress_line.h"
#include "qt_module_loader.h"
#include "system_message.h"

#include "batch/batch_run.h"
#include "batch/csv_library.h"
#include "batch/csv_reader.h"
#include "batch/form_fields.h"
#include "files/atomic_write.h"
#include "files/fd_io.h"
#include "files/write_refusals.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string_view>
#include <unistd.h>
#include <utility>
#include <variant>
#include <vector>

namespace kvikods::cli {

using namespace kvikods::batch;

namespace {

// Goes over the CSV twice: planBatch reads it first, then after a rewind each row is read again,
// made into a code and handed to a sheet open in the Qt module. The PDF's bytes come back through
// a sink into PdfOutput, which feeds an atomic file stream or standard output. Refused options and
// settings end in reportUsage and faulty rows in reportCsvError, while a library that will not
// load or an output that cannot be written gives EXIT_SOME_FAILED. Once open, the sheet is ended
// by finishSheet or dropSheet, and PdfOutput has to outlive it.
constexpr const char* DEFAULT_TEMPLATE_FOLDER = "/usr/share/libglabels-3.0/templates";

// The label database: KVIKODS_LABEL_TEMPLATES names another folder (the
// tests' own small one), else gLabels' installed one.
std::string templateFolder()
{
    const char* chosen = std::getenv("KVIKODS_LABEL_TEMPLATES");
    // A variable that is set but empty counts as not set.
    return chosen != nullptr && *chosen != '\0' ? std::string(chosen) : std::string(DEFAULT_TEMPLATE_FOLDER);
}

// The sheet's own sentences ("Koda izmēram jābūt …") as a clause after "kvikods-cli: ".
std::string asClause(std::string text)
{
    if (!text.empty() && text.back() == '.') text.pop_back();
    // Only an ASCII capital is lowered. A letter such as "Š" begins with a UTF-8 byte outside A to
    // Z, so that sentence stays as it is.
    if (!text.empty() && text.front() >= 'A' && text.front() <= 'Z') text.front() = static_cast<char>(text.front() - 'A' + 'a');
    return text;
}

// "30", "12,5" or "12.5": millimetres, or a caption's points.
std::optional<double> decimalFrom(std::string text)
{
    // std::from_chars takes only a point as the decimal mark, whatever the locale, so "12,5" is
    // read as "12.5".
    std::replace(text.begin(), text.end(), ',', '.');
    double value = 0.0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be the number: "30mm" parses as 30 but stops at the "m" and is refused,
    // and an empty text fails in from_chars itself.
    if (ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Where the PDF goes: a file that appears whole at the end, or standard output.
class PdfOutput {
public:
    static std::variant<PdfOutput, std::string> open(const std::string& path)
    {
        PdfOutput output;
        output.path_ = path;
        // For standard output stream_ stays empty; write() and commit() tell the two destinations
        // apart by that.
        if (path == "-") return output;
        // The one-code commands' rules: a symlink is written through, a device or FIFO written into.
        auto opened = AtomicFileStream::open(path, ExistingFile::replaceLinkTarget, Durability::unsynced);
        if (auto* failure = std::get_if<FileWriteFailure>(&opened)) return output.reason(*failure);
        output.stream_.emplace(std::get<AtomicFileStream>(std::move(opened)));
        return output;
    }

    // The sink carries this object's address, so the object must not be moved or destroyed while a
    // sheet is open. makeSheet therefore moves it out of the variant before asking for the sink.
    SheetSink sink() { return SheetSink{&PdfOutput::write, this}; }

    // The PDF whole at its name, or the Latvian reason.
    std::optional<std::string> commit()
    {
        // Set only by a failed write to standard output. There is nothing to commit there, so this
        // is where that failure gets reported.
        if (error_ != 0) return where() + " nevar rakstīt: " + systemMessage(error_);
        if (!stream_) return std::nullopt;
        if (auto failure = stream_->commit()) return reason(*failure);
        return std::nullopt;
    }

    std::string where() const { return path_ == "-" ? std::string("standarta izvadē") : "„" + path_ + "”"; }

private:
    static bool write(void* self, const char* data, std::size_t size)
    {
        auto& output = *static_cast<PdfOutput*>(self);
        const std::string_view bytes(data, size);
        const bool written = output.stream_ ? output.stream_->write(bytes) : writeAll(STDOUT_FILENO, bytes);
        // errno is saved at once, before a later call can overwrite it. A file stream is asked for
        // its own failure in commit() instead.
        if (!written && !output.stream_) output.error_ = errno;
        return written;
    }

    std::string reason(const FileWriteFailure& failure) const
    {
        const std::string why =
            failure.refusal == WriteRefusal::readOnly ? std::string(READ_ONLY_FILE_REASON) : systemMessage(failure.error);
        return "„" + path_ + "” nevar saglabāt: " + why;
    }

    std::string path_;
    std::optional<AtomicFileStream> stream_;
    int error_ = 0; // standard output's
};

// "„lapas.pdf”: 2 lapas, 30 kodu (0,4 s)", with the rows that failed.
std::string sheetSummary(const std::string& where, int pages, std::size_t codes, std::size_t failed, double seconds)
{
    std::string text = where + ": " + countOf(static_cast<std::size_t>(pages), {"# lapa", "# lapu", "# lapas"}) + ", " +
                       countOf(codes, {"# kods", "# kodu", "# kodi"});
    if (failed > 0) text += ", " + countOf(failed, {"# rinda neizdevās", "# rindu neizdevās", "# rindas neizdevās"});
    return text + " (" + secondsText(seconds) + ")";
}

class SheetCommand : public Command {
public:
    explicit SheetCommand(CLI::App& parent)
    {
        app_ = parent.add_subcommand(std::string(SHEET_COMMAND), "CSV rindu kodi PDF lapās drukai");
        app_->add_option("CSV", csvPath_, "CSV fails ar galvenes rindu; „-” — standarta ievade")->type_name("FAILS.csv");
        app_->add_option("-o,--output", output_, "PDF fails vai „-” (standarta izvade)")->type_name("FAILS.pdf");
        // Keeps each option beside its flag, so that run() can tell one given with an empty value
        // from one not given at all.
        const auto choice = [this](const char* flag, CLI::Option* option, const char* valueName) {
            choices_.emplace_back(flag, option->type_name(valueName));
        };
        choice("--paper", app_->add_option("--paper", paper_, "režģa papīrs: A4 (noklusējums) vai Letter"), "A4|Letter");
        choice("--code-size",
               app_->add_option("--code-size", codeSize_, "koda platums milimetros bez klusās zonas (noklusējums 30)"),
               "MM");
        choice("--label",
               app_->add_option("--label", label_, "uzlīmju lapa, kā to nosauc --list-labels (piemēram, „Avery L7160”)"),
               "PRODUKTS");
        app_->add_flag("--list-labels", listLabels_, "izdrukā zināmās uzlīmju lapas, pa vienai rindā");
        // This flag and --caption write straight into the structures passed on, as they need no
        // checking; the text options wait in members until run() has looked at them.
        app_->add_flag("--cut-guides", request_.cutGuides, "griešanas līnijas režģa malās");
        choice("--kind", app_->add_option("--kind", kind_, "veids visām rindām, ja nav kolonnas „kind”: " + cliKindList()),
               "VEIDS");
        choice("--level", app_->add_option("--level", level_, "kļūdu korekcija rindām bez „level” (noklusējums Q)"),
               "L|M|Q|H");
        app_->add_flag("--caption", defaults_.caption, "paraksts zem koda rindām, kuru „caption” to nenosaka");
        app_->add_flag("-q,--quiet", quiet_, "bez progresa rindas un kopsavilkuma");
    }

    CLI::App* app() const { return app_; }

    int run() override
    {
        // An empty value leaves the member string just as an absent option does, and the checks
        // below would quietly take the default. The option's count shows that it was given.
        for (const auto& [flag, option] : choices_) {
            if (option->count() > 0 && option->as<std::string>().empty()) return reportUsage(flag + ": vērtība ir tukša");
        }
        if (listLabels_) {
            if (!csvPath_.empty() || !output_.empty()) return reportUsage("--list-labels neņem ne CSV, ne -o");
            return listLabels();
        }
        if (csvPath_.empty()) return reportUsage("vajag CSV failu (vai „-”)");
        if (output_.empty()) return reportUsage("vajag -o FAILS.pdf (vai -o -)");
        if (!kind_.empty()) {
            defaults_.kind = cliKindNamed(kind_);
            if (!defaults_.kind) return reportUsage("--kind: jābūt vienam no: " + cliKindList());
        }
        if (!level_.empty()) {
            // A scratch form lets the value go through applyField, so the level's own field rules
            // decide what is valid and word the refusal.
            FormState form;
            if (auto why = applyField(form, formFieldOf(&FormState::correctionLevel), level_)) {
                return reportUsage("--level: " + *why);
            }
            defaults_.level = form.correctionLevel;
        }
        if (!codeSize_.empty()) {
            // Only the form of the number is settled here; whether the paper can take that size is
            // for openSheet to answer.
            const auto size = decimalFrom(codeSize_);
            if (!size) return reportUsage("--code-size: jābūt skaitlim milimetros (piemēram, 30 vai 12,5)");
            request_.codeSizeMm = *size;
        }
        // Without --paper the request keeps its default "A4", which openSheet needs to be valid
        // even for a label product.
        if (!paper_.empty()) {
            if (!label_.empty()) return reportUsage("--paper der tikai režģim: uzlīmju lapai papīrs ir savs");
            request_.paper = paper_;
        }
        request_.label = label_;
        request_.templateFolder = templateFolder();
        return makeSheet();
    }

private:
    int listLabels()
    {
        // Starts the module for captions, the default use, since labelListing needs the full
        // start().
        const auto module = qtModule();
        if (const auto* why = std::get_if<std::string>(&module)) {
            reportInfo(*why);
            return EXIT_SOME_FAILED;
        }
        const std::string folder = templateFolder();
        const std::vector<std::string> lines = std::get<const QtModule*>(module)->labelListing(folder);
        // An empty list is taken to mean that the folder holds no label database, and is reported
        // as a usage error because the folder can be chosen.
        if (lines.empty()) {
            return reportUsage("uzlīmju datubāze nav atrasta mapē „" + folder +
                               "” (to dod pakotne glabels-data); bez tās der tikai režģis");
        }
        std::string text;
        for (const std::string& line : lines) text += line + '\n';
        if (!writeAll(STDOUT_FILENO, text)) {
            reportInfo("standarta izvadē nevar rakstīt: " + systemMessage(errno));
            return EXIT_SOME_FAILED;
        }
        return EXIT_ALL_GOOD;
    }

    int makeSheet()
    {
        CsvSource source;
        if (auto why = source.open(csvPath_)) return reportUsage(*why);
        // A missing libcsv is the installation's fault, not the file's.
        if (const auto* why = std::get_if<std::string>(&csvLibrary())) {
            reportInfo(*why);
            return EXIT_SOME_FAILED;
        }
        auto planned = planBatch(source, defaults_);
        if (const auto* problem = std::get_if<CsvProblem>(&planned)) {
            if (problem->empty) return reportUsage("„" + csvPath_ + "” " + problem->message);
            return reportCsvError(csvPath_, problem->line, problem->message);
        }
        const BatchPlan plan = std::get<BatchPlan>(std::move(planned));
        // Planning has already read from the source, and the reader below expects to begin at the
        // header again.
        if (!source.rewind()) return reportUsage("„" + csvPath_ + "” nevar nolasīt otrreiz");

        // A missing Qt module is the installation's fault, not the command line's.
        const auto module = qtModule();
        if (const auto* why = std::get_if<std::string>(&module)) {
            reportInfo(*why);
            return EXIT_SOME_FAILED;
        }
        const QtModule& qt = *std::get<const QtModule*>(module);

        // Opened only after the plan and the module are in order, so a faulty CSV or a missing
        // module leaves the output untouched.
        auto opened = PdfOutput::open(output_);
        if (auto* why = std::get_if<std::string>(&opened)) {
            reportInfo(*why);
            return EXIT_SOME_FAILED;
        }
        PdfOutput output = std::get<PdfOutput>(std::move(opened));
        request_.title = titleOf(csvPath_);
        std::string why;
        SheetSession* sheet = qt.openSheet(request_, output.sink(), why);
        // No sheet means that the module refused the settings, hence a usage error. Nothing needs
        // dropping, as no session was handed over.
        if (sheet == nullptr) return reportUsage(asClause(why));

        // Made even when nothing is to be drawn: it then starts no thread, but message() still
        // prints and seconds() still measures the run for the summary.
        ProgressLine progress(!quiet_ && ::isatty(STDERR_FILENO) == 1, plan.rows);
        // The size travels to addToSheet apart from the form, so its column is looked up by name,
        // once for all rows.
        const auto fontColumn = std::find(plan.columns.names.begin(), plan.columns.names.end(), "font-size");
        CsvReader reader(source.fd());
        reader.next(); // the header
        std::size_t codes = 0;
        std::size_t failed = 0;
        std::optional<CsvProblem> changed;
        while (auto row = reader.next()) {
            // A row whose fields make no form stops the whole sheet, whereas a code that cannot be
            // made costs only its own row.
            auto form = rowForm(*row, plan.columns, defaults_);
            if (auto* problem = std::get_if<std::string>(&form)) {
                changed = CsvProblem{row->line, *problem};
                break;
            }
            const FormState& state = std::get<RowForm>(form).form;
            const std::string label = std::to_string(row->line) + ". rinda: ";
            CodeOutcome made = makeCode(state);
            if (auto* failure = std::get_if<CodeFailure>(&made)) {
                // The too-long message is put together here, where the row's correction level is
                // at hand.
                if (failure->tooLong) failure->message = tooLongMessage(*failure->tooLong, state.correctionLevel);
                progress.message(messageLine(label + failure->message));
                ++failed;
            } else {
                std::optional<double> points;
                if (fontColumn != plan.columns.names.end()) {
                    const auto at = static_cast<std::size_t>(fontColumn - plan.columns.names.begin());
                    // A row may have fewer fields than the header. Then, or when the cell is not a
                    // number, points stays empty and no size is passed on.
                    if (at < row->fields.size()) points = decimalFrom(row->fields[at]);
                }
                const SheetCard card = qt.addToSheet(sheet, std::get<CodeResult>(made), state, points);
                if (!card.message.empty()) progress.message(messageLine(label + asClause(card.message)));
                // Counted by placed and not by the message, since a card that was placed may still
                // carry a warning.
                card.placed ? ++codes : ++failed;
            }
            // Failed rows count too, so the progress still reaches the planned total.
            progress.add(1);
        }
        // next() gives nothing both at the end of the data and on a read error, so the loop's end
        // alone does not prove that all rows were read. A problem found inside the loop takes
        // precedence.
        if (!changed && reader.error()) changed = CsvProblem{reader.error()->line, reader.error()->message};
        // Wipes the line and joins the drawing thread before anything below reports. The clock
        // runs on, so the time in the summary includes writing the PDF's end.
        progress.finish();
        if (changed) {
            qt.dropSheet(sheet); // with the stream dropped too, no PDF is left
            return reportCsvError(csvPath_, changed->line, changed->message);
        }
        int pages = 0;
        if (!qt.finishSheet(sheet, pages, why)) {
            const auto writeFailure = output.commit(); // says why the device fell short, if it did
            reportInfo(writeFailure ? *writeFailure : output.where() + ": " + asClause(why));
            return EXIT_SOME_FAILED;
        }
        // The file gets its name only here, after finishSheet has sent the last bytes through the
        // sink.
        if (auto failure = output.commit()) {
            reportInfo(*failure);
            return EXIT_SOME_FAILED;
        }
        if (!quiet_) reportInfo(sheetSummary(output.where(), pages, codes, failed, progress.seconds()));
        // A PDF with some rows left out is still kept; the exit code and the summary tell that it
        // is not complete.
        return failed > 0 ? EXIT_SOME_FAILED : EXIT_ALL_GOOD;
    }

    // The PDF's title: the CSV's file name without its folder and ending.
    static std::string titleOf(const std::string& csvPath)
    {
        if (csvPath == "-") return "Kodi";
        // Without a slash rfind gives npos, and adding 1 wraps it to 0, which keeps the whole
        // name.
        std::string name = csvPath.substr(csvPath.rfind('/') + 1);
        const std::size_t dot = name.rfind('.');
        // Only the last ending goes, so "a.b.csv" gives "a.b"; a name whose only dot comes first,
        // such as ".csv", is kept so that the title is not empty.
        if (dot != std::string::npos && dot > 0) name.erase(dot);
        return name;
    }

    CLI::App* app_ = nullptr;
    std::string csvPath_;
    std::string output_;
    std::string paper_;
    std::string codeSize_;
    std::string label_;
    std::string kind_;
    std::string level_;
    bool listLabels_ = false;
    bool quiet_ = false;
    BatchDefaults defaults_;
    SheetSettings request_;
    std::vector<std::pair<std::string, const CLI::Option*>> choices_;
};

} // namespace

void addSheetCommand(CLI::App& parent, std::vector<RegisteredCommand>& commands, CommandFilter filter)
{
    if (!filter.wants(SHEET_COMMAND)) return;
    // The options hold references to the command's members, so it lives on the heap and only its
    // pointer moves into the list; its address stays the same until the arguments are parsed.
    auto command = std::make_unique<SheetCommand>(parent);
    CLI::App* app = command->app();
    commands.push_back({app, std::move(command)});
}

} // namespace kvikods::cli
