#!/usr/bin/env bash
# Quick calculation: the button sends the selection to the grading engine
# and opens the result window at the selection's corner; hovering shows the
# blue (right) and red (wrong) outlines; a click on an exercise opens the
# list beside the window, whose menu copies the rewritten exercise; closing
# the window ends the process.
source "$(dirname "$0")/e2e.sh"
source "$(dirname "$0")/ocr_session.sh"
source "$(dirname "$0")/quickcalc_session.sh"
exe=$(e2e_install_lensor)

e2e_pattern 200 150 300 200
ocr_endpoints "$exe" quickcalc ok
ocr_choose quickcalc '{"message":"success","data":{"ITRResult":{
 "recog_result":[{"line_word_result":[{"word_content":["12+7=19"]},{"word_content":["9\\times3=26"]},
   {"word_content":["1-\\frac{  1}{   4 }"]}]}],
 "multi_line_info":{"imp_line_info":[
   {"total_score":"1","imp_line_rect":{"left_up_point_x":"10","left_up_point_y":"10","right_down_point_x":"95","right_down_point_y":"40"}},
   {"total_score":"0","imp_line_rect":{"left_up_point_x":"10","left_up_point_y":"60","right_down_point_x":"95","right_down_point_y":"90"}},
   {"total_score":"1","imp_line_rect":{"left_up_point_x":"105","left_up_point_y":"10","right_down_point_x":"195","right_down_point_y":"40"}}]}}}}'

corner_of() { window_geometry "$1" | cut -d' ' -f1,2; }  # "x y"
# Whether the screen pixel is mostly blue or mostly red.
blue_at() { local p; e2e_screenshot "$E2E_DIR/now.png"; p=$(e2e_pixel "$E2E_DIR/now.png" "$1" "$2"); [ $((16#${p:4:2})) -gt $((16#${p:0:2} + 120)) ]; }
red_at() { local p; e2e_screenshot "$E2E_DIR/now.png"; p=$(e2e_pixel "$E2E_DIR/now.png" "$1" "$2"); [ $((16#${p:0:2})) -gt $((16#${p:4:2} + 120)) ]; }

# A 200 x 120 selection with its corner at (250, 200).
quickcalc_open "$exe" 250 200 449 319 250
[ "$(window_geometry "$view")" = "250 200 200x120" ] \
  || e2e_fail "the window is at $(window_geometry "$view"), not over the selection"
# One signed request with the selection as a 200 x 120 JPEG.
quickcalc_request quickcalc
[ "$(ocr_request_lines "$E2E_DIR/log")" = "/iflytek/itr image,sign,version" ] \
  || e2e_fail "requests: $(ocr_request_lines "$E2E_DIR/log")"
[ "$(ocr_image_of "$E2E_DIR/log")" = "JPEG 200x120" ] || e2e_fail "the image is $(ocr_image_of "$E2E_DIR/log")"

# Outlines show under the mouse: blue around the right answer, red around the wrong one.
xdotool mousemove 300 225
wait_for 5 blue_at 260 225 || e2e_fail "no blue outline around the right exercise"
cp "$E2E_DIR/now.png" /tmp/ko-e2e-quickcalc-right.png
xdotool mousemove 300 275
wait_for 5 red_at 260 275 || e2e_fail "no red outline around the wrong exercise"
cp "$E2E_DIR/now.png" /tmp/ko-e2e-quickcalc-wrong.png
wait_for 5 eval '! blue_at 260 225' || e2e_fail "the right exercise kept its outline after the mouse left"

# A click on the wrong exercise opens the list beside the window (right of
# its shadow, centred on it) with that exercise selected.
e2e_click 300 275
list=$(e2e_wait_window "$LIST" 5) || e2e_fail "no list after a click on an exercise"
[ "$(window_geometry "$list")" = "457 53 360x414" ] \
  || e2e_fail "the list is at $(window_geometry "$list"), not beside the window"
sleep 0.5
e2e_screenshot /tmp/ko-e2e-quickcalc-list.png

# Right click on a row of the list and choose a menu item (0 copy, 1 save).
choose() {  # row item
  e2e_click 607 $((53 + 45 + 41 * $1 + 20)) 3
  local menu mx my
  menu=$(e2e_wait_window '菜单' 5) || e2e_fail "no menu on a right click in the list"
  read -r mx my <<<"$(corner_of "$menu")"
  e2e_click $((mx + 7 + 55)) $((my + 7 + 30 * $2 + 15))
}

# The menu on the second row copies that exercise as shown.
choose 1 0
wait_for 5 eval '[ "$(e2e_clipboard_text)" = "9×3=26" ]' || e2e_fail "the clipboard holds '$(e2e_clipboard_text)'"

# A click on the first row selects the first exercise in the window.
e2e_click 607 118
wait_for 5 blue_at 260 225 || e2e_fail "the first row did not select the first exercise"
wait_for 5 eval '! red_at 260 275' || e2e_fail "the second exercise stayed selected"

# Save writes every row, in code page 936, one line each; a name without
# the extension gets ".txt".
save_as() {  # windows-path
  choose 0 1
  local dialog
  dialog=$(e2e_wait_window '请选择要保存的.txt文件' 10) || e2e_fail "no save dialog"
  e2e_focus "$dialog"
  e2e_key ctrl+a ctrl+c
  sleep 0.3
  [ "$(e2e_clipboard_text)" = Ocr ] || e2e_fail "default file name: '$(e2e_clipboard_text)'"
  xdotool type --delay 20 "$1"
  sleep 0.3  # the name field takes the last characters before the key
  e2e_key Return
  wait_for 3 eval '! xdotool search --onlyvisible --name "^请选择要保存的.txt文件\$" >/dev/null 2>&1' \
    || e2e_fail "the save dialog stayed"
}
save_as "$(winepath -w "$E2E_DIR/rows")"
printf '12+7=19\r\n9\xa1\xc13=26\r\n1-( 1 / 4 )\r\n' >"$E2E_DIR/expected.txt"
wait_for 5 cmp -s "$E2E_DIR/expected.txt" "$E2E_DIR/rows.txt" \
  || e2e_fail "rows.txt holds: $(od -c "$E2E_DIR/rows.txt" 2>&1 | head -5)"
# A file that cannot be written (its temporary name is taken by a folder)
# is reported, not passed off as saved.
mkdir "$E2E_DIR/taken.txt.tmp~"
save_as "$(winepath -w "$E2E_DIR/taken")"
e2e_wait_window '提示' 5 >/dev/null || e2e_fail "no toast when the file cannot be written"
[ ! -e "$E2E_DIR/taken.txt" ] || e2e_fail "taken.txt was written"

# The list's close button only hides it; Escape in the window ends the process.
e2e_click $((457 + 360 - 17)) $((53 + 22))
e2e_no_window_for "$LIST" 1 || e2e_fail "the list's close button left it on screen"
kill -0 "$lensor" 2>/dev/null || e2e_fail "hiding the list ended the process"
e2e_click 440 300  # the window's background: it takes the keys
e2e_key Escape
e2e_wait_exit "$lensor" 10 || e2e_fail "Escape did not end the process"
echo "PASS"
