#!/usr/bin/env bash
# Builds the program and runs the soak run (bench/soak.sh) under Wine on a
# private X display: random keys, views and dialogs for MINUTES minutes
# (default 60), with GDI and USER objects and memory sampled every minute.
#
#   scripts/soak.sh [MINUTES] [SEED]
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
tk_build --target program bench_guiobjects
# Bash reads a script as it runs it: the hour-long run goes from a copy, so
# that the tree can be edited meanwhile.
run=$(mktemp)
cp "$(dirname "$0")/../bench/soak.sh" "$run"
TK_BUILD="$TK_BUILD" TK_WINE="$TK_WINE" bash "$run" "$@"
status=$?
rm -f "$run"
exit $status
