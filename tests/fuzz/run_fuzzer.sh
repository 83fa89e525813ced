#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs one fuzz target for CTest. "corpus": every committed input once. "run": fuzzing for
# FUZZ_SECONDS (from the environment, else the given default), or until FUZZ_RUNS executions
# when that is set and comes first, growing a working corpus and keeping any failing input
# beside the build, never in the source tree. MAX_LEN, when given and not 0, bounds the inputs.
# A run leaves its figures in NAME.stats for report.sh.
set -eu
mode=$1
target=$2
corpus=$3
seconds=${FUZZ_SECONDS:-${4:-30}}
max_len=${5:-0}
name=$(basename "$target")

# The target writes its files into TMPDIR; in memory the many fsyncs cost nothing.
base=/dev/shm
if [ ! -d "$base" ] || [ ! -w "$base" ]; then base=${TMPDIR:-/tmp}; fi
TMPDIR=$(mktemp -d "$base/$name.XXXXXX")
export TMPDIR
trap 'rm -rf "$TMPDIR"' EXIT

case $mode in
corpus)
    "$target" "$corpus"/*
    ;;
run)
    mkdir -p "$name-corpus" "$name-failures"
    runs=
    if [ -n "${FUZZ_RUNS:-}" ]; then runs=-runs=$FUZZ_RUNS; fi
    log=$TMPDIR/log
    status=0
    started=$(date +%s%N)
    # shellcheck disable=SC2086 # runs is one word or none
    "$target" -max_total_time="$seconds" -max_len="$max_len" $runs -print_final_stats=1 \
        -artifact_prefix="$name-failures/" "$name-corpus" "$corpus" 2>"$log" || status=$?
    ended=$(date +%s%N)
    cat "$log" >&2
    figure() { sed -n "s/^stat::$1: *//p" "$log"; }
    corpus_files=$(($(find "$name-corpus" -type f | wc -l) + $(find "$corpus" -type f | wc -l)))
    # libFuzzer's own rate leaves out the milliseconds; this one counts the whole run.
    executions=$(figure number_of_executed_units)
    rate=$(awk -v n="${executions:-0}" -v ns=$((ended - started)) 'BEGIN { printf "%d", n * 1e9 / ns }')
    printf '%s %s %s %s %s\n' "$name" "${executions:-0}" "$rate" "$corpus_files" \
        "$(figure peak_rss_mb)" >"$name.stats"
    exit "$status"
    ;;
*)
    echo "usage: $0 corpus|run TARGET CORPUS [SECONDS [MAX_LEN]]" >&2
    exit 2
    ;;
esac
