#!/usr/bin/env bash
# The README's picture of a filled sheet (docs/filled-sheet.png) is what tenscore draws for the
# session in filled_sheet.txt. After a change to the sheet's looks, write it again with
#   UPDATE=1 ctest --test-dir build -R docs_filled_sheet
#   sheet_picture_test.sh SESSION_TOOL SHEET_PICTURE SOURCE_DIR
set -euo pipefail
session=$1
picture_tool=$2
source=$3
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The session's save would go beside the tool; this session does not save.
"$session" replay "$here/filled_sheet.txt" "$work"
picture=$source/docs/filled-sheet.png
if [ -n "${UPDATE:-}" ]; then
  "$picture_tool" write "$work/filled.rgb" "$picture"
  echo "wrote $picture"
fi
"$picture_tool" check "$work/filled.rgb" "$picture" || {
  echo "FAIL: docs/filled-sheet.png is not what tenscore draws now; write it again with" >&2
  echo "  UPDATE=1 ctest --test-dir build -R docs_filled_sheet" >&2
  exit 1
}
