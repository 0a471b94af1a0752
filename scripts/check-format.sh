#!/usr/bin/env bash
# The whole tree is laid out by the project's .clang-format: lists every C++ file that
# clang-format would change (run `clang-format -i FILE` on it).
set -euo pipefail
cd "$(dirname "$0")/.."
if git ls-files '*.h' '*.cpp' | xargs clang-format --dry-run --Werror 2>/dev/null; then
  echo "check-format: all $(git ls-files '*.h' '*.cpp' | wc -l) C++ files are laid out by .clang-format"
else
  echo "check-format: clang-format would change:"
  git ls-files '*.h' '*.cpp' | while read -r file; do
    clang-format --dry-run --Werror "$file" >/dev/null 2>&1 || echo "  $file"
  done
  exit 1
fi
