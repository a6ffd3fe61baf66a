#!/usr/bin/env bash
# Sets up, then builds and runs every test: a normal build, an AddressSanitizer
# and UndefinedBehaviorSanitizer build (any report fails), and the 32-bit
# layout compile. Exits non-zero on the first failure.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)
bash "$root/tools/setup.sh"

run_suite() {  # name, extra cmake arguments...
  local name=$1
  shift
  echo "== $name build"
  cmake -S "$root" -B "$root/build-$name" -G Ninja -DVK_WERROR=ON "$@" >/dev/null
  cmake --build "$root/build-$name" -j "$jobs"
  echo "== $name tests"
  ctest --test-dir "$root/build-$name" -j "$jobs" --output-on-failure
}

run_suite release -DCMAKE_BUILD_TYPE=Release
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  run_suite asan -DCMAKE_BUILD_TYPE=Debug -DVK_SANITIZE=address,undefined

echo "== 32-bit layout compile"
g++ -m32 -std=c++20 -Wall -Wextra -Werror -I"$root" -fsyntax-only \
  "$root/catalogues/ResourceStringLibrary.cpp"
echo "== all tests passed"
