#include "vcard_lines.h"

#include "field_text.h"

namespace kvikods::detail {

namespace {

bool isNameCharacter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-';
}

// Everything before the value: the name, the parameters and where the value
// begins. A ";" or ":" inside a quoted parameter value belongs to it.
std::optional<CardProperty> readProperty(std::string_view line)
{
    std::size_t i = 0;
    while (i < line.size() && isNameCharacter(line[i])) ++i;
    if (i == 0 || i == line.size() || (line[i] != ':' && line[i] != ';')) return std::nullopt;
    CardProperty property;
    property.name = upperAscii(line.substr(0, i));
    if (line[i] == ':') {
        property.value = std::string(line.substr(i + 1));
        return property;
    }
    std::string param;
    bool quoted = false;
    for (++i; i < line.size(); ++i) {
        const char c = line[i];
        if (c == '"') quoted = !quoted;
        if (!quoted && (c == ';' || c == ':')) {
            property.params.push_back(std::move(param));
            param.clear();
            if (c == ':') {
                property.value = std::string(line.substr(i + 1));
                return property;
            }
        } else {
            param += c;
        }
    }
    return std::nullopt;
}

bool isQuotedPrintable(std::string_view line)
{
    const std::optional<CardProperty> property = readProperty(line);
    if (!property) return false;
    for (const std::string& param : property->params) {
        if (equalsAnyCase(param, "QUOTED-PRINTABLE") || equalsAnyCase(param, "ENCODING=QUOTED-PRINTABLE")) {
            return true;
        }
    }
    return false;
}

std::optional<std::vector<std::string_view>> physicalLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t feed = text.find('\n', start);
        std::string_view line = text.substr(start, feed == std::string_view::npos ? feed : feed - start);
        if (feed != std::string_view::npos && !line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.find('\r') != std::string_view::npos) return std::nullopt;
        lines.push_back(line);
        if (feed == std::string_view::npos) break;
        start = feed + 1;
    }
    return lines;
}

} // namespace

std::optional<CardLines> splitCardLines(std::string_view text)
{
    const auto lines = physicalLines(text);
    if (!lines) return std::nullopt;

    CardLines card;
    std::string current;
    bool started = false;
    const auto finish = [&card, &current]() {
        std::optional<CardProperty> property = readProperty(current);
        if (!property) return false;
        card.properties.push_back(std::move(*property));
        return true;
    };
    for (std::size_t k = 0; k < lines->size(); ++k) {
        const std::string_view line = (*lines)[k];
        if (line.empty()) return std::nullopt;
        if (line.front() == ' ' || line.front() == '\t') {
            if (!started) return std::nullopt;
            current += line.substr(1);
            card.folded = true;
            continue;
        }
        if (started && !finish()) return std::nullopt;
        current = std::string(line);
        started = true;
        // A soft line break of quoted-printable: the "=" goes, the next line joins.
        while (!current.empty() && current.back() == '=' && k + 1 < lines->size() && isQuotedPrintable(current)) {
            current.pop_back();
            current += (*lines)[++k];
        }
    }
    if (started && !finish()) return std::nullopt;
    return card;
}

} // namespace kvikods::detail
