// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The two checksums a PNG carries: CRC-32 over each chunk (ISO 3309, as PNG
// and zlib use it) and Adler-32 (RFC 1950) over the image data. Our own, so
// that a bare code's PNG needs no compression library at all; Adler-32 also
// takes a block of bytes that comes again (a repeated pixel row) in O(1).

#include <cstddef>
#include <cstdint>

namespace kvikods {

// The CRC-32 of `size` bytes, continuing from `crc` (0 to start).
std::uint32_t crc32(std::uint32_t crc, const std::uint8_t* bytes, std::size_t size);

class Adler32 {
public:
    // What a run of bytes adds to the sums, wherever it comes in the stream.
    struct Block {
        std::uint32_t length = 0;   // modulo 65521, as every field
        std::uint32_t sum = 0;      // of the bytes
        std::uint32_t weighted = 0; // of byte i times (length - i)
    };
    static Block blockOf(const std::uint8_t* bytes, std::size_t size);

    void append(const Block& block);
    void update(const std::uint8_t* bytes, std::size_t size) { append(blockOf(bytes, size)); }
    std::uint32_t value() const { return (b_ << 16) | a_; }

private:
    std::uint32_t a_ = 1;
    std::uint32_t b_ = 0;
};

} // namespace kvikods
