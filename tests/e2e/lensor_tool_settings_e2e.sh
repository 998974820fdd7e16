#!/usr/bin/env bash
# The drawing tools' choices are stored as they are made, in the scrambled
# settings file beside the program, and a new run starts with them.
source "$(dirname "$0")/e2e.sh"
source "$(dirname "$0")/pattern_capture.sh"
exe=$(e2e_install_lensor)
settings=$(dirname "$exe")/config/WndConfig_Shot.ini

show_pattern
ELLIPSE=1 LINE=3

# The option panel of a tool at UI scale 1: under its button, 2 pixels below
# the toolbar; three 25-pixel thickness buttons 6 apart, 22 pixels on the
# ten 12-pixel swatches (two rows of five, 6 across and 3 down apart), 12
# more to the two style buttons.
PANEL_TOP=$((BOTTOM + 1 + 3 + 35 + 2))
panel_left() { echo $((LEFT + 6 + $1 * 31)); }
swatch_left() { echo $(($(panel_left "$1") + 115 + ($2 % 5) * 18)); }
swatch_top() { echo $((PANEL_TOP + 3 + ($1 / 5) * 15)); }
style_left() { echo $(($(panel_left "$1") + 211 + $2 * 31)); }
choose_colour() { e2e_click $(($(swatch_left "$1" "$2") + 6)) $(($(swatch_top "$2") + 6)); }
choose_style() { e2e_click $(($(style_left "$1" "$2") + 12)) $((PANEL_TOP + 16)); }

stored() {
  wine "$SCRAMBLED_EXE" "$(winepath -w "$settings")" KelpBoxTally 2>/dev/null | tr -d '\r'
}
end_capture() {
  e2e_key Escape
  e2e_wait_exit "$lensor" 10 || e2e_fail "Esc did not end the process"
}

capture_pattern "$exe"
[ ! -e "$settings" ] || e2e_fail "a settings file before any choice"
press $ELLIPSE
choose_colour $ELLIPSE 3
press $LINE
choose_style $LINE 1
end_capture
[ "$(stored)" = $'ellipse_color=3\nline_style=1' ] || e2e_fail "stored: $(stored | tr '\n' ' ')"

# A new run shows the stored choices marked on the panels: the accent ring
# around the ellipse's swatch 3 (and none around swatch 0), the line's
# style 1 button shaded.
capture_pattern "$exe"
press $ELLIPSE
ring_x=$(($(swatch_left $ELLIPSE 3) - 2)) ring_y=$(($(swatch_top 3) + 5))
e2e_wait_pixel $ring_x $ring_y 00AEFF 5 || e2e_fail "swatch 3 of the ellipse is not marked"
e2e_wait_pixel $(($(swatch_left $ELLIPSE 0) - 2)) $ring_y FFFFFF 1 || e2e_fail "swatch 0 of the ellipse is marked"
press $LINE
e2e_wait_pixel $(($(style_left $LINE 1) + 1)) $((PANEL_TOP + 5)) D0D2D3 5 || e2e_fail "style 1 of the line is not marked"
e2e_wait_pixel $(($(style_left $LINE 0) + 1)) $((PANEL_TOP + 5)) FFFFFF 1 || e2e_fail "style 0 of the line is marked"
end_capture
[ "$(stored)" = $'ellipse_color=3\nline_style=1' ] || e2e_fail "after the second run: $(stored | tr '\n' ' ')"
echo "PASS"
