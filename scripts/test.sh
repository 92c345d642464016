#!/usr/bin/env bash
# Sets up a fresh machine, builds with a preset (default: "default", warnings as errors) and runs
# every test with the preset of the same name. CTEST_PARALLEL_LEVEL caps the tests run at once.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
preset=${1:-default}
"$root/scripts/setup.sh"
"$root/scripts/build.sh" "$preset"
cd "$root"
ctest --preset "$preset" --parallel "${CTEST_PARALLEL_LEVEL:-$(nproc)}"
