#!/usr/bin/env bash
# Runs a command inside a private network namespace with only loopback up, so that nothing
# the editor or a test sends (discovery broadcasts, the default console address) leaves
# this machine. Under a display server of its own when one is needed and available.
set -euo pipefail

if [ "${Z74_IN_NETNS:-}" != "1" ]; then
  flags=(-n)
  [ "$(id -u)" -ne 0 ] && flags=(-r -n)
  export Z74_IN_NETNS=1
  exec unshare "${flags[@]}" -- "$0" "$@"
fi

ip link set lo up

if [ -z "${DISPLAY:-}" ] && command -v xvfb-run >/dev/null 2>&1; then
  exec xvfb-run -a -s "-screen 0 1920x1080x24 -nolisten tcp" "$@"
fi
exec "$@"
