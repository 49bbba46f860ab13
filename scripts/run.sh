#!/usr/bin/env bash
# Sets up, builds and starts the program in build/, with the city database beside it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh
cp -f data/world.db build/world.db
cd build
exec ./quilvane
