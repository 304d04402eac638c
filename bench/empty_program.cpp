// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

// The floor for kvikods-cli --version in bench/cli-peers: a C++ program that
// does nothing, built with the project's flags and linking libstdc++ as ours
// does (the stream header's start-up object is what pulls it in).
#include <iostream>

int main()
{
    return 0;
}
