#!/usr/bin/env bash
# Keyflash over a whole update must not grow: the library's job moves the
# percentage a hundred times and holds at 99 %, meanwhile the user tries to
# close (the in-progress toast), minimises and restores the window and
# hovers its caption buttons, round after round. The process's private
# memory, GDI objects and windows are read after the first round and once
# the window shows 99 %, before it closes by itself.
#   LONGRUN_ROUNDS  the rounds of the user's actions (8)
source "$(dirname "$0")/keyflash.sh"
ROUNDS=${LONGRUN_ROUNDS:-8}
# The allowed growth. Memory: the heap keeps some of what it freed, and a
# leaked picture of the window alone (380 x 200 at 32 bits) is about 300 KB;
# a repaint that leaks its DC, bitmap or font leaks it a hundred times.
MAX_GROWTH_KB=1024
MAX_GROWTH_GDI=4
MAX_GROWTH_WINDOWS=1
flashing='正在固件升级中，键盘可能暂时无法使用，请耐心等待'

# 0 to 99 % in 100 ms steps, then 99 % for 30 s.
steps=$(seq -s, 0 99),$(printf '99%.0s,' $(seq 300))
kf_install longrun ok ok "steps=${steps%,}" 'step_ms=100'
kf_start "HidType.TZ40"

round() {  # n
  kf_click_close
  e2e_wait_window '提示' 5 >/dev/null || e2e_fail "round $1: no in-progress toast"
  e2e_click "$KF_MINIMISE_X" "$KF_CLOSE_Y"
  local end=$((SECONDS + 5))
  until kf_remote iconic; do
    [ $SECONDS -ge $end ] && e2e_fail "round $1: the window was not minimised"
    sleep 0.2
  done
  kf_remote restore
  xdotool mousemove "$KF_CLOSE_X" "$KF_CLOSE_Y" sleep 0.2 mousemove "$KF_MINIMISE_X" "$KF_CLOSE_Y" sleep 0.2 \
    mousemove 5 5
  kill -0 "$KF_PID" 2>/dev/null || e2e_fail "round $1: the program ended while flashing"
}

start=$SECONDS
round 1
sleep 1
warm=$(e2e_census "$KF_TITLE")
for n in $(seq 2 "$ROUNDS"); do round "$n"; done
kf_wait_shows "HidType.TZ40" "$flashing" 1 99 30 || e2e_fail "the window never showed 99%"
end=$(e2e_census "$KF_TITLE")
echo "$ROUNDS rounds in $((SECONDS - start)) s"
e2e_wait_exit "$KF_PID" 40 || e2e_fail "the window did not close by itself"
[ "$(kf_calls | tail -n1)" = "SnxISP_GetLastErrorCode() = 0" ] || e2e_fail "the update failed: $(kf_calls)"
e2e_check_growth "the update" "$warm" "$end" $MAX_GROWTH_KB $MAX_GROWTH_GDI $MAX_GROWTH_WINDOWS
echo "PASS"
