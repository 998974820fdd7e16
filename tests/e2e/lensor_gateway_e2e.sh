#!/usr/bin/env bash
# Recognition through our own gateway, arranged as scripts/run does it: the
# host build's lensor-gateway on a free port with its own certificate,
# Lensor's Endpoints.ini pointing at it, the sample text window on screen.
# A capture of its English and Chinese lines with the printed-text button
# shows the OCR window over the selection, and select all and copy puts
# exactly those lines on the clipboard as Windows programs read it. The
# numbers button gives the printed exercises' numbers.
#   GATEWAY_EXE, SAMPLE_TEXT_EXE, CLIPBOARD_TEXT_EXE   set by ctest
source "$(dirname "$0")/e2e.sh"
source "$(dirname "$0")/ocr_window.sh"
source "$(dirname "$0")/../../scripts/lib/gateway.sh"

[ -x "${GATEWAY_EXE:-}" ] || e2e_fail "no gateway at '${GATEWAY_EXE:-}': build it with" \
  "'cmake --build --preset host --target lensor-gateway' (scripts/test builds the host preset first)"
stale=$(find "$(dirname "$0")/../../gateway" -newer "$GATEWAY_EXE" -type f | head -n1)
[ -z "$stale" ] || e2e_fail "$GATEWAY_EXE is older than $stale: build the host preset again"

trap 'gateway_stop; e2e_cleanup' EXIT
gateway_start "$GATEWAY_EXE" "$E2E_DIR/gateway" || e2e_fail "$(cat "$E2E_DIR/gateway/gateway.err")"
exe=$(e2e_install_lensor)
gateway_endpoints "$(dirname "$exe")"

