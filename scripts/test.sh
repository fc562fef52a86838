#!/usr/bin/env bash
# Builds everything and runs every test headless twice: first the whole suite
# (screens and a short monkey run included) under AddressSanitizer +
# UndefinedBehaviorSanitizer, then the whole suite optimised.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
bash "$root/scripts/setup.sh"
export QT_QPA_PLATFORM=offscreen

# Qt and the system libraries under it are not instrumented; what they keep
# until the process ends is listed in tests/lsan.supp, so that leak detection
# stays on for the program's own code.
export LSAN_OPTIONS="suppressions=$root/tests/lsan.supp:print_suppressions=0"
# Optimised lightly with line tables only, and without the benchmarks, to keep
# this second build short; the sanitizers' reports still name file and line.
cmake -S "$root" -B "$root/build-asan" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1" \
  -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON -DDAVUREDAV_SANITIZE=ON
cmake --build "$root/build-asan" -j2
ctest --test-dir "$root/build-asan" -j2 --output-on-failure

cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build "$root/build" -j2
ctest --test-dir "$root/build" -j2 --output-on-failure
