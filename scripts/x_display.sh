# Shared by the scripts that drive the game in a real X window. Expects $root to be the project's folder.
#
# Makes a scratch folder, $work, and a list, pids, of the processes to kill when the script ends, which also removes the
# folder.
work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT

# start_display [WIDTHxHEIGHT]: starts a virtual X display, 1600x1000 unless told otherwise (room for the game's
# 1280x720 window and its frame), and has DISPLAY name it. It takes the first free display number, or the one that
# XVFB_DISPLAY names (":61") where several people share the machine.
start_display() {
    if [ -n "${XVFB_DISPLAY:-}" ]; then
        Xvfb "$XVFB_DISPLAY" -screen 0 "${1:-1600x1000}x24" -nolisten tcp >"$work/xvfb.log" 2>&1 &
        pids+=($!)
        export DISPLAY=$XVFB_DISPLAY
        for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
    else
        exec 5>"$work/display"
        Xvfb -displayfd 5 -screen 0 "${1:-1600x1000}x24" -nolisten tcp >"$work/xvfb.log" 2>&1 &
        pids+=($!)
        for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
        DISPLAY=:$(cat "$work/display")
    fi
    export DISPLAY
}

# The pointer on the game's window. A script sets gamepid and window when it starts the game, and defines fail.
alive() { kill -0 "$gamepid" 2>/dev/null || fail "the game ended by itself"; }
# click X Y [SECONDS]: a left click at a point of the window, in pixels from its top left, then a wait (1 s).
click() { alive; xdotool mousemove --window "$window" "$1" "$2" click 1; sleep "${3:-1}"; }
# swipe X1 Y1 X2 Y2 [SECONDS]: a left drag from one point to the other through their middle, then a wait (0.4 s).
swipe() {
    alive
    xdotool mousemove --window "$window" "$1" "$2" mousedown 1 sleep 0.05 \
        mousemove --window "$window" $((($1 + $3) / 2)) $((($2 + $4) / 2)) sleep 0.05 \
        mousemove --window "$window" "$3" "$4" sleep 0.05 mouseup 1
    sleep "${5:-0.4}"
}
