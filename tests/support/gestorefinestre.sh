#!/bin/sh
# Runs a command on the X server of $DISPLAY under a window manager, as users have one: openbox
# is started, waited for, and ended after the command, whose exit status is the script's.
openbox --sm-disable >/dev/null 2>&1 &
gestore=$!
# A loaded machine may take many seconds to start it: wait up to a minute.
tentativi=0
until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
  tentativi=$((tentativi + 1))
  if [ "$tentativi" -gt 1200 ] || ! kill -0 "$gestore" 2>/dev/null; then
    echo "openbox did not start" >&2
    kill "$gestore" 2>/dev/null
    exit 1
  fi
  sleep 0.05
done
"$@"
esito=$?
kill "$gestore" 2>/dev/null
wait "$gestore" 2>/dev/null
exit "$esito"
