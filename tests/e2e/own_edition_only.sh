#!/usr/bin/env bash
# Each program file holds its own edition and no other: its title and log file name are in it
# (as the UTF-16 text the program shows), every other program's are not.
#   own_edition_only.sh NAME=PATH...
set -euo pipefail

declare -A titles=(
  [tenscore]="Tenscore - US"
  [heptathlon]="Sevenscore - US"
  [pentathlon]="Fivescore - US"
  [indoor-heptathlon]="Sevenscore Indoor - US"
  [women-decathlon]="Tenscore Women - US"
  [tenscore-metric]="Tenscore - Metric"
  [heptathlon-metric]="Sevenscore - Metric"
  [pentathlon-metric]="Fivescore - Metric"
  [indoor-heptathlon-metric]="Sevenscore Indoor - Metric"
  [women-decathlon-metric]="Tenscore Women - Metric"
)

failures=0
for program_and_path in "$@"; do
  program=${program_and_path%%=*}
  path=${program_and_path#*=}
  [ -n "${titles[$program]:-}" ] || { echo "FAIL: no title known for $program"; exit 1; }
  texts=$(strings -el "$path")
  for other in "${!titles[@]}"; do
    for text in "${titles[$other]}" "$other.txt"; do
      # A text ends where its string ends; what strings shows before it may be other bytes,
      # but not the "-" of a longer name ("indoor-heptathlon.txt").
      if grep -qE -- "(^|[^-])${text//./\\.}\$" <<<"$texts"; then found=yes; else found=no; fi
      expected=no
      [ "$other" = "$program" ] && expected=yes
      if [ "$found" != "$expected" ]; then
        echo "FAIL: $program holds \"$text\": $found"
        failures=$((failures + 1))
      fi
    done
  done
done
[ "$failures" -eq 0 ] || exit 1
echo "PASS: each of $# programs holds its own edition only"
