# Shared set-up of the start, test and bench commands: Debian packages,
# the private Wine prefix, a private X display and the build.
# Sourced by the scripts beside it; not meant to run on its own.

set -euo pipefail

TK_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
TK_BUILD=${TASTIRO_BUILD_DIR:-$TK_ROOT/build}
TK_CACHE=${XDG_CACHE_HOME:-$HOME/.cache}/tastiro
TK_WINE=/usr/lib/wine/wine64

mkdir -p "$TK_CACHE"
export WINEPREFIX=${TASTIRO_WINEPREFIX:-$TK_CACHE/wine}
export WINEARCH=win64
export WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES="mscoree,mshtml="

TK_PACKAGES=(
    cmake ninja-build
    g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix
    binutils-mingw-w64-x86-64 mingw-w64-x86-64-dev
    googletest
    wine64 wine fonts-wine fonts-liberation fonts-dejavu-core
    libgl1-mesa-dri xvfb xauth xdotool x11-utils x11-apps imagemagick
    fp-utils nsis
)

tk_log() { printf '%s\n' "$*" >&2; }

# Installs the Debian packages that are missing, through sudo when not root.
tk_install_packages() {
    local missing=() p
    for p in "${TK_PACKAGES[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' \
            || missing+=("$p")
    done
    ((${#missing[@]})) || return 0
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    tk_log "Installing Debian packages: ${missing[*]}"
    mkdir -p "$TK_CACHE"
    if ! { "${sudo[@]}" apt-get update -q &&
           DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q "${missing[@]}"; } \
           >"$TK_CACHE/apt.log" 2>&1; then
        tail -n 30 "$TK_CACHE/apt.log" >&2
        tk_log "Package installation failed (full log: $TK_CACHE/apt.log)"
        return 1
    fi
}

# Starts a private Xvfb on a free display and exports DISPLAY. Xvfb picks
# the number itself (-displayfd), so runs that start at once never share one.
tk_start_xvfb() {
    local numberFile
    numberFile=$(mktemp)
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$numberFile" >/dev/null 2>&1 &
    TK_XVFB_PID=$!
    local i
    for i in $(seq 100); do
        if [ -s "$numberFile" ]; then
            export DISPLAY=":$(tr -d '[:space:]' <"$numberFile")"
            rm -f "$numberFile"
            xdpyinfo >/dev/null 2>&1 && return 0
            break
        fi
        kill -0 "$TK_XVFB_PID" 2>/dev/null || break
        sleep 0.1
    done
    rm -f "$numberFile"
    tk_log "Xvfb did not start"
    return 1
}

tk_stop_xvfb() {
    [ -n "${TK_XVFB_PID:-}" ] || return 0
    kill "$TK_XVFB_PID" 2>/dev/null || true
    wait "$TK_XVFB_PID" 2>/dev/null || true
    TK_XVFB_PID=
}

tk_wine_reg() { "$TK_WINE" reg add "$@" /f >/dev/null 2>&1; }

# Creates the private Wine prefix once: fonts, font replacements and no crash
# dialog (a crashing test must fail, not wait for a click). Needs DISPLAY.
tk_ensure_prefix() {
    [ -f "$WINEPREFIX/.tastiro-ready" ] && return 0
    tk_log "Creating the Wine prefix $WINEPREFIX (once, about half a minute)"
    mkdir -p "$WINEPREFIX"
    "$TK_WINE" wineboot -i >"$TK_CACHE/wineboot.log" 2>&1 || {
        tail -n 20 "$TK_CACHE/wineboot.log" >&2; return 1; }
    cp /usr/share/wine/fonts/*.ttf "$WINEPREFIX/drive_c/windows/Fonts/"
    local r='HKCU\Software\Wine\Fonts\Replacements' face
    for face in "Courier New" "Consolas" "Lucida Console"; do
        tk_wine_reg "$r" /v "$face" /t REG_SZ /d "Liberation Mono"
    done
    tk_wine_reg "$r" /v "Arial" /t REG_SZ /d "Liberation Sans"
    tk_wine_reg "$r" /v "Times New Roman" /t REG_SZ /d "Liberation Serif"
    for face in "Verdana" "Comic Sans MS"; do
        tk_wine_reg "$r" /v "$face" /t REG_SZ /d "DejaVu Sans"
    done
    tk_wine_reg 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0
    /usr/lib/wine/wineserver -w
    touch "$WINEPREFIX/.tastiro-ready"
}

# Later additions to the prefix, each applied once to new and old prefixes.
tk_update_prefix() {
    if [ ! -f "$WINEPREFIX/.tastiro-layouts" ]; then
        "$TK_WINE" regedit /S "$(tk_wine_path "$TK_ROOT/scripts/keyboard-layouts.reg")" >/dev/null 2>&1
        touch "$WINEPREFIX/.tastiro-layouts"
    fi
}

# Wine reaches the host's files through drive Z:.
tk_wine_path() { printf 'Z:%s' "$1" | tr / '\\'; }

# Without a window manager Wine must draw and place windows itself
# (otherwise hidden top-level windows stall and get no caption).
tk_set_window_management() {
    local managed=N
    if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then managed=Y; fi
    tk_wine_reg 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d "$managed"
}

# One persistent wineserver for a whole run keeps each Wine start fast.
tk_start_wineserver() {
    /usr/lib/wine/wineserver -p
    "$TK_WINE" cmd /c exit >/dev/null 2>&1 || true
}

tk_stop_wineserver() {
    /usr/lib/wine/wineserver -k 2>/dev/null || true
}

# Serialises runs that share one Wine prefix: ending the wineserver of one
# run would end the other's programs.
tk_lock_prefix() {
    mkdir -p "$(dirname "$WINEPREFIX")"
    exec 9>"$WINEPREFIX.lock"
    if ! flock -n 9; then
        tk_log "Waiting for another run that uses $WINEPREFIX"
        flock 9
    fi
}

tk_configure() {
    if [ ! -f "$TK_BUILD/CMakeCache.txt" ]; then
        cmake -S "$TK_ROOT" -B "$TK_BUILD" -G Ninja \
            -DCMAKE_BUILD_TYPE=Release \
            -DCMAKE_TOOLCHAIN_FILE="$TK_ROOT/cmake/toolchain-mingw-w64-x86_64.cmake" \
            >"$TK_CACHE/configure.log" 2>&1 || {
            cat "$TK_CACHE/configure.log" >&2; return 1; }
    fi
}

# Builds the given targets; the log is shown only when the build fails.
tk_build() {
    local log="$TK_BUILD/build.log"
    if ! cmake --build "$TK_BUILD" --parallel "$(nproc)" "$@" >"$log" 2>&1; then
        grep -E -B2 -A12 'error|FAILED' "$log" | head -n 120 >&2 || tail -n 60 "$log" >&2
        tk_log "Build failed (full log: $log)"
        return 1
    fi
}
