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
cd "$TK_BUILD/Tastiro"
exec "$TK_WINE" Tastiro.exe
