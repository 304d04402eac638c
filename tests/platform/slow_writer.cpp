// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

// Saves a large file the way the app does, so that a test can kill it part
// way: slow_writer <path> <mebibytes>. Exits 0 when the save succeeded.
#include "platform/file_writing.h"

#include <QByteArray>
#include <QString>

#include <charconv>
#include <cstring>

int main(int argc, char** argv)
{
    if (argc != 3) {
        return 2;
    }
    int mebibytes = 0;
    const char* sizeText = argv[2];
    const char* sizeEnd = sizeText + std::strlen(sizeText);
    const auto [end, error] = std::from_chars(sizeText, sizeEnd, mebibytes);
    if (error != std::errc() || end != sizeEnd || mebibytes < 1 || mebibytes > 1024) {
        return 2;
    }
    const QByteArray bytes(qsizetype(mebibytes) << 20, 'n');
    return kvikods::writeFileAtomically(QString::fromLocal8Bit(argv[1]), bytes) ? 1 : 0;
}
