#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Kvikods komanda
# SPDX-License-Identifier: GPL-3.0-or-later

# Drops a CSV table onto the real program's main window on a virtual X
# display: the window "Kodi no tabulas" must open with it. There "Lapas
# drukai" and "Izveidot" are chosen from the keyboard, the save dialog is
# answered, and the PDF must hold every row's code: its page, rendered at
# 300 dpi, scans to exactly the rows' payloads.
#
#   table_drop_under_xvfb.sh KVIKODS_BINARY DRAG_SOURCE_BINARY
set -euo pipefail

if [ "${1:-}" != "--inside" ]; then
    [ $# -eq 2 ] || { echo "usage: $0 KVIKODS_BINARY DRAG_SOURCE_BINARY" >&2; exit 2; }
    exec xvfb-run -a -s "-screen 0 1600x1000x24" "$0" --inside "$1" "$2"
fi
binary=$2
drag_source=$3
# On the preview pane: not a text field, so the table opens.
DROP_POINT=(900 300)

# shellcheck source=xvfb_session.sh
. "$(dirname "$0")/xvfb_session.sh"
start_program "$binary"

folder=$(mktemp -d)
printf 'kind,ssid,password,url,text\nwifi,Viesnīca,parole1,,\nurl,,,example.lv/galds/2,\ntext,,,,Ēdamzāle 3\n' \
    >"$folder/galdi.csv"
payloads=('WIFI:T:WPA;S:Viesnīca;P:parole1;;;' 'https://example.lv/galds/2' 'Ēdamzāle 3')

"$drag_source" --file "$folder/galdi.csv" >"$folder/source.log" 2>&1 &
source_pid=$!
trap 'kill "$pid" "$source_pid" 2>/dev/null || true; rm -rf "$folder"' EXIT
timeout 20 xdotool search --sync --onlyvisible --pid "$source_pid" >/dev/null || fail "no drag source window"
sleep 0.3
geometry
target_x=$((X + DROP_POINT[0]))
target_y=$((Y + DROP_POINT[1]))
xdotool mousemove 100 100 mousedown 1
sleep 0.3
for i in $(seq 1 20); do
    xdotool mousemove $((100 + (target_x - 100) * i / 20)) $((100 + (target_y - 100) * i / 20))
    sleep 0.05
done
sleep 0.3
xdotool mouseup 1
wait "$source_pid" || fail "the drop was refused: $(cat "$folder/source.log")"

table=$(timeout 20 xdotool search --sync --onlyvisible --name '^Kodi no tabulas$' | head -n 1) \
    || fail "the dropped table opened no window"
sleep 1 # the rows are read in the background
xdotool mousemove --window "$table" 20 15 click 1 # the file's name: the window takes the keys
sleep 0.3
xdotool key --clearmodifiers alt+l # "Lapas drukai"
sleep 0.3
xdotool key --clearmodifiers ctrl+Return # "Izveidot"
# The save dialog: one more window of the program's, with the name field focused.
for _ in $(seq 100); do
    [ "$(xdotool search --onlyvisible --pid "$pid" | wc -l)" -ge 3 ] && break
    sleep 0.1
done
[ "$(xdotool search --onlyvisible --pid "$pid" | wc -l)" -ge 3 ] || fail "no save dialog"
sleep 0.5
xdotool key --clearmodifiers ctrl+a
xdotool type --delay 20 "$folder/galdi.pdf"
xdotool key --clearmodifiers Return

for _ in $(seq 100); do
    [ -s "$folder/galdi.pdf" ] && break
    sleep 0.1
done
[ -s "$folder/galdi.pdf" ] || fail "no PDF was written"
sleep 0.5
pages=$(pdfinfo "$folder/galdi.pdf" | awk '/^Pages:/ { print $2 }')
[ "$pages" = 1 ] || fail "the PDF has [$pages] pages, expected 1"
pdftoppm -r 300 -gray -png "$folder/galdi.pdf" "$folder/page"
# With -Sbinary zbar joins the codes' bytes with no separator, in an order
# of its own: each payload must be there, and nothing else.
scanned=$(zbarimg --raw -q -Sbinary "$folder"/page*.png) || fail "no code on the page"
rest=$scanned
for payload in "${payloads[@]}"; do
    [[ "$rest" == *"$payload"* ]] || fail "the page scans to [$scanned], without [$payload]"
    rest=${rest/"$payload"/}
done
[ -z "$rest" ] || fail "the page scans to [$scanned], with [$rest] more"

kill "$pid"
wait "$pid" 2>/dev/null || true
