#!/bin/sh

# SPDX-FileCopyrightText: 2026 Kvikods komanda
# SPDX-License-Identifier: GPL-3.0-or-later

# The command line loads ICU only through its Qt module: the program itself
# must not need it, and the module (where captions are drawn) must.
# usage: check_no_icu.sh PROGRAM QT_MODULE
set -u
program=$1
module=$2
libs=$(ldd "$program") || { echo "ldd failed on $program"; exit 1; }
case $libs in
  *libc.so*) ;;
  *) echo "ldd listed no libc for $program:"; echo "$libs"; exit 1 ;;
esac
if echo "$libs" | grep -i 'libicu'; then
  echo "$program needs ICU"
  exit 1
fi
module_libs=$(ldd "$module") || { echo "ldd failed on $module"; exit 1; }
if ! echo "$module_libs" | grep -q 'libicuuc'; then
  echo "$module does not need ICU: the check above cannot be trusted"
  exit 1
fi
