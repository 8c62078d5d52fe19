#!/bin/sh
# The command line of both programs: --help and --version answer on the terminal without any
# window system (no display, no platform chosen); a mistake is said on the standard error with
# status 2; Qt's own options are accepted and the program starts.
# Usage: command_line.sh NUMBRELLA LICENSE VERSION
set -u
numbrella=$1 license=$2 version=$3
fail() { echo "FAIL: $*" >&2; exit 1; }
tmp=$(mktemp -d "${TMPDIR:-/tmp}/numbrella-cli.XXXXXX") || exit 1
trap 'rm -rf "$tmp"' EXIT
export HOME="$tmp/home" XDG_CONFIG_HOME="$tmp/config" XDG_RUNTIME_DIR="$tmp/run"
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

headless() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@"; }

# answers PROGRAM NAME: --help and --version, in every spelling, with nothing on the error output.
answers() {
  program=$1 name=$2
  for v in --version -v; do
    out=$(headless "$program" $v 2>"$tmp/err") || fail "$name $v: status $?"
    [ "$out" = "$name $version" ] || fail "$name $v printed '$out', not '$name $version'"
    [ ! -s "$tmp/err" ] || fail "$name $v wrote to the error output: $(cat "$tmp/err")"
  done
  for h in --help -h; do
    headless "$program" $h >"$tmp/help" 2>"$tmp/err" || fail "$name $h: status $?"
    grep -q '^Usage: .* \[options\]' "$tmp/help" || fail "$name $h shows no usage line"
    for o in '-h, --help' '-v, --version' '--help-all'; do
      grep -qF -- "$o" "$tmp/help" || fail "$name $h does not list $o"
    done
    [ ! -s "$tmp/err" ] || fail "$name $h wrote to the error output: $(cat "$tmp/err")"
  done
  # Among Qt's options the question is still answered, without a window.
  out=$(headless "$program" -platform offscreen -style Fusion --version 2>&1) \
    || fail "$name with Qt options and --version: status $?"
  [ "$out" = "$name $version" ] || fail "$name with Qt options and --version printed '$out'"
}

# mistakes PROGRAM: an unknown option or an argument ends with status 2 and a word on stderr.
mistakes() {
  program=$1
  for args in "--no-such-option" "-x" "stray-argument" "-platform offscreen --no-such-option"; do
    # shellcheck disable=SC2086
    QT_QPA_PLATFORM=offscreen timeout 10 "$program" $args >"$tmp/out" 2>"$tmp/err"; rc=$?
    [ "$rc" -eq 2 ] || fail "$(basename "$program") $args: status $rc, not 2"
    grep -q "Try '.* --help'" "$tmp/err" || fail "$(basename "$program") $args: no hint on the error output"
    [ ! -s "$tmp/out" ] || fail "$(basename "$program") $args wrote to the standard output"
  done
}

# starts PROGRAM ARGS...: Qt's own options are taken, and the program keeps running until stopped.
starts() {
  timeout 3 "$@" >/dev/null 2>&1; rc=$?
  [ "$rc" -eq 124 ] || fail "$(basename "$1") $*: ended with status $rc instead of running"
}

answers "$numbrella" Numbrella
answers "$license" License
mistakes "$numbrella"
mistakes "$license"
starts "$numbrella" -platform offscreen -style Windows -reverse
starts "$license" -platform offscreen -style=Fusion
echo "command line: ok"
