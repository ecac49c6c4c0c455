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
# 1280x720 window and its frame), and has DISPLAY name it.
start_display() {
    exec 5>"$work/display"
    Xvfb -displayfd 5 -screen 0 "${1:-1600x1000}x24" -nolisten tcp >"$work/xvfb.log" 2>&1 &
    pids+=($!)
    for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
    DISPLAY=:$(cat "$work/display")
    export DISPLAY
}
