#!/usr/bin/env bash
# Text typed with the text tool, over two lines (the second one Chinese,
# pasted as a user of an input method would enter it), is on the saved
# picture once the save button has put it in place.
source "$(dirname "$0")/e2e.sh"
source "$(dirname "$0")/pattern_capture.sh"
exe=$(e2e_install_lensor)

show_pattern
TEXT=6 SAVE=14

# Opaque pixels of the text colour (red shading to dark red) in a band of
# rows of the picture; the pattern always has blue 128.
red_in_rows() {  # png top height
  convert "$1" -crop "${WIDTH}x$3+0+$2" +repage txt:- | grep -cE '#[89A-F][0-9A-F]0000'
}

capture_pattern "$exe"
press $TEXT
e2e_click $((LEFT + 20)) $((TOP + 20))
sleep 0.3
xdotool type --delay 30 "Hello"
e2e_key Return
# xdotool loses CJK characters: the second line comes from the clipboard.
SECOND='第二行文字'
printf '%s' "$SECOND" | xclip -selection clipboard -quiet -i >/dev/null 2>&1 &
E2E_PIDS+=($!)
for _ in $(seq 50); do [ "$(e2e_clipboard_text)" = "$SECOND" ] && break; sleep 0.1; done
[ "$(e2e_clipboard_text)" = "$SECOND" ] || e2e_fail "the second line did not reach the clipboard"
e2e_key ctrl+v
sleep 0.3

press $SAVE
dialog=$(e2e_wait_window '请选择要保存的.png文件' 10) || e2e_fail "no save dialog"
e2e_focus "$dialog"
xdotool type --delay 20 "$(winepath -w "$E2E_DIR/text.png")"
e2e_key Return
e2e_wait_exit "$lensor" 10 || e2e_fail "the process did not end after saving"
[ -f "$E2E_DIR/text.png" ] || e2e_fail "nothing saved: $(ls "$E2E_DIR")"

# The text starts at the click, one line under the other (lines of 20 to
# 26 pixels at UI scale 1); nothing is drawn further down.
first=$(red_in_rows "$E2E_DIR/text.png" 22 14)
second=$(red_in_rows "$E2E_DIR/text.png" 50 10)
below=$(red_in_rows "$E2E_DIR/text.png" 80 200)
[ "$first" -gt 20 ] || e2e_fail "the first line is missing ($first text pixels)"
[ "$second" -gt 20 ] || e2e_fail "the second line is missing ($second text pixels)"
[ "$below" -eq 0 ] || e2e_fail "$below text pixels under the two lines"
echo "PASS"
