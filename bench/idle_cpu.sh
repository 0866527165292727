#!/usr/bin/env bash
# CPU of the editor while it is connected and idle: the Release editor finds the console
# simulator on the default console address, connects, fetches the console's values (Mixer -> PC)
# and subscribes its five default meter sets at 20 Hz; once the walk has ended and the meters
# flow, its CPU time is read from /proc over the measuring time and printed as a percentage of
# one core, with the share of each of its threads. The simulator's meter values change with every
# report (--changing-meters), so that the editor has meters to redraw as a console with sound
# gives it. Inside a private network namespace, under a virtual display, with a fresh home
# folder; the two questions of the connection ("Connect to", "Synchronize (recommended)") are
# answered with their first button ("Connect", "Mixer -> PC") through XTest (xdotool).
#
#   bench/idle_cpu.sh [seconds] [editor] [simulator]
#     (defaults 60, build/release/app/Z74Edit, build/release/tools/consolesim/consolesim)
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-60}
editor=${2:-build/release/app/Z74Edit}
simulator=${3:-build/release/tools/consolesim/consolesim}
source bench/editor_runs.sh
need_programs "$editor" "$simulator"

if [ "${Z74_IN_NETNS:-}" != "1" ]; then
  exec scripts/in-netns.sh "$0" "$seconds" "$editor" "$simulator"
fi

begin_run

start_programs run --changing-meters

# Answers a question box with its first button, which has the keyboard focus in the box.
answer() { # window title
  local window
  wait_for 60 xdotool search --name "^$1" >/dev/null
  window=$(xdotool search --name "^$1" | head -n 1)
  xdotool windowfocus --sync "$window" key Return
}
answer "Connect to"
answer "Synchronize"

wait_for 120 walk_ended "$work/run-simulator.log"
sleep 2

ticks=$(getconf CLK_TCK)
threads() { # -> "thread id, name, ticks" per thread, sorted by id
  for task in /proc/"$editor_pid"/task/*; do
    read -r name <"$task/comm"
    awk -v id="${task##*/}" -v name="$name" '{ sub(/^.*\) /, ""); print id "\t" name "\t" $12 + $13 }' "$task/stat"
  done | sort -t $'\t' -k1,1
}
total() { awk '{ sub(/^.*\) /, ""); print $12 + $13 }' /proc/"$editor_pid"/stat; }

before_threads=$(threads)
before=$(total)
start=$EPOCHREALTIME
sleep "$seconds"
after=$(total)
end=$EPOCHREALTIME
after_threads=$(threads)

elapsed=$(awk -v a="$start" -v b="$end" 'BEGIN { print b - a }')
awk -v t="$ticks" -v e="$elapsed" -v d=$((after - before)) \
  'BEGIN { printf "idle CPU, connected, five meter sets: %.2f %% of one core over %.1f s\n", 100 * d / t / e, e }'
join -t $'\t' <(echo "$before_threads") <(echo "$after_threads") |
  awk -F '\t' -v t="$ticks" -v e="$elapsed" '{ d = $5 - $3; if (d > 0) printf "%8.2f %%  %s\n", 100 * d / t / e, $2 }' |
  sort -rn
