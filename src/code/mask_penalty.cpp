// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#include "mask_penalty.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <vector>

// x86 with glibc 2.33 or later: the processor features glibc found.
#if defined(__x86_64__) && __has_include(<sys/platform/x86.h>)
#if defined(__clang__)
// glibc 2.36's header returns C's _Bool, which clang rejects in C++.
#define _Bool bool
#include <sys/platform/x86.h>
#undef _Bool
#else
#include <sys/platform/x86.h>
#endif
#define KVIKODS_X86_FEATURES 1
#else
#define KVIKODS_X86_FEATURES 0
#endif

namespace kvikods {

namespace {

// A line of N 64-bit words; symbols up to 64 modules wide need one word, up
// to 128 two, the rest three. Shifts move bits towards (>>) or away from
// (<<) module 0, like shifting one long integer.
template <int N>
struct Bits {
    std::uint64_t w[N];

    static Bits load(const ModuleLine& line)
    {
        Bits b{};
        for (int i = 0; i < N; ++i) {
            b.w[i] = line[static_cast<std::size_t>(i)];
        }
        return b;
    }
    static Bits lowMask(int count) // bits 0..count-1
    {
        Bits b{};
        for (int i = 0; i < N; ++i) {
            const int bits = std::clamp(count - 64 * i, 0, 64);
            b.w[i] = bits == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << bits) - 1;
        }
        return b;
    }

    Bits operator&(const Bits& o) const { Bits r{}; for (int i = 0; i < N; ++i) r.w[i] = w[i] & o.w[i]; return r; }
    Bits operator|(const Bits& o) const { Bits r{}; for (int i = 0; i < N; ++i) r.w[i] = w[i] | o.w[i]; return r; }
    Bits operator^(const Bits& o) const { Bits r{}; for (int i = 0; i < N; ++i) r.w[i] = w[i] ^ o.w[i]; return r; }
    Bits operator~() const { Bits r{}; for (int i = 0; i < N; ++i) r.w[i] = ~w[i]; return r; }

    Bits operator>>(int k) const
    {
        Bits r{};
        const int ws = k >> 6;
        const int bs = k & 63;
        for (int i = 0; i < N; ++i) {
            const int s = i + ws;
            std::uint64_t v = 0;
            if (s < N) {
                v = w[s] >> bs;
                if (bs != 0 && s + 1 < N) {
                    v |= w[s + 1] << (64 - bs);
                }
            }
            r.w[i] = v;
        }
        return r;
    }
    Bits operator<<(int k) const
    {
        Bits r{};
        const int ws = k >> 6;
        const int bs = k & 63;
        for (int i = 0; i < N; ++i) {
            const int s = i - ws;
            std::uint64_t v = 0;
            if (s >= 0) {
                v = w[s] << bs;
                if (bs != 0 && s - 1 >= 0) {
                    v |= w[s - 1] >> (64 - bs);
                }
            }
            r.w[i] = v;
        }
        return r;
    }

