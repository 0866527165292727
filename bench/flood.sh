#!/usr/bin/env bash
# The editor under a flood. The editor connects to the console simulator as in bench/idle_cpu.sh
# (inside a private network namespace, under a virtual display, with a fresh home folder, its two
# questions answered through XTest with xdotool) and is then flooded for 30 s, 20,000 datagrams a
# second, in two runs of its own:
#   meters   by the console itself (its address and port): meter reports of every set;
#   foreign  by another host (192.168.1.2, on the console's port): fader changes.
# The Meters window is open beside the main window. During the flood and for 10 s after it the
# Setup window is toggled again and again (F9 pressed on the main window through XTest), and each toggle is timed from the key press to the window's
# showing or going. The resident memory is sampled at every toggle. For each run it prints the
# longest toggle before, during and after the flood, the resident memory before the flood, its
# peak and 10 s after the end, and whether the connection held: no "Lost connection!" question
# came, and the console still heard the editor's keep-alive after the flood.
#
#   bench/flood.sh [editor] [simulator] [rate] [seconds]
#     (defaults build/release/app/Z74Edit, build/release/tools/consolesim/consolesim, 20000, 30)
# The sanitized test build runs the same way: bench/flood.sh build/test/app/Z74Edit
# build/test/tools/consolesim/consolesim.
set -euo pipefail
cd "$(dirname "$0")/.."

editor=${1:-build/release/app/Z74Edit}
simulator=${2:-build/release/tools/consolesim/consolesim}
rate=${3:-20000}
seconds=${4:-30}
source bench/editor_runs.sh
need_programs "$editor" "$simulator"

if [ "${Z74_IN_NETNS:-}" != "1" ]; then
  exec scripts/in-netns.sh "$0" "$editor" "$simulator" "$rate" "$seconds"
fi

console=192.168.1.1 # the default console address: the editor's first probe goes there
foreign=192.168.1.2
ip addr add "$console/32" dev lo
ip addr add "$foreign/32" dev lo
# FLOOD_ASAN_OPTIONS adds to the sanitizer options (quarantine_size_mb=0 keeps freed memory out of
# the resident figures).
export ASAN_OPTIONS="detect_leaks=0:abort_on_error=1${FLOOD_ASAN_OPTIONS:+:$FLOOD_ASAN_OPTIONS}"

after_seconds=10
toggle_limit=120 # a toggle that takes longer is cut short and shown as this
work=$(mktemp -d)
editor_pid= simulator_pid=
# Z74_FLOOD_KEEP=1 keeps the programs' output and every toggle's time in the work folder.
if [ -n "${Z74_FLOOD_KEEP:-}" ]; then
  trap 'stop_programs; echo "output kept in $work" >&2' EXIT
else
  trap 'stop_programs; rm -rf "$work"' EXIT
fi

now() { echo "$EPOCHREALTIME"; }
elapsed() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.3f", b - a }'; }
rss_kb() { awk '/^VmRSS:/ { print $2 }' /proc/"$editor_pid"/status; }
hwm_kb() { awk '/^VmHWM:/ { print $2 }' /proc/"$editor_pid"/status; }
setup_shown() { xdotool search --onlyvisible --name '^Setup$' >/dev/null 2>&1; }
lost_shown() { xdotool search --onlyvisible --name 'Lost connection' >/dev/null 2>&1; }

# Presses F9 on the main window and prints how long the Setup window took to show (or go).
toggle() {
  local shown=0 start t
  setup_shown && shown=1
  start=$(now)
  xdotool windowfocus --sync "$main" key F9 2>/dev/null || true
  while :; do
    if setup_shown; then [ "$shown" = 0 ] && break; else [ "$shown" = 1 ] && break; fi
    t=$(elapsed "$start" "$(now)")
    if awk -v t="$t" -v l="$toggle_limit" 'BEGIN { exit !(t >= l) }'; then break; fi
    sleep 0.01
  done
  elapsed "$start" "$(now)"
}

longest=0 peak=0 lost=0
# Toggles until the given time (epoch seconds), keeping the longest toggle and the peak memory.
toggle_until() {
  local end=$1 took rss
  longest=0
  while awk -v n="$(now)" -v e="$end" 'BEGIN { exit !(n < e) }'; do
    took=$(toggle)
    echo "$(now) $took" >>"$work/$kind-toggles.txt"
    longest=$(awk -v a="$longest" -v b="$took" 'BEGIN { print (b > a ? b : a) }')
    rss=$(rss_kb)
    ((rss > peak)) && peak=$rss
    lost_shown && lost=1
  done
  return 0
}

