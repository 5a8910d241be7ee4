#!/usr/bin/env bash
# Runs every fuzz target of the `fuzz` build for SECONDS seconds each, JOBS processes at a time, and prints
# for each the runs it executed and what it found, with the reproducer's path. Fails when anything was
# found or a target could not run.
#
#     tools/fuzz.sh [SECONDS] [JOBS]          # make fuzz FUZZ_SECONDS=60 FUZZ_JOBS=$(nproc)
#
# Each target's corpus grows in build/fuzz/corpus/<target> (out of git) from seeds taken fresh each time
# from content/, config/ and tests/fuzz/seeds/<target>; findings go to build/fuzz/findings/<target>/ and
# the whole libFuzzer output to build/fuzz/logs/<target>.log. A finding is replayed by running the target
# on it: build/fuzz/fuzzers/fuzz_level build/fuzz/findings/fuzz_level/crash-...
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-60}
jobs=${2:-$(nproc)}
build=build/fuzz
fuzzers=$build/fuzzers
dictionaries=tests/fuzz/dictionaries

# Target, dictionary, and where its seeds come from (files found under each folder with that name
# pattern; a folder alone gives all its files).
targets=(
    "fuzz_data_asset    json.dict           content:*.json"
    "fuzz_level         json.dict           content/Maps:*.json"
    "fuzz_tiled_map     json.dict           content:*.tmj tests/fuzz/seeds/tiled_map"
    "fuzz_tiled_tileset json.dict           content:*.tsj"
    "fuzz_config        ini.dict            config:*.ini"
    "fuzz_save_slot     save_slot.dict      tests/fuzz/seeds/save_slot"
    "fuzz_scripted_input scripted_input.dict tests/fuzz/seeds/scripted_input"
    "fuzz_console       console.dict        tests/fuzz/seeds/console"
    "fuzz_command_line  command_line.dict   tests/fuzz/seeds/command_line"
)

# Level files are not data assets: their seeds belong to fuzz_level.
is_level() { [[ $1 == content/Maps/*.json ]]; }

collect_seeds() {
    local name=$1 into=$2 source folder pattern
    shift 2
    rm -rf "$into"
    mkdir -p "$into"
    for source in "$@"; do
        folder=${source%%:*}
        pattern='*'
        [[ $source == *:* ]] && pattern=${source#*:}
        while IFS= read -r -d '' file; do
            if [[ $name == fuzz_data_asset ]] && is_level "$file"; then
                continue
            fi
            cp "$file" "$into/$(echo "$file" | tr '/' '_')"
        done < <(find "$folder" -type f -name "$pattern" -print0)
    done
}

found_any=0
for entry in "${targets[@]}"; do
    read -r name dictionary sources <<<"$entry"
    read -r -a sources <<<"$sources"
    program=$fuzzers/$name
    if [[ ! -x $program ]]; then
        echo "$name: not built (make build-fuzz)"
        found_any=1
        continue
    fi
    corpus=$build/corpus/$name
    seeds=$build/seeds/$name
    findings=$build/findings/$name
    log=$build/logs/$name.log
    mkdir -p "$corpus" "$findings" "$(dirname "$log")"
    collect_seeds "$name" "$seeds" "${sources[@]}"
    before=$(find "$findings" -type f | sort)

    status=0
    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
        "$program" -fork="$jobs" -max_total_time="$seconds" -timeout=25 \
        -dict="$dictionaries/$dictionary" -artifact_prefix="$findings/" \
        "$corpus" "$seeds" >"$log" 2>&1 || status=$?

    # Fork mode reports "#<runs>: cov: ... oom/timeout/crash: 0/0/0 ..."; one process "Done <runs> runs".
    runs=$(grep -oE '^#[0-9]+:' "$log" | tail -1 | tr -d '#:' || true)
    [[ -z $runs ]] && runs=$(grep -oE 'Done [0-9]+ runs' "$log" | tail -1 | grep -oE '[0-9]+' || true)
    new=$(comm -13 <(echo "$before") <(find "$findings" -type f | sort) | sed '/^$/d')
    # A finding must fail again when replayed: a leak that a job finds only as it exits is written as an
    # empty crash file, which passes; the job's failure still fails the run below.
    confirmed=
    while IFS= read -r file; do
        [[ -z $file ]] && continue
        if "$program" -timeout=25 "$file" >>"$log" 2>&1; then
            rm -f "$file"
        else
            confirmed+="$file"$'\n'
        fi
    done <<<"$new"
    new=$(sed '/^$/d' <<<"$confirmed")
    if [[ -n $new ]]; then
        found_any=1
        echo "$name: ${runs:-?} runs, FOUND (log $log):"
        sed 's/^/    reproducer: /' <<<"$new"
    elif ((status != 0)); then
        found_any=1
        echo "$name: ${runs:-?} runs, FAILED with status $status and no reproducer (log $log)"
    else
        echo "$name: ${runs:-?} runs, nothing found"
    fi
done

if ((found_any != 0)); then
    echo "fuzz: findings above; replay one with: <target> <reproducer>" >&2
    exit 1
fi
