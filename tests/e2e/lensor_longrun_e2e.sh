#!/usr/bin/env bash
# One Lensor process through many captures must not grow. A preview taken
# first keeps the process alive; every further capture comes from a second
# start over the open overlay and, in turn, is left annotated for the next
# start to replace, becomes a preview that is copied and then closed, or goes
# to a recognition window against the gateway stand-in (the next one replaces
# it). Each capture draws with the next tool. The process's private memory,
# GDI objects and windows are read after a warm-up and at the end, both times
# with a fresh overlay on screen and the same windows kept.
#   LONGRUN_CAPTURES  the number of captures (100)
source "$(dirname "$0")/e2e.sh"
source "$(dirname "$0")/pattern_capture.sh"
source "$(dirname "$0")/ocr_session.sh"
CAPTURES=${LONGRUN_CAPTURES:-100}
WARMUP=10
# The allowed growth after the warm-up. Memory: the heap keeps some of what
# it has freed and the system libraries cache fonts and glyphs (runs grow by
# 0 to 1 MB); a leak of 35 KB a capture fails, a leaked frozen screen (4 MB)
# at once. GDI objects and windows stay level: one leaked a capture adds 90.
MAX_GROWTH_KB=3072
MAX_GROWTH_GDI=8
MAX_GROWTH_WINDOWS=2
MAIN_TITLE='LensorApp Vorandel Main'
PREVIEW='截图预览'
PREVIEW_BUTTON=13
REPLY='{"log_id":1,"words_result_num":1,"words_result":[
{"words":"识别文字 line","location":{"top":20,"left":30,"width":220,"height":30}}]}'

exe=$(e2e_install_lensor)
show_pattern
ocr_endpoints "$exe" longrun ok
ocr_choose longrun "$REPLY"

previews() { xdotool search --onlyvisible --name "^$PREVIEW\$" 2>/dev/null | wc -l; }
wait_for() {  # seconds command...
  local end=$((SECONDS + $1)); shift
  until "$@"; do [ $SECONDS -ge "$end" ] && return 1; sleep 0.1; done
}

# A second start over the open overlay.
second_start() {  # capture
  e2e_second_start "$exe" "capture $1"
  kill -0 "$lensor" 2>/dev/null || e2e_fail "capture $1: the process ended"
  e2e_focus "$E2E_OVERLAY"
}

# Takes the pattern window and draws on it with a tool (0 to 6; 6 is text).
annotate() {  # tool
  e2e_click $((LEFT + 200)) $((TOP + 150))
  press "$1"
  if [ "$1" = 6 ]; then
    e2e_click $((LEFT + 40)) $((TOP + 40))
    xdotool type --delay 20 "run"
  else
    e2e_drag $((LEFT + 30)) $((TOP + 30)) $((LEFT + 150)) $((TOP + 120))
  fi
}

# The preview's menu row (1 copy), chosen with a right click on the preview.
preview_menu() {  # x y row
  e2e_click "$1" "$2" 3
  local menu x y
  menu=$(e2e_wait_window '菜单' 5) || e2e_fail "no menu on the preview"
  read -r x y _ <<<"$(window_geometry "$menu")"
  e2e_click $((x + 7 + 60)) $((y + 7 + 30 * $3 + 15))
}

# The kept preview, of a region beside the pattern window: the process
# lives on it between captures.
e2e_lensor "$exe"
lensor=$E2E_PID
e2e_drag 100 450 499 509
read -r x y <<<"$(e2e_button $PREVIEW_BUTTON 100 509)"
e2e_click "$x" "$y"
e2e_wait_window "$PREVIEW" 10 >/dev/null || e2e_fail "no kept preview"

start=$SECONDS
for capture in $(seq 2 "$CAPTURES"); do
  second_start "$capture"
  tool=$((capture % 7))
  case $((capture % 3)) in
    0) annotate "$tool" ;;  # left for the next start
    1)
      annotate "$tool"
      press $PREVIEW_BUTTON
      wait_for 10 eval '[ "$(previews)" -eq 2 ]' || e2e_fail "capture $capture: no second preview"
      preview_menu $((LEFT + 300)) $((TOP + 250)) 1
      e2e_wait_window '提示' 5 >/dev/null || e2e_fail "capture $capture: no toast after the copy"
      # Closed as the system closes a window; the next overlay destroys it.
      e2e_focus "$(xdotool search --onlyvisible --name "^$PREVIEW\$" | tail -n1)"
      xdotool key alt+F4
      wait_for 10 eval '[ "$(previews)" -eq 1 ]' || e2e_fail "capture $capture: the preview did not close"
      ;;
    2)
      annotate "$tool"
      press $PRINTED
      ocr_window
      ;;
  esac
  if [ "$capture" = "$WARMUP" ] || [ "$capture" = "$CAPTURES" ]; then
    # Read with a fresh overlay up, as at every capture's start.
    second_start "$capture (census)"
    sleep 1
    if [ "$capture" = "$WARMUP" ]; then warm=$(e2e_census "$MAIN_TITLE"); else end=$(e2e_census "$MAIN_TITLE"); fi
  fi
done
echo "captures: $CAPTURES in $((SECONDS - start)) s"

e2e_key Escape
e2e_wait_exit "$lensor" 10 || e2e_fail "Esc did not end the process"
e2e_check_growth "captures $WARMUP to $CAPTURES" "$warm" "$end" $MAX_GROWTH_KB $MAX_GROWTH_GDI $MAX_GROWTH_WINDOWS
echo "PASS"
