#!/usr/bin/env bash
# The whole program's figures beside the floor of a minimal Wine OpenGL
# program, in one run: start to first frame, resident memory, CPU seconds
# paused and while xdotool types, key-down to frame. Prints every figure,
# then each goal with its result. Run by scripts/bench.sh (needs its X
# display, Wine server and build).
set -u
build=${TK_BUILD:?}
wine=${TK_WINE:?}

figures=$(mktemp)
trap 'rm -f "$figures"' EXIT
echo "== floor: a minimal OpenGL program"
"$wine" "$build/bin/bench_glfloor.exe" | tr -d '\r' | tee -a "$figures"
echo "== Tastiro (about a minute: 20 s paused, 2 x 20 s typing)"
"$wine" "$build/bin/bench_program.exe" | tr -d '\r' | tee -a "$figures"

value() { grep -F "$1:" "$figures" | head -n 1 | sed 's/.*: \([0-9.]*\).*/\1/'; }
check() { # description, expression on the figures
    local verdict=no
    if [ -n "$2" ] && awk "BEGIN { exit !($2) }"; then verdict=yes; fi
    printf '%-58s %s\n' "$1" "$verdict"
}
floorStart=$(value "floor start to first frame")
floorMem=$(value "floor resident memory")
start=$(value "program start to first typing frame")
mem=$(value "program resident memory, lesson on screen")
paused=$(value "program CPU over 20 s paused")
typing=$(value "program CPU over 20 s typing, animation off")
scene=$(value "program CPU over 20 s typing, scene on")
p99=$(value "typing, animation off, key-down to frame p99")
p99scene=$(value "typing, scene on, key-down to frame p99")
echo "== goals"
awk "BEGIN { printf \"start ratio to the floor: %.2f\\n\", ${start:-0} / ${floorStart:-1} }"
awk "BEGIN { printf \"memory above the floor: %.1f MB\\n\", ${mem:-0} - ${floorMem:-0} }"
check "start <= 1.2 x floor's start" "${start:-1e9} <= 1.2 * ${floorStart:-0}"
check "memory <= floor's + 25 MB" "${mem:-1e9} <= ${floorMem:-0} + 25"
check "CPU paused <= 0.05 s / 20 s" "${paused:-1e9} <= 0.05"
check "CPU typing, animation off <= 0.5 s / 20 s" "${typing:-1e9} <= 0.5"
check "CPU typing, scene on <= 2 s / 20 s" "${scene:-1e9} <= 2"
check "key-down to frame p99 <= 5 ms (animation off)" "${p99:-1e9} <= 5"
check "key-down to frame p99 <= 5 ms (scene on)" "${p99scene:-1e9} <= 5"
