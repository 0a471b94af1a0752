#!/usr/bin/env bash
# Starts a throw-away PostgreSQL 15 cluster on 127.0.0.1 for the server tests and exports
# TESSERA_TEST_PG. Meant to be sourced (scripts/run-tests.sh does, with set -euo pipefail in
# force), so it never exits: when PostgreSQL cannot start it warns and leaves TESSERA_TEST_PG
# unset, and the PostgreSQL tests skip. Running it again reuses the cluster it started.

tessera_start_test_postgres() {
  local bin=/usr/lib/postgresql/15/bin
  local root=${TESSERA_TEST_PG_DIR:-/tmp/tessera-test-pg}
  local as=()
  if [[ $(id -u) -eq 0 ]]; then as=(runuser -u postgres --); fi  # initdb refuses root
  [[ -x $bin/initdb && -x $bin/pg_ctl ]] || { echo "no PostgreSQL 15 under $bin" >&2; return 1; }

  local port
  if [[ -f $root/port ]]; then
    port=$(cat "$root/port") || return 1
    if "$bin/pg_isready" -q -h 127.0.0.1 -p "$port"; then
      export TESSERA_TEST_PG="postgresql://tessera@127.0.0.1:$port/tessera_test"
      return 0
    fi
  fi

  rm -rf "$root" && mkdir -p "$root" || return 1
  if ((${#as[@]})); then chown postgres "$root" || return 1; fi
  "${as[@]}" "$bin/initdb" -D "$root/data" -U postgres --auth=trust -E UTF8 --no-sync \
    >"$root/initdb.log" 2>&1 || { cat "$root/initdb.log" >&2; return 1; }

  port=""
  local candidate
  for candidate in $(seq 54330 54429); do
    if ! (exec 3<>"/dev/tcp/127.0.0.1/$candidate") 2>/dev/null; then port=$candidate; break; fi
  done
  [[ -n $port ]] || { echo "no free port in 54330-54429" >&2; return 1; }

  "${as[@]}" "$bin/pg_ctl" -D "$root/data" -l "$root/server.log" -w -t 30 \
    -o "-c listen_addresses=127.0.0.1 -p $port -c unix_socket_directories=$root -c max_connections=300" \
    start >/dev/null || { cat "$root/server.log" >&2; return 1; }
  echo "$port" >"$root/port" || return 1

  "${as[@]}" "$bin/psql" -X -q -h 127.0.0.1 -p "$port" -U postgres -d postgres \
    -c "CREATE ROLE tessera LOGIN" -c "CREATE DATABASE tessera_test OWNER tessera" \
    >/dev/null || return 1
  export TESSERA_TEST_PG="postgresql://tessera@127.0.0.1:$port/tessera_test"
}

if tessera_start_test_postgres; then
  echo "start-test-postgres: TESSERA_TEST_PG=$TESSERA_TEST_PG"
else
  echo "start-test-postgres: warning: PostgreSQL did not start; its tests will be skipped" >&2
  unset TESSERA_TEST_PG
fi
unset -f tessera_start_test_postgres
