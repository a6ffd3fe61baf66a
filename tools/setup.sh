#!/usr/bin/env bash
# Installs, as root on Debian 12, whatever the build and the tests need and
# this machine lacks, plus any packages named as arguments (the benchmark
# script names its peers). Installs nothing when everything is there.
set -euo pipefail
# Clang 16 builds the fuzz targets (libFuzzer is in its runtime package, the
# symbolizer for readable reports in llvm-16); Clang 14 rejects the string
# template's constrained out-of-line members. Python and npm regenerate the
# Unicode tables for the check that they match the committed ones; pkgconf
# reads the installed tessfold_de.pc in the install check.
packages=(cmake ninja-build g++ g++-multilib googletest libgtest-dev libbenchmark-dev
          clang-16 libclang-rt-16-dev llvm-16 clang-format-14 python3 pkgconf "$@")
missing=()
for p in "${packages[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
# npm may come with another build of Node.js than Debian's: only a missing
# command is installed.
command -v npm >/dev/null || missing+=(nodejs npm)
if ((${#missing[@]})); then
  echo "setup: installing ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
