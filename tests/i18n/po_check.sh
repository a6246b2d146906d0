#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Every catalogue passes msgfmt's checks: its header, its format strings
# against the English ones, and its syntax.
# usage: po_check.sh MSGFMT PO_DIR
msgfmt=$1
po_dir=$2
status=0
count=0
for lang in $(grep -v '^#' "$po_dir/LINGUAS"); do
    count=$((count + 1))
    if ! "$msgfmt" --check --output-file=/dev/null "$po_dir/$lang.po"; then
        echo "po/$lang.po fails msgfmt --check" >&2
        status=1
    fi
done
if [ "$count" -eq 0 ]; then
    echo "po/LINGUAS lists no language" >&2
    status=1
fi
exit $status
