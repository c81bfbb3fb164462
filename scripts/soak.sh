#!/usr/bin/env bash
# Soak test: K rounds of autoplay in each mode (one player, two players) under the address and
# undefined-behaviour sanitizer build, with the memory of the process sampled after every
# round. Fails on any sanitizer report, a match that never ends, or memory growth of more than
# 5 % between round 50 and round K.
#   scripts/soak.sh [K=1000]
set -euo pipefail
cd "$(dirname "$0")/.."
rounds=${1:-1000}
if ((rounds <= 50)); then
  echo "soak: K must be above 50 (memory is compared between round 50 and round K)" >&2
  exit 2
fi

cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DHH_SANITIZE=ON -DHH_BUILD_BENCH=OFF >/dev/null
cmake --build build-asan -j"$(nproc)" --target hinge-heroes >/dev/null

# A small quarantine, full long before round 50, so freed memory is reused and the samples show
# what the game holds (with the default 256 MB, or even 16 MB, the quarantine itself still grows
# after round 50 in two-player mode).
export ASAN_OPTIONS=detect_leaks=1:quarantine_size_mb=1:thread_local_quarantine_size_kb=64:halt_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export SDL_AUDIODRIVER=dummy

failed=0
for mode in p1 p2; do
  work=$(mktemp -d)
  # Every match has at least five rounds, so round K comes before the last match ends.
  matches=$((rounds / 5 + 1))
  ./build-asan/hinge-heroes --headless --no-draw --autoplay --mode "$mode" --matches "$matches" --seed 2026 \
    --data-dir "$work/data" >"$work/out" 2>"$work/err" &
  pid=$!
  round=0 rss50=0 rssK=0
  while kill -0 "$pid" 2>/dev/null && ((rssK == 0)); do
    now=$(grep -c '^point ' "$work/out" || true)
    if ((now > round)); then
      round=$now
      rss=$(awk '/^VmRSS:/ {print $2}' "/proc/$pid/status" 2>/dev/null || echo 0)
      if ((round >= 50 && rss50 == 0)); then rss50=$rss; fi
      if ((round >= rounds)); then rssK=$rss; fi
    fi
    sleep 0.05
  done
  # The run ends on its own, so the leak check at exit runs too.
  wait "$pid" || true

  reports=$(grep -cE 'ERROR: (Address|Leak)Sanitizer|runtime error:' "$work/err" || true)
  stuck=$(grep -c 'without ending' "$work/err" || true)
  growth="n/a"
  if ((rss50 > 0 && rssK > 0)); then
    growth=$(awk -v a="$rss50" -v b="$rssK" 'BEGIN { printf "%.1f", (b - a) * 100.0 / a }')
  fi
  echo "soak $mode: $round rounds, RSS at round 50 ${rss50} kB, at round $round ${rssK} kB ($growth %)," \
    "$reports sanitizer reports, $stuck stuck matches"
  if ((reports > 0 || stuck > 0 || rssK == 0 || round < rounds)); then failed=1; fi
  if [ "$growth" != "n/a" ] && awk -v g="$growth" 'BEGIN { exit !(g > 5.0) }'; then failed=1; fi
  if ((reports > 0)); then grep -m 5 -A 12 -E 'ERROR: (Address|Leak)Sanitizer|runtime error:' "$work/err"; fi
  rm -rf "$work"
done
exit $failed
