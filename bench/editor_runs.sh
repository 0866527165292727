# Sourced by the benchmark scripts that run the editor against the console simulator.

# wait_for limit command...: runs the command every 0.1 s until it succeeds; fails (saying so)
# once the limit in seconds has passed. wait_every step limit command...: the same every step
# seconds.
wait_every() {
  local step=$1 limit=$2 t=0
  shift 2
  local tries
  tries=$(awk -v l="$limit" -v s="$step" 'BEGIN { printf "%d", l / s }')
  until "$@"; do
    ((t++ < tries)) || { echo "timed out waiting for: $*" >&2; return 1; }
    sleep "$step"
  done
}
wait_for() { wait_every 0.1 "$@"; }

# need_programs editor simulator: both built, and xdotool at hand to answer the editor's questions
# and press its keys; else the script ends, saying what is missing.
need_programs() {
  local program
  for program in "$1" "$2"; do
    [ -x "$program" ] || { echo "no program at $program (build the Release tree: see README.md)" >&2; exit 1; }
  done
  command -v xdotool >/dev/null || { echo "xdotool is needed to answer the editor's questions and press its keys" >&2; exit 1; }
}

# begin_run: the default console address (where the editor's first probe goes) on loopback as
# $console, and a work folder $work; at the end the programs are stopped and the folder removed.
begin_run() {
  console=192.168.1.1
  ip addr add "$console/32" dev lo
  work=$(mktemp -d)
  editor_pid= simulator_pid=
  trap 'stop_programs; rm -rf "$work"' EXIT
}

# start_programs name [simulator option...]: a fresh home folder $work/name, where a first start of
# $editor writes the preferences, which are then made to name $console as the last console
# connected (the editor asks to connect to it as soon as it answers); then the simulator on
# $console with the options given (output in $work/name-simulator.log) and the editor (output in
# $work/name-editor.log), as $simulator_pid and $editor_pid.
start_programs() {
  local name=$1
  shift
  export HOME=$work/$name
  rm -rf "$HOME"
  mkdir -p "$HOME"
  Z74_EDIT_QUIT_AFTER_START=1 "$editor" >/dev/null 2>&1
  local prefs=$HOME/.config/Z74-Edit/Z74Edit.prefs
  grep -q '^-guiprefs/ipaddress ' "$prefs" || { echo "no console address in $prefs" >&2; exit 1; }
  sed -i "s|^-guiprefs/ipaddress .*|-guiprefs/ipaddress \"$console\"|" "$prefs"
  stdbuf -oL "$simulator" --address "$console" --verbose "$@" >"$work/$name-simulator.log" 2>&1 &
  simulator_pid=$!
  "$editor" >"$work/$name-editor.log" 2>&1 &
  editor_pid=$!
}

# walk_ended simulator-log: the walk has ended once the console got "/showdump" and then the five
# meter subscriptions.
walk_ended() { [ "$(sed -n '/ \/showdump /,$p' "$1" | grep -c ' /batchsubscribe ')" -ge 5 ]; }

# stop_programs: ends the editor and the simulator started as $editor_pid and $simulator_pid.
stop_programs() {
  if [ -n "${editor_pid:-}" ]; then kill "$editor_pid" 2>/dev/null && { wait "$editor_pid" 2>/dev/null || true; }; fi
  if [ -n "${simulator_pid:-}" ]; then kill "$simulator_pid" 2>/dev/null && { wait "$simulator_pid" 2>/dev/null || true; }; fi
  editor_pid= simulator_pid=
  return 0
}
