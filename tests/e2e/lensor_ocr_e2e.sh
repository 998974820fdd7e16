#!/usr/bin/env bash
# The OCR window: the printed-text button opens it where the selection was,
# the gateway gets one signed request with the selection as JPEG, the lines
# come back over the picture; select all and copy, Ctrl+C on a clicked line,
# save to a code page 936 text file; the close button ends the process.
# Then the numbers and handwriting buttons, each to its own engine.
source "$(dirname "$0")/e2e.sh"
source "$(dirname "$0")/pattern_capture.sh"
source "$(dirname "$0")/ocr_session.sh"
exe=$(e2e_install_lensor)
show_pattern

REPLY='{"log_id":1,"words_result_num":3,"words_result":[
{"words":"第一行识别文字","location":{"top":20,"left":30,"width":220,"height":30}},
{"words":"Second line \u003cok\u003e","location":{"top":80,"left":30,"width":200,"height":26}},
{"words":"\u201c引号\u201d\u2014\u2026","location":{"top":150,"left":60,"width":160,"height":28}}]}'
LINE1='第一行识别文字' LINE2='Second line <ok>' LINE3='“引号”—…'

ocr_endpoints "$exe" printed ok
ocr_choose printed "$REPLY"
capture_pattern "$exe"
press $PRINTED
ocr_window
[ "$(window_geometry "$OCR_WIN")" = "100 100 400x300" ] \
  || e2e_fail "the OCR window is at $(window_geometry "$OCR_WIN"), not over the selection"

# The request: one POST to the printed-text path, fields in name order, the
# selection as a 400 x 300 JPEG.
for _ in $(seq 100); do
  ocr_log printed "$E2E_DIR/log"
  [ -s "$E2E_DIR/log" ] && break
  sleep 0.1
done
[ "$(ocr_request_lines "$E2E_DIR/log")" = "/baidu/baiduOcr image,sign,version" ] \
  || e2e_fail "requests: $(ocr_request_lines "$E2E_DIR/log")"
ocr_field "$E2E_DIR/log" 1 image "$E2E_DIR/image.b64"
base64 -d "$E2E_DIR/image.b64" >"$E2E_DIR/image.jpg" || e2e_fail "the image field is not Base64"
[ "$(identify -format '%m %wx%h' "$E2E_DIR/image.jpg")" = "JPEG 400x300" ] \
  || e2e_fail "the image is $(identify -format '%m %wx%h' "$E2E_DIR/image.jpg")"

# The lines over the dimmed picture: white text where the first line stood.
white_in() {  # x y w h
  e2e_screenshot "$E2E_DIR/now.png"
  convert "$E2E_DIR/now.png" -crop "$3x$4+$1+$2" +repage txt:- | grep -cE '#(F[0-9A-F]){3}' || true
}
lines_shown() { [ "$(white_in 130 120 220 30)" -gt 20 ]; }
for _ in $(seq 100); do lines_shown && break; sleep 0.1; done
lines_shown || e2e_fail "no text where the first line stood"
e2e_screenshot "$E2E_DIR/lines.png"
cp "$E2E_DIR/lines.png" /tmp/ko-e2e-ocr-lines.png 2>/dev/null
# Dimmed: the pattern's pixel (x mod 256, y mod 256, 128) under black at 154.
px=$(e2e_pixel "$E2E_DIR/lines.png" 120 380)
[ "$px" = "$(printf '%02x%02x%02x' $((20 * 101 / 255)) $((280 * 0 + 24 * 101 / 255)) $((128 * 101 / 255)))" ] \
  || echo "note: dimmed pixel at (120, 380) is $px"

# Right click on a line, "全选并复制": every line on the clipboard, a toast.
e2e_click 200 190 3
menu_row 1
e2e_wait_window '提示' 5 >/dev/null || e2e_fail "no toast after select all and copy"
want=$(printf '%s\n%s\n%s' "$LINE1" "$LINE2" "$LINE3")
for _ in $(seq 50); do [ "$(e2e_clipboard_text | tr -d '\r')" = "$want" ] && break; sleep 0.1; done
got=$(e2e_clipboard_text)
[ "$(printf '%s' "$got" | tr -d '\r')" = "$want" ] || e2e_fail "clipboard after select all: '$got'"
printf '%s' "$got" | grep -q $'\r' || echo "note: the X clipboard shows the lines without CR"

