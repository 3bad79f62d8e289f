#!/usr/bin/env bash
# Builds Tastiro and starts it under Wine on the current X display.
source "$(dirname "$0")/lib.sh"

if [ -z "${DISPLAY:-}" ]; then
    tk_log "No X display: run this from a desktop session (or set DISPLAY)."
    exit 1
fi
tk_install_packages
tk_lock_prefix
tk_ensure_prefix
tk_update_prefix
tk_configure
tk_log "Building (log: $TK_BUILD/build.log)"
tk_build --target program
tk_set_window_management
# The program keeps the learner's own lessons beside itself, so it runs from
# a copy: the staged folder stays what the zip and the installer pack. The
# copy is refreshed on every start and keeps the lessons written into it.
run="$TK_CACHE/program/Tastiro"
mkdir -p "$run"
cp -a "$TK_BUILD/Tastiro/." "$run/"
tk_log "Starting $run/Tastiro.exe"
cd "$run"
exec "$TK_WINE" Tastiro.exe
