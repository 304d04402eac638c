/*
 * Puts CLI11's help labels and parse errors into Latvian. latvianParseError picks the message by
 * the exception's type, then takes the offending name or value out of CLI11's English text with
 * afterColon or leadingName. That step depends on CLI11's wording; when a marker is not found,
 * both helpers return the whole text, so the detail still reaches the user.
 */
#include "latvian_cli.h"

namespace kvikods::cli {

namespace {

// The text after CLI11's English lead-in "…: ".
std::string afterColon(const std::string& text)
{
    const auto colon = text.rfind(": ");
    return colon == std::string::npos ? text : text.substr(colon + 2);
}

// The option's name before CLI11's ":" or " is required".
std::string leadingName(const std::string& text, const std::string& until)
{
    // From "--ssid is required" this leaves "--ssid".
    const auto at = text.find(until);
    return at == std::string::npos ? text : text.substr(0, at);
}

} // namespace

std::shared_ptr<CLI::Formatter> latvianFormatter()
{
    auto formatter = std::make_shared<CLI::Formatter>();
    formatter->label("Usage", "Lietojums");
    formatter->label("OPTIONS", "OPCIJAS");
    formatter->label("SUBCOMMAND", "KOMANDA");
    formatter->label("SUBCOMMANDS", "KOMANDAS");
    formatter->label("Positionals", "Argumenti");
    formatter->label("REQUIRED", "(obligāta)");
    formatter->label("Needs", "Vajag");
    formatter->label("Excludes", "Izslēdz");
    formatter->label("TEXT", "TEKSTS");
    formatter->column_width(34);
    return formatter;
}

std::string latvianParseError(const CLI::ParseError& error, const std::string& commandNames)
{
    const std::string what = error.what();
    std::string message;
    if (dynamic_cast<const CLI::ExtrasError*>(&error) != nullptr) {
        message = "nezināms arguments: " + afterColon(what);
    } else if (dynamic_cast<const CLI::RequiredError*>(&error) != nullptr) {
        // rfind from position 0 is a starts-with test. CLI11 throws RequiredError for a missing
        // subcommand as well as for a missing option, and the text tells them apart.
        message = what.rfind("A subcommand", 0) == 0 ? "norādi komandu: " + commandNames
                                                     : "vajag " + leadingName(what, " is required");
    } else if (dynamic_cast<const CLI::ArgumentMismatch*>(&error) != nullptr) {
        // A text that begins with "Expected" has no option name in front, so it gets the general
        // wording; otherwise the part before the colon is used as the name.
        message = what.rfind("Expected", 0) == 0 ? std::string("opcijai trūkst vērtības")
                                                 : leadingName(what, ":") + ": vajag vērtību";
    } else if (dynamic_cast<const CLI::ConversionError*>(&error) != nullptr ||
               dynamic_cast<const CLI::ValidationError*>(&error) != nullptr) {
        message = "nederīga vērtība: " + afterColon(what);
    } else {
        message = "komandrindu nevar saprast: " + what;
    }
    return message + " (palīdzība: kvikods-cli --help)";
}

} // namespace kvikods::cli
