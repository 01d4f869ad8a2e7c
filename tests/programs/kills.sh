#!/bin/sh
# usage: kills.sh BIN [KILLS]
# However often the game is killed, its save loads and holds all that it has held before.
. "$(dirname "$0")/_common.sh"
kills=${2:-50}

# Earns light and saves it, over and over. Each "state" comes after a save, and most of the time goes into saving.
{
    printf 'until scene == MainMenu 10\nuntil loading == false\nstate\n'
    for _ in $(seq 100); do
        printf 'wait 6\nclick FreeVideoButton\nwait 0.5\nclick Claim\ninclude %s\n' "$routes/rewards/_watch.drive"
        printf 'click Collect\n'
        printf 'background\nforeground\nstate\n%.0s' $(seq 20)
    done
} >earning.drive

field() {
    sed -n "s/.*\"$1\":\([^,]*\),.*/\1/p" "$2" | tail -n 1
}

"$bin/sylva-drive" --data data --level 2 /dev/null 2>log
save=data/Documents/SylvaData
player=$(field UserID $save)
start=$(field TotalLight $save)
light=$start

# One kill in four comes at some time of the start, the others shortly after some save.
mkfifo output
awk -v n=$kills 'BEGIN { srand(1); while (n--) print (n % 4 ? int(1 + 30 * rand()) " " rand() / 100 : "0 " rand() / 5) }' >moments
while read -r saves delay; do
    "$bin/sylva-drive" --data data --fps 10 earning.drive >output 2>log &
    {
        for _ in $(seq "$saves"); do
            read -r state && echo "$state"
        done
        sleep "$delay"
        kill -KILL $!
        cat
    } <output >states
    status=0
    wait $! 2>/dev/null || status=$?
    [ $status = 137 ] || fail "the game ended by itself, with status $status: $(cat log)"
    [ "$(field UserID $save)" = "$player" ] || fail "the save is lost: $(cat $save)"
    for held in $light $(field light states); do
        light=$(field TotalLight $save)
        [ "$light" -ge "$held" ] || fail "the light went back from $held to $light"
    done
done <moments

[ "$light" -gt "$start" ] || fail "no game lived long enough to earn anything"
printf 'until scene == MainMenu 10\nexpect light == %s\nexpect completed == 1\n' "$light" | "$bin/sylva-drive" --data data - 2>log
echo "$kills kills, $(find data -name '*.tmp' | wc -l) of them in the middle of a write; light from $start to $light"
