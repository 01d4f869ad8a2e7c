#!/bin/sh
# What the game lacks at its start, it says in one line.
. "$(dirname "$0")/_common.sh"
# The graphics driver keeps memory to the end, which is no leak of ours.
export SYLVA_DATA_DIR="$work/data" XDG_RUNTIME_DIR="$work" ASAN_OPTIONS=detect_leaks=0
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER ALSOFT_LOGLEVEL

# usage: expect_refusal MESSAGE COMMAND...
expect_refusal() {
    message=$1 status=0
    shift
    timeout 60 "$@" 2>log || status=$?
    [ $status = 1 ] && [ "$(wc -l <log)" = 1 ] && grep -q "$message" log || fail "status $status and: $(cat log)"
}

expect_refusal 'no display' "$bin/sylva"

export SDL_VIDEODRIVER=offscreen
cp "$bin/sylva" .
expect_refusal "assets/.* is missing" ./sylva
cp -rs "$bin/assets" .
rm assets/Scenes/MainMenu.json
expect_refusal "assets/Scenes/MainMenu.json is missing" ./sylva

# Without a sound device it plays on. An ALSA that is told of no device has none, whatever the machine has.
ALSOFT_DRIVERS=alsa ALSA_CONFIG_PATH=/dev/null "$bin/sylva" 2>log &
game=$!
for _ in $(seq 600); do
    grep -q 'no sound device' log && break
    sleep 0.1
done
kill -TERM $game
wait $game || fail "the game ended with status $?"
[ "$(grep -Eic 'sound|alsa|al lib|alsoft' log)" = 1 ] || fail "not one line about the sound: $(cat log)"
