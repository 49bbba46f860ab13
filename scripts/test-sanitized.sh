#!/usr/bin/env bash
# Builds into build-sanitized/ with AddressSanitizer and UndefinedBehaviorSanitizer and runs the
# whole test suite headless under them. Any report fails the run: undefined behaviour stops the
# test at once, address and leak reports go to files, and the output of every test (also of a
# program a test starts) is searched for reports; the run fails when a test fails, a report
# file exists or a test's output holds a report.
#   JOBS=n   build jobs and tests run at once (default: all cores)
set -euo pipefail
cd "$(dirname "$0")/.."
root="$PWD"
jobs="${JOBS:-$(nproc)}"
out="$root/build-sanitized"

generator=()
if command -v ninja >/dev/null 2>&1; then generator=(-G Ninja); fi
sanitize="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
cmake -S . -B "$out" "${generator[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_FLAGS="$sanitize" -DCMAKE_CXX_FLAGS="$sanitize" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
  -DCMAKE_SHARED_LINKER_FLAGS="-fsanitize=address,undefined" \
  -DQUILVANE_BENCH=OFF
cmake --build "$out" --parallel "$jobs"

reports="$out/sanitizer-reports"
rm -rf "$reports"
mkdir -p "$reports"
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="log_path=$reports/asan:detect_leaks=1:halt_on_error=1:detect_stack_use_after_return=1:strict_string_checks=1"
export UBSAN_OPTIONS="log_path=$reports/ubsan:print_stacktrace=1:halt_on_error=1"
# use_tls=0: the leak checker's scan of thread-local storage crashes at the exit of the
# start-up test. The suppressions name the one leak inside glib.
export LSAN_OPTIONS="use_tls=0:suppressions=$root/scripts/lsan-suppressions.txt:print_suppressions=0"

status=0
(cd "$out" && ctest --output-on-failure --parallel "$jobs" --timeout 600) || status=$?

shopt -s nullglob
found=("$reports"/*)
if [ ${#found[@]} -gt 0 ]; then
  echo "Sanitizer reports:" >&2
  for f in "${found[@]}"; do
    echo "== $f" >&2
    cat "$f" >&2
  done
  status=1
fi
# The undefined-behaviour checker writes to the test's own output, which ctest keeps for all.
pattern='runtime error:|ERROR: (AddressSanitizer|LeakSanitizer|UndefinedBehaviorSanitizer)'
if grep -Eq "$pattern" "$out/Testing/Temporary/LastTest.log"; then
  echo "Sanitizer reports in the test output:" >&2
  grep -E -B2 -A12 "$pattern" "$out/Testing/Temporary/LastTest.log" >&2
  status=1
fi
if [ "$status" -eq 0 ]; then echo "Sanitized test run clean."; fi
exit "$status"
