# Sourced by scripts that run Windows programs: a private Xvfb display, a
# private Wine prefix (copied from a template made once per machine) and one
# Wine virtual desktop that keeps the wineserver and the clipboard alive.
#   wine_session_start   exports DISPLAY, WINEPREFIX, WINEDEBUG, ...
#   wine_session_stop    ends everything it started
#   wine_prefix_at DIR   only the prefix, for a display of one's own
# Knobs: KO_WINE_DPI (96 by default), KO_WINE_SIZE (1280x800),
# KO_WINE_VERSION (the Windows version the prefix reports: win10 by
# default, as users run; e.g. win7 for the paths of older systems).

KO_DEPS_DIR=${KO_DEPS_DIR:-/opt/ko-deps}
KO_WINE_SIZE=${KO_WINE_SIZE:-1280x800}
# The Windows version the template reports, as users run.
_ko_template_version=win10
KO_WINE_VERSION=${KO_WINE_VERSION:-$_ko_template_version}

_ko_here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# The template is made once per machine for each set of its settings: its
# name carries their digest, so that changed settings make a new template
# while sessions that run meanwhile keep copying the one they know.
_ko_template_settings() { echo "$_ko_template_version"; cat "$_ko_here/wine-prefix.reg"; }
KO_WINE_TEMPLATE=$KO_DEPS_DIR/wineprefix-$(_ko_template_settings | sha1sum | cut -c1-12)

_ko_wait_for() {  # seconds command...
  local limit=$1; shift
  local end=$((SECONDS + limit))
  until "$@" >/dev/null 2>&1; do
    [ $SECONDS -ge $end ] && return 1
    sleep 0.2
  done
}

# Made aside and renamed into place whole: a session copies either nothing
# or a finished template. Of two made at once, the first renamed stays.
_ko_make_template() {
  [ -f "$KO_WINE_TEMPLATE/.done" ] && return 0
  local new=$KO_WINE_TEMPLATE.new.$$
  rm -rf "$new"
  mkdir -p "$new" || return 1
  WINEPREFIX=$new WINEARCH=win32 wineboot -i >/dev/null 2>&1
  WINEPREFIX=$new wine regedit /S "$(winepath -w "$_ko_here/wine-prefix.reg" 2>/dev/null)" >/dev/null 2>&1
  WINEPREFIX=$new wine winecfg -v "$_ko_template_version" >/dev/null 2>&1
  WINEPREFIX=$new wineserver -w
  touch "$new/.done"
  mv -T "$new" "$KO_WINE_TEMPLATE" 2>/dev/null || rm -rf "$new"
  [ -f "$KO_WINE_TEMPLATE/.done" ]
}

# The Windows version a prefix reports, when it is not the template's.
_ko_set_version() {  # prefix
  [ "$KO_WINE_VERSION" = "$_ko_template_version" ] && return 0
  WINEPREFIX=$1 wine winecfg -v "$KO_WINE_VERSION" >/dev/null 2>&1
  # The server started by winecfg has no display: let it end before a desktop starts.
  WINEPREFIX=$1 wineserver -w
}

_ko_wine_env() {
  export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" LANG=C.UTF-8 WINEARCH=win32
  _ko_make_template || { echo "wine: cannot make the prefix template" >&2; return 1; }
}

# For running on a display of one's own: a prefix with the session's
# settings (fonts, the 1280x800 virtual desktop), made once in the folder.
wine_prefix_at() {  # folder
  _ko_wine_env || return 1
  # Made anew when the template or the version changed since.
  local origin="$KO_WINE_TEMPLATE $KO_WINE_VERSION"
  if [ "$(cat "$1/.origin" 2>/dev/null)" != "$origin" ]; then
    rm -rf "$1"
    cp -a "$KO_WINE_TEMPLATE" "$1"
    _ko_set_version "$1"
    echo "$origin" >"$1/.origin"
  fi
  export WINEPREFIX=$1
}

wine_session_start() {
  _ko_wine_env || return 1
  KO_SESSION_DIR=$(mktemp -d /tmp/ko-wine.XXXXXX)
  export WINEPREFIX=$KO_SESSION_DIR/prefix
  cp -a "$KO_WINE_TEMPLATE" "$WINEPREFIX"
  _ko_set_version "$WINEPREFIX"
  if [ -n "${KO_WINE_DPI:-}" ]; then
    wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$KO_WINE_DPI" /f >/dev/null 2>&1
  fi
  if [ "$KO_WINE_SIZE" != 1280x800 ]; then
    # The prefix's size for the desktop wins over the one explorer is given.
    wine reg add 'HKCU\Software\Wine\Explorer\Desktops' /v wt /t REG_SZ /d "$KO_WINE_SIZE" /f >/dev/null 2>&1
  fi
  # The server started by reg has no display: let it end before the desktop starts.
  wineserver -w
  local n=90
  while [ -e /tmp/.X11-unix/X$n ] || [ -e /tmp/.X$n-lock ]; do n=$((n + 1)); done
  Xvfb :$n -screen 0 "${KO_WINE_SIZE}x24" -nolisten tcp -noreset >/dev/null 2>&1 &
  KO_XVFB_PID=$!
  export DISPLAY=:$n
  _ko_wait_for 20 xdpyinfo || { echo "wine: Xvfb did not start" >&2; return 1; }
  wine explorer /desktop=wt,"$KO_WINE_SIZE" >/dev/null 2>&1 &
  KO_DESKTOP_PID=$!
  _ko_wait_for 60 xdotool search --onlyvisible --name '^wt - Wine desktop$' \
    || { echo "wine: the virtual desktop did not appear" >&2; return 1; }
  export KO_XVFB_PID KO_DESKTOP_PID KO_SESSION_DIR KO_WINE_VERSION
}

# Safe under set -e: what has already ended is no failure.
wine_session_stop() {
  if [ -n "${WINEPREFIX:-}" ]; then wineserver -k 2>/dev/null || true; wineserver -w 2>/dev/null || true; fi
  if [ -n "${KO_DESKTOP_PID:-}" ]; then kill "$KO_DESKTOP_PID" 2>/dev/null || true; fi
  if [ -n "${KO_XVFB_PID:-}" ]; then kill "$KO_XVFB_PID" 2>/dev/null || true; fi
  if [ -n "${KO_SESSION_DIR:-}" ]; then rm -rf "$KO_SESSION_DIR"; fi
  unset KO_DESKTOP_PID KO_XVFB_PID KO_SESSION_DIR
}
