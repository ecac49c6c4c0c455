#!/usr/bin/env bash
# Opens the optimised world editor in a real X window on a copy of the shipped world folder and works it as a designer
# does: the island is drawn, Ctrl+S and the settings panel's Save write every world file back byte for byte, a road is
# painted and a palm placed by the pointer and saved, Ctrl+L shows the lock zones and hides them again, a palm placed in
# a builder zone opened alone by the build-world panel goes into the zone's own file, and Start game
# restarts the same process into the game on that folder, which shows the island with the road and the palm where the
# shipped world's game, run first, shows neither. Given a test build of the game too, it goes from the game's cheat
# window into the editor and back by Start game: one process throughout, and the player's state.json untouched through
# the editor and the game's quit after it. The panels' controls are found where the editor's widget map
# (BRAMBLEFORD_EDITOR_WIDGETS) says they lay. Pictures go to build/screens/EditorWindow.*.png.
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
# A builder zone on the cells where the game's view opens, written as the editor writes it: the zone that the
# build-world panel opens alone.
printf '{ "BuilderZoneModels" :[\n  {\n    "TilesIds": [\n      "27_66",\n      "28_66"\n    ],\n    "ID": "Harbour"\n  }\n]}' \
    >"$folder/builderZone.json"

shot() { alive; xwd -root -silent | convert xwd:- "$screens/EditorWindow.$1.png"; }
# The share of the picture that is not the sea's colour.
land() { convert "$screens/EditorWindow.$1.png" -fuzz 12% -fill black -opaque "#1fb5d4" -fill white +opaque black \
    -colorspace gray -format "%[fx:mean]" info:; }
# differ A B BOX: how much two pictures differ over a box WIDTHxHEIGHT+LEFT+TOP, from 0 to 1.
differ() {
    convert "$screens/EditorWindow.$1.png" "$screens/EditorWindow.$2.png" -crop "$3" +repage \
        -compose difference -composite -colorspace gray -format "%[fx:mean]" info:
}
# more A B: whether the number A is greater than B.
more() { awk -v a="$1" -v b="$2" 'BEGIN {exit !(a > b)}'; }
# A new player's first start: the policy accepted, and two taps close together skip the intro.
new_player() {
    sleep 8
    click 640 595 3
    click 640 360 0.2
    click 640 360 10
}
# A new player's first view in the game, under the bars of its intro, has this world point in the middle of the window
# (measured on the shipped world's), at this many pixels a world unit (half its 720 pixels over the middle of its zoom
# range, 350 units): what a change of the world is looked for at.
view_x=1888
view_y=937
view_scale=1.0286
# in_game X Y W H: the box of W by H pixels in the game's window centred on the world point, over the world point.
in_game() {
    awk -v x="$1" -v y="$2" -v w="$3" -v h="$4" -v cx="$view_x" -v cy="$view_y" -v k="$view_scale" \
        'BEGIN {printf "%dx%d+%d+%d\n", w, h, 640 + (x - cx) * k - w / 2, 360 - (y - cy) * k - h / 2}'
}

# The shipped world in the game, as a new player first sees it: what the edited one is compared with, in two shots a
# second apart, so that what moves by itself there is known.
mkdir -p "$work/shipped"
cp -r "$work/config" "$work/shipped/config"
XDG_DATA_HOME="$work/shipped_data" SDL_AUDIODRIVER=dummy "$game" -worldfolder "$work/shipped/config/world" \
    >"$work/shipped.log" 2>&1 &
gamepid=$!
pids+=($gamepid)
window=$(xdotool search --sync --name '^Brambleford$' | head -n 1)
new_player
shot game_shipped
sleep 1
shot game_shipped_later
kill -TERM "$gamepid"
wait "$gamepid" || fail "the game on the shipped world did not end cleanly"

XDG_DATA_HOME="$work/data" BRAMBLEFORD_LOG=debug BRAMBLEFORD_EDITOR_WIDGETS="$work/widgets.json" \
    SDL_AUDIODRIVER=dummy "$game" -worldeditor -worldfolder "$folder" >"$work/editor.log" 2>&1 &
