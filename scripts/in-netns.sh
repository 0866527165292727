#!/usr/bin/env bash
# Runs a command inside a private network namespace with only loopback up, so that nothing
# the editor or a test sends (discovery broadcasts, the default console address) leaves
# this machine. Under a display server of its own when one is needed and available.
#
#   scripts/in-netns.sh [--subnet] COMMAND [ARGS...]
#
# --subnet   also gives the namespace a private subnet, so that discovery by broadcast can be
#            tried without any network: a veth pair z74pc (10.74.0.1/24) <-> z74wire (no address)
#            inside the namespace. A console simulator bound to 0.0.0.0:10023 in the same
#            namespace hears the editor's probe to 10.74.0.255 and answers as 10.74.0.1. Asked
#            from inside a namespace that has no such subnet yet, a new namespace is made inside
#            it, so that other commands running in the outer one keep only loopback.
set -euo pipefail

subnet=0
if [ "${1:-}" = "--subnet" ]; then
  subnet=1
  shift
fi

if [ "${Z74_IN_NETNS:-}" != "1" ] || { [ "$subnet" = "1" ] && [ "${Z74_SUBNET:-}" != "1" ]; }; then
  flags=(-n)
  [ "$(id -u)" -ne 0 ] && flags=(-r -n)
  export Z74_IN_NETNS=1
  again=()
  if [ "$subnet" = "1" ]; then
    export Z74_SUBNET=1
    again=(--subnet)
  fi
  exec unshare "${flags[@]}" -- "$0" "${again[@]}" "$@"
fi

ip link set lo up

if [ "$subnet" = "1" ] && ! ip link show z74pc >/dev/null 2>&1; then
  ip link add z74pc type veth peer name z74wire
  ip addr add 10.74.0.1/24 dev z74pc
  ip link set z74wire up
  ip link set z74pc up
fi

if [ -z "${DISPLAY:-}" ] && command -v xvfb-run >/dev/null 2>&1; then
  exec xvfb-run -a -s "-screen 0 1920x1080x24 -nolisten tcp" "$@"
fi
exec "$@"
