#!/usr/bin/env bash
# Configures with a preset of CMakePresets.json (default: "default") and builds it; further
# arguments go to the build, for example --target sumiro_cli. CMAKE_BUILD_PARALLEL_LEVEL caps the jobs.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
preset=${1:-default}
shift || true
cd "$root"
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" "$@"
