#!/usr/bin/env bash
# Sets up a fresh machine, builds, and starts the console player on the title scene.
# Arguments go to the player (for example --fresh, --script FILE, --json).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh" >&2
build=${SUMIRO_BUILD:-$root/build}
"$root/scripts/build.sh" "$build" >&2
exec "$build/tools/sumiro/sumiro" "$@"
