#!/usr/bin/env bash
# Endings without a picture: cancelling and a refused recognition end the
# process.
source "$(dirname "$0")/e2e.sh"
exe=$(e2e_install_lensor)
e2e_pattern 200 150 300 200

while IFS='|' read -r name gesture; do
  e2e_lensor "$exe"
  lensor=$E2E_PID
  e2e_drag 220 170 420 300
  $gesture
  e2e_wait_exit "$lensor" 5 || e2e_fail "$name did not end the process"
done <<'CASES'
Esc|e2e_key Escape
a right click|e2e_click 600 500 3
deactivation by another window|e2e_pattern 900 100 100 100 Other
CASES

# Printed-text recognition of a region 19 pixels high is refused with a
# short toast ("图片高度不够"; offline, the longer offline toast comes
# first), which stays readable before the process ends.
e2e_lensor "$exe"
lensor=$E2E_PID
e2e_drag 250 200 400 218
read -r x y <<<"$(e2e_button 8 250 218)"
e2e_click "$x" "$y"
toast=$(e2e_wait_window '提示' 5) || e2e_fail "no toast for a 19-pixel-high region"
eval "$(xdotool getwindowgeometry --shell "$toast")"
if ip route show default 2>/dev/null | grep -q .; then
  [ "$WIDTH" -lt 250 ] || e2e_fail "the toast ($WIDTH px wide) is not the short height refusal"
fi
sleep 0.8
kill -0 "$lensor" 2>/dev/null || e2e_fail "the process ended under its toast"
e2e_wait_exit "$lensor" 5 || e2e_fail "the refused recognition did not end the process"
echo "PASS"
