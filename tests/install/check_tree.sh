#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Kvikods komanda
# SPDX-License-Identifier: GPL-3.0-or-later

# Checks an installed tree (ROOT/usr/...) the way desktops and Debian read it:
# AppStream's own check of the whole tree, every desktop entry, one id naming
# the desktop entry, the metainfo file and the metainfo's <id>, the same
# categories in both, launcher icons in the usual sizes, and man pages that
# render without a warning.
#
#   check_tree.sh ROOT
set -uo pipefail
root=$1
share=$root/usr/share
status=0
fail() { echo "FAIL $1: $2" >&2; status=1; }

ICON_SIZES=(16 22 24 32 48 64 128 256)

output=$(appstreamcli validate-tree --no-net "$root" 2>&1) || fail validate-tree "$output"

for desktop in "$share"/applications/*.desktop; do
    [ -e "$desktop" ] || { fail desktop-file-validate "no desktop entry"; break; }
    # It exits 0 on warnings, so any word from it is a failure.
    output=$(desktop-file-validate "$desktop" 2>&1)
    [ $? -eq 0 ] && [ -z "$output" ] || fail desktop-file-validate "$output"
done

# <tag>value</tag> on lines of their own, as our metainfo writes them.
xml_values() { sed -n "s:^ *<$1[^>]*>\([^<]*\)</$1>.*:\1:p" "$2"; }
desktop_value() { sed -n "s/^$1=//p" "$2" | head -n 1; }

for metainfo in "$share"/metainfo/*.metainfo.xml; do
    [ -e "$metainfo" ] || { fail one-id "no metainfo file"; break; }
    id=$(xml_values id "$metainfo")
    [ "$(basename "$metainfo")" = "$id.metainfo.xml" ] \
        || fail one-id "$(basename "$metainfo") holds the id '$id'"
    launchable=$(xml_values launchable "$metainfo")
    [ "$launchable" = "$id.desktop" ] || fail one-id "the launchable '$launchable' is not $id.desktop"
    desktop=$share/applications/$id.desktop
    [ -f "$desktop" ] || { fail one-id "no desktop entry $id.desktop"; continue; }

    from_metainfo=$(xml_values category "$metainfo" | sort)
    from_desktop=$(desktop_value Categories "$desktop" | tr ';' '\n' | sed '/^$/d' | sort)
    [ "$from_metainfo" = "$from_desktop" ] \
        || fail categories "the desktop entry says $(echo $from_desktop), the metainfo $(echo $from_metainfo)"

    icon=$(desktop_value Icon "$desktop")
    [ -f "$share/icons/hicolor/scalable/apps/$icon.svg" ] || fail icons "no scalable $icon.svg"
    for size in "${ICON_SIZES[@]}"; do
        png=$share/icons/hicolor/${size}x$size/apps/$icon.png
        if [ ! -f "$png" ]; then
            fail icons "no ${size}x$size $icon.png"
            continue
        fi
        # Width and height are the big-endian words at bytes 16 and 20 of a PNG.
        read -r w1 w2 w3 w4 h1 h2 h3 h4 < <(od -An -tu1 -j16 -N8 "$png")
        width=$(( (w1 << 24) | (w2 << 16) | (w3 << 8) | w4 ))
        height=$(( (h1 << 24) | (h2 << 16) | (h3 << 8) | h4 ))
        [ "$width" = "$size" ] && [ "$height" = "$size" ] \
            || fail icons "${size}x$size/apps/$icon.png is ${width}x$height"
    done
done

while IFS= read -r -d '' page; do
    # The check lintian makes: man exits 0 on warnings, so any word is a failure.
    output=$(man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
    [ -z "$output" ] || fail man "${page#"$root"}: $output"
done < <(find "$share/man" -type f -print0 2>/dev/null)
exit $status
