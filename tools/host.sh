#!/usr/bin/env bash
# Sets up, builds the library and tessfold-host, and runs the host with the
# given arguments (none: list every catalogue).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/tools/setup.sh"
cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$root/build" --target tessfold-host
exec "$root/build/bin/tessfold-host" "$@"
