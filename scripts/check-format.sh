#!/usr/bin/env bash
# Fails, naming the places, when a C++ source or header differs from .clang-format.
# To apply the format: scripts/check-format.sh --fix
# The sources are formatted with clang-format 14 (Debian bookworm's clang-format, which
# scripts/setup.sh installs). Other major versions format the same sources differently, so on
# one of them the script stops before checking or applying anything.
set -euo pipefail
cd "$(dirname "$0")/.."

major=14
if ! command -v clang-format >/dev/null 2>&1; then
  echo "check-format: clang-format $major is needed (Debian bookworm's clang-format," \
    "installed by scripts/setup.sh); there is no clang-format on PATH." >&2
  exit 2
fi
version=$(clang-format --version 2>/dev/null || true)
found=$(sed -nE 's/.*clang-format version ([0-9]+)[.].*/\1/p' <<<"$version" | head -n 1)
if [ "$found" != "$major" ]; then
  {
    echo "check-format: the sources are formatted with clang-format $major; the clang-format on" \
      "PATH is ${found:+version }${found:-of unknown version} (\"$(head -n 1 <<<"$version")\")."
    echo "Another major version formats the same sources differently, so nothing was checked" \
      "or changed."
    echo "Use clang-format $major (Debian bookworm's clang-format, installed by" \
      "scripts/setup.sh) as the clang-format on PATH."
  } >&2
  exit 2
fi

mapfile -t files < <(find runtime ui shell vehicle converters tools tests bench devtools \
  -type f \( -name '*.cpp' -o -name '*.h' \) | sort)
if [ "${1:-}" = "--fix" ]; then
  exec clang-format -i "${files[@]}"
fi
if ! clang-format --dry-run --Werror "${files[@]}"; then
  echo "check-format: the places above differ from .clang-format (clang-format $major);" \
    "bash scripts/check-format.sh --fix applies it." >&2
  exit 1
fi
