#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs one fuzz target for CTest. "corpus": every committed input once. "run": fuzzing for
# FUZZ_SECONDS (from the environment, else the given default), growing a working corpus and
# keeping any failing input beside the build, never in the source tree.
set -eu
mode=$1
target=$2
corpus=$3
seconds=${FUZZ_SECONDS:-${4:-30}}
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
    "$target" -max_total_time="$seconds" -print_final_stats=1 \
        -artifact_prefix="$name-failures/" "$name-corpus" "$corpus"
    ;;
*)
    echo "usage: $0 corpus|run TARGET CORPUS [SECONDS]" >&2
    exit 2
    ;;
esac
