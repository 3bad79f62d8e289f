#!/usr/bin/env bash
# The whole program's figures beside the floor of a minimal Wine OpenGL
# program, in one run: start to first frame, resident memory, CPU seconds
# paused and while xdotool types, key-down to frame; then the native Linux
# tutors klavaro, tipp10 and ktouch measured the same way from outside, each
# that is installed (Debian: apt-get install klavaro tipp10 ktouch; tipp10
# needs its recommended libqt6sql6-sqlite for its first start). Prints
# every figure, one table of them all, then each goal with its result. Run
# by scripts/bench.sh (needs its X display, Wine server and build).
set -u
build=${TK_BUILD:?}
wine=${TK_WINE:?}

figures=$(mktemp)
# The program makes its own-lesson folders beside itself: it runs from a
# copy, so that the staged folder stays what the packages hold.
stage=$(mktemp -d)
trap 'rm -rf "$figures" "$stage"' EXIT
cp -r "$build/Tastiro" "$stage/Tastiro"
echo "== floor: a minimal OpenGL program"
"$wine" "$build/bin/bench_glfloor.exe" | tr -d '\r' | tee -a "$figures"
echo "== Tastiro (about a minute: 20 s paused, 2 x 20 s typing)"
"$wine" "$build/bin/bench_program.exe" "$(printf 'Z:%s' "$stage/Tastiro" | tr / '\\')" |
    tr -d '\r' | tee -a "$figures"

value() { grep -F "$1:" "$figures" | head -n 1 | sed 's/.*: \([0-9.]*\).*/\1/'; }

# A native tutor, started with a fresh home folder: from the start to its
# first visible window, resident memory 5 s later, CPU seconds over 20 s
# left alone and over 20 s while xdotool types 5 keys a second into that
# window (they show a start page or a welcome form first; no lesson is
# started in them). Its figures join the others as "NAME ...:" lines.
TYPED="fjfj dkdk slsl a;a; fdsa jkl; the quick brown fox jumps over the lazy dog and "
TYPED+="the sad lass asks dad"
native() {
    local name=$1 home pid window="" start now cpu0 cpu1 cpu2 ticks
    home=$(mktemp -d)
    # tipp10 makes its database only inside a data folder that exists.
    mkdir -p "$home/.local/share/TIPP10/TIPP10" "$home/.config"
    start=$(date +%s.%N)
    HOME=$home XDG_CONFIG_HOME=$home/.config XDG_DATA_HOME=$home/.local/share \
        XDG_CACHE_HOME=$home/.cache "$name" >/dev/null 2>&1 &
    pid=$!
    for _ in $(seq 600); do
        window=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -n 1)
        [ -n "$window" ] && break
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.05
    done
    now=$(date +%s.%N)
    if [ -z "$window" ]; then
        echo "$name: no window appeared"
        kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; rm -rf "$home"
        return
    fi
    awk "BEGIN { printf \"$name start to first window: %.3f ms\\n\", ($now - $start) * 1000 }"
    sleep 5
    ticks=$(getconf CLK_TCK)
    # User and system time of the process and of its children that ended.
    cpu() { awk -v t="$ticks" '{ printf "%.3f", ($14 + $15 + $16 + $17) / t }' "/proc/$pid/stat" 2>/dev/null; }
    awk -v n="$name" '/^VmRSS/ { printf "%s resident memory: %.3f MB\n", n, $2 / 1024 }' \
        "/proc/$pid/status"
    cpu0=$(cpu)
    sleep 20
    cpu1=$(cpu)
    timeout 60 xdotool windowfocus --sync "$window" type --delay 200 "$TYPED" 2>/dev/null
    cpu2=$(cpu)
    if ! kill -0 "$pid" 2>/dev/null; then
        echo "$name: ended before its CPU figures were taken"
        rm -rf "$home"
        return
    fi
    awk "BEGIN { printf \"$name CPU over 20 s idle: %.3f s\\n\", $cpu1 - $cpu0;
                 printf \"$name CPU over 20 s typing: %.3f s\\n\", $cpu2 - $cpu1 }"
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    rm -rf "$home"
}
tutors=()
for tutor in klavaro tipp10 ktouch; do
    if command -v "$tutor" >/dev/null; then
        tutors+=("$tutor")
        echo "== $tutor (native, about 50 s)"
        native "$tutor" | tee -a "$figures"
    else
        echo "== $tutor: not installed (apt-get install $tutor), skipped"
    fi
done

echo "== side by side"
row() { # name, start, memory, idle CPU, typing CPU
    printf '%-26s %14s %13s %14s %15s\n' "$@"
}
row "program" "start (ms)" "resident MB" "CPU 20 s idle" "CPU 20 s typing"
number() { [ -n "$1" ] && printf '%.2f' "$1" || printf -- '-'; }
row "floor: Wine OpenGL" "$(number "$(value "floor start to first frame")")" \
    "$(number "$(value "floor resident memory")")" "-" "-"
row "Tastiro (Wine, anim. off)" "$(number "$(value "program start to first typing frame")")" \
    "$(number "$(value "program resident memory, lesson on screen")")" \
    "$(number "$(value "program CPU over 20 s paused")")" \
    "$(number "$(value "program CPU over 20 s typing, animation off")")"
row "Tastiro (Wine, scene on)" "" "" "" \
    "$(number "$(value "program CPU over 20 s typing, scene on")")"
for tutor in "${tutors[@]}"; do
    row "$tutor (native)" "$(number "$(value "$tutor start to first window")")" \
        "$(number "$(value "$tutor resident memory")")" \
        "$(number "$(value "$tutor CPU over 20 s idle")")" \
        "$(number "$(value "$tutor CPU over 20 s typing")")"
done
echo "(Tastiro: from process start to the first finished typing frame, a lesson on screen,"
echo " idle = paused; native tutors: from their start to their first window, typed into"
echo " that window)"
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
