#!/usr/bin/env bash
# The browser game's tests (CTest runs this): builds the page into build-web/ when it is not
# up to date, installs the pinned puppeteer-core, drives Debian's chromium against
# tessera-cloud --web, compares replays natively and in WebAssembly, and prints the native
# frame bench's figures beside the page's.
# test-web.sh TESSERA-CLOUD TESSERA-SIM TESSERA [TESSERA-FRAME-BENCH]
set -euo pipefail
cd "$(dirname "$0")/.."
cloud=$1
sim=$2
tessera=$3
bench=${4:-}
bash scripts/build-web.sh -j 2 >/dev/null
(cd app/web/test && npm ci --no-audit --no-fund --loglevel=error >/dev/null)
node app/web/test/browser-test.js --site build-web/site --cloud "$cloud" --tessera "$tessera"
node --no-experimental-fetch app/web/test/replay-test.js --sim "$sim" \
  --web-replay build-web/site-tools/tessera-web-replay.js
if [[ -n $bench && -x $bench ]]; then
  echo "native figures in the same run (tessera-frame-bench --game 300, software renderer):"
  SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$bench" --game 300 2>/dev/null | sed 's/^/  /'
fi
