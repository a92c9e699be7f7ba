#!/usr/bin/env bash
# Builds everything with tests and runs the whole suite: unit tests (also under
# AddressSanitizer and UndefinedBehaviorSanitizer), the built VST3 bundle through
# Steinberg's loader, JUCE's VST3 hosting and Steinberg's validator, the LV2
# bundle through lilv and Debian's LV2 validator, and the standalone application
# under Xvfb. Everything is built a second time with clang, warnings as errors.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$here/scripts/common.sh"
bash "$here/scripts/bootstrap.sh"
use_ccache

sanitized="$here/build/sanitize"
say "building the unit tests with sanitizers"
# -O1 with line tables only: half the compile time of -O2 -g, and reports still name lines.
cmake -S "$here" -B "$sanitized" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCQ74_SANITIZE=ON \
    -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG" -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG" >/dev/null
cmake --build "$sanitized" --target unit_tests -- -j "$(nproc)"

tests="$here/build/tests"
say "building the plug-in and the tests"
cmake -S "$here" -B "$tests" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCQ74_SANITIZED_UNIT_TESTS="$sanitized/tests/unit_tests" >/dev/null
cmake --build "$tests" -- -j "$(nproc)"

# A second compiler keeps GCC-only code out. -O1 without debug information
# (Release would add JUCE's -O3): the warnings are the same, the build quicker.
clang_build="$here/build/clang"
say "building everything with clang, warnings as errors"
CC=clang CXX=clang++ cmake -S "$here" -B "$clang_build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O1 -DNDEBUG" -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -DNDEBUG" \
    -DCQ74_WARNINGS_AS_ERRORS=ON >/dev/null
cmake --build "$clang_build" -- -j "$(nproc)"

say "running the tests"
cd "$tests"
xvfb-run -a ctest --output-on-failure -j "$(nproc)"
