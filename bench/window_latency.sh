#!/usr/bin/env bash
# What the window layer costs on a display far away: the editor runs under openbox on a virtual
# display reached through bench/xdelay (built with the benchmarks), which holds what goes each way
# for the given time, as an "ssh -X" session or a remote X server does, and counts the round trips
# the editor makes. Each run starts the editor with a fresh home folder inside a private network
# namespace and measures, with the placement trace's last line as the moment the window layer
# has settled (Z74_PLACEMENT_TRACE, no line for 3 s):
#   shown      from the launch of a first start to the main window on the screen
#   settled    from the launch to the window layer settled
#   maximise   from a double click on the title bar (openbox maximises) to settled
#   trips20    round trips from a 20-step drag of the main window by its title bar until settled
#              (half a second without a line; those of a second at rest are printed beside)
#   catchup60  from the end of a one-second 60-step drag to the Setup window shown by F9 pressed
#              at its end (the key waits behind what the drag left the editor to do); the time F9
#              takes at rest is printed beside
#   quit       from Ctrl+Q (the Setup window still open, the window layer settled) to the process's
#              end, with the round trips it made (quit trips) and, on a line of their own, those
#              trips by the kind of request that began each (the proxy's names; medians of the runs)
# and, with the main window alone and with 18 windows open (F9 to F12, Shift+F1, F2, F4, F5, F7 to
# F12, Alt+F1 to F3, pressed one after the other after a first start):
#   quit       from Ctrl+Q, 2 s after the last window showed, to the process's end, and its round trips
#   rest       the round trips a second over 5 s, 10 s after the last window showed (a start again,
#              which reopens the windows), by kind on a line of their own
#   term       from SIGTERM, at the end of that rest, to the process's end, and its round trips
#
#   bench/window_latency.sh [editor binary[:editor binary...]] [delay ms each way] [runs] [cases]
#       (default build/release/app/Z74Edit, 5, 3, all; cases: "drag" for the first start's
#       figures, "windows" for those of the main window alone and of the 18 windows; figures are
#       medians of the runs, editors by turns)
set -euo pipefail
[ -n "${Z74_BENCH_TRACE:-}" ] && set -x
cd "$(dirname "$0")/.."

editors=${1:-build/release/app/Z74Edit}
delay=${2:-5}
runs=${3:-3}
cases=${4:-all}
proxy=${Z74_XDELAY:-build/release/bench/xdelay}
if [ "${Z74_IN_NETNS:-}" != "1" ]; then
  exec scripts/in-netns.sh "$0" "$editors" "$delay" "$runs" "$cases"
fi
source bench/display.sh
command -v xdotool >/dev/null || { echo "xdotool is needed to drag the window and press keys" >&2; exit 1; }
[ -x "$proxy" ] || { echo "no proxy at $proxy (build it: cmake --build build/release --target xdelay)" >&2; exit 1; }
IFS=: read -r -a programs <<< "$editors"
for editor in "${programs[@]}"; do
  [ -x "$editor" ] || { echo "no editor at $editor (build it: cmake --build build/release --target Z74Edit)" >&2; exit 1; }
done

work=$(mktemp -d)
server= manager= relay= editor_pid=
stop() {
  local p
  for p in "$editor_pid" "$relay" "$manager" "$server"; do
    [ -n "$p" ] && kill "$p" 2>/dev/null && wait "$p" 2>/dev/null
  done
  editor_pid= relay= manager= server=
  return 0
}
trap 'stop; rm -rf "$work"' EXIT

now() { echo "$EPOCHREALTIME"; }
since() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", b - a }'; }

# The time of the trace's last line once none has come for 3 s, or the tenths of a second given
# (2 minutes at most).
settled_at() {
  local file=$1 tenths=${2:-30} last=0 quiet=0 m
  for _ in $(seq 1200); do
    m=$(stat -c '%.6Y' "$file" 2>/dev/null || echo 0)
    if [ "$m" = "$last" ]; then
      quiet=$((quiet + 1))
      [ "$quiet" -ge "$tenths" ] && break
    else
      last=$m quiet=0
    fi
    sleep 0.1
  done
  echo "$last"
}

# The proxy's totals so far: "trips=T ... replies KIND:N ... trips KIND:N ...".
totals() {
  local before
  before=$(wc -l < "$work/relay.log")
  kill -USR1 "$relay"
  for _ in $(seq 100); do [ "$(wc -l < "$work/relay.log")" -gt "$before" ] && break; sleep 0.02; done
  tail -n 1 "$work/relay.log"
}

