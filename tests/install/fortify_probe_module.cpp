// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

// Built exactly as the command line's Qt module is (a module, hidden
// visibility, the project's flags) and never loaded. Fortification checks a
// call only where the compiler knows the buffer's size; these calls are of
// that kind, so the install test can see whether the module's flags fortify.
#include <cstddef>
#include <cstdio>
#include <cstring>

extern "C" __attribute__((visibility("default"))) std::size_t kvikods_fortify_probe(const char* text,
                                                                                     std::size_t size)
{
    char name[16];
    // Sizes the compiler cannot see, as in real code: checked at run time.
    volatile std::size_t room = sizeof name;
    std::snprintf(name, room, "%s", text);
    char copy[16];
    std::memcpy(copy, name, size < room ? size : room);
    return std::strlen(copy);
}
