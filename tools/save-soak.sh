#!/usr/bin/env bash
# Save durability: kills the game with SIGKILL at random moments while it writes its save slot, and after
# each kill checks that the slot is absent (only before the first start has written it) or byte for byte
# the old or the new slot, and that the next start reads it and leaves nothing of the cut write behind.
# Every other kill runs on a slow disk (the slow_fsync library of tests/ preloaded), so that kills land
# inside the write and not only around it.
#
#     tools/save-soak.sh [KILLS] [SCENARIO...]
#
# KILLS defaults to 200, spread over the scenarios in turn; without SCENARIO every scenario runs. Needs the
# default build (make build-default). A failing kill keeps its save folder and logs under build/soak/ and
# the script fails.
set -euo pipefail
cd "$(dirname "$0")/.."

kills=${1:-200}
shift || true
program=build/default/pellmar
slow_disk=build/default/tests/libslow_fsync.so
failures=build/soak
fsync_delay_ms=100

# --- Scenarios ----------------------------------------------------------------------------------------
# Each scenario is a function, an array and a function:
#   prepare_<name> DIR   puts the old slot into the empty save folder DIR (or leaves it empty);
#   args_<name>          the game's arguments for one run that writes the slot, as a player would run it;
#   absent_ok_<name>     succeeds when a kill may leave no slot at all.
# The new slot is what a run that is not killed leaves. A scenario is added by writing these three and
# naming it in `scenarios` below.

# The first start writes an empty slot at once, then again at shutdown.
prepare_first_start() { :; }
args_first_start=(--headless --frames 1)
absent_ok_first_start() { true; }

# An orderly end (the last headless frame, as quit and a closed window end) writes the slot back.
prepare_shutdown() { cp "$first_slot" "$1/"; }
args_shutdown=(--headless --frames 1)
absent_ok_shutdown() { false; }

# SIGTERM ends the game in order too; the kill may come while the shutdown it started writes the slot.
prepare_sigterm() { cp "$first_slot" "$1/"; }
args_sigterm=(--headless --frames 1000000)
absent_ok_sigterm() { false; }
# Sent a random moment into the run before the kill, to the scenarios that list it here.
terminated_first=(sigterm)

# The end of a game whose best score changed joins here once a scripted game can change it:
# prepare_best_score puts a slot with a low best score, args_best_score plays a winning game with
# --input, and best-score is named below.

