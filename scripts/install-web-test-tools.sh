#!/usr/bin/env bash
# Installs the npm packages that the browser tests use, at pinned versions, into
# build-web/test-tools/ (git-ignored): scripts/install-web-test-tools.sh
#   axe-core  the accessibility rules the pages are checked against
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir=$root/build-web/test-tools
packages=(axe-core@4.14.1)
have=true
for p in "${packages[@]}"; do
  name=${p%@*}
  version=${p##*@}
  installed=$(node -p "require('$dir/node_modules/$name/package.json').version" 2>/dev/null || true)
  [ "$installed" = "$version" ] || have=false
done
if $have; then
  exit 0
fi
mkdir -p "$dir"
echo "Installing ${packages[*]} into $dir"
npm install --prefix "$dir" --no-save --no-package-lock --no-audit --no-fund --ignore-scripts \
  "${packages[@]}" >/dev/null
