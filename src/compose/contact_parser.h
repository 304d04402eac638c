// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Internal: contact cards read back into the contact form, for the payload
// parser. Each gives the form only when it holds everything the card says.

#include "form_state.h"

#include <optional>
#include <string_view>

namespace kvikods::detail {

// A vCard 2.1, 3.0 or 4.0 with no property beyond N, FN, ORG, TITLE and one
// each of TEL, EMAIL and URL.
std::optional<FormState> contactFormFromVCard(std::string_view payload, FormState form);
// A MECARD: with N and at most one each of TEL, EMAIL, URL and ORG.
std::optional<FormState> contactFormFromMeCard(std::string_view payload, FormState form);

} // namespace kvikods::detail
