#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Every text the code marks for translation has its entry: lupdate, run over the code into a
# copy of each .ts file the way "make translations" runs it, leaves the copy as it was.
# Usage: translations_current.sh LUPDATE SOURCE_DIR "FOLDER..." LUPDATE_OPTION...
set -eu
lupdate=$1
source=$2
folders=$(echo "$3" | tr ";" " ")
shift 3
copy=$(mktemp --suffix=.ts)
trap 'rm -f "$copy"' EXIT
sources=""
for folder in $folders; do
    sources="$sources $(ls "$source/$folder"/*.cpp "$source/$folder"/*.h 2>/dev/null || true)"
done
status=0
for ts in "$source"/translations/*.ts; do
    cp "$ts" "$copy"
    # shellcheck disable=SC2086 # the list of sources is split on purpose
    "$lupdate" -silent "$@" $sources -ts "$copy"
    if ! cmp -s "$ts" "$copy"; then
        echo "$(basename "$ts") lacks texts of the code; run make translations and translate them:"
        diff -u "$ts" "$copy" || true
        status=1
    fi
done
exit $status