    bool any() const
    {
        std::uint64_t v = 0;
        for (int i = 0; i < N; ++i) v |= w[i];
        return v != 0;
    }
    int count() const
    {
        int c = 0;
        for (int i = 0; i < N; ++i) c += std::popcount(w[i]);
        return c;
    }
    // True when no bit in [from, to) is set; an empty range is clear.
    bool clearIn(int from, int to) const
    {
        if (from >= to) {
            return true;
        }
        return !(*this & lowMask(to) & ~lowMask(from)).any();
    }
};

constexpr int N1 = 3;
constexpr int N2 = 3;
constexpr int N3 = 40;
constexpr int N4 = 10;

// Runs of five or more, and the 1:1:3:1:1 sequences, along one line.
template <int N>
[[gnu::always_inline]] inline int linePenalty(const Bits<N>& dark, const Bits<N>& inside, int width)
{
    const Bits<N> light = ~dark & inside;

    // Module x equals module x + 1, for x + 1 inside the line.
    const Bits<N> same = ~(dark ^ (dark >> 1)) & Bits<N>::lowMask(width - 1);
    const Bits<N> fiveSame = same & (same >> 1) & (same >> 2) & (same >> 3);
    const Bits<N> runStart = ((dark ^ (dark << 1)) | Bits<N>::lowMask(1)) & inside;
    // A run of L >= 5 holds L - 4 starts of five equal modules; one of them is
    // the run's own start, which adds the remaining 2 of 3 + (L - 5).
    int penalty = fiveSame.count() + (N1 - 1) * (fiveSame & runStart).count();

    const Bits<N> darkStart = dark & ~(dark << 1);
    const Bits<N> darkEnd = dark & ~(dark >> 1);
    const Bits<N> lightStart = light & ~(light << 1);
    const Bits<N> lightEnd = light & ~(light >> 1);
    Bits<N> darkF = dark;   // x..x+f-1 all dark
    Bits<N> lightF = light; // x..x+f-1 all light
    Bits<N> dark3F = dark & (dark >> 1) & (dark >> 2);
    for (int f = 1; 7 * f <= width; ++f) {
        if (f > 1) {
            darkF = darkF & (dark >> (f - 1));
            lightF = lightF & (light >> (f - 1));
            dark3F = dark3F & (dark >> (3 * f - 3)) & (dark >> (3 * f - 2)) & (dark >> (3 * f - 1));
        }
        if (!dark3F.any() || !lightF.any()) {
            break; // no longer runs either
        }
        // Runs of exactly f (or 3f) modules starting at x.
        const Bits<N> darkRun = darkStart & (darkEnd >> (f - 1)) & darkF;
        const Bits<N> lightRun = lightStart & (lightEnd >> (f - 1)) & lightF;
        const Bits<N> darkRun3 = darkStart & (darkEnd >> (3 * f - 1)) & dark3F;
        Bits<N> found = darkRun & (lightRun >> f) & (darkRun3 >> (2 * f)) & (lightRun >> (5 * f)) &
                        (darkRun >> (6 * f));
        for (int i = 0; i < N; ++i) {
            while (found.w[i] != 0) {
                const int x = 64 * i + std::countr_zero(found.w[i]);
                found.w[i] &= found.w[i] - 1;
                const bool before = dark.clearIn(std::max(0, x - 4 * f), x);
                const bool after = dark.clearIn(x + 7 * f, std::min(width, x + 11 * f));
                if (before || after) {
                    penalty += N3;
                }
            }
        }
    }
    return penalty;
}

template <int N>
[[gnu::always_inline]] inline int penaltyOf(int width, const ModuleLine* rows, const ModuleLine* cols)
{
    const Bits<N> inside = Bits<N>::lowMask(width);
    const Bits<N> pairInside = Bits<N>::lowMask(width - 1);
    int penalty = 0;
    int darkModules = 0;
    Bits<N> above{};
    for (int y = 0; y < width; ++y) {
        const Bits<N> row = Bits<N>::load(rows[static_cast<std::size_t>(y)]);
        const Bits<N> col = Bits<N>::load(cols[static_cast<std::size_t>(y)]);
        penalty += linePenalty(row, inside, width) + linePenalty(col, inside, width);
        darkModules += row.count();
        if (y > 0) {
            const Bits<N> sameAbove = ~(row ^ above);
            const Bits<N> block = sameAbove & (sameAbove >> 1) & ~(row ^ (row >> 1)) & pairInside;
            penalty += N2 * block.count();
        }
        above = row;
    }
    const int area = width * width;
    const int percent = (200 * darkModules + area) / area / 2;
    return penalty + (std::abs(percent - 50) / 5) * N4;
}

// Whether mask `m` flips the data module at column x, row y.
constexpr bool flips(int m, int x, int y)
{
    switch (m) {
    case 0: return ((x + y) & 1) == 0;
    case 1: return (y & 1) == 0;
    case 2: return x % 3 == 0;
    case 3: return (x + y) % 3 == 0;
    case 4: return (((y / 2) + (x / 3)) & 1) == 0;
    case 5: return ((x * y) & 1) + (x * y) % 3 == 0;
    case 6: return ((((x * y) & 1) + (x * y) % 3) & 1) == 0;
    default: return ((((x * y) % 3) + ((x + y) & 1)) & 1) == 0;
    }
}

// Every mask repeats after 12 modules in both directions.
constexpr int PERIOD = 12;
using MaskRows = std::array<std::array<ModuleLine, PERIOD>, MASK_COUNT>;

// What turns mask 0 into mask m: row r (mod 12) along x, or, transposed,
// column r (mod 12) along y.
constexpr MaskRows maskChanges(bool transposed)
{
    MaskRows table{};
    for (int m = 0; m < MASK_COUNT; ++m) {
        for (int r = 0; r < PERIOD; ++r) {
            ModuleLine line{};
            for (int i = 0; i < 64 * 3; ++i) {
                const int x = transposed ? r : i;
                const int y = transposed ? i : r;
                if (flips(m, x, y) != flips(0, x, y)) {
                    line[static_cast<std::size_t>(i / 64)] |= std::uint64_t{1} << (i % 64);
                }
            }
            table[static_cast<std::size_t>(m)][static_cast<std::size_t>(r)] = line;
        }
    }
    return table;
}

constexpr MaskRows ROW_CHANGES = maskChanges(false);
constexpr MaskRows COLUMN_CHANGES = maskChanges(true);

struct Module {
    int x;
    int y;
};

// Where format bit i goes; each bit is written twice.
constexpr std::array<Module, 2> formatModules(int width, int i)
{
    if (i < 8) {
        return {Module{width - 1 - i, 8}, Module{8, i < 6 ? i : i + 1}};
    }
    const int j = i - 8;
    return {Module{8, width - 7 + j}, Module{j == 0 ? 7 : 6 - j, 8}};
}

void setModule(ModuleLine* rows, ModuleLine* cols, Module m, bool dark)
{
    const auto bitX = std::uint64_t{1} << (m.x % 64);
    const auto bitY = std::uint64_t{1} << (m.y % 64);
    auto& inRow = rows[static_cast<std::size_t>(m.y)][static_cast<std::size_t>(m.x / 64)];
    auto& inCol = cols[static_cast<std::size_t>(m.x)][static_cast<std::size_t>(m.y / 64)];
    inRow = dark ? (inRow | bitX) : (inRow & ~bitX);
    inCol = dark ? (inCol | bitY) : (inCol & ~bitY);
}

// Bit 0 of each of eight module bytes, module x at bit x.
std::uint64_t packLowBits(std::uint64_t bytes)
{
    // Each byte's low bit moves to its own bit of the top byte; no two
    // partial products meet, so nothing carries.
    return ((bytes & 0x0101010101010101ULL) * 0x0102040810204080ULL) >> 56;
}

std::uint64_t loadEight(const unsigned char* bytes)
{
    std::uint64_t value = 0;
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(&value, bytes, sizeof value);
    } else {
        for (int i = 7; i >= 0; --i) value = (value << 8) | bytes[i];
    }
    return value;
}