gamepid=$!
pids+=($gamepid)
window=$(xdotool search --sync --name '^Brambleford world editor$' | head -n 1)
# The same files as the copy's before the editor opened it, byte for byte.
unchanged() {
    for file in "$work"/shipped/config/world/*.json; do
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
# press CONTROL [SECONDS]: a click on a control that the widget map names.
press() {
    read -r x y < <(point "$1")
    click "$x" "$y" "${2:-1}"
}

for _ in $(seq 600); do grep -q "build" "$work/editor.log" && break; alive; sleep 0.1; done
sleep 4
shot island
share=$(land island)
more "$share" 0.15 || fail "the island is not drawn: $share of the picture is land"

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
press "$settings_button"
shot settings
press "$save_button" 2
unchanged "Save"

# A road of paving painted across the lawn where the game's view opens, by a drag with the palette's brush. Where a
# screen point lies in the world is read from the status line that C writes into the log.
press "$settings_button"
press "Palette/Roads"
press "Palette/paving"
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
boards_before=$(grep -c '"tile_paving_' "$folder/tiles.json" || true)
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
boards=$(grep -c '"tile_paving_' "$folder/tiles.json" || true)
[ "$boards" -ge $((boards_before + 5)) ] || fail "the painted road was not saved: $boards_before paving tiles, then $boards"
# A palm placed by the pointer on the lawn below the road: the Plants tab, a palm, a click; its file has it at once.
palm_x=2150
palm_y=900
press "Palette/Plants"
press "Palette/deco_palm_0"
read -r x y < <(screen_of "$palm_x" "$palm_y")
xdotool mousemove --window "$window" "$x" "$y" click 1
sleep 1
shot placed
grep -q '"ID": "Sort_1001"' "$folder/sortObjects.json" || fail "the palm placed is not in sortObjects.json"
xdotool key --window "$window" Escape
sleep 0.5

# The lock zones: Ctrl+L shows their cells tinted, one colour a zone, with their clouds, and again hides them.
shot zones_before
xdotool key --window "$window" --delay 120 ctrl+l
sleep 1
shot zones
xdotool key --window "$window" --delay 120 ctrl+l
sleep 1
shot zones_hidden
whole=1280x600+0+80
shown=$(differ zones_before zones "$whole")
hidden=$(differ zones_before zones_hidden "$whole")
more "$shown" 0.01 || fail "Ctrl+L shows no zone: the picture differs by $shown"
more "$(awk -v s="$shown" 'BEGIN {print s / 5}')" "$hidden" || fail "Ctrl+L again leaves the zones: $hidden against $shown"

# Ctrl+O opens the build-world panel. Harbour opens that zone's files alone: a palm placed there goes into its own
# folder, and the world's files stay as they were. Whole world opens the world again, as it was saved.
md5sum "$folder"/*.json >"$work/world.sums"
xdotool key --window "$window" --delay 120 ctrl+o
sleep 1
press "BuildWorldPanel/Harbour" 4
shot zone_opened
grep -q 'status: Opened the zone Harbour' "$work/editor.log" || fail "the zone Harbour was not opened"
press "Palette/deco_palm_0"
xdotool mousemove --window "$window" 800 400 click 1
sleep 1
shot zone_palm
grep -q '"Name": "deco_palm_0"' "$folder/Harbour/sortObjects.json" || fail "the palm placed in the zone is not in its file"
md5sum --check --quiet "$work/world.sums" || fail "placing in the zone changed the world's own files"
xdotool key --window "$window" Escape
xdotool key --window "$window" --delay 120 ctrl+o
sleep 1
press "BuildWorldPanel/Whole world" 4
grep -q 'status: Opened the whole world' "$work/editor.log" || fail "the whole world was not opened again"
press "$settings_button"
press "$start_button" 0
# The process goes on as the game, on the same folder.
window=$(xdotool search --sync --name '^Brambleford$' | head -n 1)
kill -0 "$gamepid" || fail "Start game ended the process"
tr '\0' ' ' <"/proc/$gamepid/cmdline" | grep -q -- "-worldfolder $folder" || fail "the game is not on the editor's folder"
new_player
shot game
grep -q "sortObjects.json" "$work/editor.log" && fail "the game could not read the palm placed"
share=$(land game)
more "$share" 0.15 || fail "the game shows no island: $share of the picture is land"
# The road and the palm stand in the game where they were made: there its window differs from the shipped world's
# far more than the shipped world differs from itself a second later.
found() {
    local box changed still
    box=$(in_game "$2" "$3" "$4" "$5")
    changed=$(differ game_shipped game "$box")
    still=$(differ game_shipped game_shipped_later "$box")
    echo "$1 at $box: $changed against $still by itself"
    more "$changed" 0.04 && more "$changed" "$(awk -v s="$still" 'BEGIN {print s * 3}')" ||
        fail "the game shows no $1 where it was made"
}
found road 1892 1072 200 12
found palm "$palm_x" $((palm_y + 50)) 40 60
kill -TERM "$gamepid"
wait "$gamepid" || fail "the game did not end cleanly"
if [ -z "$test_game" ] || [ ! -x "$test_game" ]; then
    echo "passed, but for the cheat window's way in: no test build of the game was given"
    exit 0
fi

# From the test build's cheat window into the editor and back, in one process.
rm -f "$work/widgets.json"
XDG_DATA_HOME="$work/data" BRAMBLEFORD_LOG=debug BRAMBLEFORD_EDITOR_WIDGETS="$work/widgets.json" \
    SDL_AUDIODRIVER=dummy "$test_game" -worldfolder "$folder" >"$work/editor.log" 2>&1 &
gamepid=$!
pids+=($gamepid)
window=$(xdotool search --sync --name '^Brambleford$' | head -n 1)
for _ in $(seq 300); do grep -q "The home screen is shown" "$work/editor.log" && break; alive; sleep 0.1; done
sleep 2
state=$work/data/brambleford/state.json
# The cheat window's button lies left of the settings; its World editor in the third column.
click 960 38 2
shot cheat
click 772 546 0
window=$(xdotool search --sync --name '^Brambleford world editor$' | head -n 1)
for _ in $(seq 300); do [ -s "$work/widgets.json" ] && break; alive; sleep 0.1; done
sleep 2
kill -0 "$gamepid" || fail "the cheat window's editor is another process"
cp "$state" "$work/state.before"
xdotool key --window "$window" --delay 120 ctrl+s
sleep 1
press "$settings_button"
shot from_cheat
cmp -s "$state" "$work/state.before" || fail "the editor changed the player's state"
press "$start_button" 0
window=$(xdotool search --sync --name '^Brambleford$' | head -n 1)
for _ in $(seq 300); do [ "$(grep -c "The home screen is shown" "$work/editor.log")" -ge 2 ] && break; alive; sleep 0.1; done
kill -0 "$gamepid" || fail "Start game ended the process"
tr '\0' ' ' <"/proc/$gamepid/cmdline" | grep -q -- "-worldeditor" && fail "the game came back as the editor"
sleep 3
shot back
kill -TERM "$gamepid"
wait "$gamepid" || fail "the game did not end cleanly"
# The game back from the editor goes on with the same sitting: its quit leaves the state as the editor found it.
cmp -s "$state" "$work/state.before" || fail "the trip through the editor changed the player's state"
echo "passed"
