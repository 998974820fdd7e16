# Sourced after e2e.sh by the tests that read the OCR window, whatever
# answers its requests: the toolbar's recognition buttons, the window, its
# geometry and its context menu.
OCR_TITLE='图片文字识别'
PRINTED=8 TRANSLATE=9 NUMBERS=10 HANDWRITING=11

# Waits until the OCR window is on screen; its id in OCR_WIN.
ocr_window() {
  OCR_WIN=$(e2e_wait_window "$OCR_TITLE" 15) || e2e_fail "no OCR window"
}

# "X Y WxH" of an X window.
window_geometry() {  # id
  xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
                           /Width:/ {w=$NF} /Height:/ {h=$NF} END {print x, y, w "x" h}'
}

# Clicks a row of the open context menu: 0 "复制", 1 "全选并复制", 3 save.
menu_row() {  # row
  local menu x y
  menu=$(e2e_wait_window '菜单' 5) || e2e_fail "no menu"
  read -r x y _ <<<"$(window_geometry "$menu")"
  e2e_click $((x + 7 + 55)) $((y + 7 + 30 * $1 + 15))
}
