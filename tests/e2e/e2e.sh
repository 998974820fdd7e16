# Shared helpers of the end-to-end tests. Sourced by each test script, which
# runs inside the Wine session of scripts/test (DISPLAY and WINEPREFIX are
# set). Every wait has a time-out; everything started is killed by pid.
#   LENSOR_EXE   the built program (set by ctest)
#   PATTERN_EXE  the pattern window helper (set by ctest)
#   STARTUP_PROBE_EXE  starts a program, reports its first window (set by ctest)
#   CENSUS_EXE   memory, GDI and USER objects of a window's program (set by ctest)

set -uo pipefail

E2E_PIDS=()
E2E_DIR=$(mktemp -d /tmp/ko-e2e.XXXXXX)

e2e_cleanup() {
  local pid
  for pid in "${E2E_PIDS[@]}"; do kill "$pid" 2>/dev/null; done
  for pid in "${E2E_PIDS[@]}"; do e2e_wait_exit "$pid" 5 || kill -9 "$pid" 2>/dev/null; done
  rm -rf "$E2E_DIR"
}
trap e2e_cleanup EXIT

e2e_fail() {
  echo "FAIL: $*" >&2
  [ -n "${DISPLAY:-}" ] && import -window root "$E2E_DIR/failure.png" 2>/dev/null \
    && cp "$E2E_DIR/failure.png" "/tmp/ko-e2e-failure-$(basename "$0" .sh).png" \
    && echo "screen at the failure: /tmp/ko-e2e-failure-$(basename "$0" .sh).png" >&2
  exit 1
}

# A private copy of the program, so that its config folder is the test's own,
# with the libcurl that it loads from its own folder.
e2e_install_lensor() {
  mkdir -p "$E2E_DIR/app"
  cp "$LENSOR_EXE" "$E2E_DIR/app/Lensor.exe"
  cp "$(dirname "$LENSOR_EXE")/KoCurl.dll" "$E2E_DIR/app/"
  echo "$E2E_DIR/app/Lensor.exe"
}

# Starts a Windows program under Wine; its pid is left in E2E_PID.
e2e_start() {
  wine "$@" >>"$E2E_DIR/wine.log" 2>&1 &
  E2E_PID=$!
  E2E_PIDS+=("$E2E_PID")
}

# Puts a window of known pixels on screen (see PatternWindow.cpp) and waits
# for it. While it runs, the Wine desktop and with it the clipboard stay
# alive between the programs that a test starts.
e2e_pattern() {  # left top width height [title]
  e2e_start "$PATTERN_EXE" "$@"
  e2e_wait_window "${5:-Pattern}" 20 >/dev/null || e2e_fail "the pattern window did not appear"
}

E2E_OVERLAY_TITLE='Lensor 截图'

# Starts Lensor as the host client does and waits for its overlay, focused.
# The overlay's window id is left in E2E_OVERLAY, the pid in E2E_PID.
e2e_lensor() {  # exe
  e2e_start "$1" userID=42
  E2E_OVERLAY=$(e2e_wait_window "$E2E_OVERLAY_TITLE" 20) || e2e_fail "the overlay did not appear"
  e2e_focus "$E2E_OVERLAY"
}

# A second start of the program over the running one: it must end, and the
# running one show a fresh overlay, whose id replaces E2E_OVERLAY; the
# second instance's lifetime in milliseconds is left in E2E_SECOND_MS.
e2e_second_start() {  # exe what
  local old=$E2E_OVERLAY start_ms fresh
  start_ms=$(date +%s%3N)
  e2e_start "$1" userID=42
  e2e_wait_exit "$E2E_PID" 10 || e2e_fail "$2: the second instance did not end"
  E2E_SECOND_MS=$(( $(date +%s%3N) - start_ms ))
  for _ in $(seq 50); do
    fresh=$(e2e_wait_window "$E2E_OVERLAY_TITLE" 10) || e2e_fail "$2: no overlay after the second start"
    [ "$fresh" != "$old" ] && break
    sleep 0.1
  done
  [ "$fresh" != "$old" ] || e2e_fail "$2: the overlay was not replaced by a fresh one"
  E2E_OVERLAY=$fresh
}

# The centre of toolbar button i (0 is the leftmost) as "x y", for a
# selection whose toolbar sits left-aligned below it, at UI scale 1: 25-pixel
# buttons 6 pixels apart in a 35-pixel bar 3 pixels below the selection.
e2e_button() {  # index selection-left selection-bottom
  echo "$(( $2 + 6 + $1 * 31 + 12 )) $(( $3 + 1 + 3 + 17 ))"
}

