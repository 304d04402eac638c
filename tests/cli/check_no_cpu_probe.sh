#!/bin/sh

# SPDX-FileCopyrightText: 2026 Kvikods komanda
# SPDX-License-Identifier: GPL-3.0-or-later

# The program must not carry GCC's own processor probe (__cpu_indicator_init
# from libgcc, which target_clones and __builtin_cpu_supports pull in): it
# runs CPUID over and over before main, and CPUID traps to the hypervisor in
# a virtual machine. glibc's record of the processor serves instead. The
# program's own main must be listed, or the check could pass on a stripped or
# unreadable file.
# usage: check_no_cpu_probe.sh PROGRAM
set -u
program=$1
symbols=$(nm "$program") || { echo "nm failed on $program"; exit 1; }
if ! echo "$symbols" | grep -q ' T main$'; then
  echo "nm lists no main in $program: the check cannot be trusted"
  exit 1
fi
if echo "$symbols" | grep -E ' [tT] __cpu_indicator_init$'; then
  echo "$program carries its own processor probe"
  exit 1
fi
exit 0
