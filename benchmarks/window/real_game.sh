#!/usr/bin/env bash
# Measures the optimised game itself in a real X window, on Mesa's software renderer at 1280x720 with four rasteriser
# threads, with its sound mixed by SDL's "disk" driver into /dev/null (so that sound costs what it would with a device),
# and prints:
#
#   first_start_to_policy_s   from launch on a fresh data folder to the first frame that shows the policy window
#   startup_to_home_s         from launch to the first frame of the home screen, for a player who has accepted the
#                             policy and seen the intro: the logo's fixed waits included
#   startup_process_cpu_s     the processor time of all the game's threads over that same start
#   world_idle_cpu_percent    the processor time of all its threads over 30 s on the home screen at rest, in percent
#                             of one core
#   peak_rss_mb               the highest resident set from launch through the home screen, the first level won, the
#                             second lost, and back to the home screen
#
# The first start accepts the policy and skips the intro by mouse. The second plays by mouse as well: the first level
# by swiping over its whole board until it is won (the tutorial takes its two swaps, then any swap that matches
# counts), and the second by giving it up through the settings, which loses it. The game says in its debug log when it
# first shows the policy window and the home screen; the log tells of the win and the loss. The processor time is read
# from /proc as soon as the log has the line, within 10 ms.
# Usage: real_game.sh GAME
set -euo pipefail
game=$1
for tool in Xvfb xdotool; do
    command -v "$tool" >/dev/null || { echo "real_game.sh: $tool is missing" >&2; exit 1; }
done

root=$(dirname "$(realpath "$0")")/../..
. "$root/scripts/x_display.sh"
fail() { echo "real_game.sh: $*" >&2; tail -n 20 "$work"/game*.log >&2; exit 1; }

start_display

# start N: the game on the data folder, with its whole log.
start() {
    date +%s.%N >"$work/launched$1"
    XDG_DATA_HOME="$work/data" BRAMBLEFORD_LOG=debug LIBGL_ALWAYS_SOFTWARE=1 LP_NUM_THREADS=4 SDL_AUDIODRIVER=disk \
        SDL_DISKAUDIOFILE=/dev/null "$game" >"$work/game$1.log" 2>&1 &
    gamepid=$!
    pids+=($gamepid)
    window=$(xdotool search --sync --name '^Brambleford$' | head -n 1)
}
# logged N PATTERN SECONDS [POLL]: waits until the log of start N has a line that matches, looking every POLL seconds
# (0.1 unless given; a figure timed from the line polls more often).
logged() {
    local poll=${4:-0.1}
    for _ in $(seq "$(awk -v s="$3" -v p="$poll" 'BEGIN{printf "%d", s / p}')"); do
        grep -q "$2" "$work/game$1.log" && return 0
        alive
        sleep "$poll"
    done
    return 1
}
# The processor seconds that all the game's threads have spent: its user and system time from /proc.
cpu_seconds() {
    awk -v tick="$(getconf CLK_TCK)" '{sub(/.*\) /, ""); printf "%.3f\n", ($12 + $13) / tick}' "/proc/$gamepid/stat"
}
seconds_of() { echo "$1" | awk -F: '{print $1 * 3600 + $2 * 60 + $3}'; }
# since_launch N PATTERN NAME: prints the figure NAME, the seconds from the launch of start N to its first log line
# that matches.
since_launch() {
    local logged launched
    logged=$(grep -m 1 "$2" "$work/game$1.log" | cut -d' ' -f1)
    launched=$(date -d "@$(cat "$work/launched$1")" +%H:%M:%S.%N)
    awk -v a="$(seconds_of "$launched")" -v b="$(seconds_of "$logged")" -v name="$3" \
        'BEGIN{d = b - a; if (d < 0) d += 86400; printf "%s %.3g s\n", name, d}'
}
quit() {
    kill -TERM "$gamepid"
    wait "$gamepid" || fail "the game did not end cleanly"
}
# A cell of a board, column and row from 0: the first level's is seven wide, the second's nine.
first_cell() { echo $((458 + 72 * $1)) $((143 + 72 * $2)); }
second_cell() { echo $((386 + 72 * $1)) $((107 + 72 * $2)); }
play=(1140 635)

start 1
logged 1 'The policy window is shown' 30 0.01 || fail "the policy window was not shown"
since_launch 1 'The policy window is shown' first_start_to_policy_s
sleep 1
click 640 595 3
# Two taps close together skip the intro.
click 640 360 0.2
click 640 360 1
logged 1 'The home screen is shown' 30 || fail "the first start did not reach the home screen"
sleep 2
quit

start 2
logged 2 'The home screen is shown' 60 0.01 || fail "the home screen was not shown"
started=$(cpu_seconds)
since_launch 2 'The home screen is shown' startup_to_home_s
echo "startup_process_cpu_s $started s"

# At rest: once the home screen has settled, nothing is touched for the 30 s measured.
idle_seconds=30
sleep 3
before=$(cpu_seconds)
sleep "$idle_seconds"
awk -v a="$before" -v b="$(cpu_seconds)" -v s="$idle_seconds" \
    'BEGIN{printf "world_idle_cpu_percent %.3g percent\n", (b - a) / s * 100}'

click "${play[@]}" 10
swipe $(first_cell 4 0) $(first_cell 4 1)
sleep 3
swipe $(first_cell 1 4) $(first_cell 2 4)
sleep 3
click 640 700 2
click 640 700 2
for round in 1 2 3 4; do
    for row in 0 1 2 3 4 5; do
        for column in 0 1 2 3 4 5; do
            swipe $(first_cell "$column" "$row") $(first_cell $((column + 1)) "$row")
            swipe $(first_cell "$column" "$row") $(first_cell "$column" $((row + 1)))
        done
    done
    grep -q 'level_achieved level=1' "$work/game2.log" && break
done
logged 2 'level_achieved level=1' 10 || fail "the first level was not won"
# Taps hurry the bonus turn and close the windows of the win.
for _ in $(seq 12); do click 640 300 1; done
sleep 4

click "${play[@]}" 10
swipe $(second_cell 3 3) $(second_cell 4 3)
sleep 3
click $(second_cell 4 4) 4
# Settings, the door out of the level, and leaving it.
click 1207 665 2
click 1207 443 2
click 455 533 3
logged 2 'Life changed!.*delta : -1' 10 || fail "the second level was not lost"
click 941 86 6
alive
peak=$(awk '/^VmHWM:/{print $2}' "/proc/$gamepid/status")
quit
awk -v k="$peak" 'BEGIN{printf "peak_rss_mb %.4g mb\n", k / 1024}'