# The sample window where scripts/run opens it. Its client area is 640
# wide and holds nine lines 40 pixels apart from 24 down, each 22 pixels
# high (see SampleTextWindow.cpp); the frame around it is Wine's.
e2e_start "$SAMPLE_TEXT_EXE" 60 60
sample=$(e2e_wait_window 'Text to recognise' 20) || e2e_fail "the sample window did not appear"
read -r wx wy size <<<"$(window_geometry "$sample")"
border=$(( (${size%x*} - 640) / 2 ))
client_left=$((wx + border))
client_top=$((wy + ${size#*x} - border - 2 * 24 - 9 * 40))

# Wine's virtual desktop may raise the sample window, activated when the
# previous Lensor ended, over the new overlay after it appeared: the press
# then goes to the sample window and the capture ends, as it does when the
# user turns to another window. The overlay is put back on top (X's
# stacking, listed top first).
overlay_over_sample() {
  local desktop order end=$((SECONDS + 5))
  desktop=$(xdotool search --name '^wt - Wine desktop$' | head -n1)
  while :; do
    order=$(xwininfo -id "$desktop" -children | grep -oE "\"($E2E_OVERLAY_TITLE|Text to recognise)\"" | head -n1)
    [ "$order" = "\"$E2E_OVERLAY_TITLE\"" ] && return
    [ $SECONDS -ge $end ] && e2e_fail "the overlay stays under the sample window"
    xdotool windowraise "$E2E_OVERLAY"
    sleep 0.2
  done
}

# Selects lines first..last of the sample, with 8 pixels to spare around
# them, and presses a recognition button. The selection is wider than the
# toolbar (17 buttons, 533 pixels), which then sits right-aligned below it.
SEL_LEFT=$((client_left + 12)) SEL_RIGHT=$((client_left + 632))
recognise_lines() {  # first last button
  SEL_TOP=$((client_top + 24 + 40 * $1 - 8))
  SEL_BOTTOM=$((client_top + 24 + 40 * $2 + 22 + 8))
  e2e_lensor "$exe"
  lensor=$E2E_PID
  overlay_over_sample
  e2e_drag $SEL_LEFT $SEL_TOP $SEL_RIGHT $SEL_BOTTOM
  local x y
  read -r x y <<<"$(e2e_button "$3" $((SEL_RIGHT + 1 - 533)) $SEL_BOTTOM)"
  e2e_click "$x" "$y"
  ocr_window
  local want="$SEL_LEFT $SEL_TOP $((SEL_RIGHT - SEL_LEFT + 1))x$((SEL_BOTTOM - SEL_TOP + 1))"
  [ "$(window_geometry "$OCR_WIN")" = "$want" ] \
    || e2e_fail "the OCR window is at $(window_geometry "$OCR_WIN"), not over the selection ($want)"
}

# The recognised lines are white over the dimmed picture, which has none.
# Prints the rows of the screenshot with white over the selection (the
# close button, top right, left out).
white_rows() {  # png
  local height=$((SEL_BOTTOM - SEL_TOP + 1))
  convert "$1" -crop "$((SEL_RIGHT - SEL_LEFT - 40))x$height+$SEL_LEFT+$SEL_TOP" +repage \
    -colorspace gray -threshold 90% -scale "1x$height!" -depth 8 txt:- \
    | awk -F'[,:]' -v top=$SEL_TOP 'NR > 1 && !/#000000/ {print $2 + top}'
}

# True when every row of white lies on one of the sample's lines first..last
# and each of them has some: the lines are shown where the text was (and
# the status box, taller than a line, is gone).
lines_in_place() {  # png first last
  local row offset seen=()
  for row in $(white_rows "$1"); do
    offset=$((row - client_top - 24 - 40 * $2))
    (( offset >= 0 && offset % 40 <= 30 )) || return 1
    seen[offset / 40]=1
  done
  for ((row = 0; row <= $3 - $2; row++)); do [ -n "${seen[row]:-}" ] || return 1; done
}

# Waits until the lines are in place, the same on two screenshots (all
# drawn); the screen is left in lines.png.
wait_for_lines() {  # first last
  local end=$((SECONDS + 30)) before= now
  while :; do
    e2e_screenshot "$E2E_DIR/lines.png"
    if lines_in_place "$E2E_DIR/lines.png" "$@"; then
      now=$(identify -format %# "$E2E_DIR/lines.png")
      [ "$now" = "$before" ] && return
      before=$now
    fi
    [ $SECONDS -ge $end ] && e2e_fail "the recognised lines are not over lines $1 to $2 of the sample"
    sleep 0.3
  done
}

# Right click on the first line, "全选并复制"; the clipboard's UTF-16 text
# is left in clipboard.txt once it changed.
copy_all() {
  rm -f "$E2E_DIR/clipboard.txt"
  e2e_click $((SEL_LEFT + 60)) $((SEL_TOP + 8 + 11)) 3
  menu_row 1
  e2e_wait_window '提示' 5 >/dev/null || e2e_fail "no toast after select all and copy"
  local end=$((SECONDS + 10))
  until wine "$CLIPBOARD_TEXT_EXE" "$(winepath -w "$E2E_DIR/clipboard.txt")" 2>/dev/null \
        && ! cmp -s "$E2E_DIR/clipboard.txt" "$E2E_DIR/before.txt"; do
    [ $SECONDS -ge $end ] && e2e_fail "nothing new on the clipboard"
    sleep 0.2
  done
}

close_window() {
  e2e_focus "$OCR_WIN"
  e2e_key Escape
  e2e_wait_exit "$lensor" 10 || e2e_fail "Escape did not end Lensor"
}

started=$SECONDS
: >"$E2E_DIR/before.txt"

# Printed text: four lines, English and Chinese, exactly.
recognise_lines 1 4 $PRINTED
wait_for_lines 1 4
cp "$E2E_DIR/lines.png" /tmp/ko-e2e-gateway-lines.png 2>/dev/null
copy_all
printf '%s\r\n' 'The quick brown fox jumps over the lazy dog.' \
  'Invoice 2024-117: total 1,284.50 EUR, due on 31 March.' \
  '今天天气很好，我们一起去公园散步吧。' \
  '图片文字识别已经完成，可以复制或者翻译。' | head -c -2 | iconv -f UTF-8 -t UTF-16LE >"$E2E_DIR/want.txt"
cmp -s "$E2E_DIR/clipboard.txt" "$E2E_DIR/want.txt" \
  || e2e_fail "printed text copied: '$(iconv -f UTF-16LE -t UTF-8 "$E2E_DIR/clipboard.txt")'"
close_window
cp "$E2E_DIR/clipboard.txt" "$E2E_DIR/before.txt"

# Numbers: the four printed exercises, their numbers and signs alone.
# The engine may or may not see spaces around a plus sign.
recognise_lines 5 8 $NUMBERS
wait_for_lines 5 8
copy_all
got=$(iconv -f UTF-16LE -t UTF-8 "$E2E_DIR/clipboard.txt" | tr -d '\r' | sed 's/ *+ */+/g')
[ "$got" = "$(printf '12+7 19\n9 3 26\n0.1+0.2 0.3\n3+4 2 14')" ] || e2e_fail "numbers copied: '$got'"
close_window

echo "PASS in $((SECONDS - started)) s after the gateway started"