# The round trips counted in one of the proxy's totals.
trips_in() { sed -n 's/^trips=\([0-9]*\).*/\1/p' <<< "$1"; }

# The round trips the proxy has counted so far.
trips() {
  trips_in "$(totals)" | grep . || { echo "the proxy counted no round trips (is it built anew?)" >&2; exit 1; }
}

# The round trips made between two of the proxy's totals, by kind: "KIND:N,KIND:N" (most first),
# "none" without any.
trip_kinds() {
  awk -v a="$1" -v b="$2" '
    function parse(line, counts,   n, f, i, on, kv) {
      n = split(line, f, " ")
      for (i = 1; i <= n; ++i) {
        if (f[i] == "trips") { on = 1; continue }
        if (on) { split(f[i], kv, ":"); counts[kv[1]] = kv[2] }
      }
    }
    BEGIN { parse(a, was); parse(b, now); for (k in now) if (now[k] - was[k] > 0) print now[k] - was[k], k }' |
    sort -rn | awk '{ printf "%s%s:%s", (NR > 1 ? "," : ""), $2, $1 } END { if (NR == 0) printf "none" }'
}

place_of() { xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF } END { print x, y }'; }

main_window() { xdotool search --onlyvisible --name '^Z74 EDIT' 2>/dev/null | head -1 || true; }

# A point on the main window's title bar: across its middle, half way down the frame's top edge.
title_point() {
  local w=$1 top
  top=$(xprop -id "$w" _NET_FRAME_EXTENTS | sed -n 's/.*= *[0-9]*, *[0-9]*, *\([0-9]*\),.*/\1/p')
  xwininfo -id "$w" | awk -v top="${top:-20}" '
    /Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF } /Width:/ { width = $NF }
    END { printf "%d %d\n", x + width / 2, y - top / 2 }'
}

# drag x y dx dy steps seconds: the title bar taken at x,y and moved by dx,dy in even steps.
drag() {
  local x=$1 y=$2 dx=$3 dy=$4 steps=$5 seconds=$6 i args=()
  local pause
  pause=$(awk -v s="$seconds" -v n="$steps" 'BEGIN { printf "%.4f", s / n }')
  args=(mousemove "$x" "$y" mousedown 1)
  for ((i = 1; i <= steps; ++i)); do
    args+=(sleep "$pause" mousemove $((x + dx * i / steps)) $((y + dy * i / steps)))
  done
  args+=(mouseup 1)
  xdotool "${args[@]}"
}

# A virtual display under openbox, and the proxy in front of it (both on free display numbers):
# DISPLAY names the display itself, relayed the proxy's display number.
start_display() {
  display_start 1920x1080 || exit 1
  server=$display_pid
  export DISPLAY=:$display_number
  display_wait
  openbox --sm-disable >/dev/null 2>&1 &
  manager=$!
  for _ in $(seq 100); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window && break; sleep 0.1; done
  : > "$work/relay.log"
  "$proxy" auto "$display_number" "$delay" > "$work/relay.log" &
  relay=$!
  for _ in $(seq 100); do grep -q listening "$work/relay.log" && break; sleep 0.05; done
  relayed=$(sed -n 's/^listening :\([0-9]*\).*/\1/p' "$work/relay.log")
  [ -n "$relayed" ] || { echo "the proxy did not start" >&2; exit 1; }
}

