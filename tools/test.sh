#!/usr/bin/env bash
# Sets up, runs the format, CMake, table and docs checks, then builds and
# runs every test: a normal build, an AddressSanitizer and
# UndefinedBehaviorSanitizer build (any report fails), a ThreadSanitizer
# build that runs the concurrency tests and those that load and unload the
# shared library, the fuzz targets for a bounded time,
# and the 32-bit layout compile. Exits non-zero on the first failure. Each
# stage's wall time is printed as it ends ("-- stage: time"), the total last.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)
source "$root/tools/stages.sh"
trap stages_on_exit EXIT

stage "set-up"
bash "$root/tools/setup.sh"

stage "format check"
bash "$root/tools/check_format.sh"

stage "CMake check"
bash "$root/tools/check_cmake.sh"

stage "generated tables check"
bash "$root/tools/check_tables.sh"

# The member index is what the headers give, and the README shows its
# programs, their output and their build lines as the tested files hold them.
stage "docs check"
python3 "$root/tools/gen_member_index.py" --check
python3 "$root/tools/check_docs.py"

# A prefix for the commands that run test programs: the build (whose test
# discovery runs them) and ctest.
run_with=()

# Only the targets named by build_targets are built, when it is set.
build_targets=()

build_suite() {  # name, extra cmake arguments...
  local name=$1
  shift
  stage "$name build"
  cmake -S "$root" -B "$root/build-$name" -G Ninja -DVK_WERROR=ON "$@" >/dev/null
  local targets=()
  if ((${#build_targets[@]})); then targets=(--target "${build_targets[@]}"); fi
  "${run_with[@]}" cmake --build "$root/build-$name" -j "$jobs" "${targets[@]}"
}

# A build made with VK_TEST_FILES_MATCHING compiles only the test files that
# name a matching test on a line of their own; a test named otherwise (by a
# macro) would be left out unseen. The release build, which compiled every
# file, must list the same tests for the expression.
same_tests_as_release() {  # name, the regular expression it was built with
  local listed=(sed -n 's/^ *Test *#[0-9]*: //p')
  if ! diff <(ctest --test-dir "$root/build-release" -N -R "$2" | "${listed[@]}" | sort) \
    <(ctest --test-dir "$root/build-$1" -N -R "$2" | "${listed[@]}" | sort); then
    echo "test: the $1 build of ${build_targets[*]} does not list the release build's" \
      "tests for it ($2)" >&2
    exit 1
  fi
}

test_suite() {  # name, extra ctest arguments...
  local name=$1
  shift
  stage "$name tests"
  "${run_with[@]}" ctest --test-dir "$root/build-$name" -j "$jobs" --output-on-failure \
    --no-tests=error "$@"
}

build_suite release -DCMAKE_BUILD_TYPE=Release
test_suite release

# The regular expressions as a standard library whose compiled automaton the
# lookahead pass does not read leaves them: the standard executor decides
# every lookahead, and the answers must be the same. Only the test files
# that hold the tests it runs are compiled (VK_TEST_FILES_MATCHING).
build_targets=(vk_textops_tests)
build_suite regex-fallback -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS=-DVK_REGEX_READS_AUTOMATON=0 \
  -DVK_TEST_FILES_MATCHING=Regex
same_tests_as_release regex-fallback Regex
build_targets=()
test_suite regex-fallback -R 'Regex'

# The release build installed into a temporary prefix and used from outside.
stage "install and consumer check"
bash "$root/tools/check_install.sh" "$root/build-release"

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# Its test programs each run as eight shards: a process of theirs takes about
# half a second to start under the sanitizers, more than most tests take.
build_suite asan -DCMAKE_BUILD_TYPE=Debug -DVK_SANITIZE=address,undefined -DVK_TEST_SHARDS=8
test_suite asan

# ThreadSanitizer runs the tests whose names hold "Concurrent" (the suite or
# the test name, e.g. TEST(KeyIndexConcurrent, ...)), which cross threads,
# and those that load and unload the shared library: the SharedLibrary
# suites, and the host's, whose every run loads it into tessfold-host. The
# others gain nothing from it, and only the test programs that hold these
# are built, of their test files only those that hold them: the release
# build, whose tests all ran, names the programs. Its list of those tests
# must then be the list the ThreadSanitizer build finds.
# Address randomisation is off where the machine allows: ThreadSanitizer's
# fixed memory layout can clash with the wider randomisation of newer
# kernels.
tsan_tests='Concurrent|SharedLibrary|TessfoldHost'
mapfile -t build_targets < <(ctest --test-dir "$root/build-release" -N -R "$tsan_tests" \
  --show-only=json-v1 | python3 -c '
import json, os, sys
print("\n".join(sorted({os.path.basename(t["command"][0]) for t in json.load(sys.stdin)["tests"]})))')
if ((${#build_targets[@]} == 0)) || [[ -z ${build_targets[0]} ]]; then
  echo "test: the release build holds no tests for ThreadSanitizer ($tsan_tests)" >&2
  exit 1
fi
export TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1
if setarch "$(uname -m)" -R true 2>/dev/null; then run_with=(setarch "$(uname -m)" -R); fi
build_suite tsan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVK_SANITIZE=thread \
  -DVK_TEST_FILES_MATCHING="$tsan_tests"
same_tests_as_release tsan "$tsan_tests"
build_targets=()
test_suite tsan -R "$tsan_tests"
run_with=()

# Each fuzz target for 150 seconds, side by side (tools/fuzz.sh builds them
# with Clang and prints its own stages). Why 150: CI has 2 cores and 90
# minutes. Its 15 targets run two at a time, 8 rounds, so 150 s a target is
# 20 minutes of runs; the rest of this command took about 20 minutes there
# once the ThreadSanitizer and fallback stages compiled only the test files
# they run, which leaves the whole run near 40 minutes and room for the
# tests still to come below 50, well inside the limit. 40 s did not reach
# an input that 8 minutes found
# (kept since as a seed), so each target gets the longest time that fits.
# A target added takes half a round more: lower the figure if the total
# passes 50 minutes on 2 cores.
stage "fuzz build and runs"
bash "$root/tools/fuzz.sh" 150

# The record's layout is asserted in the host header: for the library's
# side of it, and for the hosts that read it (the host stand-in, whose
# library folder and file name the build would give, and the README's host
# example).
stage "32-bit layout compile"
g++ -m32 -std=c++20 -Wall -Wextra -Werror -I"$root" -fsyntax-only \
  -DVK_LIBRARY_FILE_NAME='"libtessfold_de.so.0"' -DVK_INSTALLED_LIBRARY_FOLDER='"../lib"' \
  "$root/catalogues/ResourceStringLibrary.cpp" "$root/host/TessfoldHost.cpp" \
  "$root/tests/consumer/HostExample.cpp"
stage_end
echo "== all tests passed"
