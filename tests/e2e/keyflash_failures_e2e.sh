#!/usr/bin/env bash
# Every failure leaves its exact message in red and the window open until
# the user closes it; nothing after the failure is sent or called.
source "$(dirname "$0")/keyflash.sh"

# Starts a case, waits for its final picture, checks the program stays and
# that the close button then ends it.
failure() {  # case firmware library command-line message percent [scenario lines...]
  local case=$1 firmware=$2 library=$3 line=$4 message=$5 percent=$6
  shift 6
  kf_install "$case" "$firmware" "$library" "$@"
  kf_start "$line"
  kf_wait_shows "$line" "$message" 0 "$percent" 20 || e2e_fail "$case: the window never showed \"$message\""
  sleep 0.3
  kill -0 "$KF_PID" 2>/dev/null || e2e_fail "$case: the program ended by itself"
  kf_click_close
  e2e_wait_exit "$KF_PID" 10 || e2e_fail "$case: the close button did not end the program"
}

# Without a model, also the mouse rules of the idle window.
kf_install nomodel ok ok
kf_start "hidtype.tz40"
kf_wait_shows "hidtype.tz40" '驱动打开参数错误，无法固件更新' 0 0 20 || e2e_fail "nomodel: no parameter message"
xdotool mousemove "$KF_CLOSE_X" "$KF_CLOSE_Y"
e2e_wait_pixel "$((KF_CLOSE_X - 12))" "$KF_CLOSE_Y" E61D37 5 || e2e_fail "no red hover on the close button"
# Pressed on the close button, released off it: nothing.
xdotool mousemove "$KF_CLOSE_X" "$KF_CLOSE_Y" mousedown 1 mousemove "$KF_LEFT" "$((KF_TOP + 100))" mouseup 1
sleep 0.5
kill -0 "$KF_PID" 2>/dev/null || e2e_fail "a release off the close button ended the program"
# A drag that starts below the 30 px caption strip does not move the window.
kf_drag "$((KF_LEFT + 100))" "$((KF_TOP + 40))" "$((KF_LEFT + 300))" "$((KF_TOP + 140))"
kf_wait_shows "hidtype.tz40" '驱动打开参数错误，无法固件更新' 0 0 5 || e2e_fail "a drag below the caption moved the window"
[ -z "$(kf_requests)" ] || e2e_fail "nomodel: requests were sent"
[ ! -e "$KF_APP/SnxHidLib.log" ] || e2e_fail "nomodel: the library was called"
# The minimise button minimises the window; restored, it shows the same
# picture, with no icon drawn over it.
e2e_click "$KF_MINIMISE_X" "$KF_CLOSE_Y"
end=$((SECONDS + 5))
until kf_remote iconic; do
  [ $SECONDS -ge $end ] && e2e_fail "the minimise button did not minimise the window"
  sleep 0.2
done
kf_remote restore
kf_wait_shows "hidtype.tz40" '驱动打开参数错误，无法固件更新' 0 0 5 || e2e_fail "restored, the window shows another picture"
# The caption drags it; the close button, where it is now, ends the program.
kf_drag "$((KF_LEFT + 100))" "$((KF_TOP + 10))" "$((KF_LEFT + 150))" "$((KF_TOP - 40))"
e2e_wait_pixel "$((KF_LEFT + 400))" "$((KF_TOP - 10))" 1E1E20 5 || e2e_fail "the caption did not drag the window"
e2e_click "$((KF_CLOSE_X + 50))" "$((KF_CLOSE_Y - 50))"
e2e_wait_exit "$KF_PID" 10 || e2e_fail "nomodel: the close button did not end the program"

failure nolibrary ok none "HidType.TZ40" '没找到 SnxHidLib.dll' 0
[ -z "$(kf_requests)" ] || e2e_fail "nolibrary: requests were sent"

failure noexport ok no-SetXtalEnable "HidType.TZ40" 'SnxHidLib.dll 缺少函数 SnxISP_SetXtalEnable' 0
[ -z "$(kf_requests)" ] || e2e_fail "noexport: requests were sent"
[ ! -e "$KF_APP/SnxHidLib.log" ] || e2e_fail "noexport: the library was called"

failure none none ok "HidType.TZ40" '服务器上没有最新的固件' 0
[ "$(kf_requests | wc -l)" = 1 ] || e2e_fail "none: requests were $(kf_requests)"

failure badhex badsum ok "HidType.V40" 'V40固件下载失败' 100
[ ! -e "$KF_APP/SnxHidLib.log" ] || e2e_fail "badhex: the library got the file: $(kf_calls)"

failure password ok ok "HidType.TZ40" '密码格式错误' 0 'fail=SnxISP_SetPassword:1'
[ "$(kf_calls)" = 'SnxISP_SetPassword("57183946")
SnxISP_GetLastErrorCode() = 1' ] || e2e_fail "password: calls were $(kf_calls)"

failure final ok ok "HidType.TZ40" 'Code Option Data Verify Failed!!' 60 'steps=0,60' 'step_ms=200' 'final=40'
failure beyond ok ok "HidType.TZ40" '41' 60 'steps=0,60' 'step_ms=200' 'final=41'
echo "PASS"
