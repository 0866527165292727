#!/usr/bin/env bash
# Connecting, measured end to end: each run starts the Release editor with a fresh home folder and
# the console simulator on the default console address, inside a private network namespace under
# a virtual display; the editor asks to connect to it, and the two questions are answered at once
# with their first button through XTest (xdotool): "Connect", then "Mixer -> PC".
#   ask   from "Connect" to the synchronisation question on the screen (the session begins: the
#         connected flag, the subscriptions, the windows' modules built for the connection)
#   walk  from "Mixer -> PC" to the walk's end (the console got "/showdump" and the five default
#         meter subscriptions)
#   total the two together: connecting without the user's own time
#
#   bench/connect_time.sh [editor] [simulator] [runs]
#     (defaults build/release/app/Z74Edit, build/release/tools/consolesim/consolesim, 10)
set -euo pipefail
cd "$(dirname "$0")/.."

editor=${1:-build/release/app/Z74Edit}
simulator=${2:-build/release/tools/consolesim/consolesim}
runs=${3:-10}
source bench/editor_runs.sh
need_programs "$editor" "$simulator"

if [ "${Z74_IN_NETNS:-}" != "1" ]; then
  exec scripts/in-netns.sh "$0" "$editor" "$simulator" "$runs"
fi

begin_run

# Looked for every 10 ms.
wait_fine() { wait_every 0.01 "$@"; }
window() { xdotool search --name "^$1" 2>/dev/null | head -n 1; }
shows() { [ -n "$(window "$1")" ]; }
# Presses Return in the question, whose first button has the keyboard focus.
answer() { xdotool windowfocus --sync "$(window "$1")" key Return; }
ms() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.1f", (b - a) * 1000 }'; }

measure() { # -> "ask walk total"
  start_programs run

  wait_fine 60 shows "Connect to"
  local connect ask sync ended
  connect=$EPOCHREALTIME
  answer "Connect to"
  wait_fine 60 shows "Synchronize"
  ask=$EPOCHREALTIME
  sync=$EPOCHREALTIME
  answer "Synchronize"
  wait_fine 120 walk_ended "$work/run-simulator.log"
  ended=$EPOCHREALTIME
  stop_programs
  local a w
  a=$(ms "$connect" "$ask")
  w=$(ms "$sync" "$ended")
  echo "$a $w $(awk -v a="$a" -v w="$w" 'BEGIN { printf "%.1f", a + w }')"
}

column() { # lines, column -> "median min max"
  cut -d' ' -f"$2" <<<"$1" | sort -n | awk '{ v[NR] = $1 } END { printf "%.1f %.1f %.1f", v[int((NR + 1) / 2)], v[1], v[NR] }'
}

lines=()
for ((i = 0; i < runs; ++i)); do
  lines+=("$(measure)")
done
all=$(printf '%s\n' "${lines[@]}")
for c in 1 2 3; do
  read -r median low high <<<"$(column "$all" "$c")"
  name=$(cut -d' ' -f"$c" <<<"ask walk total")
  printf '%-5s runs %s  median %s ms (min %s, max %s)\n' "$name" "$runs" "$median" "$low" "$high"
done
