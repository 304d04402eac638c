#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Kvikods komanda
# SPDX-License-Identifier: GPL-3.0-or-later

# Drives the real program on a virtual X display as a user would: pastes a
# network name, presses "Ģenerēt QR", then "Kopēt payload", and reads the X
# clipboard from another process. The screenshot of the generated code must
# scan back to the same payload.
#
#   user_flow_under_xvfb.sh KVIKODS_BINARY SCREENSHOT.png
set -euo pipefail

if [ "${1:-}" != "--inside" ]; then
    [ $# -eq 2 ] || { echo "usage: $0 KVIKODS_BINARY SCREENSHOT.png" >&2; exit 2; }
    exec xvfb-run -a -s "-screen 0 1600x1000x24" "$0" --inside "$1" "$2"
fi
binary=$2
screenshot=$3
expected='WIFI:T:WPA;S:Kafejnīca;P:;;;'

# Points inside the controls, relative to the window; the window's layout is
# fixed at 1150 x 600, so these stay put.
SSID_FIELD=(374 157)
GENERATE_BUTTON=(95 370)
COPY_PAYLOAD_BUTTON=(596 369)

# shellcheck source=xvfb_session.sh
. "$(dirname "$0")/xvfb_session.sh"
start_program "$binary"

click() { xdotool mousemove --window "$window" "$1" "$2" click 1; sleep 0.3; }

# The network name is pasted: xdotool can only type "ī" by remapping a key for
# a moment, and under load the program may read the key after it is mapped
# back, which drops the letter.
printf '%s' 'Kafejnīca' | xclip -selection clipboard -i
click "${SSID_FIELD[@]}"
xdotool key ctrl+v
sleep 0.3
click "${GENERATE_BUTTON[@]}"
click "${COPY_PAYLOAD_BUTTON[@]}"

copied=$(timeout 5 xclip -o -selection clipboard) || fail "nothing on the clipboard"
[ "$copied" = "$expected" ] || fail "clipboard holds [$copied], expected [$expected]"

import -window root "$screenshot"
scanned=$(zbarimg --raw -q -Sbinary "$screenshot" 2>/dev/null) || fail "no code in the screenshot"
[ "$scanned" = "$expected" ] || fail "the shown code reads [$scanned], expected [$expected]"

kill "$pid"
wait "$pid" 2>/dev/null || true
trap - EXIT
echo "ok"
