#!/usr/bin/env bash
# Installs what is missing, builds a Debug build with AddressSanitizer and
# UndefinedBehaviorSanitizer in build-test/ and runs every test, each GUI
# test program on a private Xvfb.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/afhankelijkheden.sh
morvik_installeer "${morvik_bouwpakketten[@]}" "${morvik_startpakketten[@]}" "${morvik_testpakketten[@]}"

kernen=$(morvik_kernen)
# The benchmarks are built and run in a Release build of their own
# (bench/README.md); no test needs them.
cmake -S . -B build-test -DCMAKE_BUILD_TYPE=Debug -DMORVIK_TESTS=ON -DMORVIK_BENCH=OFF \
      -DMORVIK_SANITIZE=ON >/dev/null
cmake --build build-test -j "$kernen"

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:strict_string_checks=1"
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:suppressions=$PWD/tests/ubsan.supp"
# The toolkit must never try a real session bus or the user's settings.
unset DBUS_SESSION_BUS_ADDRESS DISPLAY WAYLAND_DISPLAY

log=$(mktemp)
trap 'rm -f "$log"' EXIT
set +e
# Every GUI test program starts a private Xvfb of its own
# (MORVIK_TEST_EIGEN_SCHERM, set by CTest), so no display is shared.
ctest --test-dir build-test --output-on-failure -j "$kernen" 2>&1 | tee "$log"
status=${PIPESTATUS[0]}
set -e
if [ "$status" -ne 0 ]; then
  exit "$status"
fi
if grep -q 'No tests were found' "$log" || ! grep -q 'tests passed' "$log"; then
  echo "No test ran."
  exit 1
fi
