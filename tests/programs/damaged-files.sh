#!/bin/sh
# A damaged file gets a clear message or a safe default, and costs the player nothing else.
. "$(dirname "$0")/_common.sh"

"$bin/sylva-drive" --data sound --level 2 /dev/null 2>log

# usage: start_with FILE CONTENT STATUS MESSAGE SCRIPT
start_with() {
    rm -rf data
    cp -r sound data
    printf '%b' "$2" >"data/Documents/$1"
    status=0
    printf '%b\n' "$5" | "$bin/sylva-drive" --data data --fps 10 - 2>log || status=$?
    [ $status = "$3" ] || fail "status $status for $1: $(cat log)"
    grep -q "$4" log || fail "no \"$4\" for $1: $(cat log)"
}

expect_progress_kept() {
    grep -q '"CompletedLevels":1,' data/Documents/SylvaData || fail "the progress is lost"
}

for content in '{"CompletedLevels":12,"Star' '\0000\0377\0001' '{"CompletedLevels":"twelve"}'; do
    start_with SylvaData "$content" 0 'SylvaData cannot be read' 'until scene == Intro 10\nexpect lives == 5'
    printf '%b' "$content" | cmp - data/Documents/SylvaData.bad || fail "the damaged save was not kept"
done

for record in RateHelper ServerConfig; do
    start_with $record '{"' 0 "$record cannot be read" 'until scene == MainMenu 10\nuntil loading == false'
    expect_progress_kept
done

for table in "$bin"/assets/Generated/*; do
    start_with "${table##*/}" '\0377\0377\0377' 1 "${table##*/} is damaged" ''
    expect_progress_kept
done
