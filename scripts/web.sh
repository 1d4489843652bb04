#!/usr/bin/env bash
# Builds the browser version and serves it at http://127.0.0.1:8080/ (PORT=... for another).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/build-web.sh"
exec node "$root/web/serve.js" "$root/build-web/site" "${PORT:-8080}"
