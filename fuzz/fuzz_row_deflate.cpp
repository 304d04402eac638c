// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

// Any 1-bit picture, rows repeated or not, made of runs as a code's rows
// are: our deflate's stream, inflated by libdeflate's decompressor (which
// checks the Adler-32 too), gives back exactly the filtered rows. Now and
// then a row is wider than deflate reaches back, where repeats cannot be
// matches.
#include "code/row_deflate.h"

#include <fuzzer/FuzzedDataProvider.h>
#include <libdeflate.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int MAX_WIDTH = 2400;
constexpr int MAX_HEIGHT = 80;
constexpr int FAR_WIDTH = 32767 * 8; // a row as far back as a match reaches
constexpr int MAX_FAR_HEIGHT = 3;

void require(bool condition)
{
    if (!condition) std::abort();
}

struct DecompressorDeleter {
    void operator()(libdeflate_decompressor* d) const { libdeflate_free_decompressor(d); }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace kvikods;
    FuzzedDataProvider input(data, size);
    const bool far = input.ConsumeIntegralInRange<int>(0, 15) == 0;
    const int width = far ? FAR_WIDTH + input.ConsumeIntegralInRange<int>(-8, 24)
                          : input.ConsumeIntegralInRange<int>(1, MAX_WIDTH);
    const int height = input.ConsumeIntegralInRange<int>(1, far ? MAX_FAR_HEIGHT : MAX_HEIGHT);
    const PngEffort effort = input.ConsumeBool() ? PngEffort::fastest : PngEffort::smallest;
    const std::size_t rowBytes = (static_cast<std::size_t>(width) + 7) / 8;

    // Each row is runs of a byte; once the input runs out, white.
    std::vector<std::vector<std::uint8_t>> rows;
    std::vector<std::size_t> source; // row y is rows[source[y]]
    for (int y = 0; y < height; ++y) {
        const int kind = y > 0 ? input.ConsumeIntegralInRange<int>(0, 3) : 0;
        if (kind == 1) {
            source.push_back(source.back()); // the same row handed out again
            continue;
        }
        if (kind == 2) {
            rows.push_back(rows[source.back()]); // equal bytes in a row of their own
            source.push_back(rows.size() - 1);
            continue;
        }
        std::vector<std::uint8_t> row;
        row.reserve(rowBytes);
        while (row.size() < rowBytes) {
            const std::uint8_t byte = input.ConsumeIntegralInRange<std::uint8_t>(0, 255);
            const std::size_t run = input.remaining_bytes() > 0 ? input.ConsumeIntegralInRange<std::size_t>(1, 300)
                                                                : rowBytes;
            row.resize(std::min(rowBytes, row.size() + run), input.remaining_bytes() > 0 ? byte : 0xFF);
        }
        rows.push_back(std::move(row));
        source.push_back(rows.size() - 1);
    }

    std::string expected;
    const auto spare = static_cast<unsigned>(rowBytes * 8 - static_cast<std::size_t>(width));
    for (const std::size_t index : source) {
        expected += '\0';
        expected.append(reinterpret_cast<const char*>(rows[index].data()), rowBytes);
        expected.back() = static_cast<char>(static_cast<std::uint8_t>(expected.back()) | ((1U << spare) - 1U));
    }

    const std::optional<std::string> stream = zlibBlackWhiteRows(
        {width, height, PngPixels::blackWhite,
         [&](int y) { return rows[source[static_cast<std::size_t>(y)]].data(); }, effort},
        rowBytes);
    require(stream.has_value());

    const std::unique_ptr<libdeflate_decompressor, DecompressorDeleter> decompressor(libdeflate_alloc_decompressor());
    require(decompressor != nullptr);
    std::string inflated(expected.size(), '\0');
    std::size_t got = 0;
    require(libdeflate_zlib_decompress(decompressor.get(), stream->data(), stream->size(), inflated.data(),
                                       inflated.size(), &got) == LIBDEFLATE_SUCCESS);
    require(got == expected.size() && inflated == expected);
    return 0;
}
