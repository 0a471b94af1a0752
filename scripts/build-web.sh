#!/usr/bin/env bash
# Builds the browser game with Debian's emscripten into build-web/ (the page in
# build-web/site). Arguments go to the build (say, -j 2).
set -euo pipefail
cd "$(dirname "$0")/.."
if ! command -v emcmake >/dev/null; then
  echo "build-web: emcmake not found; scripts/install-deps.sh installs Debian's emscripten" >&2
  exit 2
fi
if [[ ! -f build-web/build.ninja ]]; then
  emcmake cmake -S . -B build-web -G Ninja -DCMAKE_BUILD_TYPE=Release -DTESSERA_WERROR=ON >/dev/null
fi
cmake --build build-web "${@:--j$(nproc)}"
echo "build-web: the page is in build-web/site"
