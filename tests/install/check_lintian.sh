#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Kvikods komanda
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs Debian's package checker over a .deb with every tag shown, and fails on
# any error or warning. Info and pedantic tags are printed, not failed on.
#
#   check_lintian.sh DEB
set -uo pipefail
deb=$1
# As root lintian adds a note that it is not recommended; it is no finding.
output=$(lintian --pedantic -I -E --fail-on error,warning "$deb" 2>&1)
rc=$?
output=$(grep -v 'running with root privileges is not recommended' <<<"$output")
[ -z "$output" ] || echo "$output"
if [ $rc -ne 0 ]; then
    echo "FAIL lintian: errors or warnings in $(basename "$deb")" >&2
    exit 1
fi
