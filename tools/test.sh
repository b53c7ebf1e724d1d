#!/bin/sh
# Builds and runs every test, in the normal build and in the sanitizer build; then builds the
# Windows targets and runs their checks.
set -e
cd "$(dirname "$0")/.."
sh tools/deps.sh
for preset in default asan; do
    cmake --preset "$preset"
    cmake --build --preset "$preset"
    ctest --preset "$preset" -j "$(nproc)"
done
sh tools/windows.sh
