#!/usr/bin/env bash
# The layers' include directions (tests aside): the rules reach the outside world only
# through platform/'s interfaces, the engine knows nothing of the rules, and the cloud
# service nothing of the game. Prints every include that breaks one, naming the rule.
set -euo pipefail
cd "$(dirname "$0")/.."

rules='model level board hints meta account util'
failed=0

# forbid "what the rule is" FOLDERS... -- PATTERN
forbid() {
  local rule=$1
  shift
  local folders=()
  while [[ $1 != -- ]]; do
    folders+=("$1")
    shift
  done
  local pattern=$2
  local found
  found=$(git ls-files -- "${folders[@]/%//*.h}" "${folders[@]/%//*.cpp}" |
    xargs -r grep -nE "^[[:space:]]*#[[:space:]]*include[[:space:]]*[<\"]($pattern)" || true)
  if [[ -n $found ]]; then
    echo "check-includes: $rule:"
    echo "$found" | sed 's/^/  /'
    failed=1
  fi
}

# shellcheck disable=SC2086
forbid "the rules include no SDL, HTTP, database or platform implementation" $rules -- \
  'SDL|httplib|sqlite3|libpq|postgresql/|platform/services/|app/|server/'
forbid "the engine includes nothing of the rules, the apps or the platform implementations" platform/engine -- \
  "(${rules// /|})/|app/|server/|platform/services/|SDL|httplib|sqlite3"
forbid "the cloud service includes nothing of the game" server -- \
  "(${rules// /|})/|app/|platform/engine/|SDL"

if ((failed)); then exit 1; fi
echo "check-includes: the layers' include directions hold"
