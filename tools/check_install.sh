#!/usr/bin/env bash
# Installs a built tree into a temporary prefix and uses it from outside, as
# another project would: tests/consumer/ through the CMake package, the same
# programs through pkg-config (the README's quick start and host example by
# the README's own lines), and tessfold-host where the install put it.
# Also fails when an installed header includes a header that was not
# installed, or when the library's SONAME is not the one of the project's
# major version.
#   bash tools/check_install.sh BUILD_FOLDER   (a folder built already)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "check_install: $*" >&2
  exit 1
}

prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null
version=$(sed -n 's/^project(tessfold_de VERSION \([0-9.]*\) .*/\1/p' "$root/CMakeLists.txt")
[[ -n $version ]] || fail "no version in the project() line of CMakeLists.txt"
pc=$(find "$prefix" -name tessfold_de.pc)
[[ -n $pc ]] || fail "no tessfold_de.pc under the prefix"
libdir=$(dirname "$(dirname "$pc")")
include=$prefix/include/tessfold_de

# Every project header an installed header includes is installed beside it.
while IFS= read -r header; do
  while IFS= read -r included; do
    [[ -f $include/$included ]] || fail "${header#"$include"/} includes $included, which is not installed"
  done < <(sed -n 's/^#include "\(.*\)".*/\1/p' "$header")
done < <(find "$include" -name '*.h')

soname=$(readelf -d "$libdir/libtessfold_de.so" | sed -n 's/.*Library soname: \[\(.*\)\]/\1/p')
[[ $soname == "libtessfold_de.so.${version%%.*}" ]] ||
  fail "the SONAME is '$soname', not libtessfold_de.so.${version%%.*}"

# The installed host finds the library in the prefix; what it lists is what
# the consumer counts.
listing=$("$prefix/bin/tessfold-host") || fail "the installed tessfold-host failed"
expected=$(awk -F '\t' '{n += $2} END {printf "%d catalogues, %d messages\n", NR, n}' <<<"$listing")

# The README's programs, each run in the folder it was built in and held to
# the output the README shows; the host example loads the installed library.
check_readme_programs() {  # folder, how they were built
  local quickStart hostExample
  quickStart=$(cd "$1" && ./quick_start) || fail "$2: quick_start failed"
  [[ $quickStart == "$(cat "$root/tests/consumer/QuickStart.out")" ]] ||
    fail "$2: quick_start printed what tests/consumer/QuickStart.out does not hold:"$'\n'"$quickStart"
  hostExample=$(cd "$1" && ./host_example "$libdir/libtessfold_de.so.${version%%.*}") ||
    fail "$2: host_example failed"
  [[ $hostExample == "$(cat "$root/tests/consumer/HostExample.out")" ]] ||
    fail "$2: host_example printed what tests/consumer/HostExample.out does not hold:"$'\n'"$hostExample"
}

cmake -S "$root/tests/consumer" -B "$work/consumer" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_PREFIX_PATH="$prefix" -DVK_EXPECTED_VERSION="$version" >/dev/null
cmake --build "$work/consumer" >/dev/null
[[ $("$work/consumer/tessfold_de_consumer") == "$expected" ]] ||
  fail "the CMake consumer did not print '$expected'"
check_readme_programs "$work/consumer" "through the CMake package"

export PKG_CONFIG_PATH=$libdir/pkgconfig
for module in tessfold_de tessfold_de-strings; do
  [[ $(pkg-config --modversion "$module") == "$version" ]] || fail "$module.pc is not version $version"
done
# shellcheck disable=SC2046  # the flags are words
c++ -std=c++20 -Wall -Wextra -Werror $(pkg-config --cflags tessfold_de) \
  "$root/tests/consumer/TessfoldConsumer.cpp" -o "$work/pkg-config-consumer" \
  $(pkg-config --libs tessfold_de) -Wl,-rpath,"$libdir"
[[ $("$work/pkg-config-consumer") == "$expected" ]] ||
  fail "the pkg-config consumer did not print '$expected'"
# The README's two compile lines, word for word (tools/check_docs.py holds
# the README to them), in a folder with the two sources; a warning fails.
mkdir "$work/pkg-config"
cp "$root/tests/consumer/QuickStart.cpp" "$root/tests/consumer/HostExample.cpp" "$work/pkg-config"
log=$work/pkg-config.log
cd "$work/pkg-config"
# shellcheck disable=SC2046  # the flags are words
c++ -std=c++20 -Wall -Wextra QuickStart.cpp $(pkg-config --cflags --libs tessfold_de-strings) -o quick_start 2>>"$log" ||
  fail "the README's pkg-config line does not build quick_start:"$'\n'"$(cat "$log")"
# shellcheck disable=SC2046  # the flags are words
c++ -std=c++20 -Wall -Wextra HostExample.cpp $(pkg-config --cflags --libs tessfold_de-strings) -ldl -o host_example 2>>"$log" ||
  fail "the README's pkg-config line does not build host_example:"$'\n'"$(cat "$log")"
cd "$root"
[[ ! -s $log ]] || fail "the README's pkg-config lines warn:"$'\n'"$(cat "$log")"
check_readme_programs "$work/pkg-config" "through pkg-config"
echo "check_install: $expected from $prefix"
