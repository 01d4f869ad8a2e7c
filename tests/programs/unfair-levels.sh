#!/bin/sh
# The checks for careless players and for leaps into the unseen find the faults that are planted here.
. "$(dirname "$0")/_common.sh"

cat >route.drive <<END
# sylva-drive --level 1
click Start
until x > 5.2
tap
until completed == 1
END

# finds COMMAND COMPLAINT: the route must fail that check in a level that goes on as the standard input says.
finds() {
    { printf 'region meadow\nground -6 6 0\nstart 0\n' && cat; } >unfair.level
    if "$bin/sylva-route" "$1" route.drive unfair.level >report.txt; then fail "$1 passed a level where $2"; fi
    grep -q "$2" report.txt || fail "$1 said: $(cat report.txt)"
}

finds stumble "she can neither go on nor die" <<END
ground 6 8.2 -5
ground 8.2 30 0
end 14
END

finds stumble "she has not passed tree 1" <<END
island 8.2 30 0
orb 7 -15
tree 13
end 16
END

finds stumble "she falls for" <<END
orb 7 -30
ground 8.2 30 0
end 14
END

finds sight "the landing at .* is not seen in time" <<END
ground 10 30 -12 nozoom
end 22
END
