#!/usr/bin/env bash
# Installs what is missing, builds everything with all cores and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
# The storage tests also run against PostgreSQL: a throw-away cluster unless one is given.
if [[ -z ${TESSERA_TEST_PG:-} ]]; then
  source scripts/start-test-postgres.sh
fi
jobs=$(nproc)
cmake -S . -B build -G Ninja -DTESSERA_WERROR=ON >/dev/null
cmake --build build -j "$jobs"
ctest --test-dir build -j "$jobs" --output-on-failure --timeout 600
