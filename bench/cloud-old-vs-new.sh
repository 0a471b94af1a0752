#!/usr/bin/env bash
# The cloud service as it was on cpp-httplib's thread pool and as it is now, measured in one
# run on this machine with the same load tool: record PUTs and GETs at 1 to 64 clients, sign-ins
# at the default argon2id cost, and a normal client's PUTs while 1000 slow and 1000 idle
# connections and hostile requests are kept up (p99 and the service's resident memory), and
# how long SIGTERM takes with those connections open. SQLite, and PostgreSQL when TESSERA_TEST_PG names one
# (source scripts/start-test-postgres.sh). Loopback only; every step is bounded.
#
#   bench/cloud-old-vs-new.sh [SECONDS_PER_FIGURE]      (build first: cmake --build build)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-2}
old_commit=${OLD_COMMIT:-1ef536e}  # the last build of the service on cpp-httplib's server
load=build/server/tessera-cloud-load
new=build/server/tessera-cloud
[[ -x $load && -x $new ]] || { echo "build first: cmake --build build" >&2; exit 2; }

work=$(mktemp -d)
pid=""
cleanup() {
  [[ -n $pid ]] && kill -9 "$pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

echo "== building the old service ($old_commit)"
mkdir -p "$work/old"
git archive "$old_commit" | tar -x -C "$work/old"
cmake -S "$work/old" -B "$work/old/build" -G Ninja >/dev/null
cmake --build "$work/old/build" -j 6 --target tessera-cloud >/dev/null
old="$work/old/build/server/tessera-cloud"

port=18870
measure() {  # name binary database
  local name=$1 binary=$2 database=$3
  port=$((port + 1))
  local data="$work/data-$port"
  mkdir -p "$data"
  local args=(--listen "127.0.0.1:$port" --data "$data" --address-attempts 1000000000
    --account-failures 1000000000 --record-writes 1000000000)
  [[ -n $database ]] && args+=(--database "$database")
  "$binary" "${args[@]}" 2>/dev/null &
  pid=$!
  for _ in $(seq 100); do
    curl -sf "http://127.0.0.1:$port/healthz" >/dev/null && break
    sleep 0.1
  done
  echo "== $name, $([[ -n $database ]] && echo PostgreSQL || echo SQLite)"
  "$load" --url "http://127.0.0.1:$port" --server-pid "$pid" --seconds "$seconds" --attack \
    --stop-under-attack || true
  kill -9 "$pid" 2>/dev/null || true  # one that did not stop
  wait "$pid" 2>/dev/null || true
  pid=""
}

for database in "" ${TESSERA_TEST_PG:+"$TESSERA_TEST_PG"}; do
  measure "old (cpp-httplib thread pool)" "$old" "$database"
  measure "new (Boost.Beast, event-driven)" "$new" "$database"
done
