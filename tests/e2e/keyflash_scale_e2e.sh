#!/usr/bin/env bash
# Keyflash grows with the display: at 144 DPI (UI scale 1.5) its window is
# 570 x 300 and draws its resampled glyphs and larger fonts, pixel for pixel
# as its painter does at that scale.
source "$(dirname "$0")/keyflash.sh"
source "$(dirname "$0")/../../scripts/lib/wine-session.sh"

# A Wine session of its own at 144 DPI; the shared one is left as it was.
unset KO_XVFB_PID KO_DESKTOP_PID KO_SESSION_DIR WINEPREFIX
trap 'e2e_cleanup; wine_session_stop' EXIT
KO_WINE_DPI=144 wine_session_start || e2e_fail "no Wine session at 144 DPI"

kf_install scaled ok ok 'steps=0,50,50,50,50,100' 'step_ms=400'
kf_start "HidType.V40"
kf_wait_shows "HidType.V40" '正在固件升级中，键盘可能暂时无法使用，请耐心等待' 1 50 15
shown=$?
[ "$KF_SHOWN_SIZE" = 570x300 ] || e2e_fail "the painter draws $KF_SHOWN_SIZE at 144 DPI, not 570x300"
[ "$shown" = 0 ] || e2e_fail "the scaled window never showed 50% while flashing"
e2e_wait_exit "$KF_PID" 20 || e2e_fail "the scaled window did not close by itself"
echo "PASS"