// The encoder's bytes, eight modules at a time: dark (bit 0) and data (bit 7
// clear) as bit rows.
void packModuleBytes(const unsigned char* modules, int width, ModuleLine* dark, ModuleLine* data)
{
    for (int y = 0; y < width; ++y) {
        const unsigned char* row = modules + static_cast<std::ptrdiff_t>(y) * width;
        auto& darkRow = dark[static_cast<std::size_t>(y)];
        auto& dataRow = data[static_cast<std::size_t>(y)];
        for (int x = 0; x < width; x += 8) {
            // Past the width a module reads as a light function module.
            unsigned char eight[8] = {0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80};
            std::memcpy(eight, row + x, static_cast<std::size_t>(std::min(8, width - x)));
            const std::uint64_t bytes = loadEight(eight);
            const auto word = static_cast<std::size_t>(x / 64);
            darkRow[word] |= packLowBits(bytes) << (x % 64);
            dataRow[word] |= packLowBits(~bytes >> 7) << (x % 64);
        }
    }
}

// Swaps bit c of word r with bit r of word c, over a 64 x 64 block.
void transpose64(std::array<std::uint64_t, 64>& a)
{
    std::uint64_t mask = 0x00000000FFFFFFFFULL;
    for (int j = 32; j != 0; j >>= 1, mask ^= (mask << j)) {
        for (int k = 0; k < 64; k = ((k | j) + 1) & ~j) {
            const auto lo = static_cast<std::size_t>(k);
            const auto hi = static_cast<std::size_t>(k | j);
            const std::uint64_t t = ((a[lo] >> j) ^ a[hi]) & mask;
            a[lo] ^= t << j;
            a[hi] ^= t;
        }
    }
}

// cols[x] bit y = rows[y] bit x, block by block.
void transpose(const ModuleLine* rows, int width, ModuleLine* cols)
{
    const int words = (width + 63) / 64;
    std::array<std::uint64_t, 64> block{};
    for (int r = 0; r < words; ++r) {
        for (int c = 0; c < words; ++c) {
            for (int i = 0; i < 64; ++i) {
                const int y = 64 * r + i;
                block[static_cast<std::size_t>(i)] =
                    y < width ? rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(c)] : 0;
            }
            transpose64(block);
            for (int i = 0; i < 64 && 64 * c + i < width; ++i) {
                cols[static_cast<std::size_t>(64 * c + i)][static_cast<std::size_t>(r)] =
                    block[static_cast<std::size_t>(i)];
            }
        }
    }
}

} // namespace

