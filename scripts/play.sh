#!/usr/bin/env bash
# Sets up a fresh machine, builds the console player and starts it on the title scene.
# Arguments go to the player (for example --fresh, --script FILE, --json).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh" >&2
"$root/scripts/build.sh" default --target sumiro_cli >&2
exec "$root/build/tools/sumiro/sumiro" "$@"
