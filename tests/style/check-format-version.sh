#!/usr/bin/env bash
# scripts/check-format.sh against a stand-in clang-format first on PATH: on another major
# version than 14 it stops with a message naming both versions, checking and applying
# nothing; on version 14 it goes on and runs the formatter over the sources.
set -euo pipefail
check=$1
fake=$(mktemp -d)
trap 'rm -rf "$fake"' EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# A clang-format that prints the given version line and records every other call.
stand_in() {
  cat >"$fake/clang-format" <<EOF
#!/bin/sh
if [ "\$1" = --version ]; then echo "$1"; exit 0; fi
echo "\$@" >>"$fake/calls"
EOF
  chmod +x "$fake/clang-format"
  rm -f "$fake/calls"
}

for version in "Ubuntu clang-format version 17.0.6 (1ubuntu1)" \
  "Debian clang-format version 15.0.6" "clang-format version 13.0.1" "clang-format 14"; do
  for args in "" "--fix"; do
    stand_in "$version"
    rc=0
    out=$(PATH="$fake:$PATH" bash "$check" $args 2>&1) || rc=$?
    what="\"$version\" ${args:-(check)}"
    [ "$rc" -ne 0 ] || fail "$what: exit status 0"
    grep -qF "formatted with clang-format 14" <<<"$out" || fail "$what: no version named: $out"
    grep -qF "\"$version\"" <<<"$out" || fail "$what: the version found is not shown: $out"
    [ ! -e "$fake/calls" ] || fail "$what: clang-format was run: $(cat "$fake/calls")"
  done
done

for args in "" "--fix"; do
  stand_in "Debian clang-format version 14.0.6"
  PATH="$fake:$PATH" bash "$check" $args || fail "version 14 ${args:-(check)}: failed"
  grep -q "\.cpp" "$fake/calls" || fail "version 14 ${args:-(check)}: no source was given"
done
echo "ok"
