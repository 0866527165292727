#!/usr/bin/env bash
# Builds the editor (Release, in build/release) and starts it.
#
#   ./run.sh             starts it inside a private network namespace with only loopback up, so
#                        that its console discovery (probes to 192.168.1.1, to every directed
#                        broadcast and to 255.255.255.255) never leaves this machine; with no
#                        display it gets a virtual one (Xvfb).
#   ./run.sh --subnet    the same namespace with a private subnet (10.74.0.0/24, see
#                        scripts/in-netns.sh), so that discovery by broadcast can be tried.
#   ./run.sh --simulator the namespace with its subnet and the project's console simulator in it
#                        (bound to 0.0.0.0): the editor finds it by broadcast as "SimConsole" at
#                        10.74.0.1, and by hand at 127.0.0.1. The simulator ends with the editor.
#   ./run.sh --network   starts it on this machine's real network, to find and control a console.
#                        Only on a network where a console is meant to be reached.
set -euo pipefail
cd "$(dirname "$0")"

network=0
subnet=0
simulator=0
while [ $# -gt 0 ]; do
  case "$1" in
    --network) network=1 ;;
    --subnet) subnet=1 ;;
    --simulator) simulator=1; subnet=1 ;;
    *) break ;;
  esac
  shift
done

source scripts/packages.sh
z74_install_packages

targets=(Z74Edit)
[ "$simulator" = "1" ] && targets+=(consolesim)
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++
cmake --build build/release --target "${targets[@]}" -j "$(nproc)"

editor=build/release/app/Z74Edit
if [ "$network" = "1" ]; then
  exec "$editor" "$@"
fi
netns=(scripts/in-netns.sh)
[ "$subnet" = "1" ] && netns+=(--subnet)
if [ "$simulator" = "1" ]; then
  exec "${netns[@]}" bash -c '
    build/release/tools/consolesim/consolesim --address 0.0.0.0 &
    sim=$!
    echo "console simulator: process $sim (kill -USR1 $sim freezes it, kill -USR2 $sim lets it answer again)"
    status=0
    "$@" || status=$?
    kill "$sim"
    wait "$sim" || true
    exit "$status"' run "$editor" "$@"
fi
exec "${netns[@]}" "$editor" "$@"
