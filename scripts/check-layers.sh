#!/usr/bin/env bash
# Fails when an include points the wrong way between the layers:
#   src/engine   includes nothing of the game or the app;
#   src/game     includes no SDL, Box2D or operating-system header, and none of the engine's
#                headers that expose them (its SDL backends, the window and headless backends
#                and the loop that drives them, and any engine header that itself includes SDL
#                or Box2D);
#   src/app      may include anything.
# The tests follow the code they test: tests/engine includes nothing of the game or the app,
# tests/game nothing of the app.
# Usage: scripts/check-layers.sh [root]   (root defaults to the repository)
set -euo pipefail
cd "${1:-$(dirname "$0")/..}"

# Engine headers that hand SDL or Box2D to whoever includes them.
mapfile -t exposing < <(grep -rlE '^\s*#\s*include\s*[<"](SDL|box2d/)' src/engine --include='*.h' | sed 's|^src/||' | sort)
exposing_re=$(printf '%s\n' "${exposing[@]}" | sed 's/[.]/[.]/g' | paste -sd'|' -)

failures=0
# check <rule> <folder> <include pattern (extended regex on the included name)>
check() {
  local rule=$1 folder=$2 pattern=$3 hits
  [ -d "$folder" ] || return 0
  hits=$(grep -rnE "^\s*#\s*include\s*[<\"]($pattern)[>\"]" "$folder" \
           --include='*.h' --include='*.hpp' --include='*.cpp' || true)
  if [ -n "$hits" ]; then
    echo "layering: $rule"
    sed 's/^/  /' <<<"$hits"
    failures=$((failures + 1))
  fi
}

check "the engine includes nothing of the game or the app" src/engine '(game|app)/[^">]*'
check "the game includes no SDL or Box2D header" src/game '(SDL[^">]*|box2d/[^">]*)'
check "the game includes none of the engine's backends (SDL devices, window, headless, loop, signals)" src/game \
  'engine/[a-z_]+/sdl_[^">]*|engine/platform/(backend|window_backend|headless_backend|game_loop|quit_signals)[.]h'
if [ -n "$exposing_re" ]; then
  check "the game includes no engine header that exposes SDL or Box2D" src/game "$exposing_re"
fi
check "the game includes no operating-system header" src/game \
  '(unistd|fcntl|dlfcn|pthread|signal|poll|windows|winsock2?|dirent|termios)[.]h|(sys|arpa|netinet|linux|mach)/[^">]*'
check "engine tests include nothing of the game or the app" tests/engine '(game|app)/[^">]*'
check "game tests include nothing of the app" tests/game 'app/[^">]*'

if [ "$failures" -gt 0 ]; then
  echo "layering check: $failures rule(s) broken"
  exit 1
fi
echo "layering check: clean"
