#!/usr/bin/env bash
# serverx.sh [--gestore] [--schermo WxH] command [args...]
# Runs a command on an X server of its own (Xvfb, 1600x1200 unless --schermo gives another size,
# 24 bits), with --gestore under the window manager openbox as users have one. The server takes a free display itself and writes
# its number once it accepts connections (-displayfd); its lock file is made atomically, so
# commands started together never share a display. The command's exit status is the script's;
# the manager and the server end with it.
set -u

gestore=false
schermo=1600x1200
while :; do
  case "${1-}" in
    --gestore) gestore=true; shift ;;
    --schermo) schermo=$2; shift 2 ;;
    *) break ;;
  esac
done

cartella=$(mktemp -d "${TMPDIR:-/tmp}/serverx.XXXXXX") || exit 1
server=
manager=

chiudi() {
  for processo in $manager $server; do
    kill "$processo" 2>/dev/null
    wait "$processo" 2>/dev/null
  done
  rm -rf "$cartella"
}
trap chiudi EXIT
trap 'exit 143' TERM
trap 'exit 130' INT
trap 'exit 129' HUP

mkfifo "$cartella/display" || exit 1
# -noreset: a server resets when its last client leaves, and refuses a client that connects
# meanwhile (openbox, just after the first probe below has left).
Xvfb -displayfd 3 -screen 0 "${schermo}x24" -nolisten tcp -noreset 3>"$cartella/display" 2>"$cartella/log" &
server=$!
# A server that cannot start closes the pipe with nothing written. A loaded machine may take
# many seconds to start one: wait up to a minute.
numero=
read -r -t 60 numero <"$cartella/display"
if [ -z "$numero" ]; then
  echo "Xvfb did not start" >&2
  cat "$cartella/log" >&2
  exit 1
fi
export DISPLAY=":$numero"

if $gestore; then
  openbox --sm-disable >"$cartella/openbox" 2>&1 &
  manager=$!
  tentativi=0
  until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
    tentativi=$((tentativi + 1))
    if [ "$tentativi" -gt 1200 ] || ! kill -0 "$manager" 2>/dev/null; then
      echo "openbox did not start on $DISPLAY" >&2
      cat "$cartella/openbox" >&2
      exit 1
    fi
    sleep 0.05
  done
fi

"$@"
