#!/usr/bin/env bash
# Two headless devices on loopback, each played by the autoplay bot, fight one online duel.
#   online_duel_test.sh GAME same SEED...        both must print the same points and game over
#   online_duel_test.sh GAME slow SEED...        the same through 100 ms, 20 ms jitter, 5 % loss
#   online_duel_test.sh GAME desync SEED         one side nudged: both must end "out of sync"
#   online_duel_test.sh GAME flood SEED          10,000 random datagrams a second at the host
#                                                through the match: the same match still
#   online_duel_test.sh GAME pause SEED          the joiner stops for 4 s mid-match and returns:
#                                                the host waits, and the same match still
#   online_duel_test.sh GAME focus SEED          the joiner pauses mid-match as if its window lost
#                                                focus and resumes: both pause and resume at the
#                                                same frames, and the same match still
#   online_duel_test.sh GAME kill SEED           the joiner is killed mid-match: the host ends
#                                                "opponent left" within 25 s
# Only 127.0.0.1 is used; every process is bounded in time.
set -uo pipefail
game=$1 kind=$2
shift 2
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
[ -n "${KEEP:-}" ] && echo "keeping $work"
trap 'kill $(jobs -p) 2>/dev/null; [ -n "${KEEP:-}" ] || rm -rf "$work"' EXIT
failures=0

duel() {
    local seed=$1 port=$((20000 + ($$ * 13 + seed) % 20000)) joinPort nudge="" pauseAt=""
    joinPort=$port
    mkdir -p "$work/$seed/host" "$work/$seed/join"
    # A relay slows the link where the duel must last long enough to be disturbed mid-match.
    case $kind in
        slow) relay="50 10 2.5" ;;
        pause | kill) relay="20 0 0" ;;
        *) relay="" ;;
    esac
    if [ -n "$relay" ]; then
        joinPort=$((port + 20000))
        # shellcheck disable=SC2086
        python3 "$here/udp_delay_proxy.py" "$joinPort" "$port" $relay "$seed" 170 &
    fi
    [ "$kind" = desync ] && nudge=600
    [ "$kind" = focus ] && pauseAt=900
    HH_ONLINE_NUDGE_FRAME=$nudge timeout 180 "$game" --headless --no-draw --autoplay --mode online --seed "$seed" \
        --host "$port" --data-dir "$work/$seed/host" >"$work/$seed/host.out" 2>"$work/$seed/host.err" &
    local host=$!
    [ "$kind" = flood ] && python3 "$here/udp_flood.py" "$port" 10000 8 "$seed" &
    HH_ONLINE_PAUSE_FRAME=${pauseAt:-} timeout 180 "$game" --headless --no-draw --autoplay --mode online --join "127.0.0.1:$joinPort" \
        --data-dir "$work/$seed/join" >"$work/$seed/join.out" 2>"$work/$seed/join.err" &
    local join=$!
    # The game itself, not the timeout wrapping it.
    local device
    case $kind in
        pause) sleep 5; device=$(pgrep -P "$join"); kill -STOP "$device"; sleep 4; kill -CONT "$device" ;;
        kill) sleep 5; device=$(pgrep -P "$join"); kill -KILL "$device" ;;
    esac
    wait "$join"
    local joinExit=$?
    local killedAt=$SECONDS
    wait "$host"
    local hostExit=$?
    kill $(jobs -p) 2>/dev/null
    if [ "$kind" = kill ]; then
        echo "seed $seed host: $(grep -E '^(opponent left|online:)' "$work/$seed/host.out" | paste -sd' ')"
        if ! grep -q '^opponent left' "$work/$seed/host.out" || [ "$hostExit" -eq 0 ] ||
            [ $((SECONDS - killedAt)) -gt 25 ]; then
            echo "seed $seed: the host did not end the duel as left within 25 s"
            failures=$((failures + 1))
        fi
        return
    fi
    for side in host join; do
        echo "seed $seed $side: $(grep '^online:' "$work/$seed/$side.out")"
    done
    if [ "$kind" = desync ]; then
        for side in host join; do
            if ! grep -q '^out of sync at frame' "$work/$seed/$side.out"; then
                echo "seed $seed: the $side did not end out of sync"
                failures=$((failures + 1))
            fi
        done
        [ "$hostExit" -ne 0 ] && [ "$joinExit" -ne 0 ] || { echo "seed $seed: a desync must fail both"; failures=$((failures + 1)); }
        grep -h '^out of sync' "$work/$seed/host.out" "$work/$seed/join.out"
        return
    fi
    if [ "$hostExit" -ne 0 ] || [ "$joinExit" -ne 0 ]; then
        echo "seed $seed: exits host $hostExit join $joinExit"
        tail -n 3 "$work/$seed/host.err" "$work/$seed/join.err"
        failures=$((failures + 1))
    fi
    if [ "$kind" = focus ]; then
        for side in host join; do grep -E '^online: (paused|resumed)' "$work/$seed/$side.err" >"$work/$seed/$side.pause"; done
        echo "seed $seed: $(paste -sd' ' "$work/$seed/host.pause")"
        if ! grep -q '^online: paused by red at frame' "$work/$seed/host.pause" ||
            ! grep -q '^online: resumed at frame' "$work/$seed/host.pause" ||
            ! cmp -s "$work/$seed/host.pause" "$work/$seed/join.pause"; then
            echo "seed $seed: the two devices did not pause and resume at the same frames"
            diff "$work/$seed/host.pause" "$work/$seed/join.pause" | head
            failures=$((failures + 1))
        fi
    fi
    for side in host join; do grep -E '^(point|game over)' "$work/$seed/$side.out" >"$work/$seed/$side.match"; done
    if ! grep -q '^game over' "$work/$seed/host.match" || ! cmp -s "$work/$seed/host.match" "$work/$seed/join.match"; then
        echo "seed $seed: the two devices saw different matches"
        diff "$work/$seed/host.match" "$work/$seed/join.match" | head
        failures=$((failures + 1))
    else
        echo "seed $seed: $(tail -n 1 "$work/$seed/host.match")"
    fi
}

for seed in "$@"; do duel "$seed"; done
exit $((failures > 0))
