#!/usr/bin/env bash
# Plays the real window as a player would: a one-player match, the window resized several
# times while both sides fight, then a polite quit (SIGTERM). Fails when the game dies, stops
# answering, or does not leave cleanly within a few seconds of being asked.
# Needs a display (CI runs it under xvfb-run) and xdotool.
# Usage: scripts/check-window.sh path/to/hinge-heroes
set -euo pipefail
game=${1:?usage: check-window.sh path/to/hinge-heroes}
data=$(mktemp -d)
log=$(mktemp)
trap 'rm -rf "$data" "$log"' EXIT

"$game" --windowed --scene GamePlay --seed 7 --data-dir "$data" --seconds 120 >"$log" 2>&1 &
pid=$!
fail() {
  echo "window check: $*"
  tail -20 "$log"
  kill -9 "$pid" 2>/dev/null || true
  exit 1
}

window=""
for _ in $(seq 100); do
  window=$(xdotool search --pid "$pid" 2>/dev/null | head -1 || true)
  [ -n "$window" ] && break
  kill -0 "$pid" 2>/dev/null || fail "the game exited before opening its window"
  sleep 0.1
done
[ -n "$window" ] || fail "no window after 10 s"
sleep 2  # the loading screen and the match's first frames
xdotool windowfocus "$window" 2>/dev/null || true
xdotool key w  # the blue side is ready: the round starts

# Odd shapes on purpose: every size re-lays the interface and re-rasterises text and art.
for size in 1000x600 1600x900 800x450 1900x800 640x480 1100x1000 1280x720; do
  xdotool windowsize "$window" "${size%x*}" "${size#*x}"
  xdotool keydown e; sleep 0.3; xdotool keyup e; xdotool key w
  sleep 0.6
  kill -0 "$pid" 2>/dev/null || { wait "$pid" || true; fail "the game died after resizing to $size"; }
done

kill -TERM "$pid"
for _ in $(seq 50); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$pid" 2>/dev/null && fail "still running 5 s after SIGTERM"
status=0
wait "$pid" || status=$?
[ "$status" -eq 0 ] || fail "exit status $status after SIGTERM"
echo "window check: survived 7 resizes during a match and quit cleanly"
