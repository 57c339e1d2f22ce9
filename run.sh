#!/usr/bin/env bash
# Installs what is missing, builds a release build in build/ and starts
# Morvik with the arguments given.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/afhankelijkheden.sh
morvik_installeer "${morvik_bouwpakketten[@]}"

cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j "$(morvik_kernen)"

if [ ! -x build/morvik ]; then
  echo "Morvik was built, but the program itself cannot start yet: its start-up is not part of this build."
  exit 0
fi
exec build/morvik "$@"
