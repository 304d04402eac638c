#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Kvikods komanda
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs into a scratch prefix and uninstalls again, builds the .deb, and
# checks the package the way Debian would: its files, compression and
# dependencies, lintian, the unpacked tree (AppStream, desktop entry, icons,
# man pages) and the binaries' hardening.
# The .deb is left in BUILD_DIR/package-check for catch_faults.sh.
#
#   check_install.sh BUILD_DIR HARDENING_PROBE [CXX]
set -uo pipefail
build=$(realpath "$1") probe=$(realpath "$2") cxx=${3:-c++}
here=$(cd "$(dirname "$0")" && pwd)
scratch=$(mktemp -d)
# Installing here rewrites the build folder's record of the user's own last
# install, which its uninstall target reads; it is put back at the end.
records=(install_manifest.txt install_place.cmake)
mkdir "$scratch/records"
for record in "${records[@]}"; do
    [ -e "$build/$record" ] && cp -p "$build/$record" "$scratch/records/"
done
restore_records() {
    for record in "${records[@]}"; do
        rm -f "$build/$record"
        [ -e "$scratch/records/$record" ] && cp -p "$scratch/records/$record" "$build/"
    done
    rm -rf "$scratch"
}
trap restore_records EXIT
status=0
fail() { echo "FAIL: $*" >&2; status=1; }

# What the app itself must bring; other programs in the package add their own.
EXPECTED_FILES=(
  bin/kvikods
  share/applications/io.github.kvikods.kvikods.desktop
  share/metainfo/io.github.kvikods.kvikods.metainfo.xml
  share/icons/hicolor/scalable/apps/kvikods.svg
  share/icons/hicolor/48x48/apps/kvikods.png
)
# Every man page compressed, by the install as in the package.
MAN_PAGES=(
  share/man/man1/kvikods.1.gz
  share/man/lv/man1/kvikods.1.gz
  share/man/man1/kvikods-cli.1.gz
  share/man/lv/man1/kvikods-cli.1.gz
)
EXPECTED_IN_DEB=(
  share/doc/kvikods/copyright
  share/doc/kvikods/changelog.gz
)

# ---- cmake --install and the uninstall target
prefix=$scratch/prefix
# Something of someone else's in a folder we also install into.
mkdir -p "$prefix/share/applications" && touch "$prefix/share/applications/other.desktop"
cmake --install "$build" --prefix "$prefix" >/dev/null || fail "cmake --install failed"
for file in "${EXPECTED_FILES[@]}" "${MAN_PAGES[@]}"; do
    [ -f "$prefix/$file" ] || fail "cmake --install did not install $file"
done
plain=$(find "$prefix/share/man" -type f ! -name '*.gz')
[ -z "$plain" ] || fail "man pages installed uncompressed: $plain"

# The command line's modules in their one folder, found from the program's
# own place under ROOT: a PNG goes to the code reader, an SVG through the Qt
# module, which reads with the same reader.
check_modules_and_reading() { # ROOT (the prefix: bin/, lib/...)
    local root=$1 qt reader print format read
    qt=$(find "$root" -name kvikods-cli-qt.so -type f)
    reader=$(find "$root" -name kvikods-read.so -type f)
    [ -n "$reader" ] && [ "$(dirname "$reader")" = "$(dirname "$qt")" ] \
        || fail "kvikods-read.so is not installed beside kvikods-cli-qt.so under $root: '$reader', '$qt'"
    # The window's print module is found the same way, from the same folder.
    print=$(find "$root" -name kvikods-print.so -type f)
    [ -n "$print" ] && [ "$(dirname "$print")" = "$(dirname "$qt")" ] \
        || fail "kvikods-print.so is not installed beside kvikods-cli-qt.so under $root: '$print', '$qt'"
    for format in png svg; do
        "$root/bin/kvikods-cli" text --text Sveiki -o "$scratch/installed.$format" \
            || { fail "the installed kvikods-cli under $root wrote no $format"; continue; }
        read=$("$root/bin/kvikods-cli" read "$scratch/installed.$format" 2>&1)
        [ "$read" = Sveiki ] || fail "the installed kvikods-cli under $root read '$read' from its $format"
    done
}
check_modules_and_reading "$prefix"
cmake --build "$build" --target uninstall >"$scratch/uninstall.log" 2>&1 \
    || { cat "$scratch/uninstall.log" >&2; fail "the uninstall target failed"; }
left=$(cd "$prefix" && find . -mindepth 1 | sort | tr '\n' ' ')
[ "$left" = "./share ./share/applications ./share/applications/other.desktop " ] \
    || fail "uninstall left '$left' instead of only the other program's file and its folders"
# A staged install (as the package build makes) is removed from its stage
# only, never from the prefix it names.
DESTDIR=$scratch/stage cmake --install "$build" --prefix /usr >/dev/null || fail "the staged install failed"
cmake --build "$build" --target uninstall >"$scratch/uninstall.log" 2>&1 \
    || { cat "$scratch/uninstall.log" >&2; fail "the uninstall target failed on a staged install"; }
