#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every source file of the tree names its licence in its first lines:
#   scripts/spdx-headers.sh [--check] [TREE]  lists the files without the line (exit 1 when any)
#   scripts/spdx-headers.sh --add [TREE]      adds the line where it is missing
# Source files: C and C++ sources and headers, CMake files, shell scripts
# and debian/rules. The line goes first, or after a script's "#!" line.
set -euo pipefail

mode=check
case ${1:-} in
  --check) shift ;;
  --add) mode=add; shift ;;
  -*) echo "usage: $0 [--check|--add] [TREE]" >&2; exit 2 ;;
esac
tree=${1:-$(cd "$(dirname "$0")/.." && pwd)}
cd "$tree"

id='SPDX-License-Identifier: GPL-3.0-or-later'

# Build folders, generated corpora and data are no sources of ours.
source_files() {
  find . \( -path ./.git -o -path './build*' -o -path './obj-*' -o -path ./debian/build -o -path ./debian/tmp \
            -o -path './debian/qorlu*' -o -path ./debian/.debhelper -o -path ./fuzz/corpus -o -path ./content \
            -o -path ./tests/data \) -prune -o -type f \
         \( -name '*.cpp' -o -name '*.h' -o -name '*.c' -o -name '*.cmake' -o -name CMakeLists.txt \
            -o -name '*.sh' -o -path ./debian/rules \) -print | sort
}

comment_for() {
  case $1 in
    *.cpp | *.h | *.c) echo "// $id" ;;
    *) echo "# $id" ;;
  esac
}

# The files whose first two lines lack the line, in one pass.
without_line() {
  source_files | tr '\n' '\0' | xargs -0 -r awk -v id="$id" '
    FNR == 1 { if (file != "" && !found) print file; file = FILENAME; found = 0 }
    FNR <= 2 && index($0, id) { found = 1 }
    FNR == 2 { nextfile }
    END { if (file != "" && !found) print file }'
}

add_line() {
  local file=$1 line tmp
  line=$(comment_for "$file")
  tmp=$(mktemp "$file.XXXXXX")
  if head -n 1 -- "$file" | grep -q '^#!'; then
    { head -n 1 -- "$file"; echo "$line"; tail -n +2 -- "$file"; } > "$tmp"
  else
    { echo "$line"; cat -- "$file"; } > "$tmp"
  fi
  chmod --reference="$file" "$tmp"
  mv -- "$tmp" "$file"
}

missing=0
while IFS= read -r file; do
  if [ "$mode" = add ]; then
    add_line "$file"
    echo "added: ${file#./}"
  else
    echo "no SPDX line: ${file#./}" >&2
    missing=$((missing + 1))
  fi
done < <(without_line)

if [ "$missing" -gt 0 ]; then
  echo "$missing source file(s) without '$id' in their first two lines; add it with: scripts/spdx-headers.sh --add" >&2
  exit 1
fi
