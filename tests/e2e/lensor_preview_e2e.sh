#!/usr/bin/env bash
# The preview ending: the picture floats where the selection was, framed by
# its blue halo; its menu copies it and switches the halo; a second capture
# leaves it on screen; its close item ends the process.
source "$(dirname "$0")/e2e.sh"
exe=$(e2e_install_lensor)
PREVIEW='截图预览'
PREVIEW_BUTTON=13

e2e_pattern 200 150 300 200
shot=$E2E_DIR/screen.png
e2e_screenshot "$shot"

# Sweeps the region (inclusive corners) and presses the preview button.
preview_of() {  # left top right bottom
  e2e_drag "$@"
  read -r x y <<<"$(e2e_button $PREVIEW_BUTTON "$1" "$4")"
  e2e_click "$x" "$y"
}

# The geometry "WxH+X+Y" of the X window that shows a Wine window of the
# given size, or nothing (the halo has no title to look it up by).
window_of_size() {  # WxH
  xwininfo -root -tree 2>/dev/null | grep -o "[0-9]*x[0-9]*+[0-9-]*+[0-9-]* *+[0-9-]*+[0-9-]*" \
    | awk -v s="$1" '$1 ~ "^"s"\\+" {print $2}' | head -n1
}

# True when the screen pixel is clearly bluer than before the capture.
bluish() {  # x y
  e2e_screenshot "$E2E_DIR/now.png"
  local now was
  now=$(e2e_pixel "$E2E_DIR/now.png" "$1" "$2")
  was=$(e2e_pixel "$shot" "$1" "$2")
  [ $((16#${now:4:2} - 16#${now:0:2})) -gt $((16#${was:4:2} - 16#${was:0:2} + 20)) ]
}

wait_for() {  # seconds command...
  local end=$((SECONDS + $1)); shift
  until "$@"; do [ $SECONDS -ge "$end" ] && return 1; sleep 0.1; done
}

# Opens the preview's menu with a right click and chooses a row (0 close,
# 1 copy, 2 save, 3 halo on/off).
choose() {  # row
  e2e_click 300 220 3
  local menu x y w h
  menu=$(e2e_wait_window '菜单' 5) || e2e_fail "no menu after a right click on the preview"
  read -r x y w h <<<"$(xwininfo -id "$menu" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
                                                    /Width:/ {w=$NF} /Height:/ {h=$NF} END {print x, y, w, h}')"
  [ "$x,$y ${w}x$h" = "310,220 142x134" ] || e2e_fail "the menu is ${w}x$h at $x,$y, not beside the pointer"
  e2e_click $((x + 7 + 60)) $((y + 7 + 30 * $1 + 15))
  wait_for 5 menu_gone || e2e_fail "the menu stayed after choosing row $1"
}
menu_gone() { ! xdotool search --onlyvisible --name '^菜单$' >/dev/null 2>&1; }

# A 100 x 50 region of the pattern window.
e2e_lensor "$exe"
lensor=$E2E_PID
preview_of 250 200 349 249
win=$(e2e_wait_window "$PREVIEW" 10) || e2e_fail "no preview window"
at=$(window_of_size 100x50)
[ "$at" = "+250+200" ] || e2e_fail "no 100 x 50 preview at 250,200 (found '$at')"
wait_for 5 bluish 248 225 || e2e_fail "no halo left of the preview"
halo=$(window_of_size 114x64)
[ "$halo" = "+243+193" ] || e2e_fail "no 114 x 64 halo window at 243,193 (found '$halo')"
shows_region() {  # the first preview shows exactly the region's pixels
  e2e_screenshot "$E2E_DIR/now.png"
  convert "$E2E_DIR/now.png" -crop 100x50+250+200 +repage "$E2E_DIR/shown.png"
  e2e_same_pixels "$E2E_DIR/shown.png" "$shot" 250 200 100 50
}
shows_region || e2e_fail "the preview does not show the region's pixels"
kill -0 "$lensor" 2>/dev/null || e2e_fail "the process ended with the overlay"

# Copy: the clipboard gets the picture, a toast says so, the preview stays.
choose 1
e2e_wait_window '提示' 5 >/dev/null || e2e_fail "no toast after copying"
e2e_clipboard_image "$E2E_DIR/clip.bmp" || e2e_fail "no picture on the clipboard"
e2e_same_pixels "$E2E_DIR/clip.bmp" "$shot" 250 200 100 50 || e2e_fail "the clipboard is not the region"
e2e_wait_window "$PREVIEW" 1 >/dev/null || e2e_fail "copying closed the preview"

# The halo goes and comes back.
for round in 1 2; do
  choose 3
  wait_for 5 eval '! bluish 248 225' || e2e_fail "round $round: the halo stayed"
  [ -z "$(window_of_size 114x64)" ] || e2e_fail "round $round: the halo window stayed"
  choose 3
  wait_for 5 bluish 248 225 || e2e_fail "round $round: the halo did not come back"
done

# A second capture: its preview joins the first, which stays on screen.
e2e_start "$exe" userID=42
overlay=$(e2e_wait_window "$E2E_OVERLAY_TITLE" 20) || e2e_fail "no overlay for the second capture"
e2e_focus "$overlay"
preview_of 380 260 459 299
wait_for 10 eval '[ "$(xdotool search --onlyvisible --name "^$PREVIEW\$" | wc -l)" -eq 2 ]' \
  || e2e_fail "the second preview did not join the first"
wait_for 5 bluish 248 225 || e2e_fail "the first preview lost its halo"
shows_region || e2e_fail "the first preview changed"

# Close ends the process with every preview.
choose 0
e2e_wait_exit "$lensor" 10 || e2e_fail "close did not end the process"
e2e_no_window_for "$PREVIEW" 1 || e2e_fail "a preview outlived the process"
echo "PASS"
