#!/usr/bin/env bash
# Fuzzes the readers of stored data (the preferences store and the progress record) and of what
# an online peer sends (packets and handshake messages) with libFuzzer, each for the given time, starting from the seed corpus in fuzz/corpus. New inputs
# go to build-fuzz/corpus-*; crashes are written to build-fuzz/ and fail the run.
#   scripts/fuzz.sh [SECONDS_PER_TARGET=600]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-600}

./scripts/install-deps.sh --fuzz
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j"$(nproc)"

status=0
for target in preferences_store_fuzz:preferences progress_record_fuzz:progress online_packet_fuzz:online-packet; do
  name=${target%%:*}
  seeds=fuzz/corpus/${target##*:}
  work=build-fuzz/corpus-$name
  mkdir -p "$work"
  echo "== $name for $seconds s"
  (cd build-fuzz && "./fuzz/$name" -max_total_time="$seconds" -timeout=5 -rss_limit_mb=4096 -print_final_stats=1 \
    "../$work" "../$seeds") 2>&1 | grep -E "^(stat::|Done|==[0-9]+==|SUMMARY|artifact_prefix|Test unit written)" ||
    true
  if ls build-fuzz/crash-* build-fuzz/leak-* build-fuzz/timeout-* build-fuzz/oom-* >/dev/null 2>&1; then status=1; fi
done
exit $status
