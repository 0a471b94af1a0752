#!/usr/bin/env bash
# Installs what is missing, builds the browser game and the cloud service, and serves both
# on one origin with tessera-cloud --web. TESSERA_WEB_LISTEN (default 127.0.0.1:8080)
# 0.0.0.0:8080 lets a phone on the same network open it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build-web.sh
cmake -S . -B build -G Ninja >/dev/null
cmake --build build -j "$(nproc)" --target tessera-cloud
listen=${TESSERA_WEB_LISTEN:-127.0.0.1:8080}
data=${TESSERA_WEB_DATA:-build-web/cloud}
mkdir -p "$data"
echo "run-web: open http://$listen/ (Ctrl-C stops it)"
exec ./build/server/tessera-cloud --web build-web/site --listen "$listen" --data "$data"
