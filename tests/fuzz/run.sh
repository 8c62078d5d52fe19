#!/usr/bin/env bash
# Builds the fuzz targets with clang and libFuzzer into build-fuzz/ (at the top of the tree) and
# runs each one for a short fixed time, starting from its seed corpus in tests/fuzz/corpus/.
# The targets work on a copy of the seeds in build-fuzz/corpus/, which keeps what they learn
# from one run to the next; the tree itself is never written.
#
#   tests/fuzz/run.sh                  every target, FUZZ_SECONDS (default 12) seconds each
#   tests/fuzz/run.sh evaluate         only the targets named
#   build-fuzz/fuzz_<target> <file>    replays one input, e.g. a saved crash
#
# Exits non-zero when a target does not build, or finds a crash, a failed check, a sanitizer
# report, a leak or a timeout; the failing input is kept in build-fuzz/artifacts/<target>/.
set -u
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build="$root/build-fuzz"
seconds=${FUZZ_SECONDS:-12}
all=(evaluate parseStrict parseValue fractions triangle)
if [ $# -gt 0 ]; then targets=("$@"); else targets=("${all[@]}"); fi

if ! command -v clang++ >/dev/null; then
  echo "fuzz: FAILED, clang++ is missing (Debian packages clang and libclang-rt-14-dev)"
  exit 1
fi

echo "fuzz: building ${targets[*]} in build-fuzz/"
mkdir -p "$build"
if ! cmake -S "$here" -B "$build" -DCMAKE_CXX_COMPILER=clang++ \
     -DCMAKE_BUILD_TYPE=RelWithDebInfo >"$build/configure.log" 2>&1; then
  cat "$build/configure.log"
  echo "fuzz: FAILED, the fuzz project does not configure"
  exit 1
fi
jobs=$(nproc 2>/dev/null || echo 2)
if ! cmake --build "$build" -j"$jobs" --target "${targets[@]/#/fuzz_}" >"$build/build.log" 2>&1; then
  grep -E "error|Error" "$build/build.log" | head -40
  echo "fuzz: FAILED, the fuzz targets do not build (see build-fuzz/build.log)"
  exit 1
fi

# Qt keeps its caches in globals, which the leak check sees as reachable; a leak report is ours.
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"

failed=()
total_runs=0
for t in "${targets[@]}"; do
  seeds="$here/corpus/$t"
  work="$build/corpus/$t"
  artifacts="$build/artifacts/$t"
  log="$build/logs/$t.log"
  mkdir -p "$work" "$artifacts" "$(dirname "$log")"
  [ -d "$seeds" ] && cp -r "$seeds/." "$work/"
  dict=()
  [ -f "$here/$t.dict" ] && dict=(-dict="$here/$t.dict")
  (cd "$build" && "./fuzz_$t" -max_total_time="$seconds" -timeout=10 -max_len=4096 \
     -rss_limit_mb=2048 "${dict[@]}" -artifact_prefix="$artifacts/" "$work") >"$log" 2>&1
  rc=$?
  runs=$(sed -n 's/^Done \([0-9]*\) runs.*/\1/p' "$log" | tail -1)
  if [ $rc -eq 0 ] && [ -n "$runs" ]; then
    total_runs=$((total_runs + runs))
    printf 'fuzz: %-13s ok, %s inputs in %s s, corpus %s\n' "$t" "$runs" "$seconds" \
      "$(ls "$work" | wc -l)"
  else
    failed+=("$t")
    printf 'fuzz: %-13s FAILED (exit %s), log build-fuzz/logs/%s.log\n' "$t" "$rc" "$t"
    grep -E '^\*\*\*|ERROR:|SUMMARY:|runtime error|Test unit written|^Base64' "$log" | head -20 \
      | sed 's/^/    /'
  fi
done

if [ ${#failed[@]} -eq 0 ]; then
  echo "fuzz: PASSED, ${#targets[@]} targets clean, $total_runs inputs in ${seconds} s each"
  exit 0
fi
echo "fuzz: FAILED, ${#failed[@]} of ${#targets[@]} targets found a fault: ${failed[*]}"
exit 1
