#!/usr/bin/env bash
# The optimised world editor in a real X window, by mouse at the points of its widget map: opens a copy of the shipped
# world, saves it from the menu and expects every file back byte for byte, then starts the game on those files and
# expects the same process to show the game. Pictures go to build/screens/EditorWindow.*.png.
# Usage: editor_window_test.sh GAME SCREENS_FOLDER
set -euo pipefail
game=$1
screens=$2
root=$(dirname "$(realpath "$0")")/../..
for tool in Xvfb xdotool xwd convert python3; do
    command -v "$tool" >/dev/null || { echo "skipped: $tool is missing"; exit 77; }
done
[ -x "$game" ] || { echo "skipped: $game is not built"; exit 77; }

work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAILED: $*"; tail -n 40 "$work/editor.log"; exit 1; }

exec 5>"$work/display"
Xvfb -displayfd 5 -screen 0 1600x1000x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=($!)
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=:$(cat "$work/display")
mkdir -p "$screens" "$work/config/world"
cp "$root"/content/config/world/*.json "$work/config/world/"
cp "$root/content/config/scenarios.json" "$work/config/"

BRAMBLEFORD_EDITOR_WIDGETS="$work/widgets.json" BRAMBLEFORD_LOG=debug XDG_DATA_HOME="$work/data" SDL_AUDIODRIVER=disk \
    SDL_DISKAUDIOFILE=/dev/null "$game" -worldeditor -worldfolder "$work/config/world" >"$work/editor.log" 2>&1 &
pid=$!
pids+=($pid)
alive() { kill -0 "$pid" 2>/dev/null || fail "the editor ended by itself"; }
# waitfor TEXT SECONDS: until the log says it.
waitfor() {
    for _ in $(seq $(($2 * 10))); do grep -q "$1" "$work/editor.log" && return; alive; sleep 0.1; done
    fail "the log never said: $1"
}
window() { xdotool search --sync --name '^Brambleford' | head -n 1; }
# click NAME: the middle of the control of that name in the widget map, whose y counts from the window's bottom.
click() {
    alive
    for _ in $(seq 50); do grep -q "\"$1\"" "$work/widgets.json" 2>/dev/null && break; sleep 0.1; done
    read -r x y < <(python3 -c '
import json, sys
left, bottom, right, top = json.load(open(sys.argv[1]))[sys.argv[2]]
print(int((left + right) / 2), int(720 - (bottom + top) / 2))' "$work/widgets.json" "$1") || fail "no control $1 is shown"
    xdotool mousemove --window "$(window)" "$x" "$y" click 1
    sleep 1
}
shot() { alive; xwd -id "$(window)" -silent | convert xwd:- "$screens/EditorWindow.$1.png"; }

waitfor "the editor shows its world" 60
shot island
click "TopBar/Menu"
click "Settings/Save"
waitfor "World Saved" 10
shot saved
for file in "$root"/content/config/world/*.json; do
    cmp -s "$file" "$work/config/world/$(basename "$file")" || fail "saving an unedited world changed $(basename "$file")"
done

click "Settings/Start game"
# The same process becomes the game.
waitfor "The policy window is shown" 30
sleep 2
shot game
kill -TERM "$pid"
wait "$pid" || fail "the game did not end cleanly"
echo "The editor saved the world unchanged and started the game on it."
