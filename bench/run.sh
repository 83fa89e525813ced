#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs every benchmark inside an X server with a window manager, as a player's desktop has one,
# then gathers their goal lines into one table.
# Usage (under xvfb-run): run.sh BUILD_DIR ASSETS_DIR
# GAME names another build of the game to measure with the same benchmarks, an older one say.
set -euo pipefail
build=$1
assets=$2
game=${GAME:-$build/ui/zorbalo}
# A runtime folder of our own, as a desktop session has one; Qt warns at every start without it.
export XDG_RUNTIME_DIR=$(mktemp -d)
# The solo game, whatever players the one who runs the benchmarks chose for their own games.
export XDG_CONFIG_HOME=$XDG_RUNTIME_DIR/config
openbox >/dev/null 2>&1 &
wm=$!
trap 'kill "$wm" 2>/dev/null || true; rm -rf "$XDG_RUNTIME_DIR"' EXIT
sleep 1
log=$XDG_RUNTIME_DIR/bench.log
# Shown as it runs, and kept for the table.
run() { "$@" | tee -a "$log"; }
run "$build/bench/zorbalo_bench"
echo
run "$build/bench/zorbalo_startup" "$game" "$build/bench/text_probe" "$assets" "${ROUNDS:-15}"
echo
run "$build/bench/zorbalo_clicks" "$game" "$assets" "${GAMES:-8}" "$build/bench/text_probe"
echo
# In one process of this build, with the windows clicked through their handlers; offscreen,
# where every repaint is done by the time the click's events are handled.
QT_QPA_PLATFORM=offscreen run "$build/bench/zorbalo_paints"
echo
run "$build/bench/zorbalo_memory" "${THROWS:-10000}"
echo
# Each program states its goals as "goal: what | figure | goal | met"; "-" has no goal.
echo "summary: the goals of the runs above"
sed -n 's/^goal: //p' "$log" | awk -F' [|] ' '
  BEGIN { printf "  %-40s %20s %14s  %s\n", "", "figure", "goal", "verdict" }
  { printf "  %-40s %20s %14s  %s\n", $1, $2, $3, $4 }'
