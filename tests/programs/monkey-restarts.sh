#!/bin/sh
# A monkey whose opening quits the game starts it again, and plays all the seconds that it was given.
. "$(dirname "$0")/_common.sh"
seconds=60

mkdir guides
echo quit >guides/quit.drive
"$bin/sylva-monkey" guides $seconds 1 >out || fail "$(cat out)"
played=$(sed -n 's/^seed 1 passed after \([0-9]*\) s$/\1/p' out)
[ "${played:-0}" -ge $seconds ] || fail "the monkey stopped early: $(cat out)"
