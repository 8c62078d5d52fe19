#!/usr/bin/env bash
# Shared set-up of run.sh and test.sh: the Debian packages the build needs, then a configured
# and built tree in build/. Sourced, not run.
PACKAGES="cmake make g++ clang libclang-rt-14-dev qt6-base-dev qt6-svg-dev libgl-dev libbenchmark-dev fonts-liberation"
# Translations: lupdate and lrelease with their CMake functions, and Qt's own catalogues.
PACKAGES="$PACKAGES qt6-tools-dev qt6-l10n-tools qt6-translations-l10n"
# The checks of what is installed and packaged: desktop entry, AppStream metadata, manual page,
# the Debian package's dependencies and its lint.
PACKAGES="$PACKAGES desktop-file-utils appstream man-db dpkg-dev lintian"

missing=()
for p in $PACKAGES; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
if [ ${#missing[@]} -gt 0 ]; then
  if [ "$(id -u)" -eq 0 ]; then
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq && apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null || {
      echo "apt-get could not install: ${missing[*]}" >&2; exit 1; }
  else
    echo "Numbrella needs these Debian packages. Run this once, then try again:"
    echo "  sudo apt-get install -y ${missing[*]}"
    exit 1
  fi
fi

jobs=$(nproc 2>/dev/null || echo 2)
# The benchmarks are off by default (for packagers); the working tree builds them to keep them
# compiling and at hand.
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DNUMBRELLA_BENCH=ON >/dev/null || exit 1
cmake --build build -j"$jobs" || exit 1
