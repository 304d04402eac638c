// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#include "file_names.h"

#include "compose/suggested_filename.h"

#include <functional>

namespace kvikods::batch {

namespace {

// NAME_MAX is 255 bytes; this leaves room for "_" and a seven-digit number.
constexpr std::size_t MAX_NAME_BYTES = 246;

// Cuts at most `limit` bytes without splitting a UTF-8 sequence.
std::string_view cutAtCharacter(std::string_view text, std::size_t limit)
{
    if (text.size() <= limit) return text;
    // Looks at the first byte left out: a continuation byte there means the cut falls inside a
    // character, so it moves back. With limit 246 and a two-byte "ā" at offsets 245 and 246, 245
    // bytes remain.
    std::size_t end = limit;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return text.substr(0, end);
}

std::uint64_t hashOf(std::string_view name)
{
    const std::uint64_t hash = std::hash<std::string_view>{}(name);
    return hash == 0 ? 1 : hash; // 0 marks an empty slot
}

} // namespace

std::string safeFileName(std::string_view wanted)
{
    std::string name;
    name.reserve(wanted.size());
    for (char c : wanted) {
        const auto byte = static_cast<unsigned char>(c);
        // Without the unsigned byte, a signed char would make UTF-8 letters look like control
        // characters. Each byte gives one byte, so a name cut beforehand keeps its length.
        name.push_back(c == '/' || byte < 0x20 || byte == 0x7F ? '_' : c);
    }
    // "../a" is ".._a" by now and leaves as "_._a".
    if (!name.empty() && name.front() == '.') name.front() = '_';
    return name;
}

ChosenName chooseFileName(std::string_view wanted, const FormState& form, ImageFormat fallback)
{
    if (wanted.empty()) {
        // The name the window's export offers for the same form.
        std::string suggested = suggestedFilename(form);
        if (fallback == ImageFormat::svg) suggested = svgFilenameFrom(suggested);
        const std::size_t endingSize = extensionOf(fallback).size();
        const std::string_view stem(suggested.data(), suggested.size() - endingSize);
        // The stem is cut before the ending goes back on, so a long name loses letters but keeps
        // its extension.
        return {safeFileName(cutAtCharacter(stem, MAX_NAME_BYTES - endingSize)) +
                    suggested.substr(suggested.size() - endingSize),
                fallback};
    }
    if (const auto format = formatOfName(wanted)) {
        const std::size_t endingSize = extensionOf(*format).size();
        const std::string_view stem = wanted.substr(0, wanted.size() - endingSize);
        // The ending is copied from the wanted text, so "A.PNG" keeps its capitals.
        return {safeFileName(cutAtCharacter(stem, MAX_NAME_BYTES - endingSize)) +
                    std::string(wanted.substr(wanted.size() - endingSize)),
                *format};
    }
    const std::string_view ending = extensionOf(fallback);
    return {safeFileName(cutAtCharacter(wanted, MAX_NAME_BYTES - ending.size())) + std::string(ending), fallback};
}

std::string NameRegistry::claim(const std::string& name)
{
    const std::uint64_t hash = hashOf(name);
    if (insert(hash)) return name;

    const auto dot = name.rfind('.');
    const std::string stem = dot == std::string::npos ? name : name.substr(0, dot);
    const std::string ending = dot == std::string::npos ? "" : name.substr(dot);
    // Start where this name's last suffix left off, so n copies cost n steps.
    std::uint64_t& next = nextSuffix_.try_emplace(hash, 2).first->second;
    for (;; ++next) {
        std::string candidate = stem + "_" + std::to_string(next) + ending;
        // A row may have asked for "a_2.png" outright, so each candidate must be claimed too: a
        // repeated "a.png" then gets "a_3.png".
        if (insert(hashOf(candidate))) {
            // next refers into the map, so this stores the starting number for the following copy;
            // returning skips the loop's own increment.
            ++next;
            return candidate;
        }
    }
}

bool NameRegistry::insert(std::uint64_t hash)
{
    // At most half the slots are filled, so the probe below meets an empty one and ends. The first
    // 1024 slots take 512 names; the next call doubles them.
    if ((used_ + 1) * 2 > slots_.size()) grow();
    // Works as a remainder only because the size is a power of two, which doubling preserves.
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
        if (slots_[i] == hash) return false;
        if (slots_[i] == 0) {
            slots_[i] = hash;
            ++used_;
            return true;
        }
    }
}

void NameRegistry::grow()
{
    std::vector<std::uint64_t> old(slots_.size() * 2, 0);
    old.swap(slots_);
    const std::size_t mask = slots_.size() - 1;
    for (std::uint64_t hash : old) {
        if (hash == 0) continue;
        // The wider mask changes home slots, so each hash is placed anew. The stored hashes all
        // differ, so no equality test is needed and used_ stays as it was.
        std::size_t i = hash & mask;
        while (slots_[i] != 0) i = (i + 1) & mask;
        slots_[i] = hash;
    }
}

} // namespace kvikods::batch
