#!/usr/bin/env bash
# The soak of whole games: GAMES games of one run, played by build/default/tests/soak_games in one process
# per core, each game named by its seed (see tests/soak/games/main.cpp). Prints every violation with the
# seed that plays its game again, then the games, frames, violations and wall time of the whole run.
#
#     tools/game-soak.sh [GAMES] [RUN_SEED]
#
# GAMES defaults to 200; RUN_SEED, which names the whole run, to one from the clock. Needs the default
# build (make build-default). Fails when any game broke an invariant.
set -euo pipefail
cd "$(dirname "$0")/.."

games=${1:-200}
run_seed=${2:-$(date +%s%N)}
program=build/default/tests/soak_games
jobs=$(nproc)

if [[ ! -x $program ]]; then
    echo "game-soak: $program is missing; run make build-default first" >&2
    exit 2
fi
((jobs > games)) && jobs=$((games > 0 ? games : 1))

logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT
start=$(date +%s%N)
pids=()
for ((job = 0; job < jobs; ++job)); do
    "$program" --games "$games" --run-seed "$run_seed" --jobs "$jobs" --job "$job" >"$logs/$job.log" 2>&1 &
    pids+=($!)
done
failed=0
for pid in "${pids[@]}"; do
    wait "$pid" || failed=1
done
wall=$((($(date +%s%N) - start) / 1000000))

grep -h -v '^soak: \(run seed\|[0-9]* games\)' "$logs"/*.log || true
# Each process ends with "soak: G games, F frames, V violations, P points, longest settle T s (bound B s)".
summary=$(grep -h '^soak: [0-9]* games' "$logs"/*.log | awk '
    { games += $2; frames += $4; violations += $6; points += $8
      if ($12 > settle) settle = $12
      bound = $15 }
    END { printf "%d %d %d %d %.2f %s", games, frames, violations, points, settle, bound }')
read -r played frames violations points settle bound <<<"$summary"
if ((played != games)); then
    echo "game-soak: only $played of $games games reported; a process ended early (logs above)" >&2
    failed=1
fi
printf 'game soak: %d games, %d frames, %d violations, %d points, wall time %d.%03d s (%d processes, run seed %s)\n' \
    "$played" "$frames" "$violations" "$points" $((wall / 1000)) $((wall % 1000)) "$jobs" "$run_seed"
printf '  longest settle after the countdown %s s of game time (bound %s s)\n' "$settle" "${bound%)}"
((failed == 0 && violations == 0))
