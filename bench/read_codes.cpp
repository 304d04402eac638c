// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

// Prints the payload of every code in each image, largest first, one per
// line, exactly as read: the stand-in for "kvikods-cli read" in timings.
//
//   kvikods_read_codes IMAGE...

#include "read/code_reading.h"

#include <QFile>
#include <cstdio>

int main(int argc, char** argv)
{
    int status = 0;
    for (int i = 1; i < argc; ++i) {
        auto read = kvikods::readCodesFromFile(QFile::decodeName(argv[i]));
        if (const auto* codes = std::get_if<std::vector<kvikods::FoundCode>>(&read)) {
            for (const kvikods::FoundCode& code : *codes) {
                std::fwrite(code.payload.data(), 1, code.payload.size(), stdout);
                std::fputc('\n', stdout);
            }
        } else {
            std::fprintf(stderr, "%s: no code\n", argv[i]);
            status = 1;
        }
    }
    return status;
}
