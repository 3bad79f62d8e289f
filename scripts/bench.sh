#!/usr/bin/env bash
# Builds the benchmarks and runs them under Wine on a private X display;
# each prints its own figures.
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
tk_build --target program
cmake --build "$TK_BUILD" --target bench bench_glfloor bench_program
TK_BUILD="$TK_BUILD" TK_WINE="$TK_WINE" "$(dirname "$0")/../bench/program-figures.sh"
