#!/usr/bin/env bash
# A whole update of each model against the stand-ins: the exact requests,
# the library's calls in order, the percentage and bar following the
# library, no close while it flashes, a second copy that gives up, and the
# window that closes by itself at the end.
source "$(dirname "$0")/keyflash.sh"

# The configuration calls, in order, for a product id.
expected_calls() {  # product-id
  cat <<CALLS
SnxISP_SetPassword("57183946")
SnxISP_SetChipName("SN32F24xB")
SnxISP_SetVendorID(0x0C45)
SnxISP_SetProductID($1)
SnxISP_SetResetFlag(1)
SnxISP_SetCodeSecurity(0)
SnxISP_LoadHexBuffer(11276 bytes)
SnxISP_GetSN8CheckSum()
SnxISP_GetDevNum(0x0C45, $1)
SnxISP_SetDevNum(1)
SnxISP_SetXtalEnable(0)
SnxISP_StartISP()
CALLS
}
flashing='正在固件升级中，键盘可能暂时无法使用，请耐心等待'
served=$E2E_DIR/served.hex
python3 -c 'import sys, urllib.request; open(sys.argv[2], "wb").write(urllib.request.urlopen(sys.argv[1], timeout=10).read())' \
  "http://127.0.0.1:$KF_FIRMWARE_PORT/-/ok/dfs/hardware/install/download?fileName=" "$served" \
  || e2e_fail "cannot fetch the served firmware"

# TZ40, with a long step at 37 %.
kf_install tz40 ok ok 'steps=0,37,37,37,37,37,37,100' 'step_ms=500'
kf_start "HidType.TZ40"
kf_wait_shows "HidType.TZ40" "$flashing" 1 37 15 || e2e_fail "TZ40: the window never showed 37% while flashing"

# Closing while the library flashes: the in-progress toast, and the program stays.
kf_click_close
e2e_wait_window '提示' 5 >/dev/null || e2e_fail "no in-progress toast on close during flashing"
sleep 0.5
kill -0 "$KF_PID" 2>/dev/null || e2e_fail "the close button ended the program during flashing"

# A second copy gives up within about a second (plus Wine's start-up) while the first runs.
start_ms=$(date +%s%3N)
e2e_start "$KF_APP/Keyflash.exe" "HidType.TZ40"
e2e_wait_exit "$E2E_PID" 10 || e2e_fail "the second copy did not end"
elapsed=$(( $(date +%s%3N) - start_ms ))
[ "$elapsed" -lt 3000 ] || e2e_fail "the second copy took ${elapsed} ms to end"
kill -0 "$KF_PID" 2>/dev/null || e2e_fail "the first copy ended with the second"

e2e_wait_exit "$KF_PID" 20 || e2e_fail "TZ40: the window did not close by itself"
[ "$(kf_calls)" = "$(expected_calls 0x7101)
SnxISP_GetLastErrorCode() = 0" ] || e2e_fail "TZ40: calls were $(kf_calls)"
cmp -s "$served" "$KF_APP/SnxHidLib.hex" || e2e_fail "TZ40: the library got other bytes than the server sent"
[ "$(kf_requests)" = "/dfs/hardware/judge/latest/version?type=mouse&system=mac&deviceType=TZ40
/dfs/hardware/install/download?fileName=TZ40%20v1%2E2%2Ehex" ] || e2e_fail "TZ40: requests were $(kf_requests)"

# V40, two keyboards attached: the first is chosen.
kf_install v40 ok ok 'devices=2' 'steps=0,50,100' 'step_ms=200'
kf_start "C:\\host\\client.exe --HidType.V40--"
e2e_wait_exit "$KF_PID" 20 || e2e_fail "V40: the window did not close by itself"
[ "$(kf_calls)" = "$(expected_calls 0x7102)
SnxISP_GetLastErrorCode() = 0" ] || e2e_fail "V40: calls were $(kf_calls)"
[ "$(kf_requests)" = "/dfs/hardware/judge/latest/version?type=mouse&system=mac&deviceType=V40
/dfs/hardware/install/download?fileName=TZ40%20v1%2E2%2Ehex" ] || e2e_fail "V40: requests were $(kf_requests)"

# A library that lacks an export the flow never calls still updates the keyboard.
kf_install unused ok no-GetDevName 'steps=0,100' 'step_ms=100'
kf_start "HidType.TZ40"
e2e_wait_exit "$KF_PID" 20 || e2e_fail "unused: the window did not close by itself"
[ "$(kf_calls)" = "$(expected_calls 0x7101)
SnxISP_GetLastErrorCode() = 0" ] || e2e_fail "unused: calls were $(kf_calls)"
echo "PASS"
