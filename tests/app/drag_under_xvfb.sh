#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Kvikods komanda
# SPDX-License-Identifier: GPL-3.0-or-later

# Drags a PNG file of a Wi-Fi code onto the real program's window on a
# virtual X display, through X's own drag and drop: a small Qt program stands
# in for the file manager, and xdotool moves the mouse as a user would. The
# program must open the code and show it generated again: the screenshot's
# code must scan to the same payload. Then the same image is pasted from the
# X clipboard with Ctrl+V, outside a text field, after an empty Teksts form
# has cleared the code: the code must come back.
#
#   drag_under_xvfb.sh KVIKODS_BINARY DRAG_SOURCE_BINARY SCREENSHOT.png
set -euo pipefail

if [ "${1:-}" != "--inside" ]; then
    [ $# -eq 3 ] || { echo "usage: $0 KVIKODS_BINARY DRAG_SOURCE_BINARY SCREENSHOT.png" >&2; exit 2; }
    exec xvfb-run -a -s "-screen 0 1600x1000x24" "$0" --inside "$1" "$2" "$3"
fi
binary=$2
drag_source=$3
screenshot=$4
payload='WIFI:T:WPA;S:Kafejnīca;P:slepens;;;'
# Inside the SSID field, relative to the window: a text field that would take
# the file's path as text if the window did not take the image.
SSID_FIELD=(374 157)
TEXT_KIND_BUTTON=(255 77)
GENERATE_BUTTON_IN_TEXT_FORM=(95 286)

# shellcheck source=xvfb_session.sh
. "$(dirname "$0")/xvfb_session.sh"
start_program "$binary"
target_x=$((X + SSID_FIELD[0]))
target_y=$((Y + SSID_FIELD[1]))

folder=$(mktemp -d)
"$drag_source" "$folder" "$payload" >"$folder/source.log" 2>&1 &
source_pid=$!
trap 'kill "$pid" "$source_pid" 2>/dev/null || true; rm -rf "$folder"' EXIT
timeout 20 xdotool search --sync --onlyvisible --pid "$source_pid" >/dev/null || fail "no drag source window"
sleep 0.3

# Press on the source, move across in small steps, as a hand does, and let go.
xdotool mousemove 100 100 mousedown 1
sleep 0.3
steps=20
for i in $(seq 1 $steps); do
    xdotool mousemove $((100 + (target_x - 100) * i / steps)) $((100 + (target_y - 100) * i / steps))
    sleep 0.05
done
sleep 0.3
xdotool mouseup 1

for _ in $(seq 200); do
    kill -0 "$source_pid" 2>/dev/null || break
    sleep 0.05
done
wait "$source_pid" || fail "the drop was refused: $(cat "$folder/source.log")"

# Reading and generating take a moment; the shown code must scan to the payload.
expect_code_shown() { # what
    scanned=""
    for _ in $(seq 40); do
        sleep 0.25
        import -window root "$screenshot"
        scanned=$(zbarimg --raw -q -Sbinary "$screenshot" 2>/dev/null) || continue
        [ "$scanned" = "$payload" ] && return 0
    done
    fail "after the $1 the window shows [$scanned], expected [$payload]"
}
expect_code_shown drop

click() { xdotool mousemove --window "$window" "$1" "$2" click 1; sleep 0.3; }
click "${TEXT_KIND_BUTTON[@]}"
click "${GENERATE_BUTTON_IN_TEXT_FORM[@]}" # an empty text: the error line, and no code
import -window root "$screenshot"
if zbarimg --raw -q "$screenshot" >/dev/null 2>&1; then fail "a code is still shown"; fi
xclip -selection clipboard -t image/png -i "$folder/kods.png"
xdotool key --clearmodifiers ctrl+v # the generate button has the focus, not a text field
expect_code_shown paste

kill "$pid"
wait "$pid" 2>/dev/null || true
trap 'rm -rf "$folder"' EXIT
echo "ok"