# Waits until the process ends; false on time-out.
e2e_wait_exit() {  # pid seconds
  local end=$((SECONDS + $2))
  while kill -0 "$1" 2>/dev/null; do
    [ $SECONDS -ge "$end" ] && return 1
    sleep 0.05
  done
  return 0
}

# Prints the id of the visible window with exactly this title; false on time-out.
e2e_wait_window() {  # title seconds
  local end=$((SECONDS + $2)) id
  while :; do
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n1)
    [ -n "$id" ] && { echo "$id"; return 0; }
    [ $SECONDS -ge "$end" ] && return 1
    sleep 0.1
  done
}

# True while no visible window has this title, for the whole time given.
e2e_no_window_for() {  # title seconds
  local end=$((SECONDS + $2))
  while [ $SECONDS -lt "$end" ]; do
    xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1 && return 1
    sleep 0.1
  done
  return 0
}

# Focuses the window and waits for it to take keys.
e2e_focus() {  # window
  xdotool windowfocus --sync "$1" 2>/dev/null || xdotool windowactivate --sync "$1" 2>/dev/null
  sleep 0.3
}

e2e_key() { xdotool key "$@"; }
e2e_click() { xdotool mousemove "$1" "$2" click "${3:-1}"; }
e2e_drag() {  # x1 y1 x2 y2
  xdotool mousemove "$1" "$2" mousedown 1 mousemove $(( ($1 + $3) / 2 )) $(( ($2 + $4) / 2 )) \
    mousemove "$3" "$4" mouseup 1
}

e2e_screenshot() { import -window root "$1"; }
# The colour of one screen pixel as RRGGBB.
e2e_pixel() {  # png x y
  convert "$1" -format "%[hex:p{$2,$3}]" info: | cut -c1-6
}

# Waits until the screen pixel has (or, with !, no longer has) the colour;
# false on time-out.
e2e_wait_pixel() {  # x y [!]RRGGBB seconds
  local end=$((SECONDS + $4)) want=${3#!} now
  while :; do
    e2e_screenshot "$E2E_DIR/wait.png"
    now=$(e2e_pixel "$E2E_DIR/wait.png" "$1" "$2")
    if [ "${3:0:1}" = '!' ]; then [ "$now" != "$want" ] && return 0; else [ "$now" = "$want" ] && return 0; fi
    [ $SECONDS -ge "$end" ] && return 1
    sleep 0.1
  done
}

e2e_clipboard_text() { xclip -selection clipboard -o -t UTF8_STRING 2>/dev/null; }
e2e_clipboard_image() { xclip -selection clipboard -o -t image/bmp >"$1" 2>/dev/null && [ -s "$1" ]; }

# True when the picture has exactly the pixels of the screenshot's region.
e2e_same_pixels() {  # picture screenshot left top width height
  [ "$(identify -format '%wx%h' "$1" 2>/dev/null)" = "$5x$6" ] || return 1
  convert "$2" -crop "$5x$6+$3+$4" +repage "$E2E_DIR/region.png" || return 1
  compare -metric AE "$1" "$E2E_DIR/region.png" null: 2>/dev/null
}

# "private_kb=N gdi=N user=N" of the program that owns the window (see
# ProcessCensus.cpp).
e2e_census() {  # title
  wine "$CENSUS_EXE" "$1" 2>>"$E2E_DIR/wine.log" | tr -d '\r'
  [ "${PIPESTATUS[0]}" = 0 ] || e2e_fail "no census of the program of '$1'"
}

# Fails when a figure of the later census exceeds the earlier one by more
# than its limit; prints both.
e2e_check_growth() {  # what earlier later max-kb max-gdi max-user
  echo "$1: $2 -> $3"
  [[ "$2 $3" =~ ^(private_kb=[0-9]+\ gdi=[0-9]+\ user=[0-9]+\ ?){2}$ ]] || e2e_fail "$1: a census is missing"
  local limit name most growth failed=0
  for limit in "private_kb $4" "gdi $5" "user $6"; do
    read -r name most <<<"$limit"
    growth=$(( $(sed -n "s/.*$name=\([0-9]*\).*/\1/p" <<<"$3") - $(sed -n "s/.*$name=\([0-9]*\).*/\1/p" <<<"$2") ))
    [ "$growth" -le "$most" ] || { echo "$name grew by $growth (at most $most)" >&2; failed=1; }
  done
  [ $failed = 0 ] || e2e_fail "$1: the program grew"
}
