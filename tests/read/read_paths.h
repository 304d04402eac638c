// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The two ways an image file is read: the window's, through Qt's image
// readers, and the command line's, which decodes PNG and JPEG to grey itself
// and hands any other format to Qt as the window does.

#include "read/found_code.h"
#include "read/read_failure.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <variant>
#include <vector>

namespace kvikods::test {

enum class ReadPath { qt, qtFree };
inline constexpr std::array<ReadPath, 2> BOTH_PATHS{ReadPath::qt, ReadPath::qtFree};

const char* nameOf(ReadPath path);

std::variant<std::vector<FoundCode>, ReadFailure> readFileBy(ReadPath path, const QString& file);
std::variant<std::vector<FoundCode>, ReadFailure> readDataBy(ReadPath path, const QByteArray& bytes);

} // namespace kvikods::test
