#!/usr/bin/env bash
# Sets up this Debian machine, builds Numbrella in build/ and runs every test.
set -u
cd "$(dirname "$0")"
source tools/setup.sh
ctest --test-dir build --output-on-failure -j"$(nproc 2>/dev/null || echo 2)"