scenarios=(first-start shutdown sigterm)
if (($# > 0)); then
    scenarios=("$@")
fi

# --- Helpers ------------------------------------------------------------------------------------------
now_ms() { echo $(($(date +%s%N) / 1000000)); }
function_name() { echo "${1//-/_}"; }

# A random moment from 0 to Limit milliseconds, as seconds for sleep.
random_delay() {
    local limit=$1 ms=$((RANDOM * 32768 + RANDOM))
    ms=$((ms % (limit + 1)))
    printf '%d.%03d' $((ms / 1000)) $((ms % 1000))
}

slot_of() { find "$1" -maxdepth 1 -name '*.sav' -print -quit; }
leftovers_of() { find "$1" -maxdepth 1 -name '*.partial-*' | wc -l; }

is_terminated_first() { [[ " ${terminated_first[*]} " == *" $1 "* ]]; }

# Runs the scenario's game on Dir, writing its output to Log, with the library Preload (or none). Meant to
# be started with &: it becomes the game itself, so that $! is the process the signals must reach.
launch() {
    local scenario=$1 dir=$2 log=$3 preload=$4
    local -n arguments="args_$(function_name "$scenario")"
    PELLMAR_SAVE_DIR=$dir LD_PRELOAD=$preload PELLMAR_FSYNC_DELAY_MS=$fsync_delay_ms \
        exec "$program" "${arguments[@]}" >"$log" 2>&1
}

# Runs the scenario's game once on Dir without a kill; the sigterm scenario gets its SIGTERM once play runs.
complete_run() {
    local scenario=$1 dir=$2 log=$3 preload=$4
    launch "$scenario" "$dir" "$log" "$preload" &
    local pid=$!
    if is_terminated_first "$scenario"; then
        sleep 0.3
        kill -TERM "$pid"
    fi
    wait "$pid"
}

# The next start must read the slot: no message about a slot that cannot be read, nothing left of a cut
# write, and the slot it leaves is the new one.
check_next_start() {
    local dir=$1 log=$2 new=$3
    if ! PELLMAR_SAVE_DIR=$dir "$program" --headless --frames 1 >"$log" 2>&1; then
        echo "the next start failed"
        return 1
    fi
    if grep -E 'cannot be read|runs without saving' "$log" >/dev/null; then
        echo "the next start could not read the slot: $(grep -E 'cannot be read|runs without saving' "$log" | head -1)"
        return 1
    fi
    if (($(leftovers_of "$dir") != 0)); then
        echo "the next start left the temporary file of the cut write"
        return 1
    fi
    local slot
    slot=$(slot_of "$dir")
    if [[ -z $slot ]] || ! cmp -s "$slot" "$new"; then
        echo "after the next start the slot is not the new one"
        return 1
    fi
}

# --- Setup --------------------------------------------------------------------------------------------
if [[ ! -x $program || ! -f $slow_disk ]]; then
    echo "save-soak: $program and $slow_disk are missing; run make build-default first" >&2
    exit 2
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The first start's slot is the old slot of the scenarios that start with one.
mkdir "$work/first"
complete_run first-start "$work/first" "$work/first.log" ""
first_slot=$(slot_of "$work/first")
if [[ -z $first_slot ]]; then
    echo "save-soak: a first start wrote no save slot; see its log:" >&2
    cat "$work/first.log" >&2
    exit 1
fi

# Per scenario: the old and new slots, and how long a run takes on each disk (the window for the kills).
declare -A old_slot new_slot duration
for scenario in "${scenarios[@]}"; do
    fn=$(function_name "$scenario")
    if ! declare -F "prepare_$fn" >/dev/null; then
        echo "save-soak: no scenario '$scenario' (there are: first-start shutdown sigterm)" >&2
        exit 2
    fi
    for disk in fast slow; do
        dir="$work/reference-$scenario-$disk"
        mkdir "$dir"
        "prepare_$fn" "$dir"
        old=$(slot_of "$dir")
        [[ -n $old ]] && cp "$old" "$work/$scenario.old"
        old_slot[$scenario]=${old:+$work/$scenario.old}
        preload=
        [[ $disk == slow ]] && preload=$slow_disk
        start=$(now_ms)
        complete_run "$scenario" "$dir" "$dir.log" "$preload"
        duration[$scenario-$disk]=$(($(now_ms) - start))
        new=$(slot_of "$dir")
        if [[ -z $new ]]; then
            echo "save-soak: a complete $scenario run wrote no save slot" >&2
            exit 1
        fi
        cp "$new" "$work/$scenario.new"
        new_slot[$scenario]=$work/$scenario.new
    done
done

# --- Kills --------------------------------------------------------------------------------------------
declare -A outcomes
failed=0
for ((round = 0; round < kills; ++round)); do
    scenario=${scenarios[round % ${#scenarios[@]}]}
    fn=$(function_name "$scenario")
    disk=fast
    (((round / ${#scenarios[@]}) % 2 == 1)) && disk=slow
    dir="$work/kill-$round"
    mkdir "$dir"
    "prepare_$fn" "$dir"
    preload=
    [[ $disk == slow ]] && preload=$slow_disk

    launch "$scenario" "$dir" "$dir.log" "$preload" &
    pid=$!
    if is_terminated_first "$scenario"; then
        # The SIGTERM comes once play has begun, the kill during the shutdown it starts.
        sleep "$(random_delay "${duration[$scenario-$disk]}")"
        kill -TERM "$pid" 2>/dev/null || true
        grace=20
        [[ $disk == slow ]] && grace=$((3 * fsync_delay_ms))
        sleep "$(random_delay "$grace")"
    else
        sleep "$(random_delay "${duration[$scenario-$disk]}")"
    fi
    kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true

    slot=$(slot_of "$dir")
    cut=$(leftovers_of "$dir")
    problem=
    if [[ -z $slot ]]; then
        outcome=absent
        "absent_ok_$fn" || problem="the slot is gone"
    elif [[ -n ${old_slot[$scenario]} ]] && cmp -s "$slot" "${old_slot[$scenario]}"; then
        outcome=old
        # Until a scenario changes what the game stores, its shutdown writes the bytes it read.
        cmp -s "$slot" "${new_slot[$scenario]}" && outcome="old = new"
    elif cmp -s "$slot" "${new_slot[$scenario]}"; then
        outcome=new
    else
        outcome=damaged
        problem="the slot is neither the old nor the new one"
    fi
    ((cut > 0)) && outcome="$outcome, cut mid-write"
    if [[ -z $problem ]]; then
        problem=$(check_next_start "$dir" "$dir.next.log" "${new_slot[$scenario]}") || true
    fi
    if [[ -n $problem ]]; then
        failed=$((failed + 1))
        mkdir -p "$failures"
        rm -rf "${failures:?}/kill-$round"
        cp -r "$dir" "$failures/kill-$round"
        cp "$dir".*log "$failures/kill-$round/" 2>/dev/null || true
        echo "kill $round ($scenario, $disk disk): $problem; kept in $failures/kill-$round"
    fi
    outcomes["$scenario $disk: $outcome"]=$((${outcomes["$scenario $disk: $outcome"]:-0} + 1))
    rm -rf "$dir" "$dir".*log
done

echo "save soak: $kills kills, $failed failed"
for key in "${!outcomes[@]}"; do
    echo "  $key: ${outcomes[$key]}"
done | sort
((failed == 0))
