#!/usr/bin/env bash
# Every header compiles on its own: a file that includes it first needs nothing before it.
# Prints each header that does not, with the compiler's first complaint.
set -euo pipefail
cd "$(dirname "$0")/.."
cxx=${CXX:-c++}
# The tests' headers may name the checkout as their programs are built to.
flags="-std=c++20 -fsyntax-only -Wall -Wextra -Werror -I. -DTESSERA_SOURCE_DIR=\"$PWD\" $(pkg-config --cflags sdl2 SDL2_ttf SDL2_mixer SDL2_image libpq cpp-httplib 2>/dev/null || true)"
export cxx flags

check_one() {
  local header=$1
  local complaint
  if ! complaint=$(printf '#include "%s"\n' "$header" | $cxx $flags -x c++ - 2>&1); then
    echo "check-headers: $header does not compile on its own:"
    echo "$complaint" | grep -m 3 -E 'error' | sed 's/^/  /'
    return 1
  fi
}
export -f check_one

if git ls-files '*.h' | xargs -P "${JOBS:-$(nproc)}" -I{} bash -c 'check_one "$@"' _ {}; then
  echo "check-headers: all $(git ls-files '*.h' | wc -l) headers compile on their own"
else
  exit 1
fi
