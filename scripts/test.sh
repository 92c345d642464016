#!/usr/bin/env bash
# Sets up a fresh machine, builds with warnings as errors and runs every test.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
build=${SUMIRO_BUILD:-$root/build}
"$root/scripts/build.sh" "$build" -DSUMIRO_WERROR=ON "$@"
ctest --test-dir "$build" --output-on-failure --parallel "$(nproc)"
