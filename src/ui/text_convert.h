// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The form state holds UTF-8 std::string; widgets hold QString. Conversions
// happen here and nowhere else.

#include <QString>
#include <string>

namespace kvikods {

inline QString toQString(const std::string& utf8) { return QString::fromStdString(utf8); }
inline std::string toUtf8(const QString& text) { return text.toStdString(); }

} // namespace kvikods
