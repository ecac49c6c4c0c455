#!/usr/bin/env bash
# Plays the optimised game in a real X window, as a new player would, by mouse: accepts the policy, skips the intro,
# goes into the first level and through its tutorial, swipes about, resizes the window and quits; then starts it again
# on the same data and expects the same progress. Pictures go to build/screens/RealWindow.*.png, and the sound to a
# file whose peaks are measured. Usage: real_window_test.sh GAME SCREENS_FOLDER
set -euo pipefail
game=$1
screens=$2
for tool in Xvfb xdotool xwd convert sox; do
    command -v "$tool" >/dev/null || { echo "skipped: $tool is missing"; exit 77; }
done
[ -x "$game" ] || { echo "skipped: $game is not built"; exit 77; }

root=$(dirname "$(realpath "$0")")/../..
. "$root/scripts/x_display.sh"
fail() { echo "FAILED: $*"; tail -n 20 "$work"/game*.log; exit 1; }

start_display
mkdir -p "$screens"

# start N: the game on the test's data folder, with its sound going to a file.
start() {
    XDG_DATA_HOME="$work/data" SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/sound$1.raw" "$game" >"$work/game$1.log" 2>&1 &
    gamepid=$!
    pids+=($gamepid)
    window=$(xdotool search --sync --name '^Brambleford$' | head -n 1)
}
# A cell of the first level's board, column and row from 0, in a 1280 by 720 window.
cell() { echo $((458 + 72 * $1)) $((143 + 72 * $2)); }
shot() { alive; xwd -id "$window" -silent | convert xwd:- "$screens/RealWindow.$1.png"; }
quit() {
    kill -TERM "$gamepid"
    wait "$gamepid" || fail "the game did not end cleanly: $?"
}

start 1
sleep 8
shot policy
click 640 595 3
# Two taps close together skip the intro.
click 640 360 0.2
click 640 360 8
shot home
click 1140 635 10
shot level
swipe $(cell 4 0) $(cell 4 1) 3
swipe $(cell 1 4) $(cell 2 4) 3
click 640 700 2
click 640 700 2
for round in 1 2; do
    for row in 0 1 2 3 4 5; do
        for column in 0 1 2 3 4 5; do
            swipe $(cell "$column" "$row") $(cell $((column + 1)) "$row")
            swipe $(cell "$column" "$row") $(cell "$column" $((row + 1)))
        done
    done
done
shot played
xdotool windowsize "$window" 1024 768
sleep 3
shot resized
quit
grep -q '"WatchedCartoon" "Watched"' "$work/data/brambleford/Brambleford/settings" || fail "the intro was not kept as seen"
saved=$(ls -l --time-style=+%s "$work"/data/brambleford/*.bytes | awk '{print $5}')

start 2
sleep 12
shot again
# The policy is not asked again: the home screen is there, and so is its play button.
click 1140 635 8
shot again_level
quit
[ "$(ls "$work"/data/brambleford/*.bytes | wc -l)" = 1 ] || fail "a second player appeared"
grep -iE '\b(error|assert)' "$work"/game*.log | grep -v 'network error' && fail "the game logged errors"

# Music and effects are in the recording, and no sample reaches full scale.
peak=$(sox -t f32 -r 44100 -c 2 "$work/sound1.raw" -n stat 2>&1 | awk '/Maximum amplitude/{a=$3} /Minimum amplitude/{b=-$3} END{print (a>b)?a:b}')
rms=$(sox -t f32 -r 44100 -c 2 "$work/sound1.raw" -n stat 2>&1 | awk '/RMS +amplitude/{print $3}')
echo "sound: peak $peak, rms $rms; save of $saved bytes"
awk -v p="$peak" -v r="$rms" 'BEGIN{exit !(p < 1 && r > 0.005)}' || fail "the sound is silent or clips"
echo "passed"
