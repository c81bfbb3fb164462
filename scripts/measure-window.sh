#!/usr/bin/env bash
# Frame pacing of a fought round in the real window: the computer plays both sides of a
# one-player match under Xvfb for SECONDS of real time, and the game prints its frame
# statistics at exit (frames per second, main-thread CPU per frame, the p50, p99 and worst
# interval between frames; the frames that load a scene are left out). Each size is measured
# with SDL's OpenGL renderer (Mesa) and with its software renderer.
# Usage: scripts/measure-window.sh [path/to/hinge-heroes] [SECONDS] [WxH ...]
# Without a display it starts itself under xvfb-run (1920x1080 screen).
set -euo pipefail
game=${1:-build/hinge-heroes}
seconds=${2:-10}
shift $(($# > 2 ? 2 : $#))
sizes=("$@")
[ ${#sizes[@]} -gt 0 ] || sizes=(1280x720 1920x1080)

if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1920x1080x24" "$0" "$game" "$seconds" "${sizes[@]}"
fi

data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
for size in "${sizes[@]}"; do
  for driver in opengl software; do
    rm -rf "${data:?}"/*
    # One more second than measured: the match scene loads and the first round readies.
    line=$(SDL_RENDER_DRIVER=$driver "$game" --windowed --size "$size" --scene GamePlay --autoplay --seed 7 \
      --data-dir "$data" --seconds "$((seconds + 1))" --frame-stats 2>/dev/null | grep '^frame stats:' || true)
    echo "$size $driver: ${line:-no frame statistics (the game failed)}"
  done
done