left=$(cd "$scratch/stage" && find . -mindepth 1 | tr '\n' ' ')
[ "$left" = "./usr " ] || fail "uninstall of a staged install left '$left' in the stage"
grep -q "^-- Removed: $scratch/stage/usr/bin/kvikods\$" "$scratch/uninstall.log" \
    || fail "uninstall of a staged install did not remove it from the stage"

out=$build/package-check
rm -rf "$out"
if ! (cd "$build" && cpack -G DEB -B "$out" >"$scratch/cpack.log" 2>&1); then
    cat "$scratch/cpack.log" >&2
    echo "FAIL: cpack could not build the .deb" >&2
    exit 1
fi
deb=$(ls "$out"/kvikods_*.deb 2>/dev/null | head -n 1)
[ -n "$deb" ] || { echo "FAIL: cpack made no kvikods_*.deb in $out" >&2; exit 1; }
echo "package: $(basename "$deb")"

# Debian's default compression for the files (CPack gzips the small control
# part whatever it is told).
members=$(ar t "$deb" | tr '\n' ' ')
[[ $members == *" data.tar.xz "* ]] || fail "the .deb holds $members: its files are not in data.tar.xz"

dpkg-deb -x "$deb" "$scratch/root"
for file in "${EXPECTED_FILES[@]}" "${MAN_PAGES[@]}" "${EXPECTED_IN_DEB[@]}"; do
    [ -f "$scratch/root/usr/$file" ] || fail "the .deb lacks /usr/$file"
done
check_modules_and_reading "$scratch/root/usr"

depends=$(dpkg-deb -f "$deb" Depends)
echo "depends: $depends"
# Without Qt's Latvian catalogue its own texts turn English, so it is a must.
# zxing-cpp, libspng and libjpeg are needed by the code reader's module alone,
# and QtPrintSupport by the print module; CUPS is opened at the first print
# and libcsv at the first CSV read, out of shlibdeps' sight.
for dependency in libqt6widgets6 libqt6gui6 libqrencode4 libicu72 libqt6svg6 qt6-translations-l10n \
                  libzxing2 libspng0 libjpeg62-turbo libqt6printsupport6 libcups2 libcsv3; do
    grep -q "\b$dependency\b" <<<"$depends" || fail "the .deb does not depend on $dependency"
done
recommends=$(dpkg-deb -f "$deb" Recommends)
echo "recommends: $recommends"
# Preview, WebP images, a native Wayland window and label products: useful, not essential.
for recommended in xdg-utils qt6-image-formats-plugins qt6-wayland glabels-data; do
    grep -q "\b$recommended\b" <<<"$recommends" || fail "the .deb does not recommend $recommended"
    grep -q "\b$recommended\b" <<<"$depends" && fail "the .deb depends on $recommended, which it only recommends"
done

# The licence, as Debian and AppStream read it.
copyright=$scratch/root/usr/share/doc/kvikods/copyright
grep -q '^License: GPL-3+$' "$copyright" && grep -qF '/usr/share/common-licenses/GPL-3' "$copyright" \
    || fail "the copyright file does not give the GPL-3+ licence"
grep -q '<project_license>GPL-3.0-or-later</project_license>' \
    "$scratch/root/usr/share/metainfo/io.github.kvikods.kvikods.metainfo.xml" \
    || fail "the metainfo does not give the GPL-3.0-or-later licence"

# The changelog's newest entry names the version being packaged.
version=$(dpkg-deb -f "$deb" Version)
newest=$(zcat "$scratch/root/usr/share/doc/kvikods/changelog.gz" | head -n 1)
[[ $newest == "kvikods ($version) "* ]] || fail "the changelog starts with '$newest', not version $version"
# The metainfo's releases come from the changelog: one each, newest first.
metainfo=$scratch/root/usr/share/metainfo/io.github.kvikods.kvikods.metainfo.xml
releases=$(sed -n 's:^ *<release version="\([^"]*\)" date="\([^"]*\)"/>$:\1 \2:p' "$metainfo")
from_changelog=$(zcat "$scratch/root/usr/share/doc/kvikods/changelog.gz" | while IFS= read -r line; do
    if [[ $line =~ ^kvikods\ \(([^\)]+)\) ]]; then entry=${BASH_REMATCH[1]}; fi
    if [[ $line =~ ^\ --\ .*\>\ \ (.*)$ ]]; then echo "$entry $(date -u -d "${BASH_REMATCH[1]}" +%F)"; fi
done)
[ -n "$releases" ] && [ "$releases" = "$from_changelog" ] \
    || fail "the metainfo's releases '$releases' are not the changelog's '$from_changelog'"

for elf in "$scratch"/root/usr/bin/*; do
    missing=$(LD_LIBRARY_PATH= ldd "$elf" | grep 'not found')
    [ -z "$missing" ] || fail "${elf#"$scratch/root"} misses libraries: $missing"
done

"$here/check_lintian.sh" "$deb" || status=1
"$here/check_tree.sh" "$scratch/root" || status=1
"$here/check_hardening.sh" "$scratch/root" "$probe" "$build" "$cxx" || status=1

[ $status -eq 0 ] && echo "ok"
exit $status
