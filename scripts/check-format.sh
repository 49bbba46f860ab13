#!/usr/bin/env bash
# Fails, naming the places, when a C++ source or header differs from .clang-format.
# To apply the format: scripts/check-format.sh --fix
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t files < <(find runtime ui shell vehicle converters tools tests bench devtools \
  -type f \( -name '*.cpp' -o -name '*.h' \) | sort)
if [ "${1:-}" = "--fix" ]; then
  exec clang-format -i "${files[@]}"
fi
exec clang-format --dry-run --Werror "${files[@]}"
