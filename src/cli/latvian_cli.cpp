// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#include "latvian_cli.h"

#include "messages.h"

#include <algorithm>

namespace kvikods::cli {

namespace {

// The text after CLI11's English lead-in "…: ".
std::string afterColon(const std::string& text)
{
    // The search runs from the end, so of several ": " the last one counts. Text without one is
    // returned whole.
    const auto colon = text.rfind(": ");
    return colon == std::string::npos ? text : text.substr(colon + 2);
}

// The option's name before CLI11's ":" or " is required".
std::string leadingName(const std::string& text, const std::string& until)
{
    const auto at = text.find(until);
    return at == std::string::npos ? text : text.substr(0, at);
}

// CLI11's own layout pads with setw, which counts bytes, so every "ā" or "ļ"
// in a name pulled its description one column to the left.
class LatvianFormatter : public CLI::Formatter {
public:
    std::string make_option(const CLI::Option* opt, bool is_positional) const override
    {
        // The name and its value hint form one cell, so both count towards the width that row()
        // pads.
        return row(make_option_name(opt, is_positional) + make_option_opts(opt), make_option_desc(opt));
    }

    std::string make_subcommand(const CLI::App* sub) const override
    {
        return row(sub->get_display_name(true), sub->get_description());
    }

private:
    std::string row(const std::string& name, const std::string& description) const
    {
        // With a width of 34, a name of 10 columns takes 12 with its indent and gets 22 spaces
        // after it. A name that reaches column 34 or goes past it puts the description on a line
        // of its own, since no gap would be left between the two.
        const std::size_t width = get_column_width();
        const std::string indented = "  " + name;
        const std::size_t used = displayWidth(indented);
        std::string out = indented;
        if (!description.empty()) {
            out += used >= width ? "\n" + std::string(width, ' ') : std::string(width - used, ' ');
            for (const char c : description) {
                out += c;
                // A line break inside a description is followed by the full indent, so that its
                // next line starts in the description column too.
                if (c == '\n') out += std::string(width, ' ');
            }
        }
        return out + "\n";
    }
};

} // namespace

// Counts the bytes that start a character. "ā" as one code point is C4 81: C4 counts and 81 is
// skipped, giving 1. Written as "a" with a combining macron it is 61 CC 84: only 61 counts, again
// 1. The combining range runs from CC 80 to CD AF, hence the look at the second byte after CD.
std::size_t displayWidth(std::string_view text)
{
    std::size_t width = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if ((byte & 0xC0) == 0x80) continue; // inside a character
        // U+0300–U+036F, the combining diacritics, join the letter before them.
        const bool combining = (byte == 0xCC || (byte == 0xCD && i + 1 < text.size() &&
                                                 static_cast<unsigned char>(text[i + 1]) < 0xB0));
        if (!combining) ++width;
    }
    return width;
}

std::shared_ptr<CLI::Formatter> latvianFormatter()
{
    auto formatter = std::make_shared<LatvianFormatter>();
    // The first argument is the key CLI11 looks a label up by, so it must match CLI11's own word
    // exactly. A word with no entry here shows in the help as it is in English.
    formatter->label("Usage", "Lietojums");
    formatter->label("OPTIONS", "OPCIJAS");
    formatter->label("SUBCOMMAND", "KOMANDA");
    formatter->label("SUBCOMMANDS", "KOMANDAS");
    formatter->label("Positionals", "Argumenti");
    formatter->label("REQUIRED", "(obligāta)");
    formatter->label("Needs", "Vajag");
    formatter->label("Excludes", "Izslēdz");
    formatter->label("TEXT", "TEKSTS");
    // row() reads this width back through get_column_width(), so it sets where every description
    // starts.
    formatter->column_width(34);
    return formatter;
}

std::string helpHint(std::string_view command)
{
    std::string hint = " (palīdzība: " + std::string(PROGRAM_NAME);
    if (!command.empty()) hint += " " + std::string(command);
    return hint + " --help)";
}

// The class of the error picks the sentence, and CLI11's English text supplies the name or value
// in it. The tests on that text depend on CLI11's wording: when it changes, the helpers find no
// mark and English text gets into the message.
std::string latvianParseError(const CLI::ParseError& error, const std::string& commandNames, std::string_view command)
{
    const std::string what = error.what();
    std::string message;
    if (dynamic_cast<const CLI::ExtrasError*>(&error) != nullptr) {
        message = "nezināms arguments: " + afterColon(what);
    } else if (dynamic_cast<const CLI::RequiredError*>(&error) != nullptr) {
        // A missing subcommand and a missing option share one error class, so the start of the
        // text tells them apart. "--ssid is required" becomes "vajag --ssid", while a missing
        // subcommand lists the names to choose from.
        message = what.rfind("A subcommand", 0) == 0 ? "norādi komandu: " + commandNames
                                                     : "vajag " + leadingName(what, " is required");
    } else if (dynamic_cast<const CLI::ArgumentMismatch*>(&error) != nullptr) {
        // Text that starts with "Expected" has no option name to quote, so the message stays
        // general. Otherwise the name stands before the first colon.
        message = what.rfind("Expected", 0) == 0 ? std::string("opcijai trūkst vērtības")
                                                 : leadingName(what, ":") + ": vajag vērtību";
    } else if (dynamic_cast<const CLI::ConversionError*>(&error) != nullptr ||
               dynamic_cast<const CLI::ValidationError*>(&error) != nullptr) {
        message = "nederīga vērtība: " + afterColon(what);
    } else {
        // CLI11's own words are English; the command line itself is what went wrong.
        message = "komandrindu nevar saprast";
    }
    return message + helpHint(command);
}

// Reports the first leftover that is not "--" and looks no further. Gives nullopt when there is
// nothing else, which main takes as leave to run the command.
std::optional<std::string> leftoverMessage(const std::vector<std::string>& leftovers,
                                           const std::vector<std::string>& afterOptionsEnd)
{
    for (const std::string& item : leftovers) {
        if (item == "--") continue;
        // Items are matched by their text, not by their position on the command line.
        const bool argument = std::find(afterOptionsEnd.begin(), afterOptionsEnd.end(), item) != afterOptionsEnd.end();
        // A lone "-" counts as an argument, not an option. The size test also keeps front() from
        // being called on an empty item.
        if (!argument && item.size() > 1 && item.front() == '-') return "nezināma opcija: " + item;
        return item.empty() ? std::string("lieks tukšs arguments") : "lieks arguments: " + item;
    }
    return std::nullopt;
}

} // namespace kvikods::cli
