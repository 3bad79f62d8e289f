#!/usr/bin/env bash
# The soak run: the real Tastiro.exe, started from a copy of the program
# folder with a fresh application-data folder, gets random keys from
# xdotool for MINUTES minutes (default 60); now and then it switches views
# (F2, F3, F4), pauses (F5), starts the lesson again (F7), hides to the tray
# (Esc) and comes back (the tray menu's Show command), and opens the
# options and about dialogs (Ctrl+O, Ctrl+I) and closes them. Every minute
# bench_guiobjects samples the process's GDI and USER objects, windows and
# memory. The run fails when the program ends early or a figure grows past
# its bound over the first sample (taken after every view and dialog has
# been visited once). Run by scripts/soak.sh (needs its X display, Wine
# server and build).
#
#   soak.sh [MINUTES] [SEED]
#
# To find what a growing figure comes from, SOAK_ACTIONS limits the actions
# to some of act's numbers (say "0 1 2" for the views alone), SOAK_TYPING=0
# leaves out the typing, SOAK_SAMPLE_SECONDS samples more often, and
# SOAK_TRACE=1 prints each action with a sample taken after it.
set -u
build=${TK_BUILD:?}
wine=${TK_WINE:?}
minutes=${1:-60}
seed=${2:-$$}
RANDOM=$seed

# Bounds of growth over the first sample.
gdiBound=30
windowBound=3
memoryBoundKb=$((16 * 1024))
read -r -a actions <<<"${SOAK_ACTIONS:-0 1 2 3 4 5 6 7}"
typing=${SOAK_TYPING:-1}
period=${SOAK_SAMPLE_SECONDS:-60}
trace=${SOAK_TRACE:-0}

sampler="$build/bin/bench_guiobjects.exe"
work=$(mktemp -d)
appdata="$WINEPREFIX/drive_c/users/$(id -un)/AppData/Roaming"
kept="$appdata/Tastiro.soak-kept"
program=
finish() {
    if [ -n "$program" ] && kill -0 "$program" 2>/dev/null; then
        kill "$program" 2>/dev/null
        wait "$program" 2>/dev/null
    fi
    rm -rf "$appdata/Tastiro" "$work"
    if [ -d "$kept" ]; then mv "$kept" "$appdata/Tastiro"; fi
}
trap finish EXIT

# The learner's own application data of this prefix waits aside.
mkdir -p "$appdata"
if [ -d "$appdata/Tastiro" ]; then
    rm -rf "$kept"
    mv "$appdata/Tastiro" "$kept"
fi
cp -r "$build/Tastiro" "$work/Tastiro"

sample() { "$wine" "$sampler" TASTIRO "$@" 2>/dev/null | tr -d '\r'; }
field() { sed -n "s/.*\\b$1 \\(-\\?[0-9]*\\).*/\\1/p" <<<"$2"; }
xwindow=
# xdotool on the main window; a window hidden in the tray takes no focus.
to_window() { timeout 20 xdotool windowfocus --sync "$xwindow" "$@" >/dev/null 2>&1 || true; }
alive() { kill -0 "$program" 2>/dev/null; }

(cd "$work/Tastiro" && exec "$wine" Tastiro.exe) >/dev/null 2>&1 &
program=$!
# A fresh account starts with the first-run wizard; Esc ends it and keeps
# its defaults. Esc goes to the wizard's own window, once, so that it never
# reaches the main window (where it would hide in the tray).
wizard_closed=
for _ in $(seq 120); do
    line=$(sample)
    xwindow=$(field xwindow "$line")
    [ -n "$xwindow" ] && [ "$xwindow" != 0 ] && break
    alive || break
    if [ -z "$wizard_closed" ]; then
        wizard=$(xdotool search --name '^First start' 2>/dev/null | head -n 1 || true)
        if [ -n "$wizard" ]; then
            timeout 20 xdotool windowfocus --sync "$wizard" key Escape >/dev/null 2>&1 || true
            wizard_closed=1
        fi
    fi
    sleep 0.5
done
if [ -z "$xwindow" ] || [ "$xwindow" = 0 ]; then
    echo "soak run FAILED: the main window did not appear"
    exit 1
fi

