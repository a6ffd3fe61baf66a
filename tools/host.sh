#!/usr/bin/env bash
# Sets up, builds the library and tessfold-host, and runs the host with the
# given arguments (none: list every catalogue). The set-up's and the build's
# progress go to standard error, so that standard output carries only what
# the host prints: `bash tools/host.sh NAME KEY > out` leaves the message in
# out.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
{
  bash "$root/tools/setup.sh"
  cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build "$root/build" --target tessfold-host
} >&2
exec "$root/build/bin/tessfold-host" "$@"
