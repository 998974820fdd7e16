#!/usr/bin/env bash
# A capture from selection to result: the picture that leaves Lensor, on the
# clipboard or in a saved file, has exactly the pixels of the chosen region.
source "$(dirname "$0")/e2e.sh"
exe=$(e2e_install_lensor)

# Two windows of known pixels and different sizes, so that the result of one
# case cannot pass for the next one.
e2e_pattern 200 150 300 200 PatternA
e2e_pattern 300 420 240 160 PatternB
shot=$E2E_DIR/screen.png
e2e_screenshot "$shot"
[ "$(e2e_pixel "$shot" 201 151)" = 010180 ] || e2e_fail "pattern A is not on screen"
[ "$(e2e_pixel "$shot" 302 423)" = 020380 ] || e2e_fail "pattern B is not on screen"

press() {  # button selection-left selection-bottom
  local x y
  read -r x y <<<"$(e2e_button "$@")"
  e2e_click "$x" "$y"
}
FINISH=16 SAVE=14

# How the region is chosen | the region expected (left top width height)
while IFS='|' read -r name gesture expected; do
  e2e_lensor "$exe"
  lensor=$E2E_PID
  $gesture
  read -r left top width height <<<"$expected"
  press $FINISH "$left" $((top + height - 1))

  # The toast stays readable: the process waits for it to hide.
  toast=$(e2e_wait_window '提示' 5) || e2e_fail "$name: no toast after 完成"
  sleep 0.8
  kill -0 "$lensor" 2>/dev/null || e2e_fail "$name: the process ended under its toast"
  e2e_wait_exit "$lensor" 5 || e2e_fail "$name: the process did not end"
  ! xdotool search --onlyvisible --name '^提示$' >/dev/null 2>&1 || e2e_fail "$name: the toast outlived the process"
  e2e_clipboard_image "$E2E_DIR/clip.bmp" || e2e_fail "$name: no picture on the clipboard"
  e2e_same_pixels "$E2E_DIR/clip.bmp" "$shot" $expected \
    || e2e_fail "$name: the clipboard ($(identify -format '%wx%h' "$E2E_DIR/clip.bmp")) is not the region $expected"
done <<'CASES'
a sweep over window and desktop|e2e_drag 150 100 450 300|150 100 301 201
a click on window A|e2e_click 260 250|200 150 300 200
a 3 x 200 sweep starting on window B|e2e_drag 350 430 353 629|300 420 240 160
CASES

# Save through the save dialog; a name ending in .jpg gets .png appended.
e2e_lensor "$exe"
lensor=$E2E_PID
e2e_drag 180 120 420 330
press $SAVE 180 330
dialog=$(e2e_wait_window '请选择要保存的.png文件' 10) || e2e_fail "no save dialog"
e2e_focus "$dialog"
e2e_key ctrl+a ctrl+c
sleep 0.3
[[ "$(e2e_clipboard_text)" =~ ^AiShot[0-9]{14}$ ]] || e2e_fail "default file name: '$(e2e_clipboard_text)'"
xdotool type --delay 20 "$(winepath -w "$E2E_DIR/a.jpg")"
e2e_key Return
e2e_wait_exit "$lensor" 10 || e2e_fail "the process did not end after saving"
[ -f "$E2E_DIR/a.jpg.png" ] || e2e_fail "no a.jpg.png: $(ls "$E2E_DIR")"
[ ! -e "$E2E_DIR/a.jpg" ] || e2e_fail "a.jpg was written too"
[ "$(identify -format '%m' "$E2E_DIR/a.jpg.png")" = PNG ] || e2e_fail "a.jpg.png is no PNG"
e2e_same_pixels "$E2E_DIR/a.jpg.png" "$shot" 180 120 241 211 || e2e_fail "the saved picture is not the region"
echo "PASS"
