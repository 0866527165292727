#!/usr/bin/env bash
# What an idle editor costs with its main window and seven module windows open (Setup, Routing,
# Show Control, Library, Monitor, Meters, DCA 1-8), at a GUI scale on a large screen: its resident
# memory after a spell without input, and how often its main thread wakes up (context switches a
# second, read from /proc). Each case runs in a fresh home folder inside a private network
# namespace, on a virtual display of its own: without a window manager (the main window at its
# place), and under openbox (the main window maximised, as a user who keeps it so).
#
#   bench/windows_idle.sh [editor binary] [scale] [idle seconds] [runs]
#       (default build/release/app/Z74Edit, 2.000, 15, 3; figures are medians of the runs)
# Give two editors (first:second) to run them by turns, run by run, and print both.
set -euo pipefail
cd "$(dirname "$0")/.."

editors=${1:-build/release/app/Z74Edit}
scale=${2:-2.000}
idle=${3:-15}
runs=${4:-3}
if [ "${Z74_IN_NETNS:-}" != "1" ]; then
  exec scripts/in-netns.sh "$0" "$editors" "$scale" "$idle" "$runs"
fi
source bench/display.sh
command -v xdotool >/dev/null || { echo "xdotool is needed to quit the editor" >&2; exit 1; }
IFS=: read -r -a programs <<< "$editors"
for editor in "${programs[@]}"; do
  [ -x "$editor" ] || { echo "no editor at $editor (build it: cmake --build build/release --target Z74Edit)" >&2; exit 1; }
done

work=$(mktemp -d)
server= manager= editor_pid=
stop() {
  [ -n "$editor_pid" ] && kill "$editor_pid" 2>/dev/null && wait "$editor_pid" 2>/dev/null
  [ -n "$manager" ] && kill "$manager" 2>/dev/null && wait "$manager" 2>/dev/null
  [ -n "$server" ] && kill "$server" 2>/dev/null && wait "$server" 2>/dev/null
  editor_pid= manager= server=
  return 0
}
trap 'stop; rm -rf "$work"' EXIT

open_windows=(setup rout scene libs mon meter dcas)

# run editor mode -> "rss_kb wakeups_per_second"
run() {
  local editor=$1 mode=$2 home prefs window
  home=$(mktemp -d "$work/home.XXXX")
  display_start 3840x2160 || exit 1
  server=$display_pid
  export DISPLAY=:$display_number
  display_wait
  if [ "$mode" = openbox ]; then
    openbox --sm-disable >/dev/null 2>&1 &
    manager=$!
    for _ in $(seq 100); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window && break; sleep 0.1; done
  fi
  # A first start writes the preferences; they then open the windows at the scale.
  HOME=$home "$editor" >/dev/null 2>&1 &
  editor_pid=$!
  quit_editor
  prefs=$home/.config/Z74-Edit/Z74Edit.prefs
  awk -v scale="$scale" '$1 == "-guiprefs" { $2 = scale; $6 = "ON" } { print }' "$prefs" > "$prefs.new" && mv "$prefs.new" "$prefs"
  sed -i 's#^-guiprefs/ipaddress .*#-guiprefs/ipaddress ""#' "$prefs"
  [ "$mode" = openbox ] && sed -i 's#^-guiprefs/windows/main \([A-Z]*\) "\(.*\)"#-guiprefs/windows/main \1 "fs \2"#' "$prefs"
  for window in "${open_windows[@]}"; do
    sed -i "s#^-guiprefs/windows/$window OFF#-guiprefs/windows/$window ON#" "$prefs"
  done
  HOME=$home "$editor" >/dev/null 2>&1 &
  editor_pid=$!
  for _ in $(seq 300); do
    [ "$(shown_windows)" -ge $((1 + ${#open_windows[@]})) ] && break
    sleep 0.1
  done
  [ "$(shown_windows)" -ge $((1 + ${#open_windows[@]})) ] || echo "not every window showed: $(shown_windows)" >&2
  sleep "$idle"
  local rss before after
  rss=$(awk '/^VmRSS:/ { print $2 }' "/proc/$editor_pid/status")
  before=$(awk '/ctxt_switches/ { n += $2 } END { print n }' "/proc/$editor_pid/task/$editor_pid/status")
  sleep 10
  after=$(awk '/ctxt_switches/ { n += $2 } END { print n }' "/proc/$editor_pid/task/$editor_pid/status")
  quit_editor
  stop
  echo "$rss $(( (after - before) / 10 ))"
}

quit_editor() {
  local w
  for _ in $(seq 300); do
    w=$(xdotool search --onlyvisible --name '^Z74 EDIT' 2>/dev/null | head -1 || true)
    [ -n "$w" ] && break
    sleep 0.1
  done
  xdotool windowfocus --sync "$w" key ctrl+q 2>/dev/null || true
  for _ in $(seq 300); do kill -0 "$editor_pid" 2>/dev/null || { wait "$editor_pid" 2>/dev/null; editor_pid=; return 0; }; sleep 0.1; done
  echo "the editor did not quit" >&2
  return 1
}

# The editor's windows on the screen.
shown_windows() {
  xdotool search --onlyvisible --pid "$editor_pid" 2>/dev/null | while read -r w; do
    xprop -id "$w" WM_NAME 2>/dev/null
  done | grep -c -E '"(Z74 EDIT|Setup|Routing|Show Control|Library|Monitor|Meters|DCA)' || true
}

median() { sort -n | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }'; }

declare -A rss wakeups
for mode in none openbox; do
  for _ in $(seq "$runs"); do
    for editor in "${programs[@]}"; do
      read -r r w < <(run "$editor" "$mode")
      rss[$editor.$mode]+="$r "
      wakeups[$editor.$mode]+="$w "
    done
  done
done

echo "idle ${idle} s, main window and ${#open_windows[@]} module windows, GUI scale $scale, screen 3840x2160, medians of $runs runs"
for editor in "${programs[@]}"; do
  for mode in none openbox; do
    printf '%-40s %-8s rss %6.1f MB  main thread %4d wake-ups/s\n' "$editor" "$mode" \
      "$(tr ' ' '\n' <<< "${rss[$editor.$mode]}" | grep . | median | awk '{ print $1 / 1024 }')" \
      "$(tr ' ' '\n' <<< "${wakeups[$editor.$mode]}" | grep . | median)"
  done
done
