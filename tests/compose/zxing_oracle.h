// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// ZXing's Java result parsers as an independent reader of payloads: one Java
// process reads a whole list at once.

#include <map>
#include <string>
#include <vector>

namespace kvikods::test {

struct ZxingReading {
    std::string type; // ParsedResultType: WIFI, URI, TEL, SMS, GEO, ADDRESSBOOK, TEXT…
    // The result's fields by name; an array field gives one entry per element.
    std::multimap<std::string, std::string> fields;
};

// One reading for each payload, in order; empty when Java could not be run
// or gave another number of lines.
std::vector<ZxingReading> readAsZxing(const std::vector<std::string>& payloads);

} // namespace kvikods::test
