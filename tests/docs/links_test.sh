#!/usr/bin/env bash
# Every relative link of the README and the documents leads to a file of the tree.
#   links_test.sh SOURCE_DIR
set -euo pipefail
source=$1
cd "$source"
status=0
for doc in README.md CONTRIBUTING.md docs/*.md bench/README.md app/*/README.md; do
  [ -f "$doc" ] || continue
  dir=$(dirname "$doc")
  # [text](target) and ![text](target), the target up to a blank, a "#" or the ")".
  while read -r target; do
    case $target in
      http://* | https://* | mailto:* | '') continue ;;
    esac
    if [ ! -e "$dir/$target" ]; then
      echo "FAIL: $doc links to $target, which is not there" >&2
      status=1
    fi
  done < <(grep -oE '\]\([^)# ]*' "$doc" | sed 's/^](//')
done
exit $status
