// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#include "system_message.h"

#include <cerrno>
#include <cstring>
#include <string.h>

namespace kvikods {

// Turns an errno value into a short Latvian phrase through one switch, where values that need the
// same words share a return. A value with no case goes on to the C library's symbolic name, and
// failing that to its digits. The value comes in as an argument, so errno itself is not read here.
std::string systemMessage(int error)
{
    switch (error) {
    case EACCES:
    case EPERM: return "nav atļaujas";
    case EROFS: return "failu sistēma ir tikai lasāma";
    case ENOSPC: return "diskā nav vietas";
    case EDQUOT: return "pārsniegta diska kvota";
    case EEXIST: return "fails jau ir";
    case ENOENT: return "nav tādas mapes vai faila";
    case ENOTDIR: return "ceļā ir kas cits, ne mape";
    case EISDIR: return "ar šo nosaukumu jau ir mape";
    case ENAMETOOLONG: return "nosaukums ir par garu";
    case ELOOP: return "simboliskās saites veido cilpu";
    case ENXIO: return "nav ierīces vai lasītāja, kas to saņemtu";
    case EPIPE: return "lasītājs aizgāja, pirms viss bija nolasīts";
    case EIO: return "ievades/izvades kļūda";
    case EMFILE:
    case ENFILE: return "atvērts par daudz failu";
    case ENOMEM: return "nepietiek atmiņas";
    case EFBIG:
    case EOVERFLOW: return "fails ir par lielu";
    case EBADF: return "plūsma ir aizvērta";
    case ENODEV: return "nav tādas ierīces";
    case EBUSY:
    case ETXTBSY: return "fails ir aizņemts";
    case ENOTEMPTY: return "mape nav tukša";
    case EXDEV: return "tā ir cita failu sistēma";
    case EINVAL: return "nederīgs pieprasījums";
    // On Linux EWOULDBLOCK is this same number, so a case of its own would not compile.
    case EAGAIN: return "pagaidām nav pieejams";
    default: break;
    }
    // The C library speaks English; its symbolic name is what a search finds.
    const char* name = strerrorname_np(error);
    // The name is null for a number glibc does not know, and a std::string must not be built from
    // null. ENOTTY ends as "sistēmas kļūda ENOTTY", 99999 as "sistēmas kļūda 99999".
    return "sistēmas kļūda " + (name != nullptr ? std::string(name) : std::to_string(error));
}

} // namespace kvikods