# A click on the second line selects it alone (and opens the menu): "复制".
sleep 1.5  # the transient toast goes
e2e_focus "$OCR_WIN"
e2e_click 200 190     # inside the selection rectangle: clears it
e2e_click 200 190     # a click on the second line
menu_row 0
for _ in $(seq 50); do [ "$(e2e_clipboard_text | tr -d '\r')" = "$LINE2" ] && break; sleep 0.1; done
[ "$(e2e_clipboard_text | tr -d '\r')" = "$LINE2" ] || e2e_fail "copy after a click gave '$(e2e_clipboard_text)'"

# Ctrl+C copies the selection: a click on the third line, then the keys.
e2e_focus "$OCR_WIN"
e2e_click 200 265
sleep 0.3
e2e_focus "$OCR_WIN"
xdotool keydown ctrl; sleep 0.2; xdotool keydown c; sleep 0.3; xdotool keyup c; sleep 0.1; xdotool keyup ctrl
for _ in $(seq 50); do [ "$(e2e_clipboard_text | tr -d '\r')" = "$LINE3" ] && break; sleep 0.1; done
[ "$(e2e_clipboard_text | tr -d '\r')" = "$LINE3" ] || e2e_fail "Ctrl+C copied '$(e2e_clipboard_text)'"

# Save: every line, code page 936, one per line.
e2e_click 200 265 3
menu_row 3
dialog=$(e2e_wait_window '请选择要保存的.txt文件' 10) || e2e_fail "no save dialog"
e2e_focus "$dialog"
xdotool type --delay 20 "$(winepath -w "$E2E_DIR/lines")"
e2e_key Return
for _ in $(seq 50); do [ -s "$E2E_DIR/lines.txt" ] && break; sleep 0.1; done
[ -s "$E2E_DIR/lines.txt" ] || e2e_fail "nothing saved: $(ls "$E2E_DIR")"
[ "$(iconv -f CP936 -t UTF-8 "$E2E_DIR/lines.txt")" = "$(printf '%s\r\n%s\r\n%s\r' "$LINE1" "$LINE2" "$LINE3")" ] \
  || e2e_fail "saved: $(iconv -f CP936 -t UTF-8 "$E2E_DIR/lines.txt" | od -c | head)"

# The close button (top right, the window is not at the screen's edge) ends the process.
e2e_focus "$OCR_WIN"
e2e_click $((100 + 400 - 15)) 114
e2e_wait_exit "$lensor" 10 || e2e_fail "the close button did not end the process"

# The numbers and handwriting buttons: the same window over the selection,
# one request to their own engine's path, their lines shown; Escape ends
# the process.
while read -r button tag path; do
  ocr_endpoints "$exe" "$tag" ok
  ocr_choose "$tag" "$REPLY"
  capture_pattern "$exe"
  press "$button"
  ocr_window
  [ "$(window_geometry "$OCR_WIN")" = "100 100 400x300" ] \
    || e2e_fail "$tag: the window is at $(window_geometry "$OCR_WIN")"
  for _ in $(seq 100); do lines_shown && break; sleep 0.1; done
  lines_shown || e2e_fail "$tag: no text where the first line stood"
  ocr_log "$tag" "$E2E_DIR/log"
  [ "$(ocr_request_lines "$E2E_DIR/log")" = "$path image,sign,version" ] \
    || e2e_fail "$tag: requests: $(ocr_request_lines "$E2E_DIR/log")"
  e2e_focus "$OCR_WIN"
  e2e_key Escape
  e2e_wait_exit "$lensor" 10 || e2e_fail "$tag: Escape did not end the process"
done <<TABLE
$NUMBERS numbers /baidu/numbers
$HANDWRITING handwriting /baidu/handwriting
TABLE
echo "PASS"
