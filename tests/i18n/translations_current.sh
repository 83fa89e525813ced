#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Every text the windows mark for translation has its entry: lupdate, run over the code into a
# copy of each .ts file, the way "make translations" runs it, leaves the copy as it was.
# Usage: translations_current.sh LUPDATE SOURCE_DIR
set -eu
lupdate=$1
source=$2
copy=$(mktemp --suffix=.ts)
trap 'rm -f "$copy"' EXIT
status=0
for ts in "$source"/translations/*.ts; do
    cp "$ts" "$copy"
    "$lupdate" -silent -no-obsolete -locations none "$source/ui" -ts "$copy"
    if ! cmp -s "$ts" "$copy"; then
        echo "$(basename "$ts") lacks texts of the code; run make translations and translate them:"
        diff -u "$ts" "$copy" || true
        status=1
    fi
done
exit $status
