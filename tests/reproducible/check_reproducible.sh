#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Kvikods komanda
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the .deb twice, from two copies of the sources in two different
# folders, with tests and benchmarks off, and wants the two packages byte for
# byte the same. SOURCE_DATE_EPOCH is left unset, so the package build takes
# the last commit's time, which every file in the package must then carry.
#
#   check_reproducible.sh SOURCE_DIR
# KVIKODS_BUILD_JOBS sets the parallel jobs of each build (default: nproc).
set -uo pipefail
source_dir=$(realpath "$1")
jobs=${KVIKODS_BUILD_JOBS:-$(nproc)}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
unset SOURCE_DATE_EPOCH
fail() { echo "FAIL: $*" >&2; exit 1; }

# The copies have no history of their own; they read the original's.
if git_dir=$(git -C "$source_dir" rev-parse --absolute-git-dir 2>/dev/null); then
    export GIT_DIR=$git_dir
    epoch=$(git log -1 --format=%ct)
else
    epoch=""
fi

# build FOLDER: copies the sources' files there and packages them.
build() {
    local folder=$1
    mkdir -p "$folder"
    if [ -n "$epoch" ]; then
        (cd "$source_dir" && git ls-files -z --cached --others --exclude-standard \
            | tar --null --ignore-failed-read -T - -cf -)
    else
        (cd "$source_dir" && tar --exclude='./build*' -cf - .)
    fi | tar -xf - -C "$folder" || fail "cannot copy the sources to $folder"
    cmake -S "$folder" -B "$folder/build" -G Ninja -DKVIKODS_TESTS=OFF -DKVIKODS_BENCH=OFF \
        >"$folder.log" 2>&1 \
        && cmake --build "$folder/build" -j "$jobs" --target package >>"$folder.log" 2>&1 \
        || { tail -n 40 "$folder.log" >&2; fail "the package build in $folder failed"; }
    ls "$folder"/build/kvikods_*.deb
}
start=$(date +%s)
first=$(build "$scratch/one/kvikods") || exit 1
second=$(build "$scratch/second-place/elsewhere/kvikods-src") || exit 1
echo "two package builds in $(( $(date +%s) - start )) s"

if ! cmp "$first" "$second"; then
    # Which files differ, to start looking from.
    for side in first second; do
        mkdir "$scratch/$side" && dpkg-deb -R "${!side}" "$scratch/$side"
    done
    diff -rq "$scratch/first" "$scratch/second" >&2
    fail "the two packages differ"
fi
echo "the packages are identical: $(basename "$first"), $(stat -c %s "$first") bytes"

if [ -n "$epoch" ]; then
    stamp=$(date -u -d "@$epoch" '+%F %T')
    others=$(dpkg-deb --fsys-tarfile "$first" | TZ=UTC tar -tv --full-time | grep -vF " $stamp ")
    [ -z "$others" ] || fail "files not stamped with the last commit's time ($stamp):"$'\n'"$others"
    echo "every file carries the last commit's time, $stamp"
fi
echo "ok"
