#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package from the build directory and checks its contents and lintian's
# verdict. Usage: package_check.sh BUILD_DIR EXPECTED_FILE_LIST
set -euo pipefail
export LC_ALL=C
build=$(realpath "$1")
expected=$2
for tool in cpack dpkg-deb dpkg-shlibdeps lintian; do
    if ! command -v "$tool" >/dev/null; then
        echo "SKIPPED: $tool is not installed, so no package can be built here"
        exit 77
    fi
done
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$out" >/dev/null
deb=$(ls "$out"/zorbalo_*.deb)
echo "built $(basename "$deb")"

diff -u "$expected" <(dpkg-deb --contents "$deb" | awk '$1 !~ /^d/ {print $6}' | sort)
echo "the package holds the expected files"
fields=$(dpkg-deb --field "$deb" Package Version Maintainer Homepage Section Depends Recommends Description)
echo "$fields"
for field in "Maintainer: The zorbalo developers <hi@example.org>" \
    "Homepage: https://example.org/zorbalo" "Depends: .*libqt6widgets6" \
    "Depends: .*libqt6charts6" "Depends: .*libsqlite3-0" \
    "Recommends: qt6-translations-l10n" \
    "Description: five-dice scorecard game"; do
    grep -q "^$field" <<<"$fields" || { echo "missing: $field"; exit 1; }
done

# Errors fail the check; warnings are shown for the record.
report=$(lintian --tag-display-limit 0 "$deb" 2>&1 || true)
echo "$report"
if grep -q '^E:' <<<"$report"; then
    echo "lintian reports errors"
    exit 1
fi
