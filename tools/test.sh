#!/usr/bin/env bash
# Sets up, then builds and runs every test: a normal build, an AddressSanitizer
# and UndefinedBehaviorSanitizer build (any report fails), a ThreadSanitizer
# build that runs the concurrency tests, the fuzz targets for a bounded time,
# and the 32-bit layout compile. Exits non-zero on the first failure.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)
bash "$root/tools/setup.sh"

echo "== format check"
bash "$root/tools/check_format.sh"

echo "== CMake check"
bash "$root/tools/check_cmake.sh"

echo "== generated tables check"
bash "$root/tools/check_tables.sh"

# A prefix for the commands that run test programs: the build (whose test
# discovery runs them) and ctest.
run_with=()

build_suite() {  # name, extra cmake arguments...
  local name=$1
  shift
  echo "== $name build"
  cmake -S "$root" -B "$root/build-$name" -G Ninja -DVK_WERROR=ON "$@" >/dev/null
  "${run_with[@]}" cmake --build "$root/build-$name" -j "$jobs"
}

test_suite() {  # name, extra ctest arguments...
  local name=$1
  shift
  echo "== $name tests"
  "${run_with[@]}" ctest --test-dir "$root/build-$name" -j "$jobs" --output-on-failure \
    --no-tests=error "$@"
}

build_suite release -DCMAKE_BUILD_TYPE=Release
test_suite release

# The release build installed into a temporary prefix and used from outside.
echo "== install and consumer check"
bash "$root/tools/check_install.sh" "$root/build-release"

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
build_suite asan -DCMAKE_BUILD_TYPE=Debug -DVK_SANITIZE=address,undefined
test_suite asan

# ThreadSanitizer runs only the tests whose names hold "Concurrent" (the
# suite or the test name, e.g. TEST(KeyIndexConcurrent, ...)); the others gain
# nothing from it. Address randomisation is off where the machine allows:
# ThreadSanitizer's fixed memory layout can clash with the wider
# randomisation of newer kernels.
export TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1
if setarch "$(uname -m)" -R true 2>/dev/null; then run_with=(setarch "$(uname -m)" -R); fi
build_suite tsan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVK_SANITIZE=thread
test_suite tsan -R Concurrent
run_with=()

# Each fuzz target for 40 seconds (tools/fuzz.sh builds them with Clang).
bash "$root/tools/fuzz.sh" 40

echo "== 32-bit layout compile"
g++ -m32 -std=c++20 -Wall -Wextra -Werror -I"$root" -fsyntax-only \
  "$root/catalogues/ResourceStringLibrary.cpp"
echo "== all tests passed"
