#!/bin/sh

# SPDX-FileCopyrightText: 2026 Kvikods komanda
# SPDX-License-Identifier: GPL-3.0-or-later

# A library that only a module loads must not be needed by the program
# itself (ldd: directly or through another library), and the module must
# need it, or the check could pass on a name that is never linked at all.
# For a library the program opens itself, MODULE is that library's file,
# whose own soname then stands in for what it needs.
# usage: check_left_out.sh PROGRAM MODULE LIBRARY...
set -u
program=$1
module=$2
shift 2
libs=$(ldd "$program") || { echo "ldd failed on $program"; exit 1; }
case $libs in
  *libc.so*) ;;
  *) echo "ldd listed no libc for $program:"; echo "$libs"; exit 1 ;;
esac
module_libs=$(ldd "$module") || { echo "ldd failed on $module"; exit 1; }
module_libs="$module_libs
$(readelf -d "$module" | sed -n 's/.*Library soname: \[\(.*\)\]/\1/p')"
status=0
for library in "$@"; do
  if echo "$libs" | grep -i "$library"; then
    echo "$program needs $library"
    status=1
  fi
  if ! echo "$module_libs" | grep -q "$library"; then
    echo "$module does not need $library: the check above cannot be trusted"
    status=1
  fi
done
exit $status
