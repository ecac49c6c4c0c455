#!/usr/bin/env bash
# Runs the optimised whole-story journeys, which ./check builds before the tests. Usage: run.sh STORY_TESTS [OPTION...]
set -euo pipefail
[ -x "$1" ] || { echo "skipped: $1 is not built"; exit 77; }
exec "$@"
