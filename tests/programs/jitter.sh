#!/bin/sh
# Every level's route wins with randomly late touches, and whichever surprise boxes the seed brings.
. "$(dirname "$0")/_common.sh"

seed=0
for route in "$routes"/level-*.drive; do
    for fps in 30 60 120 144; do
        seed=$((seed + 1))
        "$routes/run" "$bin/sylva-drive" "$route" --fps $fps --jitter 0.1 --seed $seed 2>log ||
            fail "$route at $fps frames a second with seed $seed: $(grep '^error' log)"
    done
done
