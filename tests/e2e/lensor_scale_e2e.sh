#!/usr/bin/env bash
# The overlay grows with the display: at 144 DPI (UI scale 1.5) its toolbar
# and its fonts are half as large again as at 96 DPI.
source "$(dirname "$0")/e2e.sh"
source "$(dirname "$0")/../../scripts/lib/wine-session.sh"
exe=$(e2e_install_lensor)

# Selects (150,100)-(450,300) and measures the toolbar's height (BAR) and
# the height of the size label's text (TEXT). The toolbar sits left-aligned
# 3 pixels below the selection, the label above it.
measure() {  # dpi
  local shot=$E2E_DIR/overlay-$1.png
  e2e_lensor "$exe"
  e2e_drag 150 100 450 300
  e2e_wait_pixel 152 305 FFFFFF 10 || e2e_fail "$1 DPI: no toolbar"
  sleep 0.3
  e2e_screenshot "$shot"
  e2e_key Escape
  e2e_wait_exit "$E2E_PID" 5 || e2e_fail "$1 DPI: Esc did not end the process"
  # White pixels in a column of the bar's leading gap.
  BAR=$(convert "$shot" -crop 1x100+152+300 +repage txt:- | grep -c '#FFFFFF')
  # The label's white text on black, wherever its box is above the selection.
  TEXT=$(convert "$shot" -crop 160x50+150+50 +repage -colorspace Gray -threshold 60% -trim -format '%h' info:)
}

measure 96
[ "$BAR" -eq 35 ] || e2e_fail "toolbar of $BAR px at 96 DPI, not 35"
text1=$TEXT

# A Wine session of its own at 144 DPI; the shared one is left as it was.
unset KO_XVFB_PID KO_DESKTOP_PID KO_SESSION_DIR WINEPREFIX
trap 'e2e_cleanup; wine_session_stop' EXIT
KO_WINE_DPI=144 wine_session_start || e2e_fail "no Wine session at 144 DPI"
measure 144
[ "$BAR" -eq 53 ] || e2e_fail "toolbar of $BAR px at 144 DPI, not 53"
[ $((TEXT * 10)) -ge $((text1 * 13)) ] || e2e_fail "the label text grew from $text1 to only $TEXT px"
echo "PASS"
