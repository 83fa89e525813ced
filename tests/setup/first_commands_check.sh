#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# ./zorbalo on a machine without make: a PATH that holds only what a minimal Debian has, with
# apt-get, sudo and id standing in for the real ones, so that each case shows what would be run.
# Usage: first_commands_check.sh SOURCE_DIR
set -euo pipefail
source_dir=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$source_dir/zorbalo" "$work/"

# One case: WHO (root, user, user-sudo), whether make is there, the argument, the exit status and
# the commands expected, in order.
check() {
    local who=$1 has_make=$2 argument=$3 status=$4 expected=$5
    local bin=$work/bin log=$work/log
    rm -rf "$bin" "$log"
    mkdir -p "$bin"
    # shellcheck disable=SC2016 # the stubs' own $1 and $*
    printf '#!/bin/sh\n[ "$1" = -u ] && echo %s\n' "$([ "$who" = root ] && echo 0 || echo 1000)" \
        >"$bin/id"
    # make logs its argument; apt-get installing make puts it there.
    printf '#!/bin/sh\necho "make $*" >>%s\n' "$log" >"$work/make"
    printf '#!/bin/sh\necho "apt-get $*" >>%s\ncase "$*" in *install*make*) %s %s %s;; esac\n' \
        "$log" "$(command -v cp)" "$work/make" "$bin/make" >"$bin/apt-get"
    [ "$who" = user-sudo ] && printf '#!/bin/sh\necho "sudo:" >>%s\nexec "$@"\n' "$log" >"$bin/sudo"
    [ "$has_make" = yes ] && cp "$work/make" "$bin/make"
    chmod +x "$bin"/* "$work/make"
    # Linked after the chmod, which would follow the links to the system's own files.
    for tool in sh dirname env cat; do ln -s "$(command -v "$tool")" "$bin/$tool"; done
    local got=0
    (cd "$work" && PATH=$bin ./zorbalo ${argument:+"$argument"} >/dev/null 2>"$work/err") || got=$?
    local ran
    ran=$([ -f "$log" ] && tr '\n' ';' <"$log" || true)
    if [ "$got" != "$status" ] || [ "$ran" != "$expected" ]; then
        echo "FAILED: $who, make $has_make, '$argument': exit $got, ran '$ran'"
        echo "  expected exit $status, ran '$expected'; said: $(cat "$work/err")"
        failed=1
    else
        echo "ok: $who, make $has_make, '$argument'"
    fi
}

failed=0
check root no run 0 "apt-get update -qq;apt-get install -y -qq make;make run;"
check root no test 0 "apt-get update -qq;apt-get install -y -qq make;make test;"
check root yes test 0 "make test;"
check user-sudo no run 0 \
    "sudo:;apt-get update -qq;sudo:;apt-get install -y -qq make;make run;"
check user no run 1 ""
check user yes run 0 "make run;"
check root yes "" 2 ""
check root yes install 2 ""
exit "$failed"
