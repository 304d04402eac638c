# SPDX-FileCopyrightText: 2026 Kvikods komanda
# SPDX-License-Identifier: GPL-3.0-or-later

# Shared by the scripts that drive the real program on a virtual X display.
# Source it, then call start_program BINARY: it sets `pid` and `window`, and
# the program is killed when the script exits; it returns once the window has
# been given its full 1150-pixel width.

fail() { echo "FAIL: $*" >&2; exit 1; }

start_program() {
    unset QT_QPA_PLATFORM
    "$1" &
    pid=$!
    trap 'kill "$pid" 2>/dev/null || true' EXIT
    window=$(timeout 20 xdotool search --sync --onlyvisible --pid "$pid" | head -n 1) \
        || fail "no window appeared"
    for _ in $(seq 100); do
        geometry
        [ "$WIDTH" -eq 1150 ] && break
        sleep 0.05
    done
}

# Reads the client window's geometry into X, Y, WIDTH, HEIGHT.
geometry() { eval "$(xdotool getwindowgeometry --shell "$window")"; }