# How often an action showed what it asks for, as the samples see it.
opened_about=0 openings_about=0 opened_options=0 openings_options=0 hidden=0 hidings=0
close_dialogs() { # about or options
    sleep 1
    ((openings_$1 += 1))
    if [ "$(field dialogs "$(sample)")" = 1 ]; then ((opened_$1 += 1)); fi
    timeout 10 xdotool key Return >/dev/null 2>&1 || true
    sleep 1
    local left
    left=$(sample --close-dialogs)
    case "$left" in "closed 0 dialogs"|"") ;; *) echo "   ($left left open by the keys)";; esac
}

# One action now and then.
act() {
    case $1 in
    0) to_window key F2 ;;
    1) to_window key F3 ;;
    2) to_window key F4 ;;
    3) to_window key F5 ;;
    4) to_window key F7 ;;
    5) to_window key Escape; sleep 2
       ((hidings += 1))
       if [ "$(field visible "$(sample)")" = 0 ]; then ((hidden += 1)); fi
       sample --command 4020 >/dev/null ;;
    6) to_window key ctrl+o; close_dialogs options ;;
    7) to_window key ctrl+i; close_dialogs about ;;
    esac
}

keys=(a s d f g h j k l semicolon q w e r t y u i o p z x c v b n m comma period space
      1 2 3 4 5 6 7 8 9 0 Return BackSpace shift+a shift+k)
# Random keys for about `seconds` seconds, 5 a second.
type_for() {
    local end=$((SECONDS + $1)) batch i
    if [ "$typing" = 0 ]; then sleep "$1"; return; fi
    while ((SECONDS < end)) && alive; do
        batch=()
        for i in $(seq 10); do batch+=("${keys[RANDOM % ${#keys[@]}]}"); done
        to_window key --delay 200 "${batch[@]}"
    done
}

printf 'soak run: %s minutes, seed %s, bounds: GDI +%s, windows +%s, private memory +%s KB\n' \
    "$minutes" "$seed" "$gdiBound" "$windowBound" "$memoryBoundKb"
# Every view and dialog once before the first sample.
for a in 1 2 0 6 7 5 0; do act "$a"; type_for 3; done
first=$(sample)
printf '%8s  %s\n' "minute" "sample" "0" "$first"
printf '%8s  %s\n' "" "(USER -1: not counted by this system; windows stand in)"
failed=0
deadline=$((SECONDS + minutes * 60))
for ((minute = 1; SECONDS < deadline; ++minute)); do
    nextSample=$((SECONDS + period))
    while ((SECONDS < nextSample)) && alive; do
        type_for $((5 + RANDOM % 10))
        action=${actions[RANDOM % ${#actions[@]}]}
        act "$action"
        if [ "$trace" = 1 ]; then printf '%8s  %s\n' "act $action" "$(sample)"; fi
    done
    if ! alive; then
        echo "soak run FAILED: the program ended in minute $minute"
        exit 1
    fi
    line=$(sample)
    printf '%8s  %s\n' "$minute" "$line"
    # Growth over the first sample; the user count only where it is known.
    for f in gdi windows user private-kb; do
        bound=$gdiBound
        case $f in windows) bound=$windowBound;; private-kb) bound=$memoryBoundKb;; esac
        was=$(field "$f" "$first")
        now=$(field "$f" "$line")
        [ -n "$was" ] && [ -n "$now" ] && [ "$was" -ge 0 ] || continue
        if ((now - was > bound)); then
            echo "   $f grew by $((now - was)) (bound $bound)"
            failed=1
        fi
    done
done
timeout 20 xdotool windowfocus --sync "$xwindow" key F12 >/dev/null 2>&1 || true
for _ in $(seq 40); do alive || break; sleep 0.5; done
if alive; then
    echo "soak run FAILED: the program did not close on F12"
    exit 1
fi
echo "seen open: about box $opened_about of $openings_about times, options $opened_options of $openings_options; hidden after Esc: $hidden of $hidings"
# What the learner's typing left: the statistics saved on closing.
for statistics in "$appdata"/Tastiro/User/*.sta; do
    [ -f "$statistics" ] && echo "saved statistics: $(basename "$statistics"), $(stat -c %s "$statistics") bytes"
done
if ((failed)); then
    echo "soak run FAILED"
    exit 1
fi
echo "soak run passed"
