#!/usr/bin/env bash
# A long kill campaign against saving: the store's own crash test with many more kills, then
# the real game killed at random moments of autoplay (it saves the coins of every match).
# After every kill the folder must hold a store that loads, with at least the coins of the last
# kill. Reports kills and losses; exits non-zero on any loss.
#   scripts/kill-campaign.sh [STORE_KILLS=2000] [GAME_KILLS=200]
set -euo pipefail
cd "$(dirname "$0")/.."
store_kills=${1:-2000}
game_kills=${2:-200}

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)" --target engine_tests hinge-heroes >/dev/null

echo "== store: $store_kills kills inside saves"
HH_KILL_ROUNDS=$store_kills ./build/tests/engine_tests --gtest_filter='PreferencesCrashTest.*' --gtest_brief=1 |
  grep -E "kill campaign|FAILED" || true

echo "== game: $game_kills kills during autoplay"
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
coins_of() {
  python3 - "$1" <<'PY'
import json, sys
store = json.load(open(sys.argv[1] + "/preferences.json"))
progress = [v for v in store.values() if isinstance(v, str) and v.startswith("{")]
print(json.loads(progress[0])["_coin"] if progress else 0)
PY
}
losses=0
last=0
for ((k = 1; k <= game_kills; k++)); do
  ./build/hinge-heroes --headless --no-draw --autoplay --matches 100000 --seed "$k" --data-dir "$data" \
    >/dev/null 2>&1 &
  pid=$!
  sleep "$((RANDOM % 2)).$(printf "%03d" $((RANDOM % 1000)))"
  kill -KILL "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  if ! coins=$(coins_of "$data" 2>/dev/null); then
    echo "kill $k: the store does not load"
    losses=$((losses + 1))
    continue
  fi
  if ((coins < last)); then
    echo "kill $k: coins went back from $last to $coins"
    losses=$((losses + 1))
  fi
  last=$coins
done
aside=$(find "$data" -name 'preferences.json.corrupt-*' | wc -l)
echo "game kill campaign: $game_kills kills, $losses losses, $aside stores kept aside as unreadable, $last coins at the end"
[ "$losses" -eq 0 ] && [ "$aside" -eq 0 ]
