#!/usr/bin/env bash
# Runs a test executable under a virtual X server of its own, so that tests running side by side
# do not share one display: one X server would serve every GUI test at once (a bottleneck when the
# machine is busy), and the keyboard focus and the pointer one test sets would reach the others.
# The server picks a free display number itself (-displayfd), so that parallel starts never
# collide. Listing the tests (--gtest_list_tests, at build time) needs no display.
#
#   scripts/own-display.sh COMMAND [ARGS...]
set -euo pipefail

for arg in "$@"; do
  [ "$arg" = "--gtest_list_tests" ] && exec "$@"
done
command -v Xvfb >/dev/null 2>&1 || exec "$@"

dir=$(mktemp -d "${TMPDIR:-/tmp}/z74-display.XXXXXX")
xvfb=
cleanup() {
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
  rm -rf "$dir"
}
trap cleanup EXIT
mkfifo "$dir/number"
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$dir/number" 2>"$dir/server.log" &
xvfb=$!
if ! read -r number <"$dir/number"; then
  echo "own-display.sh: the X server did not start:" >&2
  cat "$dir/server.log" >&2
  exit 1
fi
export DISPLAY=":$number"
rc=0
"$@" || rc=$?
exit "$rc"
