# Virtual displays for the benchmarks, on display numbers that no other program holds (sourced).
# The X server picks a free number itself (-displayfd), as scripts/own-display.sh does for the
# tests, so that benchmarks and tests running side by side on a shared machine never take one
# another's display.
#
#   display_start WIDTHxHEIGHT     starts Xvfb at that size: display_number (the number alone) and
#                                  display_pid (the server's process) are set; fails where it does
#                                  not start
#   display_wait                   until the display at $DISPLAY answers (10 s at most)

display_start() {
  local size=$1 fifo
  fifo=$(mktemp -u "${TMPDIR:-/tmp}/z74-bench-display.XXXXXX")
  mkfifo "$fifo"
  Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$fifo" >/dev/null 2>&1 &
  display_pid=$!
  display_number=
  read -r display_number <"$fifo" || true
  rm -f "$fifo"
  if [ -z "$display_number" ]; then
    echo "the virtual display did not start" >&2
    return 1
  fi
}

display_wait() {
  for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && return 0; sleep 0.1; done
  return 1
}
