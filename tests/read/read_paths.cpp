// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#include "read_paths.h"

#include "read/code_reading.h"
#include "read/grey_code_reading.h"
#include "read/grey_raster.h"
#include "read/image_bytes.h"

#include <QFile>

namespace kvikods::test {

namespace {

// Reads codes from a file or from bytes along a chosen path, so one test can put the same
// expectations to both. The Qt path calls the ordinary readers directly. The other path loads the
// raw bytes, decodes them to grey and searches that, and hands the bytes to Qt's reader when the
// decoder answers monostate. A failure from loading or decoding ends the read and is returned as
// it came.
std::variant<std::vector<FoundCode>, ReadFailure> readQtFree(const std::string& bytes)
{
    auto grey = decodeRasterToGrey(bytes);
    if (auto* failure = std::get_if<ReadFailure>(&grey)) return std::move(*failure);
    if (std::holds_alternative<std::monostate>(grey)) {
        return readCodesFromData(QByteArray::fromStdString(bytes));
    }
    std::vector<FoundCode> codes = readCodesFromGrey(std::get<GreyImage>(std::move(grey)));
    // The grey search answers an empty list, while callers of this variant expect a failure when
    // nothing was found.
    if (codes.empty()) return ReadFailure{ReadFailure::Kind::noCode, {}};
    return codes;
}

} // namespace

const char* nameOf(ReadPath path) { return path == ReadPath::qt ? "through Qt" : "without Qt"; }

std::variant<std::vector<FoundCode>, ReadFailure> readFileBy(ReadPath path, const QString& file)
{
    if (path == ReadPath::qt) return readCodesFromFile(file);
    auto bytes = readImageFile(QFile::encodeName(file).toStdString());
    if (auto* failure = std::get_if<ReadFailure>(&bytes)) return std::move(*failure);
    return readQtFree(std::get<std::string>(bytes));
}

std::variant<std::vector<FoundCode>, ReadFailure> readDataBy(ReadPath path, const QByteArray& bytes)
{
    if (path == ReadPath::qt) return readCodesFromData(bytes);
    return readQtFree(bytes.toStdString());
}

} // namespace kvikods::test
