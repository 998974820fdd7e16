#!/usr/bin/env bash
# Shapes drawn on a capture are on the copied picture, where they were drawn
# and nowhere else; undo takes them back newest first.
source "$(dirname "$0")/e2e.sh"
source "$(dirname "$0")/pattern_capture.sh"
exe=$(e2e_install_lensor)

# The pattern's pixel (x, y) is RGB(x mod 256, y mod 256, 128).
show_pattern
RECTANGLE=0 ARROW=2 MOSAIC=5 UNDO=7 FINISH=16

drag() {  # window-relative x1 y1 x2 y2
  e2e_drag $((LEFT + $1)) $((TOP + $2)) $((LEFT + $3)) $((TOP + $4))
}
pixel() { e2e_pixel "$E2E_DIR/clip.bmp" "$1" "$2"; }
# The drawing colour (red shading to dark red) is opaque: no blue, unlike the pattern.
red() { [[ "$(pixel "$1" "$2")" =~ ^[89A-F][0-9A-F]0000$ ]]; }
has_rectangle() { red 20 50 && [ "$(pixel 70 50)" = 463280 ]; }
has_arrow() {
  local y
  for y in 148 149 150 151 152; do red 150 $y && return 0; done
  return 1
}
# The mosaic's blocks have one colour each; the pattern changes every pixel.
has_mosaic() { [ "$(pixel 262 60)" = "$(pixel 263 60)" ]; }

for undos in 0 1 2 3; do
  capture_pattern "$exe"
  press $RECTANGLE
  drag 20 20 120 80
  press $ARROW
  drag 20 150 200 150
  press $MOSAIC
  drag 250 20 350 120
  for _ in $(seq "$undos"); do press $UNDO; done
  press $FINISH
  e2e_wait_exit "$lensor" 10 || e2e_fail "$undos undos: the process did not end"
  e2e_clipboard_image "$E2E_DIR/clip.bmp" || e2e_fail "$undos undos: no picture on the clipboard"
  [ "$(identify -format '%wx%h' "$E2E_DIR/clip.bmp")" = "${WIDTH}x$HEIGHT" ] || e2e_fail "$undos undos: not the window"

  expect() {  # name present?
    if [ "$2" = yes ]; then "has_$1" || e2e_fail "$undos undos: no $1 on the picture"
    else ! "has_$1" || e2e_fail "$undos undos: the $1 was not undone"; fi
  }
  expect rectangle "$([ "$undos" -lt 3 ] && echo yes || echo no)"
  expect arrow "$([ "$undos" -lt 2 ] && echo yes || echo no)"
  expect mosaic "$([ "$undos" -lt 1 ] && echo yes || echo no)"
  # Where nothing was drawn the picture is the pattern.
  for at in "70 110" "240 60" "360 200"; do
    read -r x y <<<"$at"
    [ "$(pixel "$x" "$y")" = "$(printf '%02X%02X80' $((x % 256)) $((y % 256)))" ] || e2e_fail "$undos undos: ($x, $y) changed"
  done
done
echo "PASS"