run() { # kind (meters | foreign)
  local kind=$1 flood before_rss after_rss before_toggle during_toggle after_toggle flood_end heard held
  flood=meters
  [ "$kind" = foreign ] && flood=faders:$foreign

  start_programs "$kind" --flood "$flood" --flood-rate "$rate" --flood-seconds "$seconds"

  # Each question is answered with its first button, which has the keyboard focus in the box;
  # a press that came before the box took keys is made again.
  local window
  for question in "Connect to" "Synchronize"; do
    wait_for 120 xdotool search --onlyvisible --name "^$question" >/dev/null
    for _ in $(seq 30); do
      window=$(xdotool search --onlyvisible --name "^$question" 2>/dev/null | head -n 1 || true)
      [ -n "$window" ] || break
      xdotool windowfocus --sync "$window" key Return 2>/dev/null || true
      sleep 2
    done
  done
  wait_for 180 walk_ended "$work/$kind-simulator.log"
  main=$(xdotool search --onlyvisible --name '^Z74 EDIT' | head -n 1)
  [ -n "$main" ] || { echo "no main window" >&2; exit 1; }
  # The Meters window shows meter sets too, beside the main window's strips.
  meters_shown() { xdotool search --onlyvisible --name '^Meters$' >/dev/null 2>&1; }
  for _ in 1 2 3 4 5 6; do
    meters_shown && break
    xdotool windowfocus --sync "$main" key shift+F4
    wait_for 10 meters_shown 2>/dev/null || true
  done
  meters_shown || { echo "the Meters window did not open" >&2; exit 1; }
  sleep 2

  echo "$kind: connected, walk done" >&2
  peak=0 lost=0
  before_rss=$(rss_kb)
  toggle_until "$(awk -v n="$(now)" 'BEGIN { printf "%.3f", n + 5 }')"
  before_toggle=$longest

  echo "$kind: longest toggle before the flood $before_toggle s, rss $before_rss kB; flooding" >&2
  kill -HUP "$simulator_pid"
  wait_for 10 grep -q 'consolesim: flood of' "$work/$kind-simulator.log"
  toggle_until "$(awk -v n="$(now)" -v s="$seconds" 'BEGIN { printf "%.3f", n + s }')"
  during_toggle=$longest
  wait_for "$toggle_limit" grep -q 'consolesim: flood ended' "$work/$kind-simulator.log"
  flood_end=$(now)
  echo "$kind: longest toggle during the flood $during_toggle s" >&2
  local log_lines
  log_lines=$(wc -l <"$work/$kind-simulator.log")

  toggle_until "$(awk -v n="$flood_end" -v s="$after_seconds" 'BEGIN { printf "%.3f", n + s }')"
  after_toggle=$longest
  # The memory 10 s after the flood ended.
  while awk -v n="$(now)" -v e="$flood_end" -v s="$after_seconds" 'BEGIN { exit !(n < e + s) }'; do sleep 0.1; done
  after_rss=$(rss_kb)
  heard=$(tail -n +"$((log_lines + 1))" "$work/$kind-simulator.log" | grep -c ' /xremote ' || true)
  lost_shown && lost=1
  held=yes
  { [ "$lost" = 1 ] || [ "$heard" -eq 0 ]; } && held=no
  local hwm sent
  hwm=$(hwm_kb)
  sent=$(grep -o 'flood ended, [0-9]*' "$work/$kind-simulator.log" | grep -o '[0-9]*$')

  printf '%-8s %s datagrams in %s s; longest toggle before %.3f s, during %.3f s, after %.3f s\n' \
    "$kind" "$sent" "$seconds" "$before_toggle" "$during_toggle" "$after_toggle"
  printf '%-8s rss before %d kB, peak %d kB (high-water mark %d kB), %d s after the end %d kB (%+.1f %%); connection held: %s\n' \
    "" "$before_rss" "$peak" "$hwm" "$after_seconds" "$after_rss" "$(awk -v a="$before_rss" -v b="$after_rss" 'BEGIN { print 100 * (b - a) / a }')" "$held"
  stop_programs
}

run meters
run foreign
