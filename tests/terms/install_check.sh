#!/bin/sh
# Installs the built tree to a temporary prefix and checks what a user gets: numbrella on the
# PATH (bin/), the License program off it (libexec/numbrella/), every shipped text in
# share/numbrella, the desktop entry and the icon; then starts the installed programs, offscreen,
# from there, and once more after the whole tree has been moved elsewhere.
# Usage: install_check.sh CMAKE BUILD_DIR SOURCE_DIR SHELL_TESTS VERSION APP_ID
set -u
cmake=$1 build=$2 src=$3 shelltests=$4 version=$5 appid=$6

tmp=$(mktemp -d "${TMPDIR:-/tmp}/numbrella-install.XXXXXX") || exit 1
trap 'rm -rf "$tmp"' EXIT
prefix=$tmp/prefix
fail() { echo "FAIL: $*" >&2; exit 1; }

"$cmake" --install "$build" --prefix "$prefix" >"$tmp/install.log" 2>&1 || {
  cat "$tmp/install.log" >&2; fail "cmake --install failed (is the whole tree built?)"; }

[ -f "$prefix/bin/numbrella" ] && [ ! -L "$prefix/bin/numbrella" ] && [ -x "$prefix/bin/numbrella" ] \
  || fail "bin/numbrella is not the installed program"
[ -x "$prefix/libexec/numbrella/License" ] || fail "libexec/numbrella/License is not installed"
[ -f "$prefix/libexec/numbrella/numbrella_print.so" ] || fail "the print module is not installed"
# Nothing but numbrella goes on the PATH, and no program is left in the old lib/numbrella.
[ "$(ls "$prefix/bin")" = numbrella ] || fail "bin/ holds more than numbrella: $(ls "$prefix/bin")"
[ ! -e "$prefix/lib/numbrella" ] || fail "lib/numbrella is still installed"

# Every shipped text lies in the data directory, unchanged.
data=$prefix/share/numbrella
texts=0
for t in "$src"/help/*.ajs "$src"/help/*.srt "$src"/help/TIPOFDAY.TXT; do
  [ -f "$t" ] || continue
  cmp -s "$t" "$data/$(basename "$t")" || fail "help text $(basename "$t") not installed in share/numbrella"
  texts=$((texts + 1))
done
echo "texts in share/numbrella: $texts"

desktop=$prefix/share/applications/$appid.desktop
[ -f "$desktop" ] || fail "no desktop entry $appid.desktop"
[ "$(head -n 1 "$desktop")" = "[Desktop Entry]" ] || fail "desktop entry lacks its group header"
for kv in "Type=Application" "Name=Numbrella" "Exec=numbrella" "StartupWMClass=Numbrella" "Icon=$appid"; do
  grep -qxF "$kv" "$desktop" || fail "desktop entry lacks $kv"
done
icon=$prefix/share/icons/hicolor/scalable/apps/$appid.svg
[ -f "$icon" ] && grep -q "<svg" "$icon" || fail "no scalable icon $appid.svg"

# The installed program answers on the terminal without any window system.
out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$prefix/bin/numbrella" --version 2>&1) \
  || fail "bin/numbrella --version failed: $out"
[ "$out" = "Numbrella $version" ] || fail "bin/numbrella --version printed '$out', not 'Numbrella $version'"

# The installed programs start (and keep running until stopped) offscreen, with private home and
# settings folders; numbrella reads its tips from share/numbrella.
mkdir -p "$tmp/home" "$tmp/config"
export QT_QPA_PLATFORM=offscreen HOME="$tmp/home" XDG_CONFIG_HOME="$tmp/config" XDG_DATA_DIRS=/nonexistent
starts() { # program, seconds: the program keeps running until stopped
  timeout "$2" "$1"; rc=$?
  [ "$rc" -eq 124 ] || fail "$1 ended early (status $rc)"
}
if command -v strace >/dev/null 2>&1 && strace -f -qq -o /dev/null true 2>/dev/null; then
  strace -f -qq -e trace=%file -o "$tmp/trace" timeout 4 "$prefix/bin/numbrella"; rc=$?
  [ "$rc" -eq 124 ] || fail "the installed numbrella ended early (status $rc)"
  if [ -f "$src/help/TIPOFDAY.TXT" ]; then
    grep -F "/share/numbrella/TIPOFDAY.TXT\"" "$tmp/trace" | grep -q 'open.*= [0-9]' \
      || fail "the installed numbrella does not read its tips from share/numbrella at start"
  fi
else
  starts "$prefix/bin/numbrella" 4
fi
starts "$prefix/libexec/numbrella/License" 2

# The installed program finds its texts: run the shell's Knowledge Base, Help and Tip of the Day
# tests from beside the installed program, where they read the installed texts; then the same
# from a copy of the whole tree in another place.
shelltests_at() { # folder of the installed program
  cp "$shelltests" "$1/shell-tests" || fail "cannot place the shell tests beside the program"
  NUMBRELLA_TESTS=KnowledgeAndHelpTest,TipTest "$1/shell-tests" -silent >"$tmp/shell.log" 2>&1 || {
    cat "$tmp/shell.log" >&2; fail "the program in $1 does not show its welcome text, help or tips"; }
  rm -f "$1/shell-tests"
}
shelltests_at "$prefix/bin"
mv "$prefix" "$tmp/moved" || fail "cannot move the installed tree"
shelltests_at "$tmp/moved/bin"
starts "$tmp/moved/bin/numbrella" 3
echo "installed layout and start-up: ok"
