# Sourced after e2e.sh and ocr_session.sh by the quick-calculation tests:
# a capture sent to the quick-calculation window.
VIEW='速算识别'
LIST='速算识别结果'
QUICK_CALC=12

wait_for() {  # seconds command...
  local end=$((SECONDS + $1)); shift
  until "$@"; do [ $SECONDS -ge "$end" ] && return 1; sleep 0.1; done
}

# Starts Lensor, sweeps the region (inclusive corners), presses the
# quick-calculation button of the toolbar whose left edge is given and waits
# for the window: its id in view, Lensor's pid in lensor.
quickcalc_open() {  # exe left top right bottom toolbar-left
  e2e_lensor "$1"
  lensor=$E2E_PID
  e2e_drag "$2" "$3" "$4" "$5"
  e2e_wait_pixel $(($6 + 2)) $(($5 + 6)) FFFFFF 5 || e2e_fail "no toolbar below the selection"
  local x y
  read -r x y <<<"$(e2e_button $QUICK_CALC "$6" "$5")"
  e2e_click "$x" "$y"
  view=$(e2e_wait_window "$VIEW" 20) || e2e_fail "no quick-calculation window"
}

# Waits until the gateway recorded a request of the tag, in log.
quickcalc_request() {  # tag
  QUICKCALC_TAG=$1
  wait_for 20 eval 'ocr_log "$QUICKCALC_TAG" "$E2E_DIR/log"; [ -s "$E2E_DIR/log" ]' \
    || e2e_fail "no request of $1 reached the gateway"
}
