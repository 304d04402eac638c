#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Kvikods komanda
# SPDX-License-Identifier: GPL-3.0-or-later

# --help and --version answer and exit 0 where there is no display at all,
# as on a server or over ssh; without them the same program cannot start
# there, which shows that the answers come before any display is sought.
#
#   help_without_display.sh KVIKODS VERSION
set -uo pipefail
kvikods=$1 version=$2
errors_file=$(mktemp)
trap 'rm -f "$errors_file"' EXIT
status=0
fail() { echo "FAIL: $*" >&2; status=1; }
no_display() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 20 "$kvikods" "$@"; }

CASES=(  # arguments | what standard output starts with
  "--help|Lietošana: kvikods"
  "-h|Lietošana: kvikods"
  "-?|Lietošana: kvikods"
  "-platform xcb --help|Lietošana: kvikods"
  "--version|kvikods $version"
  "-v|kvikods $version"
)
for row in "${CASES[@]}"; do
    IFS='|' read -r arguments expected <<<"$row"
    read -ra words <<<"$arguments"
    output=$(no_display "${words[@]}" 2>"$errors_file"); rc=$?
    errors=$(cat "$errors_file")
    [ $rc -eq 0 ] || fail "kvikods $arguments exited $rc: $errors"
    [[ $output == "$expected"* ]] || fail "kvikods $arguments printed '$output'"
    [ -z "$errors" ] || fail "kvikods $arguments wrote to standard error: $errors"
done

# The usage names the options it offers.
usage=$(no_display --help)
for option in "-h, --help" "-v, --version" "-platform"; do
    grep -qF -- "$option" <<<"$usage" || fail "the usage does not name $option"
done

# An answer that could not be written is no success (standard output closed).
no_display --help >&- 2>/dev/null && fail "kvikods --help with standard output closed exited 0"

# The control: with no option it needs the display it has not got.
no_display >/dev/null 2>&1 && fail "kvikods started without a display, so the cases above prove nothing"

[ $status -eq 0 ] && echo "ok"
exit $status
