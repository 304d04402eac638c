#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Kvikods komanda
# SPDX-License-Identifier: GPL-3.0-or-later

# The real program as a native Wayland client: Weston's X11 backend runs inside
# Xvfb, which gives it a seat, so pointer, keys and the clipboard work; the
# program gets no X display at all. Its window must map; "Kopēt payload" and
# "Kopēt" must reach the Wayland clipboard (read back with wl-paste); and an
# image put there with wl-copy and pasted with Ctrl+V must open its code.
# (Dragging out needs a Wayland drop target to drive, which none of the tools
# here offers, so it is not checked here.)
#
#   wayland_under_weston.sh KVIKODS KVIKODS_CLI
set -euo pipefail

if [ "${1:-}" != "--inside" ]; then
    [ $# -eq 2 ] || { echo "usage: $0 KVIKODS KVIKODS_CLI" >&2; exit 2; }
    exec xvfb-run -a -s "-screen 0 1280x800x24" "$0" --inside "$1" "$2"
fi
binary=$2 cli=$3
expected='WIFI:T:WPA;S:Kafe;P:;;;'
pasted_text='Sveiki no Wayland'

# The window's natural size, menu bar included: Weston's kiosk shell shows it
# full screen on an output of just that size, so the points below are the same
# as on X.
WIDTH=1150 HEIGHT=619
SSID_FIELD=(374 157)
GENERATE_BUTTON=(95 370)
COPY_BUTTON=(316 369)
COPY_PAYLOAD_BUTTON=(596 369)
TEXT_KIND_BUTTON=(255 77)

fail() { echo "FAIL: $*" >&2; exit 1; }
folder=$(mktemp -d)
export XDG_RUNTIME_DIR=$folder/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
pids=()
cleanup() {
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$folder"
}
trap cleanup EXIT

weston --backend=x11-backend.so --shell=kiosk-shell.so --use-pixman --no-config --idle-time=0 \
    --width=$WIDTH --height=$HEIGHT --socket=kvikods-test >"$folder/weston.log" 2>&1 &
pids+=($!)
# Weston's output is an X window; its log names it.
output=""
for _ in $(seq 100); do
    output=$(sed -n 's/.*x11 output .*, window id \([0-9]*\)$/\1/p' "$folder/weston.log" | head -n 1)
    [ -n "$output" ] && [ -S "$XDG_RUNTIME_DIR/kvikods-test" ] && break
    sleep 0.1
done
[ -n "$output" ] && [ -S "$XDG_RUNTIME_DIR/kvikods-test" ] \
    || { cat "$folder/weston.log" >&2; fail "Weston did not start"; }
export WAYLAND_DISPLAY=kvikods-test
xdotool windowfocus --sync "$output"

# No DISPLAY: the program cannot fall back to X.
env -u DISPLAY QT_QPA_PLATFORM=wayland QT_WAYLAND_DISABLE_WINDOWDECORATION=1 "$binary" \
    >"$folder/kvikods.log" 2>&1 &
pids+=($!)
app=$!

screenshot() { import -window "$output" "$1"; }
# The window has mapped once Weston shows more than its empty black output.
mapped=""
for _ in $(seq 100); do
    sleep 0.1
    kill -0 "$app" 2>/dev/null || { cat "$folder/kvikods.log" >&2; fail "kvikods stopped on Wayland"; }
    screenshot "$folder/shown.png"
    colours=$(convert "$folder/shown.png" -format %k info:)
    [ "$colours" -gt 50 ] && { mapped=yes; break; }
done
[ -n "$mapped" ] || fail "the window never mapped on Wayland"
echo "the window mapped on Wayland ($colours colours shown)"

click() { xdotool mousemove --window "$output" "$1" "$2" click 1; sleep 0.3; }
# wl-paste, bounded: it waits for the program that offers the data.
paste() { timeout 5 wl-paste "$@"; }

click "${SSID_FIELD[@]}"
xdotool type --delay 50 Kafe
click "${GENERATE_BUTTON[@]}"
click "${COPY_PAYLOAD_BUTTON[@]}"
copied=$(paste --no-newline) || fail "nothing on the Wayland clipboard after Kopēt payload"
[ "$copied" = "$expected" ] || fail "Kopēt payload put [$copied] on the clipboard, expected [$expected]"
echo "Kopēt payload reached the Wayland clipboard"

click "${COPY_BUTTON[@]}"
types=$(paste --list-types) || fail "nothing on the Wayland clipboard after Kopēt"
grep -qx image/png <<<"$types" || fail "Kopēt offered no image/png, only: $types"
paste --type image/png >"$folder/copied.png" || fail "the copied image could not be read"
scanned=$(zbarimg --raw -q -Sbinary "$folder/copied.png" 2>/dev/null) || fail "no code in the copied image"
[ "$scanned" = "$expected" ] || fail "the copied image reads [$scanned], expected [$expected]"
echo "Kopēt put the code's image on the Wayland clipboard"

"$cli" text --text "$pasted_text" -o "$folder/pasted.png" || fail "kvikods-cli could not make the image to paste"
# wl-copy stays behind to serve the image; it may complain once Weston ends.
wl-copy --type image/png <"$folder/pasted.png" 2>>"$folder/wl-copy.log"
click "${TEXT_KIND_BUTTON[@]}" # a button has the focus, not a text field
xdotool key --clearmodifiers ctrl+v
for _ in $(seq 40); do
    sleep 0.25
    screenshot "$folder/shown.png"
    scanned=$(zbarimg --raw -q -Sbinary "$folder/shown.png" 2>/dev/null) || continue
    [ "$scanned" = "$pasted_text" ] && break
done
[ "$scanned" = "$pasted_text" ] || fail "after Ctrl+V the window shows [$scanned], expected [$pasted_text]"
echo "an image pasted from the Wayland clipboard opened its code"

kill -0 "$app" 2>/dev/null || fail "kvikods stopped"
echo "ok"
