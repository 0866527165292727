#!/usr/bin/env bash
# Builds the editor (Release, in build/release) and starts it.
#
#   ./run.sh             starts it inside a private network namespace with only loopback up, so
#                        that its console discovery (probes to 192.168.1.1, to every directed
#                        broadcast and to 255.255.255.255) never leaves this machine; with no
#                        display it gets a virtual one (Xvfb).
#   ./run.sh --network   starts it on this machine's real network, to find and control a console.
#                        Only on a network where a console is meant to be reached.
set -euo pipefail
cd "$(dirname "$0")"

network=0
if [ "${1:-}" = "--network" ]; then
  network=1
  shift
fi

source scripts/packages.sh
z74_install_packages

cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build/release --target Z74Edit -j "$(nproc)"

editor=build/release/app/Z74Edit
if [ "$network" = "1" ]; then
  exec "$editor" "$@"
fi
exec scripts/in-netns.sh "$editor" "$@"
