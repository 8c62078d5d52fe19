#!/bin/sh
# Installs the built tree to a temporary prefix and checks what a user gets: both programs with
# every shipped text beside them, the bin/ link, the desktop entry and the icon; then starts the
# installed programs, offscreen, from there.
# Usage: install_check.sh CMAKE BUILD_DIR SOURCE_DIR APPDIR_PROBE SHELL_TESTS
set -u
cmake=$1 build=$2 src=$3 probe=$4 shelltests=$5

tmp=$(mktemp -d "${TMPDIR:-/tmp}/numbrella-install.XXXXXX") || exit 1
trap 'rm -rf "$tmp"' EXIT
prefix=$tmp/prefix
fail() { echo "FAIL: $*" >&2; exit 1; }

"$cmake" --install "$build" --prefix "$prefix" >"$tmp/install.log" 2>&1 || {
  cat "$tmp/install.log" >&2; fail "cmake --install failed (is the whole tree built?)"; }
lib=$(cd "$prefix/lib/numbrella" && pwd -P) || fail "no lib/numbrella"

for exe in numbrella License; do
  [ -f "$lib/$exe" ] && [ -x "$lib/$exe" ] || fail "lib/numbrella/$exe is not installed"
done
# Every shipped text lies beside the programs, unchanged.
texts=0
for t in "$src"/help/*.ajs "$src"/help/*.srt "$src"/help/TIPOFDAY.TXT; do
  [ -f "$t" ] || continue
  cmp -s "$t" "$lib/$(basename "$t")" || fail "help text $(basename "$t") not installed beside the program"
  texts=$((texts + 1))
done
echo "texts beside the programs: $texts"

# bin/numbrella: a relative link to the program, so that the tree can be moved.
link=$prefix/bin/numbrella
[ -L "$link" ] || fail "bin/numbrella is not a symbolic link"
case $(readlink "$link") in /*) fail "bin/numbrella points to an absolute path";; esac
[ "$(readlink -f "$link")" = "$lib/numbrella" ] || fail "bin/numbrella does not lead to lib/numbrella/numbrella"

desktop=$prefix/share/applications/numbrella.desktop
[ -f "$desktop" ] || fail "no desktop entry"
[ "$(head -n 1 "$desktop")" = "[Desktop Entry]" ] || fail "desktop entry lacks its group header"
for kv in "Type=Application" "Name=Numbrella" "Exec=$prefix/bin/numbrella" "Icon=numbrella"; do
  grep -qxF "$kv" "$desktop" || fail "desktop entry lacks $kv"
done
icon=$prefix/share/icons/hicolor/scalable/apps/numbrella.svg
[ -f "$icon" ] && grep -q "<svg" "$icon" || fail "no scalable icon"

# A program started through a link reads its texts from the link's target folder.
mkdir "$tmp/links" && ln -s "$probe" "$tmp/links/probe"
real=$(cd "$(dirname "$probe")" && pwd -P)
[ "$("$tmp/links/probe")" = "$real" ] || fail "the program folder of a linked program is not its real folder"

# The installed programs start (and keep running until stopped) offscreen, with private
# home and settings folders. Started through bin/, numbrella looks for its tips in lib/numbrella.
mkdir -p "$tmp/home" "$tmp/config"
export QT_QPA_PLATFORM=offscreen HOME="$tmp/home" XDG_CONFIG_HOME="$tmp/config"
if command -v strace >/dev/null 2>&1 && strace -f -qq -o /dev/null true 2>/dev/null; then
  strace -f -qq -e trace=%file -o "$tmp/trace" timeout 4 "$link"; rc=$?
  grep -qF "\"$lib/TIPOFDAY.TXT\"" "$tmp/trace" || fail "the installed numbrella does not look for TIPOFDAY.TXT beside itself"
  if [ -f "$src/help/TIPOFDAY.TXT" ]; then
    grep -F "\"$lib/TIPOFDAY.TXT\"" "$tmp/trace" | grep -q 'openat.*= [0-9]' \
      || fail "the installed numbrella does not read its tips at start"
  fi
else
  timeout 4 "$link"; rc=$?
fi
[ "$rc" -eq 124 ] || fail "the installed numbrella ended early (status $rc)"
timeout 2 "$lib/License"; rc=$?
[ "$rc" -eq 124 ] || fail "the installed License ended early (status $rc)"

# The installed program finds its texts: run the shell's Knowledge Base, Help and Tip of the Day
# tests from beside the installed program, where they read the installed texts.
cp "$shelltests" "$lib/shell-tests" || fail "cannot place the shell tests beside the program"
NUMBRELLA_TESTS=KnowledgeAndHelpTest,TipTest "$lib/shell-tests" -silent >"$tmp/shell.log" 2>&1 || {
  cat "$tmp/shell.log" >&2; fail "the installed program does not show its welcome text, help or tips"; }
rm -f "$lib/shell-tests"
echo "installed layout and start-up: ok"
