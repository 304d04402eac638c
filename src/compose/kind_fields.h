#pragma once
// Comparing two forms by what the code of the shown kind is made from.

#include "form_state.h"

namespace kvikods {

// Both forms show the same kind and agree in every field the builder reads
// for it: the password only when the network has one, the SMS body only in
// SMS mode. The other kinds' fields, the caption and the results are not looked at.
bool sameKindFields(const FormState& a, const FormState& b);

} // namespace kvikods
