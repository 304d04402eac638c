#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Kvikods komanda
# SPDX-License-Identifier: GPL-3.0-or-later

# Starts the real program on a virtual X display and checks its main window:
# the content frame is 1150 x 600 below the menu bar, centred on the screen,
# the window cannot be made smaller, the titles the window manager shows are
# "Kvikods" and, for the About window, "Par programmu" alone, and Ctrl+Q
# ends the program cleanly.
# Leaves a screenshot of the screen at the given path.
#
#   run_under_xvfb.sh KVIKODS_BINARY SCREENSHOT.png
set -euo pipefail

SCREEN_W=1600
SCREEN_H=1000
CONTENT_W=1150
CONTENT_H=600
# The one-row menu bar above the content; its height follows the font.
MENU_MAX=60
# A point inside the About button, relative to the window; the layout is
# fixed at 1150 x 600, so it stays put.
ABOUT_BUTTON=(95 599)

if [ "${1:-}" != "--inside" ]; then
    [ $# -eq 2 ] || { echo "usage: $0 KVIKODS_BINARY SCREENSHOT.png" >&2; exit 2; }
    exec xvfb-run -a -s "-screen 0 ${SCREEN_W}x${SCREEN_H}x24" "$0" --inside "$1" "$2"
fi
binary=$2
screenshot=$3

# shellcheck source=xvfb_session.sh
. "$(dirname "$0")/xvfb_session.sh"
start_program "$binary"

# The window is sized on the event loop's first turn; wait for that.
for _ in $(seq 100); do
    geometry
    [ "$WIDTH" -eq "$CONTENT_W" ] && [ "$HEIGHT" -gt "$CONTENT_H" ] && break
    sleep 0.05
done
echo "window ${WIDTH}x${HEIGHT} at ${X},${Y}"
[ "$WIDTH" -eq "$CONTENT_W" ] || fail "width $WIDTH, expected $CONTENT_W"
menu=$((HEIGHT - CONTENT_H))
[ "$menu" -gt 0 ] && [ "$menu" -le "$MENU_MAX" ] \
    || fail "height $HEIGHT is not $CONTENT_H plus a menu bar"
dx=$((X - (SCREEN_W - WIDTH) / 2)); dy=$((Y - (SCREEN_H - HEIGHT) / 2))
[ "${dx#-}" -le 1 ] && [ "${dy#-}" -le 1 ] || fail "not centred: at $X,$Y"

sleep 0.5 # let the first frame be painted
import -window root "$screenshot"

# There is no window manager to honour the minimum, so the program must.
xdotool windowsize "$window" 800 400
sleep 0.5
geometry
echo "after asking for 800x400: ${WIDTH}x${HEIGHT}"
[ "$WIDTH" -ge "$CONTENT_W" ] && [ "$HEIGHT" -ge $((CONTENT_H + menu)) ] \
    || fail "the window shrank to ${WIDTH}x${HEIGHT}"

# The titles as the window manager reads them, not as Qt keeps them.
title=$(xdotool getwindowname "$window")
[ "$title" = "Kvikods" ] || fail "main window titled [$title]"
xdotool mousemove --window "$window" "${ABOUT_BUTTON[@]}" click 1
about=$(timeout 10 xdotool search --sync --all --onlyvisible --pid "$pid" --name "^Par programmu" | head -n 1) \
    || fail "the About window did not open"
title=$(xdotool getwindowname "$about")
[ "$title" = "Par programmu" ] || fail "About window titled [$title]"
xdotool windowfocus --sync "$about"
xdotool key --clearmodifiers Escape

xdotool windowfocus --sync "$window"
xdotool key --clearmodifiers ctrl+q
for _ in $(seq 100); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.05
done
kill -0 "$pid" 2>/dev/null && fail "Ctrl+Q did not end the program"
wait "$pid" || fail "the program ended with status $?"
trap - EXIT
echo "ok"
