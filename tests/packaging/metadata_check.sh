#!/bin/sh
# The desktop metadata and the manual page as installed: the desktop entry passes
# desktop-file-validate, the AppStream metadata passes appstreamcli (offline) and names release
# VERSION and only screenshots shipped in packaging/screenshots/, and `man -l` shows the page.
# Usage: metadata_check.sh CMAKE BUILD_DIR SOURCE_DIR VERSION APP_ID
set -u
cmake=$1 build=$2 src=$3 version=$4 appid=$5
fail() { echo "FAIL: $*" >&2; exit 1; }
for tool in desktop-file-validate appstreamcli man; do
  command -v $tool >/dev/null 2>&1 || fail "$tool is missing (tools/setup.sh installs it)"
done
tmp=$(mktemp -d "${TMPDIR:-/tmp}/numbrella-meta.XXXXXX") || exit 1
trap 'rm -rf "$tmp"' EXIT
prefix=$tmp/prefix
"$cmake" --install "$build" --prefix "$prefix" >"$tmp/install.log" 2>&1 || {
  cat "$tmp/install.log" >&2; fail "cmake --install failed (is the whole tree built?)"; }

desktop=$prefix/share/applications/$appid.desktop
desktop-file-validate "$desktop" || fail "$appid.desktop does not validate"

metainfo=$prefix/share/metainfo/$appid.metainfo.xml
[ -f "$metainfo" ] || fail "no metainfo $appid.metainfo.xml"
appstreamcli validate --no-net "$metainfo" || fail "$appid.metainfo.xml does not validate"
grep -qF "<id>$appid</id>" "$metainfo" || fail "the metainfo's id is not $appid"
grep -qF "<launchable type=\"desktop-id\">$appid.desktop</launchable>" "$metainfo" \
  || fail "the metainfo does not launch $appid.desktop"
grep -q "<release version=\"$version\"" "$metainfo" || fail "the metainfo has no release $version"
grep -q "<content_rating" "$metainfo" || fail "the metainfo has no content rating"
# Every screenshot named is a picture shipped in the repository, under its own file name.
shots=$(sed -n 's|.*<image>.*/\([^/<]*\)</image>.*|\1|p' "$metainfo")
[ -n "$shots" ] || fail "the metainfo names no screenshot"
for s in $shots; do
  f=$src/packaging/screenshots/$s
  [ -f "$f" ] || fail "screenshot $s is not in packaging/screenshots/"
  [ "$(head -c 8 "$f" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] || fail "screenshot $s is not a PNG"
done

page=$prefix/share/man/man1/numbrella.1.gz
[ -f "$page" ] || fail "no manual page share/man/man1/numbrella.1.gz"
MANWIDTH=80 man --warnings -l "$page" >"$tmp/page" 2>"$tmp/warnings" || fail "man -l cannot show the page"
[ ! -s "$tmp/warnings" ] || { cat "$tmp/warnings" >&2; fail "the manual page has roff mistakes"; }
for section in NAME SYNOPSIS DESCRIPTION OPTIONS; do
  grep -q "^$section" "$tmp/page" || fail "the manual page has no $section section"
done
grep -q "numbrella - " "$tmp/page" || fail "the manual page's NAME line does not name numbrella"
grep -q -- "--version" "$tmp/page" || fail "the manual page does not list --version"
echo "desktop entry, AppStream metadata and manual page: ok"
