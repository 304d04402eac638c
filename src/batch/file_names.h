// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Names of the files a batch writes: taken from the row or from the app's
// suggested-name rule, made safe as one name inside the output folder, and
// kept apart when two rows would share one.

#include "code_format.h"
#include "compose/form_state.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace kvikods::batch {

// A single file name that stays in its folder: "/" and control characters
// become "_", and a leading "." becomes "_" (so "..", "." and hidden names
// cannot occur). Cut at a character boundary to leave room for a "_N" suffix.
std::string safeFileName(std::string_view wanted);

struct ChosenName {
    std::string name;
    ImageFormat format;
};

// The row's own name when `wanted` is not empty: ending in .png or .svg (any
// letter case) it picks that format, else the `fallback` ending is added.
// An empty `wanted` gives the app's suggested name for the form.
ChosenName chooseFileName(std::string_view wanted, const FormState& form, ImageFormat fallback);

// Hands out each name once: a second "a.png" becomes "a_2.png", then "a_3.png".
// Keeps 8 bytes per name (a hash, so memory stays small for a million rows; a
// hash collision can only add a needless suffix, never reuse a name).
class NameRegistry {
public:
    std::string claim(const std::string& name);

private:
    bool insert(std::uint64_t hash);
    void grow();

    std::vector<std::uint64_t> slots_ = std::vector<std::uint64_t>(1024, 0);
    std::size_t used_ = 0;
    std::unordered_map<std::uint64_t, std::uint64_t> nextSuffix_;
};

} // namespace kvikods::batch
