#!/bin/sh
# With a data folder that is full or read-only the game says so once, plays on, and leaves the last save whole.
if [ -z "${SYLVA_TEST_MOUNTS:-}" ]; then
    # 77 skips the test, where a user may have no mounts of their own.
    unshare -rm mount -t tmpfs none /tmp 2>/dev/null || exit 77
    SYLVA_TEST_MOUNTS=1 exec unshare -rm "$0" "$@"
fi
. "$(dirname "$0")/_common.sh"

mkdir data
mount -t tmpfs -o size=64k none data
trap 'umount data; rm -rf "$work"' EXIT
"$bin/sylva-drive" --data data --level 2 /dev/null 2>log
cp data/Documents/SylvaData before

earn_light() {
    "$bin/sylva-drive" --data data --fps 10 - 2>log <<END || fail "$(cat log)"
until scene == MainMenu 10
until loading == false
click FreeVideoButton
wait 0.5
click Claim
include $routes/rewards/_watch.drive
click Collect
background
foreground
expect light == 120
END
}

expect_failed_saves() {
    earn_light
    [ "$(grep -c 'SylvaData cannot be saved' log)" = 1 ] || fail "the player was not told once: $(cat log)"
    cmp before data/Documents/SylvaData || fail "the last save was harmed"
}

cat /dev/zero >data/ballast 2>/dev/null || true
expect_failed_saves
rm data/ballast

mount -o remount,bind,ro data
expect_failed_saves
mount -o remount,bind,rw data

earn_light
grep -q '"TotalLight":120,' data/Documents/SylvaData || fail "saving did not recover"
