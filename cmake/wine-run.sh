#!/bin/sh
# Runs a Windows program under Wine with the project's private prefix.
# The scripts in scripts/ set the environment up; these defaults let ctest
# and build-time tools work when called directly as well.
: "${WINEPREFIX:=${XDG_CACHE_HOME:-$HOME/.cache}/tastiro/wine}"
: "${WINEDEBUG:=-all}"
: "${WINEDLLOVERRIDES:=mscoree,mshtml=}"
export WINEPREFIX WINEDEBUG WINEDLLOVERRIDES
exec /usr/lib/wine/wine64 "$@"
