// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

// Any bytes handed over as an image (a drop, the clipboard, a file) must end
// in codes or a failure, never a crash or a huge allocation; every code found
// carries a level and a version in range. Built with KVIKODS_FUZZ_SVG_TEXT
// (fuzz_read_svg), every input is taken as an SVG document, plain or
// gzipped, so that mutations stay inside the SVG check and the renderer.
#include "offscreen_gui.h"
#include "read/code_reading.h"
#include "read/svg_guard.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

void require(bool condition)
{
    if (!condition) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // The image plugins (JPEG, WebP, SVG) are found through the application.
    (void)argc;
    kvikods::fuzz::startOffscreenGui((*argv)[0]);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
#ifdef KVIKODS_FUZZ_SVG_TEXT
    // What the check lets through is what gets drawn: never over its cap.
    const auto checked = kvikods::checkedSvg(bytes);
    if (const auto* text = std::get_if<QByteArray>(&checked)) {
        require(text->size() <= kvikods::MAX_SVG_BYTES);
    }
#endif
    const auto read = kvikods::readCodesFromData(bytes);
    if (const auto* codes = std::get_if<std::vector<kvikods::FoundCode>>(&read)) {
        require(!codes->empty());
        for (const kvikods::FoundCode& code : *codes) {
            require(code.version >= 1 && code.version <= 40);
            require(code.area >= 0);
        }
    } else {
        // The reader is linked in: without it no input would reach zxing-cpp.
        require(std::get<kvikods::ReadFailure>(read).kind != kvikods::ReadFailure::Kind::noReader);
    }
    return 0;
}
