#!/usr/bin/env bash
# Opens the optimised world editor in a real X window on a copy of the shipped world folder and works it as a designer
# does: the island is drawn, Ctrl+S and the settings panel's Save write every world file back byte for byte, and Start
# game restarts the same process into the game on that folder, which shows the island. Given a test build of the game
# too, it goes from the game's cheat window into the editor and back by Start game: one process throughout, and the
# player's state.json untouched through the editor and the game's quit after it. The panels' controls are found where
# the editor's widget map (BRAMBLEFORD_EDITOR_WIDGETS) says they lay. Pictures go to build/screens/EditorWindow.*.png.
# Usage: editor_window_test.sh GAME SCREENS_FOLDER [TEST_GAME]
set -euo pipefail
game=$1
screens=$2
test_game=${3:-}
for tool in Xvfb xdotool xwd convert cmp; do
    command -v "$tool" >/dev/null || { echo "skipped: $tool is missing"; exit 77; }
done
[ -x "$game" ] || { echo "skipped: $game is not built"; exit 77; }
root=$(dirname "$(realpath "$0")")/../..
# The panels' controls, as the widget map names them.
settings_button="TopBar/Menu"
save_button="Settings/Save"
start_button="Settings/Start game"

. "$root/scripts/x_display.sh"
fail() { echo "FAILED: $*"; tail -n 20 "$work"/editor.log; exit 1; }

start_display 1280x720
mkdir -p "$screens" "$work/config"
cp -r "$root/content/config/world" "$work/config/world"
cp "$root/content/config/scenarios.json" "$work/config/"
rm -f "$work/config/world/.worldeditor.lock"
folder=$work/config/world

XDG_DATA_HOME="$work/data" BRAMBLEFORD_LOG=debug BRAMBLEFORD_EDITOR_WIDGETS="$work/widgets.json" \
    SDL_AUDIODRIVER=dummy "$game" -worldeditor -worldfolder "$folder" >"$work/editor.log" 2>&1 &
pid=$!
pids+=($pid)
window=$(xdotool search --sync --name '^Brambleford world editor$' | head -n 1)
alive() { kill -0 "$pid" 2>/dev/null || fail "the editor ended by itself"; }
shot() { alive; xwd -root -silent | convert xwd:- "$screens/EditorWindow.$1.png"; }
# The share of the picture that is not the sea's colour.
land() { convert "$screens/EditorWindow.$1.png" -fuzz 12% -fill black -opaque "#1fb5d4" -fill white +opaque black \
    -colorspace gray -format "%[fx:mean]" info:; }
