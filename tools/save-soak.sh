#!/usr/bin/env bash
# Save durability: kills the game with SIGKILL at random moments while it writes its save slot, and after
# each kill checks that the slot is absent (only before the first start has written it) or byte for byte
# the old or the new slot, and that the next start reads it (its state report shows that slot's best
# score) and leaves nothing of the cut write behind.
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
# The new slot is what a run that is not killed leaves; two such runs must leave the same bytes. A scenario
# is added by writing these three, naming it in `all_scenarios` below and in the lists that fit it.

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

# The end of a game whose best score changed: the slot holds a low best score, the points of the game's
# first swap (written by a short run of the same game), and a whole game scores more; the player quits at
# its end screen, and the shutdown that follows writes the new best score.
best_score_game=(--headless --dt 0.015625 --seed 20261226 --input tests/soak/best-score-game.txt)
# The slot with the low best score is made by the first call and copied from then on.
prepare_best_score() {
    if [[ ! -d $work/low-best ]]; then
        mkdir "$work/low-best"
        cp "$first_slot" "$work/low-best/"
        if ! PELLMAR_SAVE_DIR=$work/low-best "$program" "${best_score_game[@]}" --frames 250 \
            >"$work/low-best.log" 2>&1; then
            echo "save-soak: the short game for the low best score failed; see its log:" >&2
            cat "$work/low-best.log" >&2
            exit 1
        fi
    fi
    cp "$(slot_of "$work/low-best")" "$1/"
}
# The quit comes at frame 5858; the frame count only bounds a run whose quit went astray.
args_best_score=("${best_score_game[@]}" --frames 6000)
absent_ok_best_score() { false; }
# The scenarios listed here must leave a higher best score than their old slot holds: a game that scores
# less proves nothing.
raises_best=(best-score)
# The scenarios listed here write only at the end of a long run, so their kills come around the write: from
# a margin before the moment a run on the fast disk ends (about where the write begins on either disk) to
# the margin after a run on the disk of the kill ends. The margin, a quarter of a run on the fast disk,
# covers how much the length of a run varies with the load of the machine.
written_at_the_end=(best-score)

