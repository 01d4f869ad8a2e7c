#!/bin/sh
# A reward that is earned but still on screen at the end is in the save exactly once, here and on a second device.
. "$(dirname "$0")/_common.sh"
cp "$routes"/rewards/* .

# usage: quit_with LEVEL LIGHT < SCRIPT. The player starts with 100 light.
quit_with() {
    rm -rf first second cloud
    SYLVA_CLOUD_DIR="$work/cloud" "$bin/sylva-drive" --data first --map "$1.level" -
    printf 'until scene == MainMenu 10\nwait 3\nexpect light == %s\nexpect controls has Shop\n' "$2" >returning.drive
    "$bin/sylva-drive" --data first returning.drive
    SYLVA_CLOUD_DIR="$work/cloud" "$bin/sylva-drive" --data second returning.drive
}

# On the victory screen; after its video; while it closes; after it has closed.
quit_with flat 125 <<END
click Start
include _victory.drive
END
quit_with flat 150 <<END
click Start
include _victory.drive
click Double
until controls has Continue 10
END
quit_with flat 125 <<END
click Start
include _victory.drive
click Continue
END
quit_with flat 125 <<END
click Start
include _victory.drive
include _continue.drive
END

# On the claim panel; during the video, which has earned nothing yet.
quit_with flat 120 <<END
include _to-menu.drive
click FreeVideoButton
wait 0.5
click Claim
include _watch.drive
END
quit_with flat 100 <<END
include _to-menu.drive
click FreeVideoButton
wait 0.5
click Claim
wait 2
END

# On the popup of a free box.
quit_with free-box 105 <<END
click Start
until controls has Claim 5
END

# A game that is killed on the victory screen has had no chance to pay.
rm -rf first
printf 'click Start\ninclude _victory.drive\nstate\nwait 1e9\n' >killed.drive
mkfifo states
"$bin/sylva-drive" --data first --map flat.level killed.drive >states &
read -r _ <states
kill -KILL $!
wait
printf 'until scene == MainMenu 10\nexpect light == 125\n' | "$bin/sylva-drive" --data first -
