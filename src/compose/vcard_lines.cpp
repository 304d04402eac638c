// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#include "vcard_lines.h"

#include "ascii_case.h"
#include "field_text.h"

namespace kvikods::detail {

namespace {

// Cuts card text into physical lines, joins those that continue one another into logical lines,
// and parses each logical line into a name, parameters and a raw value. Joining comes before
// parsing, except that a line ending in "=" is parsed early to learn whether its parameters
// announce quoted-printable. One bad line refuses the whole card, so a caller never gets part of
// it.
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
    // A name must be there and be followed by ":" or ";": ":x", "TEL" and "item1.TEL:5" are all
    // refused, the last because "." is no name character.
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
        // The first ":" outside quotes ends the parameters; later ones stay in the value.
        // TEL;X="a:b":1 gives the parameter X="a:b", quotes kept, and the value 1.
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
    // No unquoted ":" was found, which is also how an unclosed quote ends.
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

struct PhysicalLine {
    std::string_view text;
    bool endsInCrLf = false;
};

std::optional<std::vector<PhysicalLine>> physicalLines(std::string_view text)
{
    std::vector<PhysicalLine> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t feed = text.find('\n', start);
        PhysicalLine line{text.substr(start, feed == std::string_view::npos ? feed : feed - start)};
        if (feed != std::string_view::npos && !line.text.empty() && line.text.back() == '\r') {
            line.text.remove_suffix(1);
            line.endsInCrLf = true;
        }
        // The CR of a CR LF is already gone, so one found here stands alone; a CR ending the text
        // without an LF counts too.
        if (line.text.find('\r') != std::string_view::npos) return std::nullopt;
        lines.push_back(line);
        if (feed == std::string_view::npos) break;
        start = feed + 1;
    }
    return lines;
}

} // namespace

std::optional<std::vector<CardProperty>> splitCardLines(std::string_view text)
{
    auto lines = physicalLines(text);
    if (!lines) return std::nullopt;
    // Blank lines after the card carry nothing.
    while (!lines->empty() && lines->back().text.empty()) lines->pop_back();

    std::vector<CardProperty> properties;
    std::string current;
    bool started = false;
    bool folded = false;
    const auto finish = [&]() {
        std::optional<CardProperty> property = readProperty(current);
        if (!property) return false;
        property->folded = folded;
        properties.push_back(std::move(*property));
        return true;
    };
    for (std::size_t k = 0; k < lines->size(); ++k) {
        const std::string_view line = (*lines)[k].text;
        if (line.empty()) return std::nullopt;
        if (line.front() == ' ' || line.front() == '\t') {
            // Testing started first keeps k - 1 from going below zero when the card's first line
            // is indented.
            if (!started || !(*lines)[k - 1].endsInCrLf) return std::nullopt;
            current += line.substr(1);
            folded = true;
            continue;
        }
        // The previous property is parsed only now, since until this line it could still have
        // grown.
        if (started && !finish()) return std::nullopt;
        current = std::string(line);
        started = true;
        folded = false;
        // A soft line break of quoted-printable: the "=" goes, the next line joins.
        while (!current.empty() && current.back() == '=' && k + 1 < lines->size() && isQuotedPrintable(current)) {
            // Advancing k consumes the joined line, so the outer loop does not read it as a
            // property or a fold.
            current.pop_back();
            current += (*lines)[++k].text;
        }
    }
    if (started && !finish()) return std::nullopt;
    return properties;
}

} // namespace kvikods::detail
