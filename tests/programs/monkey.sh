#!/bin/sh
# usage: monkey.sh BIN [GAMES [FIRST_SEED]]
# Games of five minutes at random, each from another save.
. "$(dirname "$0")/_common.sh"
games=${2:-8} first=${3:-1}

for seed in $(seq "$first" $((first + games - 1))); do
    "$bin/sylva-monkey" "$routes" 300 "$seed"
done