std::uint32_t formatBits(Correction level, int mask)
{
    std::uint32_t indicator = 0;
    switch (level) {
    case Correction::L: indicator = 1; break;
    case Correction::M: indicator = 0; break;
    case Correction::Q: indicator = 3; break;
    case Correction::H: indicator = 2; break;
    }
    const std::uint32_t data = (indicator << 3) | static_cast<std::uint32_t>(mask & 7);
    std::uint32_t rest = data << 10;
    for (int bit = 14; bit >= 10; --bit) {
        if ((rest & (1U << bit)) != 0) {
            rest ^= 0x537U << (bit - 10);
        }
    }
    return ((data << 10) | rest) ^ 0x5412U;
}

namespace {

[[gnu::always_inline]] inline int penaltyOfAnyWidth(int width, const ModuleLine* rows, const ModuleLine* cols)
{
    if (width <= 64) {
        return penaltyOf<1>(width, rows, cols);
    }
    if (width <= 128) {
        return penaltyOf<2>(width, rows, cols);
    }
    return penaltyOf<3>(width, rows, cols);
}

int portablePenalty(int width, const ModuleLine* rows, const ModuleLine* cols)
{
    return penaltyOfAnyWidth(width, rows, cols);
}

#if KVIKODS_X86_FEATURES
// Most of the scoring is counting bits, which x86-64's baseline can only do
// through a library call; this copy uses POPCNT, which every processor of
// this century but the first few have.
[[gnu::target("popcnt")]] int popcntPenalty(int width, const ModuleLine* rows, const ModuleLine* cols)
{
    return penaltyOfAnyWidth(width, rows, cols);
}

#endif

} // namespace

// glibc has already probed the processor before main; asking it costs no
// CPUID, which traps to the hypervisor in a virtual machine. (GCC's own
// target_clones probe runs CPUID over and over at every start.)
bool bitCountingInstruction()
{
#if KVIKODS_X86_FEATURES
    return CPU_FEATURE_ACTIVE(POPCNT);
#else
    return false;
#endif
}

int symbolPenalty(int width, const ModuleLine* rows, const ModuleLine* cols, BitCounting counting)
{
#if KVIKODS_X86_FEATURES
    if (counting == BitCounting::Processor && bitCountingInstruction()) {
        return popcntPenalty(width, rows, cols);
    }
#else
    (void)counting;
#endif
    return portablePenalty(width, rows, cols);
}

int lowestPenaltyMask(const unsigned char* modules, int width, Correction level, BitCounting counting)
{
    if (modules == nullptr || width < 21 || width > MAX_SYMBOL_WIDTH) {
        return 0;
    }
    // Mask 0's symbol as bits, and which modules hold data; the same as
    // columns; and the masked symbol being scored, as rows and as columns:
    // six sets of `width` lines in one block. A small symbol's choice then
    // touches a page or two, not six arrays sized for the largest, and once
    // freed the same pages hold the picture.
    const auto lineCount = static_cast<std::size_t>(width);
    std::vector<ModuleLine> lines(6 * lineCount);
    ModuleLine* const base = lines.data();
    ModuleLine* const data = base + lineCount;
    ModuleLine* const baseCols = data + lineCount;
    ModuleLine* const dataCols = baseCols + lineCount;
    ModuleLine* const rows = dataCols + lineCount;
    ModuleLine* const cols = rows + lineCount;
    packModuleBytes(modules, width, base, data);
    transpose(base, width, baseCols);
    transpose(data, width, dataCols);

    int best = 0;
    int bestPenalty = INT_MAX;
    for (int m = 0; m < MASK_COUNT; ++m) {
        const auto& rowChange = ROW_CHANGES[static_cast<std::size_t>(m)];
        const auto& colChange = COLUMN_CHANGES[static_cast<std::size_t>(m)];
        for (std::size_t i = 0; i < static_cast<std::size_t>(width); ++i) {
            for (std::size_t w = 0; w < 3; ++w) {
                rows[i][w] = base[i][w] ^ (rowChange[i % PERIOD][w] & data[i][w]);
                cols[i][w] = baseCols[i][w] ^ (colChange[i % PERIOD][w] & dataCols[i][w]);
            }
        }
        const std::uint32_t format = formatBits(level, m);
        for (int i = 0; i < 15; ++i) {
            for (const Module place : formatModules(width, i)) {
                setModule(rows, cols, place, ((format >> i) & 1U) != 0);
            }
        }
        const int penalty = symbolPenalty(width, rows, cols, counting);
        if (penalty < bestPenalty) { // the first of equals stays
            bestPenalty = penalty;
            best = m;
        }
    }
    return best;
}

} // namespace kvikods
