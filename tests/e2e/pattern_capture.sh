# Sourced after e2e.sh by the tests that draw on a capture of one pattern
# window: 400 x 300 at (100, 100), taken whole by a click, so that picture
# and window coordinates agree; at UI scale 1 its toolbar sits left-aligned
# below it.
LEFT=100 TOP=100 WIDTH=400 HEIGHT=300
BOTTOM=$((TOP + HEIGHT - 1))

# Puts the pattern window on screen.
show_pattern() { e2e_pattern $LEFT $TOP $WIDTH $HEIGHT; }

# Starts Lensor and takes the pattern window; Lensor's pid is left in lensor.
capture_pattern() {  # exe
  e2e_lensor "$1"
  lensor=$E2E_PID
  e2e_click $((LEFT + 200)) $((TOP + 150))
}

press() {  # toolbar button
  local x y
  read -r x y <<<"$(e2e_button "$1" $LEFT $BOTTOM)"
  e2e_click "$x" "$y"
}
