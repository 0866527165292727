#!/bin/sh
# The editor started where no display can be opened (DISPLAY unset, or naming a display no server
# holds) says which display it could not open and exits with its own status, writing nothing.
#   without_display.sh EDITOR
editor=$1
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
fail=0
for display in unset :7391; do
  if [ "$display" = unset ]; then
    # The framework then tries ":0.0". A test beside this one may start its own server there at any
    # moment (a server picks the lowest free number), so the editor runs where no server is
    # reachable: in a network and mount namespace of its own, the servers' socket folder empty.
    # Where namespaces cannot be made, only while no server holds :0.
    name=":0.0"
    if [ -d /tmp/.X11-unix ] && unshare -n -m true 2>/dev/null; then
      err=$(unshare -n -m sh -c 'mount -t tmpfs tmpfs /tmp/.X11-unix && exec env -u DISPLAY HOME="$1" "$2"' sh "$home" "$editor" 2>&1 >/dev/null); rc=$?
    else
      [ -e /tmp/.X11-unix/X0 ] && { echo "skipped unset DISPLAY: a server holds :0"; continue; }
      err=$(env -u DISPLAY HOME="$home" "$editor" 2>&1 >/dev/null); rc=$?
    fi
  else
    err=$(DISPLAY=$display HOME="$home" "$editor" 2>&1 >/dev/null); rc=$?; name=$display
  fi
  echo "DISPLAY $display: exit $rc: $err"
  [ "$rc" -eq 3 ] || { echo "expected exit 3"; fail=1; }
  echo "$err" | grep -qF "cannot open display \"$name\"" || { echo "expected the display named"; fail=1; }
done
[ -z "$(ls -A "$home")" ] || { echo "files written:"; find "$home"; fail=1; }
exit $fail
