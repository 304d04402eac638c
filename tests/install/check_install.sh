#!/usr/bin/env bash
# Installs into a scratch prefix, validates the desktop entry and the AppStream
# metainfo, then builds the .deb, unpacks it into a clean folder and checks its
# files and dependencies.
#
#   check_install.sh BUILD_DIR
set -euo pipefail
build=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

EXPECTED_FILES=(
  bin/kvikods
  share/applications/kvikods.desktop
  share/metainfo/kvikods.metainfo.xml
  share/icons/hicolor/scalable/apps/kvikods.svg
)

cmake --install "$build" --prefix "$scratch/prefix" >/dev/null
for file in "${EXPECTED_FILES[@]}"; do
    [ -f "$scratch/prefix/$file" ] || fail "cmake --install did not install $file"
done
[ -x "$scratch/prefix/bin/kvikods" ] || fail "the installed binary is not executable"

desktop-file-validate "$scratch/prefix/share/applications/kvikods.desktop" \
    || fail "desktop-file-validate rejected the desktop entry"
grep -q '^Name\[lv\]=' "$scratch/prefix/share/applications/kvikods.desktop" || fail "no Latvian Name"
grep -q '^Comment\[lv\]=' "$scratch/prefix/share/applications/kvikods.desktop" || fail "no Latvian Comment"
appstreamcli validate --no-net "$scratch/prefix/share/metainfo/kvikods.metainfo.xml" \
    || fail "appstreamcli rejected the metainfo"

(cd "$build" && cpack -G DEB -B "$scratch/deb" >/dev/null) || fail "cpack could not build the .deb"
deb=$(ls "$scratch"/deb/kvikods_*.deb 2>/dev/null | head -n 1)
[ -n "$deb" ] || fail "no .deb was made"
echo "package: $(basename "$deb")"

listing=$(dpkg-deb -c "$deb")
for file in "${EXPECTED_FILES[@]}"; do
    grep -q "\./usr/$file\$" <<<"$listing" || fail "the .deb lacks /usr/$file"
done

depends=$(dpkg-deb -f "$deb" Depends)
echo "depends: $depends"
for dependency in libqt6widgets6 libqt6gui6 libqrencode4 libicu72 libqt6svg6 qt6-translations-l10n; do
    grep -q "\b$dependency\b" <<<"$depends" || fail "the .deb does not depend on $dependency"
done

dpkg-deb -x "$deb" "$scratch/root"
for file in "${EXPECTED_FILES[@]}"; do
    [ -f "$scratch/root/usr/$file" ] || fail "unpacking the .deb gave no /usr/$file"
done
if ldd "$scratch/root/usr/bin/kvikods" | grep -q 'not found'; then
    fail "the packaged binary misses libraries: $(ldd "$scratch/root/usr/bin/kvikods" | grep 'not found')"
fi
echo "ok"
