# Virtual displays for the benchmarks, on display numbers that no other program holds (sourced).
# A number is tried only where neither its lock file nor its socket exists, and the X server takes
# the lock file itself (as X servers do, one at a time): where another program took the number
# meanwhile, the server ends at once and the next number is tried. So benchmarks and tests running
# side by side on a shared machine never take one another's display, whatever network namespace
# each runs in (a server in another namespace can hold a socket its namespace alone reaches).
#
#   display_start WIDTHxHEIGHT     starts Xvfb at that size: display_number (the number alone) and
#                                  display_pid (the server's process) are set; fails where none
#                                  starts
#   display_wait                   until the display at $DISPLAY answers (10 s at most)

display_start() {
  local size=$1 n fifo
  for ((n = 200 + RANDOM % 400; n < 1000; ++n)); do
    [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] && continue
    fifo=$(mktemp -u "${TMPDIR:-/tmp}/z74-bench-display.XXXXXX")
    mkfifo "$fifo"
    # The server writes its number once it takes connections; it ends without where the number
    # is taken.
    Xvfb ":$n" -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$fifo" >/dev/null 2>&1 &
    display_pid=$!
    display_number=
    read -r display_number <"$fifo" || true
    rm -f "$fifo"
    [ "$display_number" = "$n" ] && return 0
    kill "$display_pid" 2>/dev/null
    wait "$display_pid" 2>/dev/null
  done
  echo "no virtual display started" >&2
  return 1
}

display_wait() {
  for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && return 0; sleep 0.1; done
  return 1
}