# run editor -> "shown settled maximise trips20 catchup60 idle setup quit quittrips kinds"
run() {
  local editor=$1 home trace t0 shown settled w point t m
  home=$(mktemp -d "$work/home.XXXX")
  trace=$(mktemp -d "$work/trace.XXXX")
  start_display

  t0=$(now)
  DISPLAY=:$relayed HOME=$home Z74_PLACEMENT_TRACE=$trace "$editor" >/dev/null 2>&1 &
  editor_pid=$!
  for _ in $(seq 3000); do
    w=$(main_window)
    [ -n "$w" ] && break
    sleep 0.02
  done
  shown=$(since "$t0" "$(now)")
  local file
  for _ in $(seq 100); do file=$(ls "$trace"/placement-*.txt 2>/dev/null | head -1 || true); [ -n "$file" ] && break; sleep 0.05; done
  settled=$(since "$t0" "$(settled_at "$file")")

  # A maximise by openbox, and back.
  read -r x y < <(title_point "$w")
  t=$(now)
  xdotool mousemove "$x" "$y" click --repeat 2 --delay 100 1
  local maximise
  maximise=$(since "$t" "$(settled_at "$file")")
  xprop -id "$w" _NET_WM_STATE | grep -q MAXIMIZED_VERT || echo "the double click did not maximise the window" >&2
  w=$(main_window)
  read -r x y < <(title_point "$w")
  xdotool mousemove "$x" "$y" click --repeat 2 --delay 100 1
  settled_at "$file" >/dev/null

  # The Setup window shown by F9 at rest, for comparison with the catch-up; F9 again closes it.
  local setup
  t=$(now)
  xdotool key F9
  for _ in $(seq 3000); do xdotool search --onlyvisible --name '^Setup' >/dev/null 2>&1 && break; sleep 0.01; done
  setup=$(since "$t" "$(now)")
  w=$(main_window)
  xdotool windowactivate --sync "$w" key F9
  for _ in $(seq 3000); do xdotool search --onlyvisible --name '^Setup' >/dev/null 2>&1 || break; sleep 0.01; done
  xdotool search --onlyvisible --name '^Setup' >/dev/null 2>&1 && echo "F9 did not close the Setup window" >&2
  settled_at "$file" >/dev/null

  # Round trips of a 20-step drag, until settled (half a second without a line of the trace), and
  # those of a second of rest, for comparison.
  w=$(main_window)
  read -r x y < <(title_point "$w")
  local before trips20 idle
  local place
  place=$(place_of "$w")
  before=$(trips)
  sleep 1
  idle=$(( $(trips) - before ))
  before=$(trips)
  drag "$x" "$y" 200 100 20 0.33
  settled_at "$file" 5 >/dev/null
  trips20=$(( $(trips) - before ))
  [ "$(place_of "$w")" != "$place" ] || echo "the 20-step drag did not move the window" >&2

  # A one-second drag of 60 steps, F9 at its end.
  w=$(main_window)
  read -r x y < <(title_point "$w")
  place=$(place_of "$w")
  drag "$x" "$y" -300 -150 60 1.0
  t=$(now)
  xdotool key F9
  for _ in $(seq 12000); do
    xdotool search --onlyvisible --name '^Setup' >/dev/null 2>&1 && break
    sleep 0.01
  done
  local catchup
  catchup=$(since "$t" "$(now)")
  [ "$(place_of "$w")" != "$place" ] || echo "the 60-step drag did not move the window" >&2

  # The quit, once the window layer has settled, with the Setup window still open (it stays open
  # through a quit, its place saved): Ctrl+Q to the window that has the keyboard (the Setup
  # window; every editor window takes the editor's keys), then until the process has ended.
  settled_at "$file" 5 >/dev/null
  local ended quit quittrips kinds
  end_editor ctrl+q
  read -r quit quittrips kinds <<<"$ended"
  [ -s "$home/.config/Z74-Edit/Z74Edit.prefs" ] || echo "the quit saved no preferences" >&2
  stop
  rm -rf "$home" "$trace"
  echo "$shown $settled $maximise $trips20 $catchup $idle $setup $quit $quittrips $kinds"
}

# The editor's windows on the screen.
shown_windows() { xdotool search --onlyvisible --pid "$editor_pid" 2>/dev/null | wc -l; }

# The 17 keys that open a window each beside the main one.
window_keys=(F9 F10 F11 F12 shift+F1 shift+F2 shift+F4 shift+F5 shift+F7 shift+F8 shift+F9 shift+F10 shift+F11 shift+F12
             alt+F1 alt+F2 alt+F3)

# The editor started (on the proxy's display) with the home folder, until its main window shows
# and, where windows are wanted, until that many show (they reopen at a start where they were
# open at the last quit; else each is opened by its key).
start_editor() {
  local editor=$1 home=$2 windows=$3 k
  DISPLAY=:$relayed HOME=$home "$editor" >/dev/null 2>&1 &
  editor_pid=$!
  for _ in $(seq 3000); do [ -n "$(main_window)" ] && break; sleep 0.02; done
  sleep 3
  if [ "$windows" -gt 1 ] && [ "$(shown_windows)" -lt "$windows" ]; then
    for k in "${window_keys[@]}"; do
      xdotool key "$k"
      sleep 0.2
    done
  fi
  for _ in $(seq 600); do [ "$(shown_windows)" -ge "$windows" ] && break; sleep 0.1; done
  [ "$(shown_windows)" -ge "$windows" ] || echo "$(shown_windows) of $windows windows showed" >&2
}

