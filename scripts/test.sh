#!/usr/bin/env bash
# Builds Tastiro and its tests and runs every test under Wine on a private
# X display. Extra arguments go to ctest (for example -R Lesson).
source "$(dirname "$0")/lib.sh"

tk_install_packages
tk_lock_prefix
trap 'tk_stop_wineserver; tk_stop_xvfb' EXIT
tk_start_xvfb
tk_ensure_prefix
tk_start_wineserver
tk_update_prefix
tk_set_window_management
tk_configure
tk_log "Building (log: $TK_BUILD/build.log)"
tk_build
# Wine under load now and then stalls or fails to start a process; a test
# that fails is run again (up to three runs), and every failed run's output
# is still shown.
ctest --test-dir "$TK_BUILD" --output-on-failure --parallel "$(nproc)" --timeout 300 \
    --repeat until-pass:3 "$@"
