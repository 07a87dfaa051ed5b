#!/bin/sh
# own-display.sh <program> [arguments...]
#
# Runs one window test on an X server of its own. Tests run side by side; on
# one shared display a window of one test can take the keyboard focus that
# another is waiting for, and a shortcut then reaches the wrong window.
set -u
number=$(mktemp)
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$number" 2>/dev/null &
server=$!
trap 'kill $server 2>/dev/null; rm -f "$number"; exit 143' TERM INT HUP
tries=0
while [ ! -s "$number" ] && [ $tries -lt 200 ]; do
  sleep 0.05
  tries=$((tries + 1))
done
if [ ! -s "$number" ]; then
  echo "own-display.sh: the X server did not start" >&2
  kill $server 2>/dev/null
  rm -f "$number"
  exit 1
fi
DISPLAY=:$(head -n 1 "$number")
export DISPLAY
rm -f "$number"
"$@"
status=$?
kill $server 2>/dev/null
wait $server 2>/dev/null
exit $status