# The editor ended by the key or signal given, timed to the process's end: ended="seconds trips kinds".
end_editor() {
  local how=$1 was t quit after
  was=$(totals)
  t=$(now)
  if [ "$how" = term ]; then kill -TERM "$editor_pid"; else xdotool key ctrl+q; fi
  for _ in $(seq 12000); do kill -0 "$editor_pid" 2>/dev/null || break; sleep 0.01; done
  quit=$(since "$t" "$(now)")
  if kill -0 "$editor_pid" 2>/dev/null; then
    echo "the editor did not end within two minutes ($how)" >&2
  else
    wait "$editor_pid" 2>/dev/null || echo "the editor ended with status $? ($how)" >&2
    editor_pid=
  fi
  after=$(totals)
  ended="$quit $(( $(trips_in "$after") - $(trips_in "$was") )) $(trip_kinds "$was" "$after")"
}

# run_windows editor windows -> "quit quittrips quitkinds rest restkinds term termtrips termkinds"
run_windows() {
  local editor=$1 windows=$2 home quit rest term a b ended
  home=$(mktemp -d "$work/home.XXXX")
  start_display
  start_editor "$editor" "$home" "$windows"
  sleep 2
  end_editor ctrl+q
  quit=$ended
  start_editor "$editor" "$home" "$windows"
  sleep 10
  a=$(totals)
  sleep 5
  b=$(totals)
  rest="$(awk -v n=$(( $(trips_in "$b") - $(trips_in "$a") )) 'BEGIN { printf "%.1f", n / 5 }') $(trip_kinds "$a" "$b")"
  end_editor term
  term=$ended
  [ -s "$home/.config/Z74-Edit/Z74Edit.prefs" ] || echo "the quit saved no preferences" >&2
  stop
  rm -rf "$home"
  echo "$quit $rest $term"
}

median() { sort -n | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }'; }

# Lines of "KIND:N,KIND:N" (or "none"), one a run -> "KIND:median ..." (a kind missing from a run
# counts 0 there), the largest first.
kind_medians() {
  awk -F, '
    { ++runs; for (i = 1; i <= NF; ++i) if ($i != "none") { split($i, kv, ":"); count[kv[1], runs] = kv[2]; kinds[kv[1]] = 1 } }
    END {
      for (k in kinds) {
        for (r = 1; r <= runs; ++r) v[r] = count[k, r] + 0
        for (i = 2; i <= runs; ++i) for (j = i; j > 1 && v[j - 1] > v[j]; --j) { t = v[j]; v[j] = v[j - 1]; v[j - 1] = t }
        m = v[int((runs + 1) / 2)]
        if (m > 0) print m, k
      }
    }' | sort -rn | awk '{ printf "%s%s:%s", (NR > 1 ? " " : ""), $2, $1 } END { if (NR == 0) printf "none" }'
}

declare -A results
for _ in $(seq "$runs"); do
  for editor in "${programs[@]}"; do
    if [ "$cases" != windows ]; then results[$editor]+="$(run "$editor")"$'\n'; fi
    if [ "$cases" != drag ]; then
      results[$editor.1]+="$(run_windows "$editor" 1)"$'\n'
      results[$editor.18]+="$(run_windows "$editor" 18)"$'\n'
    fi
  done
done

echo "delay $delay ms each way, openbox, medians of $runs runs (seconds; round trips)"
for editor in "${programs[@]}"; do
  if [ "$cases" != windows ]; then
    column() { grep . <<< "${results[$editor]}" | cut -d' ' -f"$1" | median; }
    printf '%-32s shown %6s  settled %6s  maximise %6s  trips20 %5s  catchup60 %6s  (setup at rest %s, idle trips/s %s)\n' \
      "$editor" "$(column 1)" "$(column 2)" "$(column 3)" "$(column 4)" "$(column 5)" "$(column 7)" "$(column 6)"
    printf '%-32s quit %6s  quit trips %4s  by kind: %s\n' "" "$(column 8)" "$(column 9)" \
      "$(grep . <<< "${results[$editor]}" | cut -d' ' -f10 | kind_medians)"
  fi
  if [ "$cases" != drag ]; then
    for windows in 1 18; do
      column() { grep . <<< "${results[$editor.$windows]}" | cut -d' ' -f"$1" | median; }
      kinds() { grep . <<< "${results[$editor.$windows]}" | cut -d' ' -f"$1" | kind_medians; }
      printf '%-32s %2s window(s): quit %6s trips %4s  rest trips/s %5s  term %6s trips %4s\n' "$editor" "$windows" \
        "$(column 1)" "$(column 2)" "$(column 4)" "$(column 6)" "$(column 7)"
      printf '%-32s   quit by kind: %s\n%-32s   rest by kind (5 s): %s\n%-32s   term by kind: %s\n' \
        "" "$(kinds 3)" "" "$(kinds 5)" "" "$(kinds 8)"
    done
  fi
done
