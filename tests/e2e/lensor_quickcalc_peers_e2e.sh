#!/usr/bin/env bash
# Quick calculation against bad peers and refused replies: each leaves its
# own status text in the window (compared pixel for pixel with the window's
# frame drawn by ResultFrame.exe with that text), and the close button then
# ends the process.
source "$(dirname "$0")/e2e.sh"
source "$(dirname "$0")/ocr_session.sh"
source "$(dirname "$0")/quickcalc_session.sh"
exe=$(e2e_install_lensor)

e2e_pattern 200 150 300 200

# The window over the 200 x 120 region at (250, 200) shows exactly this frame.
shows_frame() {  # expected.png
  e2e_screenshot "$E2E_DIR/now.png"
  convert "$E2E_DIR/now.png" -crop 200x120+250+200 +repage "$E2E_DIR/shown.png"
  [ "$(compare -metric AE "$1" "$E2E_DIR/shown.png" null: 2>&1)" = 0 ]
}

# gateway scenario | engine reply chosen | status text left in the window
CASES='badcode||图片识别失败：账号权限不够
nocode||图片识别失败：连接服务器失败
reset||图片识别失败：未能连接服务器
notjson||图片识别失败：连接服务器失败
ok|{"message":"Success"}|图片识别失败
ok|<html>502</html>|没有识别出文字
ok|{"message":"success","data":{"ITRResult":{"recog_result":[]}}}|在您截取的图片中没有识别出文字'

# The frames expected, drawn before Lensor runs: a program ending while a
# capture starts could take the overlay's activation, which closes it.
n=0
while IFS='|' read -r scenario reply status; do
  n=$((n + 1))
  wine "$RESULT_FRAME_EXE" 50 50 200 120 "$status" "$(winepath -w "$E2E_DIR/expected-$n.png")" \
    >>"$E2E_DIR/wine.log" 2>&1 || e2e_fail "ResultFrame could not draw '$status'"
done <<<"$CASES"

n=0
while IFS='|' read -r scenario reply status; do
  n=$((n + 1))
  tag=quickcalc-$n
  expected=$E2E_DIR/expected-$n.png
  ocr_endpoints "$exe" "$tag" "$scenario"
  [ -n "$reply" ] && ocr_choose "$tag" "$reply"
  quickcalc_open "$exe" 250 200 449 319 250
  quickcalc_request "$tag"
  if ! wait_for 10 shows_frame "$expected"; then
    cp "$E2E_DIR/shown.png" "/tmp/ko-e2e-quickcalc-$n-shown.png"; cp "$expected" "/tmp/ko-e2e-quickcalc-$n-expected.png"
    e2e_fail "$scenario: the window does not show '$status' (see /tmp/ko-e2e-quickcalc-$n-*.png)"
  fi
  e2e_click 435 214  # the close button, top right
  e2e_wait_exit "$lensor" 10 || e2e_fail "$scenario: the close button did not end the process"
done <<<"$CASES"
echo "PASS"
