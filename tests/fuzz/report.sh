#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The figures of a make fuzz run: per fuzz target, from the NAME.stats files run_fuzzer.sh
# leaves, and the kill tests' summary lines from kill.report.
set -eu
build=$1

echo
printf '%-26s %14s %10s %8s %8s\n' target executions exec/s corpus "RSS MB"
for stats in "$build"/tests/fuzz/*.stats; do
    [ -e "$stats" ] || continue
    # shellcheck disable=SC2046 # the five fields of the file
    printf '%-26s %14s %10s %8s %8s\n' $(cat "$stats")
done
echo
cat "$build/kill.report" 2>/dev/null || echo "no kill test reported"
