#!/usr/bin/env bash
# Builds the project with AddressSanitizer and UndefinedBehaviorSanitizer (clang, so that the
# fuzz targets build too) and runs every test inside a private network namespace.
#   ./test.sh               the whole suite
#   ./test.sh --tsan        the thread and network tests again under ThreadSanitizer
#   ./test.sh --repeat N    every test N times, stopping at its first failure (looks for flakes)
#   ./test.sh --jobs N      N tests at a time (default: one per processor)
#   ./test.sh --tests RE    only the tests whose names match the regular expression
# The options combine, e.g. ./test.sh --repeat 5 --jobs 16 --tests 'Sync|Page'.
set -euo pipefail
cd "$(dirname "$0")"

jobs=$(nproc)
mode=
repeat=()
select=()
while [ $# -gt 0 ]; do
  case "$1" in
    --tsan) mode=--tsan ;;
    --repeat)
      [[ "${2:-}" =~ ^[1-9][0-9]*$ ]] || { echo "--repeat takes a count" >&2; exit 2; }
      repeat=(--repeat "until-fail:$2"); shift ;;
    --jobs)
      [[ "${2:-}" =~ ^[1-9][0-9]*$ ]] || { echo "--jobs takes a count" >&2; exit 2; }
      jobs=$2; shift ;;
    --tests)
      [ -n "${2:-}" ] || { echo "--tests takes a regular expression" >&2; exit 2; }
      select=(-R "$2"); shift ;;
    *) echo "unknown option: $1" >&2; exit 2 ;;
  esac
  shift
done

source scripts/packages.sh
z74_install_packages

if [ "$mode" = "--tsan" ]; then
  build=build/tsan
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DZ74_TSAN=ON -DZ74_BENCH=OFF
  cmake --build "$build" -j "$jobs"
  exec scripts/in-netns.sh env TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1" \
       ctest --test-dir "$build" --output-on-failure -j "$jobs" "${repeat[@]}" "${select[@]}" -L "concurrency|network"
fi

build=build/test
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
      -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DZ74_SANITIZE=ON -DZ74_FUZZ=ON -DZ74_BENCH=ON
cmake --build "$build" -j "$jobs"

# Allocation stacks by frame pointers: the X libraries stay loaded until exit, so that the
# suppressions of their own caches (tests/lsan.supp) match by the library that allocated.
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1"
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
# Tests that start the whole editor take a slot of the resource "editor" (tests/CMakeLists.txt):
# half as many run at once as there are processors (two where there are fewer than four), however
# many jobs run.
editors=$(( $(nproc) / 2 ))
[ "$editors" -ge 2 ] || editors=2
printf '{"version": {"major": 1, "minor": 0}, "local": [{"editor": [{"id": "0", "slots": %d}]}]}\n' "$editors" \
  > "$PWD/$build/resources.json"
# scripts/in-netns.sh runs CTest under `unshare -n` with only loopback up (and under Xvfb).
scripts/in-netns.sh ctest --test-dir "$build" --output-on-failure -j "$jobs" --resource-spec-file "$PWD/$build/resources.json" \
  "${repeat[@]}" "${select[@]}"
