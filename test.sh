#!/usr/bin/env bash
# Sets up this Debian machine, builds Numbrella in build/ and runs every test: the test suite,
# the same suite built with AddressSanitizer and UndefinedBehaviorSanitizer (build-asan/), and
# short coverage-guided fuzz runs (build-fuzz/).
set -u
cd "$(dirname "$0")"
source tools/setup.sh
jobs=$(nproc 2>/dev/null || echo 2)

passed=0 failed=0
step() { # name, command...
  local name=$1; shift
  echo "== $name"
  if "$@"; then passed=$((passed + 1)); else failed=$((failed + 1)); echo "== $name FAILED"; fi
}

step "test suite" ctest --test-dir build --output-on-failure -j"$jobs"

sanitized() {
  cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DNUMBRELLA_SANITIZE=ON \
        -DNUMBRELLA_BENCH=OFF >/dev/null || return 1
  cmake --build build-asan -j"$jobs" >build-asan/build.log 2>&1 || { tail -50 build-asan/build.log; return 1; }
  # Qt and fontconfig keep caches for the life of the process: leaks are not what this run is for.
  ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --test-dir build-asan --output-on-failure -j"$jobs" -E 'terms_install'
}
step "sanitizer build" sanitized

if [ -x tests/fuzz/run.sh ]; then
  step "fuzz runs" tests/fuzz/run.sh
fi

echo "test.sh: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
