#!/usr/bin/env bash
# Runs a test program in a real X server of its own (Xvfb; the test starts a window manager where it needs
# one) with a German keyboard whose dead keys compose: keys come from xdotool as from a keyboard, and Qt
# composes them as for a user.
#   bash unter_xvfb.sh PROGRAMM [ARGUMENTE...]
set -euo pipefail
for w in Xvfb xdotool setxkbmap openbox; do
  command -v "$w" >/dev/null || { echo "$w fehlt (scripts/abhaengigkeiten.sh installiert es)" >&2; exit 1; }
done
arbeit="$(mktemp -d)"
# -noreset: as the last client leaves, the server would start again with the default keymap.
Xvfb -displayfd 3 -noreset -nolisten tcp -screen 0 1280x1024x24 3>"$arbeit/anzeige" 2>"$arbeit/xvfb.log" &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null; rm -rf "$arbeit"' EXIT
for _ in $(seq 200); do
  [ -s "$arbeit/anzeige" ] && break
  kill -0 "$xvfb" 2>/dev/null || { cat "$arbeit/xvfb.log" >&2; exit 1; }
  sleep 0.05
done
[ -s "$arbeit/anzeige" ] || { echo "Xvfb meldet keine Anzeige" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$arbeit/anzeige")"
setxkbmap -layout de
unset WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb QT_IM_MODULE=compose
# No session bus: Qt's accessibility bridge and its menus look one up, and without an address libdbus forks
# a bus of its own (dbus-launch), which hangs under the address sanitizer. A socket that does not exist
# fails at once, for the programs the tests start too.
export DBUS_SESSION_BUS_ADDRESS="unix:path=$arbeit/kein-bus"
unset AT_SPI_BUS_ADDRESS QT_LINUX_ACCESSIBILITY_ALWAYS_ON
export LSAN_OPTIONS="suppressions=$(cd "$(dirname "$0")" && pwd)/fremde_lecks.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
"$@"
