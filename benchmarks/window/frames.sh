#!/usr/bin/env bash
# Measures the frame scenes of game_benchmarks in a real X window at 1280x720 on Mesa's software renderer, with four
# rasteriser threads, each frame shown as the game shows it; and against each scene its floor, in the same run: the
# triangles that the scene drew, with their sizes, blending and targets, drawn from one texture by floor_benchmark
# (benchmarks/floor/). Scene and floor take turns, three times, so that the load of the machine falls on both alike.
# Prints, as "name value unit", the median of the three runs of each figure, and for each scene
#
#   NAME_floor_ratio    the scene's median whole frame over its floor's, the median of the three runs
#
# and on the standard error each figure's three values.
# Usage: frames.sh BUILD_FOLDER
set -euo pipefail
build=$1
runs=3
# A program whose display goes fails at its next frame; one that loses it in the middle of showing a frame spins in the
# driver for ever, and the run fails instead after this long.
patience=900
# benchmark, figure name, frames measured: those of the benchmark's own iterations.
scenes=("WorldFrame world 400" "WorldNightFrame world_night 200" "WorldWeatherFrame world_weather 200"
    "Cascade level 700" "EditorFrame editor 400" "EditorMoveFrame editor_move 200" "EditorNightFrame editor_night 200"
    "EditorPreviewFrame editor_preview 200")
command -v Xvfb >/dev/null || { echo "frames.sh: Xvfb is missing" >&2; exit 1; }

root=$(dirname "$(realpath "$0")")/../..
. "$root/scripts/x_display.sh"
start_display 1280x720
export LIBGL_ALWAYS_SOFTWARE=1 LP_NUM_THREADS=4

for scene in "${scenes[@]}"; do
    read -r benchmark name frames <<<"$scene"
    for run in $(seq "$runs"); do
        BENCHMARK_FLOOR_FRAMES="$work/$name.floor" timeout "$patience" "$build/game_benchmarks" \
            --benchmark_filter="^$benchmark/" >"$work/$name.$run"
        timeout "$patience" "$build/floor_benchmark" "$work/$name.floor" "$name" "$frames" >>"$work/$name.$run"
    done
    # Each run's figures, then the ratio of its frame to its floor's; of each figure the median of the runs.
    for run in $(seq "$runs"); do
        cat "$work/$name.$run"
        awk -v name="$name" '$1 == name "_frame_ms" {game = $2} $1 == name "_floor_frame_ms" {floor = $2}
            END {printf "%s_floor_ratio %.3g ratio\n", name, game / floor}' "$work/$name.$run"
    done | awk '
        { if (!($1 in unit)) order[++count] = $1; unit[$1] = $3; values[$1] = values[$1] " " $2 }
        END {
            for (i = 1; i <= count; ++i) {
                name = order[i]
                n = split(substr(values[name], 2), v, " ")
                for (a = 1; a <= n; ++a) for (b = a + 1; b <= n; ++b) if (v[b] + 0 < v[a] + 0) { t = v[a]; v[a] = v[b]; v[b] = t }
                printf "%s %.6g %s\n", name, v[int((n + 1) / 2)], unit[name]
                printf "%s:%s\n", name, values[name] > "/dev/stderr"
            }
        }'
done

# The characters' figures and those of a paint stroke are of one run, against no floor.
timeout "$patience" "$build/game_benchmarks" --benchmark_filter='^CharactersFrame/'
timeout "$patience" "$build/game_benchmarks" --benchmark_filter='^EditorPaintFrame/'
# So are the editor's reloads (Ctrl+R to the rebuilt world's first frame), the median of five.
timeout "$patience" "$build/game_benchmarks" --benchmark_filter='^EditorReload/'
# The editor's zones: a lock zone opened for editing and a builder zone cropped, each to its frame shown.
timeout "$patience" "$build/game_benchmarks" --benchmark_filter='^(LockZoneOpen|ZoneCrop)/'
