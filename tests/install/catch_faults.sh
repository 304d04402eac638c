#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Kvikods komanda
# SPDX-License-Identifier: GPL-3.0-or-later

# Puts each fault the install checks exist for back into a copy of the real
# package (or, for hardening, into a small program built without one flag) and
# shows that the right check fails with the right finding.
#
#   catch_faults.sh BUILD_DIR HARDENING_PROBE_SOURCE
set -uo pipefail
build=$1 probe_source=$2
here=$(cd "$(dirname "$0")" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
deb=$(ls "$build"/package-check/kvikods_*.deb 2>/dev/null | head -n 1)
[ -n "$deb" ] || { echo "FAIL: no .deb in $build/package-check; install_and_package makes it" >&2; exit 1; }
status=0

# expect NAME TEXT COMMAND...: COMMAND must fail, and say TEXT.
expect() {
    local name=$1 text=$2; shift 2
    local output rc
    output=$("$@" 2>&1); rc=$?
    if [ $rc -ne 0 ] && grep -qF -- "$text" <<<"$output"; then
        echo "caught: $name"
    else
        echo "MISSED: $name (exit $rc, wanted '$text'):" >&2
        echo "$output" >&2
        status=1
    fi
}

# ---- lintian, on a repacked .deb: one error and one warning
dpkg-deb -R "$deb" "$scratch/pkg"
repack() {  # repack NAME EDIT...: a copy of the package with EDIT run inside it
    local name=$1; shift
    rm -rf "$scratch/edit" && cp -a "$scratch/pkg" "$scratch/edit"
    (cd "$scratch/edit" && "$@")
    dpkg-deb --root-owner-group -b "$scratch/edit" "$scratch/$name.deb" >/dev/null
}
drop() { rm "$1" && sed -i "\\:  $1\$:d" DEBIAN/md5sums; }
repack no-copyright drop usr/share/doc/kvikods/copyright
expect "no copyright file (an error)" no-copyright-file "$here/check_lintian.sh" "$scratch/no-copyright.deb"
repack no-manpage eval 'drop usr/share/man/man1/kvikods.1.gz && drop usr/share/man/lv/man1/kvikods.1.gz'
expect "no manual page (a warning)" no-manual-page "$here/check_lintian.sh" "$scratch/no-manpage.deb"

# ---- the unpacked tree
dpkg-deb -x "$deb" "$scratch/root"
share=usr/share
tree_fault() {  # tree_fault NAME TEXT EDIT...
    local name=$1 text=$2; shift 2
    rm -rf "$scratch/tree" && cp -a "$scratch/root" "$scratch/tree"
    (cd "$scratch/tree" && eval "$@")
    expect "$name" "$text" "$here/check_tree.sh" "$scratch/tree"
}
tree_fault "metainfo file named apart from its id" "FAIL validate-tree" \
    "mv $share/metainfo/io.github.kvikods.kvikods.metainfo.xml $share/metainfo/kvikods.metainfo.xml"
tree_fault "desktop entry named apart from the id" "FAIL one-id" \
    "mv $share/applications/io.github.kvikods.kvikods.desktop $share/applications/kvikods.desktop"
tree_fault "desktop categories differ from the metainfo's" "FAIL categories" \
    "sed -i 's/^Categories=.*/Categories=Graphics;Utility;Qt;/' $share/applications/*.desktop"
tree_fault "desktop entry without a Type" "FAIL desktop-file-validate" \
    "sed -i '/^Type=/d' $share/applications/*.desktop"
tree_fault "only the SVG icon" "FAIL icons" "rm -r $share/icons/hicolor/*x*"
tree_fault "an icon in the wrong size folder" "FAIL icons" \
    "cp $share/icons/hicolor/16x16/apps/kvikods.png $share/icons/hicolor/32x32/apps/kvikods.png"
tree_fault "a man page troff warns about" "FAIL man" \
    "gunzip $share/man/lv/man1/kvikods.1.gz && echo '\\(:x' >>$share/man/lv/man1/kvikods.1 && gzip -9n $share/man/lv/man1/kvikods.1"

# ---- hardening: the probe built with all of Debian's flags, then without one
ALL_FLAGS=(-O2 -fstack-protector-strong -D_FORTIFY_SOURCE=2 -fPIE -pie -Wl,-z,relro -Wl,-z,now)
HARDENING_FAULTS=(  # name | flag that undoes one | what hardening-check then says
  "no stack protector|-fno-stack-protector|Stack protected: no"
  "no fortified calls|-U_FORTIFY_SOURCE|Fortify Source functions: no"
  "partial RELRO (no -z now)|-Wl,-z,lazy|Immediate binding: no"
  "no RELRO|-Wl,-z,norelro|Read-only relocations: no"
  "not a PIE|-no-pie|Position Independent Executable: no"
)
harden() {  # harden FLAG...: a root whose one program, also the probe, has FLAGs
    rm -rf "$scratch/hroot" && mkdir -p "$scratch/hroot/usr/bin"
    "${CXX:-c++}" "${ALL_FLAGS[@]}" "$@" "$probe_source" -o "$scratch/hroot/usr/bin/probe"
}
harden
if output=$("$here/check_hardening.sh" "$scratch/hroot" "$scratch/hroot/usr/bin/probe" 2>&1); then
    echo "passes: the probe with every flag"
else
    echo "FAIL: the probe with every flag does not pass: $output" >&2
    status=1
fi
for row in "${HARDENING_FAULTS[@]}"; do
    IFS='|' read -r name flag text <<<"$row"
    harden "$flag"
    expect "$name" "$text" "$here/check_hardening.sh" "$scratch/hroot" "$scratch/hroot/usr/bin/probe"
done

# ---- an object of ours compiled without control-flow protection
mkdir -p "$scratch/cfbuild/src"
printf 'int unmarked() { return 1; }\n' >"$scratch/cfbuild/src/unmarked.cpp"
"${CXX:-c++}" -fcf-protection=none -c "$scratch/cfbuild/src/unmarked.cpp" -o "$scratch/cfbuild/src/unmarked.o"
harden
expect "an object without -fcf-protection" "compiled without -fcf-protection" \
    "$here/check_hardening.sh" "$scratch/hroot" "$scratch/hroot/usr/bin/probe" "$scratch/cfbuild" "${CXX:-c++}"

exit $status
