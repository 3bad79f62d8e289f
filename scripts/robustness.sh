#!/usr/bin/env bash
# Builds the robustness run and runs its long form (10 000 inputs per
# format) under Wine on a private X display; it prints its figures and
# exits non-zero when an input crashed, hung or showed more than one box.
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
cmake --build "$TK_BUILD" --target robustness
