#!/bin/sh
# Progress survives a restart, and reaches a second device through the cloud folder.
. "$(dirname "$0")/_common.sh"
export SYLVA_CLOUD_DIR="$work/cloud"

# The quit comes between the gate and the next scene, so only the quit itself can have saved. It also pays the 25
# light that the victory screen would have.
"$bin/sylva-drive" --data first --map "$routes/app/flat.level" - <<END
click Start
until completed == 1
expect light == 105
quit
END

cat >returning.drive <<END
until scene == MainMenu 10
expect completed == 1
expect light == 130
END
"$bin/sylva-drive" --data second returning.drive
unset SYLVA_CLOUD_DIR
"$bin/sylva-drive" --data first returning.drive
