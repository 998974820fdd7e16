#!/usr/bin/env bash
# Quick calculation of a picture too large to send (its JPEG's Base64 text
# reaches 4,194,304 characters): the window closes at once and the process
# ends; nothing reaches the gateway. Needs a screen larger than the shared
# session's, so it runs in a Wine session of its own.
source "$(dirname "$0")/e2e.sh"
source "$(dirname "$0")/../../scripts/lib/wine-session.sh"
source "$(dirname "$0")/ocr_session.sh"
source "$(dirname "$0")/quickcalc_session.sh"
exe=$(e2e_install_lensor)

unset KO_XVFB_PID KO_DESKTOP_PID KO_SESSION_DIR WINEPREFIX
trap 'ocr_stop_stand_ins; wine_session_stop' EXIT
KO_WINE_SIZE=3200x2400 wine_session_start || e2e_fail "no Wine session with a 3200 x 2400 screen"

ocr_endpoints "$exe" oversize ok
e2e_pattern 0 0 3200 2400 Noise noise
# A selection this wide gets its 533-pixel toolbar right-aligned below it.
quickcalc_open "$exe" 20 20 3119 2319 $((3119 + 1 - 533))
e2e_wait_exit "$lensor" 30 || e2e_fail "the window stayed open with a picture too large to send"
wait "$lensor"
status=$?
[ $status -eq 0 ] || e2e_fail "the process ended with status $status, not by its orderly exit"
e2e_no_window_for "$VIEW" 1 || e2e_fail "the window outlived the process"
ocr_log oversize "$E2E_DIR/log"
[ ! -s "$E2E_DIR/log" ] || e2e_fail "the picture was sent: $(ocr_request_lines "$E2E_DIR/log")"
echo "PASS"
