// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#include "field_table.h"

namespace kvikods {

// Walks FORM_FIELDS and assigns through each entry's member pointer; currentKind and
// currentPhoneMode are not in the table, so `into` keeps its own.
void copyKindFields(const FormState& from, FormState& into, QRKind kind)
{
    for (const FormFieldEntry& field : FORM_FIELDS) {
        if (field.kinds.isEvery() || !field.kinds.hasAnyMode(kind)) continue;
        std::visit([&](auto member) { into.*member = from.*member; }, field.member);
    }
}

} // namespace kvikods
