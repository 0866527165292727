#!/usr/bin/env bash
# The editor's start on displays that are hard to reach, each under an X server of its own:
# - one client slot free: the editor starts (its window shows), and ends at SIGTERM with status 0;
# - no slot free: it says which display it could not open, with the server's reason once, and
#   exits with status 3;
# - the connection cut as the editor sends more than a given number of bytes, at moments from the
#   framework's first request to the making of the main window: it says which display it lost and
#   exits with status 4 (cut before the display answered at all: status 3, as for no display);
# - a display that refuses the connection (a wrong cookie, none): the server's reason once, status 3.
#   display_at_start.sh EDITOR DISPLAY_HELPER
set -u
editor=$1
helper=$2
work=$(mktemp -d "${TMPDIR:-/tmp}/z74-display-at-start.XXXXXX")
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null; done
  rm -rf "$work"
}
trap cleanup EXIT
fail=0
failed() { echo "FAILED: $*"; fail=1; }

# Starts an X server with the given options; sets $server (its pid) and $number (its display).
# The number is one far from the low ones (a server at ":0" is what another test looks for), tried
# again where another server holds it.
start_server() {
  local attempt
  for attempt in $(seq 20); do
    rm -f "$work/number" && mkfifo "$work/number"
    Xvfb ":$((2000 + RANDOM % 6000))" -displayfd 3 -screen 0 1280x800x24 -nolisten tcp "$@" 3>"$work/number" 2>>"$work/server.log" &
    server=$!
    if read -r number <"$work/number"; then
      pids+=("$server")
      return
    fi
    wait "$server"
  done
  echo "the X server did not start:"; cat "$work/server.log"; exit 1
}

stop() { kill "$1" 2>/dev/null; wait "$1" 2>/dev/null; }

# Runs the editor on the display to its end; sets $rc and $err (its standard error). A run that
# does not end within two minutes has hung: it is ended and fails the test.
run_editor() {
  local home
  home=$(mktemp -d "$work/home.XXXXXX")
  err=$(env DISPLAY="$1" HOME="$home" XAUTHORITY="${2:-$work/none}" timeout -s KILL 120 "$editor" 2>&1 >/dev/null 4<&-)
  rc=$?
}

# Reads lines of the helper's output (fd 4) until one matches; false where the helper ended.
wait_line() {
  local line
  while read -r line <&4; do
    case "$line" in $1) return 0 ;; esac
  done
  return 1
}

# How often the text is said (also twice on one line).
count() { printf '%s\n' "$2" | grep -oF -- "$1" | wc -l; }

# One free slot, and none.
start_server -maxclients 64
for free in 1 0; do
  rm -f "$work/held" && mkfifo "$work/held"
  DISPLAY=":$number" "$helper" hold "$free" >"$work/held" 2>/dev/null &
  holder=$!
  pids+=("$holder")
  exec 4<"$work/held"
  wait_line ready || { echo "the slots were not taken"; exit 1; }
  if [ "$free" = 1 ]; then
    # The editor's end is told on the same stream as the helper's lines.
    home=$(mktemp -d "$work/home.XXXXXX")
    (
      DISPLAY=":$number" HOME="$home" "$editor" >/dev/null 2>"$work/editor.err" 4<&- &
      echo $! >"$work/editor.pid"
      wait $!
      echo "ended $?" >"$work/held"
    ) &
    pids+=($!)
    shown=no
    while read -r line <&4; do
      case "$line" in
        shown) [ $shown = no ] && kill -TERM "$(cat "$work/editor.pid")"; shown=yes ;;
        ended*) rc=${line#ended }; break ;;
      esac
    done
    echo "one free slot: window shown: $shown, exit $rc: $(cat "$work/editor.err")"
    [ $shown = yes ] || failed "expected the window shown"
    [ "$rc" -eq 0 ] || failed "expected exit 0 after SIGTERM"
  else
    run_editor ":$number"
    echo "no free slot: exit $rc: $err"
    [ "$rc" -eq 3 ] || failed "expected exit 3"
    [ "$(count "cannot open display \":$number\"" "$err")" -eq 1 ] || failed "expected the display named once"
    [ "$(count "Maximum number of clients reached" "$err")" -eq 1 ] || failed "expected the server's reason once"
  fi
  exec 4<&-
  stop "$holder"
done
stop "$server"

# The connection cut after the editor has sent so many bytes: 0 (at once), 12 (the connection's
# set-up, then its first request), and on through the framework's connect, the names, the making
# of the main window and its content.
start_server
for bytes in 0 12 13 100 1000 3000 6000 10000; do
  rm -f "$work/cut" && mkfifo "$work/cut"
  "$helper" cut "/tmp/.X11-unix/X$number" "$bytes" >"$work/cut" &
  relay=$!
  exec 4<"$work/cut"
  read -r word relayed <&4 && [ "$word" = display ] || { echo "the relay did not start"; exit 1; }
  run_editor "127.0.0.1:$relayed"
  echo "cut after $bytes bytes: exit $rc: $err"
  if [ "$bytes" -eq 0 ]; then
    [ "$rc" -eq 3 ] || failed "expected exit 3"
    [ "$(count "cannot open display \"127.0.0.1:$relayed\"" "$err")" -eq 1 ] || failed "expected the display named once"
  else
    [ "$rc" -eq 4 ] || failed "expected exit 4"
    [ "$(count "lost the display \"127.0.0.1:$relayed\"" "$err")" -eq 1 ] || failed "expected the display named once"
  fi
  exec 4<&-
  stop "$relay"
done
stop "$server"

# A refusal: a wrong cookie, and none at all.
xauth -q -f "$work/server.auth" add ":0" . 00112233445566778899aabbccddeeff 2>/dev/null
start_server -auth "$work/server.auth"
xauth -q -f "$work/wrong.auth" add ":$number" . ffeeddccbbaa99887766554433221100 2>/dev/null
for cookie in wrong none; do
  run_editor ":$number" "$work/$cookie.auth"
  echo "$cookie cookie: exit $rc: $err"
  [ "$rc" -eq 3 ] || failed "expected exit 3"
  [ "$(count "cannot open display \":$number\"" "$err")" -eq 1 ] || failed "expected the display named once"
  reason="Invalid MIT-MAGIC-COOKIE-1 key"
  [ "$cookie" = none ] && reason="Authorization required"
  [ "$(count "$reason" "$err")" -eq 1 ] || failed "expected the server's reason once"
done
stop "$server"
exit $fail