all_scenarios=(first-start shutdown sigterm best-score)
scenarios=("${all_scenarios[@]}")
if (($# > 0)); then
    scenarios=("$@")
fi

# --- Helpers ------------------------------------------------------------------------------------------
now_ms() { echo $(($(date +%s%N) / 1000000)); }
function_name() { echo "${1//-/_}"; }

# A random moment from From (0 when not given, or when below 0) to Limit milliseconds, as seconds for sleep.
random_delay() {
    local limit=$1 from=${2:-0} ms=$((RANDOM * 32768 + RANDOM))
    ((from < 0)) && from=0
    ((from > limit)) && from=$limit
    ms=$((from + ms % (limit - from + 1)))
    printf '%d.%03d' $((ms / 1000)) $((ms % 1000))
}

slot_of() { find "$1" -maxdepth 1 -name '*.sav' -print -quit; }
leftovers_of() { find "$1" -maxdepth 1 -name '*.partial-*' | wc -l; }

# Whether the list named List (one of the scenario lists above) names Scenario.
listed() {
    local -n list=$1
    [[ " ${list[*]} " == *" $2 "* ]]
}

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
    if listed terminated_first "$scenario"; then
        sleep 0.3
        kill -TERM "$pid"
    fi
    wait "$pid"
}

# The best score in the state report State of a run.
best_in_state() { tr -d ' \n' <"$1" | grep -o '"score":{[^}]*}' | grep -o '"best":-\?[0-9]*' | cut -d: -f2; }

# A start on Dir, its output in Log and its state report in State.
start_on() {
    local dir=$1 log=$2 state=$3
    PELLMAR_SAVE_DIR=$dir "$program" --headless --frames 1 --state "$state" >"$log" 2>&1
}

# The best score that a start shows after reading the slot file Slot (on a copy of it, under the name of
# the game's slot).
best_read_from() {
    local slot=$1 dir
    dir=$(mktemp -d -p "$work")
    cp "$slot" "$dir/$slot_name"
    start_on "$dir" "$dir.log" "$dir.json"
    best_in_state "$dir.json"
}

# The next start must read the slot: no message about a slot that cannot be read, the best score of the
# slot Found (the one the kill left, or the one a first start writes) in its state report, nothing left of
# a cut write, and the slot it leaves is Found again.
check_next_start() {
    local dir=$1 log=$2 found=$3 best=$4 state="${2%.log}.json"
    if ! start_on "$dir" "$log" "$state"; then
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
    local shown
    shown=$(best_in_state "$state")
    if [[ $shown != "$best" ]]; then
        echo "the next start shows the best score '$shown', not the $best of the slot it read"
        return 1
    fi
    local slot
    slot=$(slot_of "$dir")
    if [[ -z $slot ]] || ! cmp -s "$slot" "$found"; then
        echo "after the next start the slot is not the one it read"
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
slot_name=$(basename "$first_slot")

# Per scenario: the old and new slots, the best score a start reads from each, and how long a run takes on
# each disk (the window for the kills).
declare -A old_slot new_slot best_of duration
for scenario in "${scenarios[@]}"; do
    fn=$(function_name "$scenario")
    if ! declare -F "prepare_$fn" >/dev/null; then
        echo "save-soak: no scenario '$scenario' (there are: ${all_scenarios[*]})" >&2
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
        if [[ $disk == slow ]] && ! cmp -s "$new" "${new_slot[$scenario]}"; then
            echo "save-soak: two complete $scenario runs wrote different slots; no kill could be judged" >&2
            exit 1
        fi
        cp "$new" "$work/$scenario.new"
        new_slot[$scenario]=$work/$scenario.new
    done
    for slot in ${old_slot[$scenario]} "${new_slot[$scenario]}"; do
        best_of[$slot]=$(best_read_from "$slot")
        if [[ -z ${best_of[$slot]} ]]; then
            echo "save-soak: a start on the $scenario slot $(basename "$slot") reported no best score" >&2
            exit 1
        fi
    done
    if listed raises_best "$scenario"; then
        old_best=${best_of[${old_slot[$scenario]}]} new_best=${best_of[${new_slot[$scenario]}]}
        if ((new_best <= old_best)); then
            echo "save-soak: the $scenario game left the best score at $new_best, not above the $old_best" \
                "of the old slot; its moves may no longer fit the board" >&2
            exit 1
        fi
    fi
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
    if listed terminated_first "$scenario"; then
        # The SIGTERM comes once play has begun, the kill during the shutdown it starts.
        sleep "$(random_delay "${duration[$scenario-$disk]}")"
        kill -TERM "$pid" 2>/dev/null || true
        grace=20
        [[ $disk == slow ]] && grace=$((3 * fsync_delay_ms))
        sleep "$(random_delay "$grace")"
    elif listed written_at_the_end "$scenario"; then
        margin=$((duration[$scenario-fast] / 4))
        sleep "$(random_delay $((duration[$scenario-$disk] + margin)) $((duration[$scenario-fast] - margin)))"
    else
        sleep "$(random_delay "${duration[$scenario-$disk]}")"
    fi
    kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true

    slot=$(slot_of "$dir")
    cut=$(leftovers_of "$dir")
    problem=
    # The slot the next start reads: the one the kill left, or after a killed first start the one it writes.
    found=${new_slot[$scenario]}
    if [[ -z $slot ]]; then
        outcome=absent
        "absent_ok_$fn" || problem="the slot is gone"
    elif [[ -n ${old_slot[$scenario]} ]] && cmp -s "$slot" "${old_slot[$scenario]}"; then
        outcome=old
        found=${old_slot[$scenario]}
        # A scenario that changes nothing the game stores writes back the bytes it read.
        cmp -s "$slot" "${new_slot[$scenario]}" && outcome="old = new"
    elif cmp -s "$slot" "${new_slot[$scenario]}"; then
        outcome=new
    else
        outcome=damaged
        problem="the slot is neither the old nor the new one"
    fi
    ((cut > 0)) && outcome="$outcome, cut mid-write"
    if [[ -z $problem ]]; then
        problem=$(check_next_start "$dir" "$dir.next.log" "$found" "${best_of[$found]}") || true
    fi
    if [[ -n $problem ]]; then
        failed=$((failed + 1))
        mkdir -p "$failures"
        rm -rf "${failures:?}/kill-$round"
        cp -r "$dir" "$failures/kill-$round"
        cp "$dir".*log "$dir".*json "$failures/kill-$round/" 2>/dev/null || true
        echo "kill $round ($scenario, $disk disk): $problem; kept in $failures/kill-$round"
    fi
    outcomes["$scenario $disk: $outcome"]=$((${outcomes["$scenario $disk: $outcome"]:-0} + 1))
    rm -rf "$dir" "$dir".*log "$dir".*json
done

echo "save soak: $kills kills, $failed failed"
for key in "${!outcomes[@]}"; do
    echo "  $key: ${outcomes[$key]}"
done | sort
((failed == 0))
