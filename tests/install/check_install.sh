#!/usr/bin/env bash
# Installs into a scratch prefix, builds the .deb, and checks the package the
# way Debian would: its files and dependencies, lintian, the unpacked tree
# (AppStream, desktop entry, icons, man pages) and the binaries' hardening.
# The .deb is left in BUILD_DIR/package-check for catch_faults.sh.
#
#   check_install.sh BUILD_DIR HARDENING_PROBE
set -uo pipefail
build=$(realpath "$1") probe=$(realpath "$2")
here=$(cd "$(dirname "$0")" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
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
EXPECTED_IN_DEB=(
  share/man/man1/kvikods.1.gz
  share/man/lv/man1/kvikods.1.gz
  share/doc/kvikods/copyright
  share/doc/kvikods/changelog.gz
)

cmake --install "$build" --prefix "$scratch/prefix" >/dev/null || fail "cmake --install failed"
for file in "${EXPECTED_FILES[@]}"; do
    [ -f "$scratch/prefix/$file" ] || fail "cmake --install did not install $file"
done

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

dpkg-deb -x "$deb" "$scratch/root"
for file in "${EXPECTED_FILES[@]}" "${EXPECTED_IN_DEB[@]}"; do
    [ -f "$scratch/root/usr/$file" ] || fail "the .deb lacks /usr/$file"
done

depends=$(dpkg-deb -f "$deb" Depends)
echo "depends: $depends"
for dependency in libqt6widgets6 libqt6gui6 libqrencode4 libicu72 libqt6svg6 qt6-image-formats-plugins qt6-translations-l10n; do
    grep -q "\b$dependency\b" <<<"$depends" || fail "the .deb does not depend on $dependency"
done
recommends=$(dpkg-deb -f "$deb" Recommends)
grep -q '\bxdg-utils\b' <<<"$recommends" || fail "the .deb does not recommend xdg-utils (Preview needs it)"

# The changelog's newest entry names the version being packaged.
version=$(dpkg-deb -f "$deb" Version)
newest=$(zcat "$scratch/root/usr/share/doc/kvikods/changelog.gz" | head -n 1)
[[ $newest == "kvikods ($version) "* ]] || fail "the changelog starts with '$newest', not version $version"

for elf in "$scratch"/root/usr/bin/*; do
    missing=$(LD_LIBRARY_PATH= ldd "$elf" | grep 'not found')
    [ -z "$missing" ] || fail "${elf#"$scratch/root"} misses libraries: $missing"
done

"$here/check_lintian.sh" "$deb" || status=1
"$here/check_tree.sh" "$scratch/root" || status=1
"$here/check_hardening.sh" "$scratch/root" "$probe" || status=1

[ $status -eq 0 ] && echo "ok"
exit $status
