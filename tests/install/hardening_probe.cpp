// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

// Built with the project's own flags and never run. The app may make no libc
// call that fortification can check (C++ copies rarely know their target's
// size), and then its binary cannot show whether the flags fortify anything.
// This probe makes one such call, so the install test can see that they do.
#include <cstddef>
#include <cstdio>

int main(int argc, char* argv[])
{
    char name[16];
    // A size the compiler cannot see, as in real code: a fortified build
    // checks it against the buffer at run time instead of trusting it.
    volatile std::size_t size = sizeof name;
    std::snprintf(name, size, "%s", argc > 0 ? argv[0] : "");
    std::puts(name);
}
