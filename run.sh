#!/usr/bin/env bash
# Installs what is missing, builds a release build in build/ and starts
# Morvik with the arguments given (./run.sh file.dbmk, ./run.sh -h).
set -euo pipefail
cd "$(dirname "$0")"
source scripts/afhankelijkheden.sh
morvik_installeer "${morvik_bouwpakketten[@]}" "${morvik_startpakketten[@]}"

cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j "$(morvik_kernen)"

exec build/morvik "$@"
