#!/bin/sh
# The real game, in a real window: clicks carry it through the intro into level 1, and SIGTERM ends it with a save.
[ -n "${SYLVA_TEST_DISPLAY:-}" ] || SYLVA_TEST_DISPLAY=1 exec xvfb-run -a -s "-screen 0 1366x768x24" "$0" "$@"
. "$(dirname "$0")/_common.sh"
save=data/Documents/SylvaData

# The graphics driver keeps memory to the end, which is no leak of ours.
SYLVA_DATA_DIR="$work/data" SDL_VIDEODRIVER=x11 ALSOFT_DRIVERS=null ASAN_OPTIONS=detect_leaks=0 "$bin/sylva" 2>log &
game=$!
trap 'kill $game 2>/dev/null || true; cat log; rm -rf "$work"' EXIT

# The save is written as each scene is uncovered, so it tells how far the game has come.
click_until() {
    for _ in $(seq 400); do
        grep -qs "$1" $save && return
        kill -0 $game || fail "the game has ended"
        xdotool mousemove 900 300 click 1 sleep 0.25
    done
    fail "never saw $1"
}
click_until '"HasSeenIntro":true'

# Only a click starts her running, and then she soon picks up light or dies.
for _ in $(seq 12); do
    xdotool click 1 sleep 1
done

rm $save
kill -TERM $game
wait $game || fail "the game ended with status $?"
grep -Eq '"Total(Light|DeathCount)":[1-9]' $save || fail "there is no save of a run"
! grep -q '^error' log || fail "an error was logged"
