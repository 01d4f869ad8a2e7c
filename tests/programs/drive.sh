#!/bin/sh
# sylva-drive tells success from failure and bad usage, and repeats a run exactly.
. "$(dirname "$0")/_common.sh"

# expect STATUS COMPLAINT SCRIPT [OPTION]...
expect() {
    wanted=$1 complaint=$2 script=$3 status=0
    shift 3
    printf '%b\n' "$script" | "$bin/sylva-drive" "$@" - 2>log || status=$?
    [ "$status" = "$wanted" ] || fail "status $status for: $script $*"
    [ -z "$complaint" ] || grep -q -- "$complaint" log || fail "no \"$complaint\" for: $script $*"
}

echo '{' >broken.json
echo 'include circle.drive' >circle.drive
expect 0 '' 'wait 1 # a comment\nexpect frame == 60\nquit\nexpect frame == 0'
expect 1 ':2: expect frame > 30' 'wait 1\nexpect frame > 30' --fps 30
expect 1 '"scene":"Logo"' 'until scene == Outro 0.5'
expect 1 'no field' 'expect colour == red'
expect 1 'no such control' 'click Nothing'
expect 1 'unknown command' 'tap 1'
expect 1 'circle' 'include circle.drive'
expect 1 'cannot be played' '' --map broken.json
expect 2 'usage' '' --level 27
expect 2 'usage' '' --speed 2

play() {
    printf 'click Start\nwait 1\ntap\nwait 0.3\nstate\n' |
        "$bin/sylva-drive" --map "$routes/app/flat.level" --jitter 0.5 --seed "$1" - 2>log
}
[ "$(play 1)" = "$(play 1)" ] || fail "one seed gave two games"
[ "$(play 1)" != "$(play 2)" ] || fail "two seeds gave one game"
