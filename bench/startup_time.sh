#!/usr/bin/env bash
# Start-up and quit of the built editor, measured end to end: each run starts the program with
# a fresh home folder inside a private network namespace under a virtual display, lets it quit by
# itself once its main window is up (Z74_EDIT_QUIT_AFTER_START) and reads the times it reports.
#   start  from the launch to the main window up after its first turn of the message loop
#   quit   from the quit request to the end of the saves and the window's deletion
#   rss    resident memory with the main window up
# "first" runs start with an empty data folder, "again" runs with the files the previous run saved.
#
#   bench/startup_time.sh [editor binary] [runs]     (default build/release/app/Z74Edit, 10)
set -euo pipefail
cd "$(dirname "$0")/.."

editor=${1:-build/release/app/Z74Edit}
runs=${2:-10}
[ -x "$editor" ] || { echo "no editor at $editor (build it: cmake --build build/release --target Z74Edit)"; exit 1; }

if [ "${Z74_IN_NETNS:-}" != "1" ]; then
  exec scripts/in-netns.sh "$0" "$editor" "$runs"
fi

measure() {   # home folder -> "start quit rss"
  local home=$1 launch log
  log=$(mktemp)
  launch=$EPOCHREALTIME
  HOME=$home Z74_EDIT_QUIT_AFTER_START=1 "$editor" >/dev/null 2>"$log"
  awk -v launch="$launch" '
    /z74: shown-ms=/ { split($2, a, "="); shown = a[2]; split($3, b, "="); rss = b[2] }
    /z74: quit-begin-ms=/ { split($2, a, "="); quit = a[2] }
    /z74: saved-ms=/ { split($2, a, "="); saved = a[2] }
    END { printf "%.1f %.1f %d\n", shown - launch * 1000, saved - quit, rss }' "$log"
  rm -f "$log"
}

column() {   # lines of "start quit rss", column number -> "median min max mean"
  cut -d' ' -f"$2" <<<"$1" | sort -n | awk '{ v[NR] = $1; sum += $1 } END { printf "%.1f %.1f %.1f %.0f", v[int((NR + 1) / 2)], v[1], v[NR], sum / NR }'
}

report() {   # label, lines
  read -r s_med s_min s_max _ <<<"$(column "$2" 1)"
  read -r q_med _ q_max _ <<<"$(column "$2" 2)"
  read -r _ _ _ r_mean <<<"$(column "$2" 3)"
  printf '%-6s runs %s  start median %s ms (min %s, max %s)  quit median %s ms (max %s)  rss %s kB\n' \
         "$1" "$runs" "$s_med" "$s_min" "$s_max" "$q_med" "$q_max" "$r_mean"
}

first=() again=()
for ((i = 0; i < runs; ++i)); do
  home=$(mktemp -d)
  first+=("$(measure "$home")")
  again+=("$(measure "$home")")
  rm -rf "$home"
done
report first "$(printf '%s\n' "${first[@]}")"
report again "$(printf '%s\n' "${again[@]}")"
