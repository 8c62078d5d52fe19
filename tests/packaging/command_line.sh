#!/bin/sh
# The command line of both programs: --help and --version answer on the terminal without any
# window system (no display, no platform chosen); a mistake is said on the standard error with
# status 2; Qt's own options are accepted and the program starts.
# Without a display, the mistakes and --help-all are told the same way; an answer that cannot be
# written ends with a failure status.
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

# headless_mistakes PROGRAM: without any display the same mistakes end with status 2 and the hint
# (not an abort of the window system), and so does --help-all, whose list of Qt's options needs
# a display, saying so.
headless_mistakes() {
  program=$1 name=$(basename "$1")
  for args in "--no-such-option" "stray-argument" "-style Fusion --no-such-option" "--help-all"; do
    # shellcheck disable=SC2086
    headless timeout 10 "$program" $args >"$tmp/out" 2>"$tmp/err"; rc=$?
    [ "$rc" -eq 2 ] || fail "$name $args without a display: status $rc, not 2"
    grep -q "Try '.* --help'" "$tmp/err" || fail "$name $args without a display: no hint on the error output"
    [ ! -s "$tmp/out" ] || fail "$name $args without a display wrote to the standard output"
  done
  grep -q "display" "$tmp/err" || fail "$name --help-all without a display does not say it needs one"
  # With a platform, --help-all lists Qt's own options too.
  QT_QPA_PLATFORM=offscreen timeout 10 "$program" --help-all >"$tmp/out" 2>/dev/null \
    || fail "$name --help-all with a platform: status $?"
  grep -q -- "-platform" "$tmp/out" || fail "$name --help-all does not list Qt's options"
}

# unwritten PROGRAM: an answer that cannot be written (a full disk) ends with a failure status
# and a word on the error output.
unwritten() {
  program=$1 name=$(basename "$1")
  [ -w /dev/full ] || return 0
  for args in --help --version; do
    headless "$program" $args >/dev/full 2>"$tmp/err"; rc=$?
    [ "$rc" -ne 0 ] || fail "$name $args into a full disk: status 0"
    grep -q "standard output" "$tmp/err" || fail "$name $args into a full disk: nothing said"
  done
  QT_QPA_PLATFORM=offscreen timeout 10 "$program" --help-all >/dev/full 2>/dev/null \
    && fail "$name --help-all into a full disk: status 0"
  return 0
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
headless_mistakes "$numbrella"
headless_mistakes "$license"
unwritten "$numbrella"
unwritten "$license"
starts "$numbrella" -platform offscreen -style Windows -reverse
starts "$license" -platform offscreen -style=Fusion
echo "command line: ok"