# The same files as the shipped world's, byte for byte.
unchanged() {
    for file in "$root"/content/config/world/*.json; do
        cmp -s "$file" "$folder/$(basename "$file")" || fail "$1 changed $(basename "$file")"
    done
}
# The middle of a control that the widget map names, in the window's pixels from the top left.
point() {
    local area
    area=$(tr -d '\n' <"$work/widgets.json" | grep -o "\"$1\": *\[[^]]*\]" | sed 's/.*\[\(.*\)\]/\1/') ||
        fail "the widget map has no $1"
    awk -F, -v height=720 '{printf "%d %d\n", ($1 + $3) / 2, height - ($2 + $4) / 2}' <<<"$area"
}
click() {
    alive
    read -r x y < <(point "$1")
    xdotool mousemove --window "$window" "$x" "$y" click 1
    sleep "${2:-1}"
}

for _ in $(seq 600); do grep -q "build" "$work/editor.log" && break; alive; sleep 0.1; done
sleep 4
shot island
share=$(land island)
awk -v share="$share" 'BEGIN {exit !(share > 0.15)}' || fail "the island is not drawn: $share of the picture is land"

before=$(stat -c %Y "$folder/tiles.json")
sleep 1.1
xdotool key --window "$window" --delay 120 ctrl+s
sleep 2
[ "$(stat -c %Y "$folder/tiles.json")" != "$before" ] || fail "Ctrl+S wrote nothing"
unchanged "Ctrl+S"
ls -A "$folder" | grep -qv '\.json$\|^\.worldeditor\.lock$' && fail "a save left a file behind: $(ls -A "$folder")"

if [ ! -s "$work/widgets.json" ]; then
    echo "skipped: the editor's panels record no widget map yet, so Save and Start game cannot be found"
    exit 77
fi
click "$settings_button"
shot settings
click "$save_button" 2
unchanged "Save"

# A road of boardwalk painted across the lawn where the game's view opens, by a drag with the palette's brush. Where a
# screen point lies in the world is read from the status line that C writes into the log.
click "$settings_button"
click "Palette/Roads"
click "Palette/boardwalk"
world_of() {
    xdotool mousemove --window "$window" "$1" "$2" key --window "$window" c
    sleep 0.5
    grep -o 'status: -\?[0-9]*_-\?[0-9]* (.*)' "$work/editor.log" | tail -n 1 | sed 's/.*(\(.*\), \(.*\))/\1 \2/'
}
read -r wx1 wy1 < <(world_of 500 300)
read -r wx2 wy2 < <(world_of 1100 600)
screen_of() {
    awk -v x="$1" -v y="$2" -v ax="$wx1" -v ay="$wy1" -v bx="$wx2" -v by="$wy2" \
        'BEGIN {printf "%d %d\n", 500 + (x - ax) / (bx - ax) * 600, 300 + (y - ay) / (by - ay) * 300}'
}
boards_before=$(grep -c '"tile_boardwalk_' "$folder/tiles.json" || true)
read -r x y < <(screen_of 1700 1072)
xdotool mousemove --window "$window" "$x" "$y" mousedown 1
for step in $(seq 1 8); do
    read -r x y < <(screen_of $((1700 + step * 48)) 1072)
    xdotool mousemove --window "$window" "$x" "$y"
    sleep 0.1
done
xdotool mouseup 1
sleep 0.5
shot painted
xdotool key --window "$window" --delay 120 ctrl+s
sleep 2
boards=$(grep -c '"tile_boardwalk_' "$folder/tiles.json" || true)
[ "$boards" -ge $((boards_before + 5)) ] || fail "the painted road was not saved: $boards_before boardwalk tiles, then $boards"
# A palm placed by the pointer: the Plants tab, a palm, a click on the island; its file has it at once.
click "Palette/Plants"
click "Palette/deco_palm_0"
xdotool mousemove --window "$window" 1000 300 click 1
sleep 1
shot placed
grep -q '"ID": "Sort_1001"' "$folder/sortObjects.json" || fail "the palm placed is not in sortObjects.json"
xdotool key --window "$window" Escape
sleep 0.5
click "$settings_button"
click "$start_button" 0
# The process goes on as the game, on the same folder.
window=$(xdotool search --sync --name '^Brambleford$' | head -n 1)
kill -0 "$pid" || fail "Start game ended the process"
tr '\0' ' ' <"/proc/$pid/cmdline" | grep -q -- "-worldfolder $folder" || fail "the game is not on the editor's folder"
# A new player: the policy is accepted, and two taps close together skip the intro.
sleep 8
xdotool mousemove --window "$window" 640 595 click 1
sleep 3
xdotool mousemove --window "$window" 640 360 click 1
sleep 0.2
xdotool mousemove --window "$window" 640 360 click 1
sleep 10
shot game
grep -q "sortObjects.json" "$work/editor.log" && fail "the game could not read the palm placed"
share=$(land game)
awk -v share="$share" 'BEGIN {exit !(share > 0.15)}' || fail "the game shows no island: $share of the picture is land"
kill -TERM "$pid"
wait "$pid" || fail "the game did not end cleanly"
if [ -z "$test_game" ] || [ ! -x "$test_game" ]; then
    echo "passed, but for the cheat window's way in: no test build of the game was given"
    exit 0
fi

# From the test build's cheat window into the editor and back, in one process.
rm -f "$work/widgets.json"
XDG_DATA_HOME="$work/data" BRAMBLEFORD_LOG=debug BRAMBLEFORD_EDITOR_WIDGETS="$work/widgets.json" \
    SDL_AUDIODRIVER=dummy "$test_game" -worldfolder "$folder" >"$work/editor.log" 2>&1 &
pid=$!
pids+=($pid)
window=$(xdotool search --sync --name '^Brambleford$' | head -n 1)
for _ in $(seq 300); do grep -q "The home screen is shown" "$work/editor.log" && break; alive; sleep 0.1; done
sleep 2
state=$work/data/brambleford/state.json
# The cheat window's button lies left of the settings; its World editor in the third column.
xdotool mousemove --window "$window" 960 38 click 1
sleep 2
shot cheat
xdotool mousemove --window "$window" 772 546 click 1
window=$(xdotool search --sync --name '^Brambleford world editor$' | head -n 1)
for _ in $(seq 300); do [ -s "$work/widgets.json" ] && break; alive; sleep 0.1; done
sleep 2
kill -0 "$pid" || fail "the cheat window's editor is another process"
cp "$state" "$work/state.before"
xdotool key --window "$window" --delay 120 ctrl+s
sleep 1
click "$settings_button"
shot from_cheat
cmp -s "$state" "$work/state.before" || fail "the editor changed the player's state"
click "$start_button" 0
window=$(xdotool search --sync --name '^Brambleford$' | head -n 1)
for _ in $(seq 300); do [ "$(grep -c "The home screen is shown" "$work/editor.log")" -ge 2 ] && break; alive; sleep 0.1; done
kill -0 "$pid" || fail "Start game ended the process"
tr '\0' ' ' <"/proc/$pid/cmdline" | grep -q -- "-worldeditor" && fail "the game came back as the editor"
sleep 3
shot back
kill -TERM "$pid"
wait "$pid" || fail "the game did not end cleanly"
# The game back from the editor goes on with the same sitting: its quit leaves the state as the editor found it.
cmp -s "$state" "$work/state.before" || fail "the trip through the editor changed the player's state"
echo "passed"
