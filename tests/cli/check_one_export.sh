#!/bin/sh

# SPDX-FileCopyrightText: 2026 Kvikods komanda
# SPDX-License-Identifier: GPL-3.0-or-later

# A module of ours exports its one entry and nothing else: the static
# libraries inside it must neither be seen nor interpose on the program's own.
# usage: check_one_export.sh MODULE SYMBOL
set -u
exported=$(nm -D --defined-only "$1" | awk '{ print $3 }') || { echo "nm failed on $1"; exit 1; }
if [ "$exported" != "$2" ]; then
  echo "$1 exports, instead of $2 alone:"
  echo "$exported" | head -n 20
  exit 1
fi
