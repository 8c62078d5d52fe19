#!/bin/sh
# Builds the Debian package with CPack from the built tree and checks it: the programs, the texts,
# the desktop entry, the metadata, the icon and the manual page are in it under /usr, its
# dependencies name the Qt libraries, and lintian (when installed) finds no error in it.
# Usage: deb_check.sh CPACK BUILD_DIR SOURCE_DIR VERSION APP_ID
set -u
cpack=$1 build=$2 src=$3 version=$4 appid=$5
fail() { echo "FAIL: $*" >&2; exit 1; }
for tool in dpkg-deb dpkg-shlibdeps; do
  command -v $tool >/dev/null 2>&1 || fail "$tool is missing (tools/setup.sh installs it)"
done
tmp=$(mktemp -d "${TMPDIR:-/tmp}/numbrella-deb.XXXXXX") || exit 1
trap 'rm -rf "$tmp"' EXIT

(cd "$tmp" && "$cpack" --config "$build/CPackConfig.cmake" -G DEB -B "$tmp/out") >"$tmp/cpack.log" 2>&1 || {
  cat "$tmp/cpack.log" >&2; fail "cpack -G DEB failed (is the whole tree built?)"; }
set -- "$tmp"/out/numbrella_*.deb
[ $# -eq 1 ] && [ -f "$1" ] || fail "cpack made no single numbrella_*.deb: $*"
deb=$1
echo "package: $(basename "$deb")"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = numbrella ] || fail "the package is not called numbrella"
case $(field Version) in "$version"|"$version"-*) ;; *) fail "package version $(field Version), not $version";; esac
for f in Maintainer Description Section Architecture; do
  [ -n "$(field $f)" ] || fail "the package has no $f"
done
for lib in libqt6widgets6 libqt6gui6 libqt6core6 libc6; do
  field Depends | grep -q "\b$lib\b" || fail "the package does not depend on $lib: $(field Depends)"
done

dpkg-deb -c "$deb" | awk '{print $6}' | sed 's|^\./|/|' >"$tmp/files"
has() { grep -qxF "$1" "$tmp/files" || fail "the package lacks $1"; }
has /usr/bin/numbrella
has /usr/libexec/numbrella/License
has /usr/libexec/numbrella/numbrella_print.so
has /usr/share/applications/$appid.desktop
has /usr/share/metainfo/$appid.metainfo.xml
has /usr/share/icons/hicolor/scalable/apps/$appid.svg
has /usr/share/man/man1/numbrella.1.gz
has /usr/share/doc/numbrella/copyright
for t in "$src"/help/*.ajs "$src"/help/*.srt "$src"/help/TIPOFDAY.TXT; do
  [ -f "$t" ] && has "/usr/share/numbrella/$(basename "$t")"
done
! grep -q '^/usr/bin/License$' "$tmp/files" || fail "License is on the PATH"

# The desktop entry in the package starts the packaged program.
dpkg-deb -x "$deb" "$tmp/root" || fail "dpkg-deb cannot unpack the package"
grep -qx "Exec=numbrella" "$tmp/root/usr/share/applications/$appid.desktop" \
  || fail "the packaged desktop entry does not start numbrella by its name"

# Its binaries carry no compiler notes.
for b in usr/bin/numbrella usr/libexec/numbrella/License usr/libexec/numbrella/numbrella_print.so; do
  ! LC_ALL=C readelf -S "$tmp/root/$b" | grep -q '\.comment' || fail "$b has a .comment section"
done

if command -v lintian >/dev/null 2>&1; then
  lintian -I --no-tag-display-limit "$deb" >"$tmp/lintian" 2>&1
  cat "$tmp/lintian"
  ! grep -q '^E: ' "$tmp/lintian" || fail "lintian finds errors in the package"
  ! grep -q 'hardening' "$tmp/lintian" || fail "lintian finds the package's binaries not hardened"
else
  echo "lintian is not installed: the package is not linted"
fi
echo "Debian package: ok"
