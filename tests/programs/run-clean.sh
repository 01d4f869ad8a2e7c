#!/bin/sh
# run-clean ends with its program's status, names what the program left behind, and leaves no folder of its own
# however it ends.
run_clean=$(cd "$(dirname "$0")/.." && pwd)/run-clean
. "$(dirname "$0")/_common.sh"
mkdir tmp
export TMPDIR="$work/tmp" PROGRAM_PID="$work/pid"
# A crash of the program below leaves no core file anywhere.
ulimit -c 0

cat >program <<'END'
#!/bin/sh
case $1 in
litter) touch "$HOME/litter" ;;
crash) touch "$TMPDIR/core" && kill -SEGV $$ ;;
fail) exit 3 ;;
hang) echo $$ >"$PROGRAM_PID" && exec sleep 60 ;;
esac
END
chmod +x program

# usage: expect STATUS LEFT ARGUMENT, where LEFT is what the report of leftovers must name, or "" for no report. The
# program is named by a relative path.
expect() {
    status=0
    "$run_clean" ./program "$3" 2>log || status=$?
    [ $status = "$1" ] || fail "status $status for $3: $(cat log)"
    if [ -n "$2" ]; then
        grep -qx "$2" log || fail "no $2 among the leftovers of $3: $(cat log)"
    else
        [ ! -s log ] || fail "$3 was said to leave: $(cat log)"
    fi
    [ -z "$(ls -A tmp)" ] || fail "$3 left $(ls -A tmp)"
}
expect 0 '' pass
expect 3 '' fail
expect 1 home/litter litter
expect 139 tmp/core crash

# Killed as a timeout of ctest kills it, with SIGKILL for it and its program, or stopped by a signal.
for signal in KILL TERM; do
    rm -f "$PROGRAM_PID"
    "$run_clean" ./program hang 2>log &
    clean=$!
    for _ in $(seq 100); do
        [ ! -s "$PROGRAM_PID" ] || break
        sleep 0.1
    done
    kill -$signal $clean "$(cat "$PROGRAM_PID")"
    wait $clean || true
    for _ in $(seq 100); do
        [ -n "$(ls -A tmp)" ] || break
        sleep 0.1
    done
    [ -z "$(ls -A tmp)" ] || fail "SIG$signal left $(ls -A tmp)"
done
