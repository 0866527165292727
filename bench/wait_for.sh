# Sourced by the benchmark scripts. wait_for limit command...: runs the command every 0.1 s until
# it succeeds; fails (saying so) once the limit in seconds has passed.
wait_for() {
  local limit=$1 t=0
  shift
  until "$@"; do
    ((t++ < limit * 10)) || { echo "timed out waiting for: $*" >&2; return 1; }
    sleep 0.1
  done
}
