#!/usr/bin/env bash
# Measures the optimised world editor in a real X window, 1280x720, on Mesa's software renderer with four rasteriser
# threads, on a copy of the shipped world, and prints:
#
#   editor_load_ms       from launch to the first frame that shows the built world (the editor says so in its log)
#   editor_peak_rss_mb   the highest resident set from launch through that frame, a full save (Ctrl+S) and five
#                        seconds more
#
# Usage: editor.sh GAME
set -euo pipefail
game=$1
root=$(dirname "$(realpath "$0")")/../..
for tool in Xvfb xdotool; do
    command -v "$tool" >/dev/null || { echo "editor.sh: $tool is missing" >&2; exit 1; }
done

. "$root/scripts/x_display.sh"
fail() { echo "editor.sh: $*" >&2; tail -n 20 "$work/editor.log" >&2; exit 1; }

start_display

mkdir -p "$work/world"
cp "$root"/content/config/world/*.json "$work/world/"
cp "$root/content/config/scenarios.json" "$work/"

launched=$(date +%s%N)
XDG_DATA_HOME="$work/data" BRAMBLEFORD_LOG=debug LIBGL_ALWAYS_SOFTWARE=1 LP_NUM_THREADS=4 SDL_AUDIODRIVER=disk \
    SDL_DISKAUDIOFILE=/dev/null "$game" -worldeditor -worldfolder "$work/world" >"$work/editor.log" 2>&1 &
pid=$!
pids+=($pid)
alive() { kill -0 "$pid" 2>/dev/null || fail "the editor ended by itself"; }
# shown PATTERN SECONDS: waits, polling often, until the log has a line that matches.
shown() {
    for _ in $(seq $(($2 * 100))); do
        grep -q "$1" "$work/editor.log" && return 0
        alive
        sleep 0.01
    done
    return 1
}

shown "the editor shows its world" 60 || fail "the world was not shown within a minute"
echo "editor_load_ms $((($(date +%s%N) - launched) / 1000000)) ms"

window=$(xdotool search --sync --name '^Brambleford world editor$' | head -n 1)
xdotool mousemove --window "$window" 640 360 sleep 0.3 key ctrl+s
shown "status: World Saved" 30 || fail "Ctrl+S saved nothing"
sleep 5
alive
echo "editor_peak_rss_mb $(awk '/^VmHWM:/ {printf "%d", $2 / 1024}' "/proc/$pid/status") mb"
for file in "$root"/content/config/world/*.json; do
    cmp -s "$file" "$work/world/$(basename "$file")" || fail "$(basename "$file") changed in a save of an unedited world"
done
