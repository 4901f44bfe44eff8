#!/usr/bin/env bash
# Makes the Debian package from the build tree and unpacks it into a throw-away root: the program
# folder, the link in /usr/games, the desktop entry starting /usr/lib/tavelin/tavelin, the metadata,
# the icons, the manual page and the copyright all lie under /usr; the control fields name the
# package and the libraries it was linked with, and no sanitizer runtime.
#   PaketTest.sh BUILD_DIR
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log" >&2; fail "cpack failed"; }
deb=$(find "$work/out" -maxdepth 1 -name 'tavelin_*.deb')
[ -n "$deb" ] || fail "no tavelin_*.deb made"

dpkg-deb -f "$deb" Package | grep -qx tavelin || fail "the package is not called tavelin"
dpkg-deb -f "$deb" Maintainer | grep -q "<.*@.*>" || fail "no maintainer with an address"
depends=$(dpkg-deb -f "$deb" Depends)
for library in libqt6widgets6 libqt6charts6 libc6 fonts-liberation2; do
  grep -q "$library" <<<"$depends" || fail "Depends lacks $library: $depends"
done
# What ships is the optimised build: no sanitizer runtime, neither in Depends nor in the programs.
sanitizer='lib(asan|ubsan|tsan|lsan)'
! grep -Eq "$sanitizer" <<<"$depends" || fail "Depends names a sanitizer runtime: $depends"

root=$work/root
dpkg -x "$deb" "$root"
for path in usr/lib/tavelin/tavelin usr/lib/tavelin/Layout/Kopf.bmp usr/lib/tavelin/Layout/Kopf@2x.bmp \
            usr/lib/tavelin/Layout/Butt_normal@2x.bmp usr/lib/tavelin/SET1_Kugeln/Steine1.bmp \
            usr/share/applications/example.tavelin.Tavelin.desktop \
            usr/share/metainfo/example.tavelin.Tavelin.metainfo.xml \
            usr/share/icons/hicolor/scalable/apps/tavelin.svg usr/share/icons/hicolor/512x512/apps/tavelin.png \
            usr/share/man/man6/tavelin.6.gz usr/share/man/man6/tavelin-loesen.6.gz usr/share/doc/tavelin/copyright usr/share/doc/tavelin/changelog.gz; do
  [ -e "$root/$path" ] || fail "the package lacks /$path"
done
[ "$(readlink "$root/usr/games/tavelin")" = ../lib/tavelin/tavelin ] || fail "/usr/games/tavelin does not lead to the program"
[ -x "$root/usr/games/tavelin-loesen" ] || fail "the package lacks the solver /usr/games/tavelin-loesen"
for program in usr/lib/tavelin/tavelin usr/games/tavelin-loesen; do
  needed=$(objdump -p "$root/$program" | awk '/NEEDED/ {print $2}')
  ! grep -Eq "$sanitizer" <<<"$needed" || fail "/$program needs a sanitizer runtime: $needed"
done
[ ! -e "$root/usr/bin" ] || fail "the package puts a command into /usr/bin, not /usr/games"
grep -qx 'Exec="/usr/lib/tavelin/tavelin"' "$root/usr/share/applications/example.tavelin.Tavelin.desktop" ||
  fail "the desktop entry does not start /usr/lib/tavelin/tavelin"
outside=$(cd "$root" && find . -mindepth 1 -maxdepth 1 ! -name usr)
[ -z "$outside" ] || fail "the package installs outside /usr: $outside"
echo "package made and unpacked: $(basename "$deb")"
