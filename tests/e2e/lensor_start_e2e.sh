#!/usr/bin/env bash
# Lensor's start: the user identity is required, and a second start hands
# over to the running instance, which shows a fresh overlay.
source "$(dirname "$0")/e2e.sh"
exe=$(e2e_install_lensor)

# Without "userID=" nothing appears and the process ends by itself.
e2e_start "$exe" token=1
pid=$E2E_PID
e2e_wait_exit "$pid" 10 || e2e_fail "Lensor without userID= did not end"
e2e_no_window_for "$E2E_OVERLAY_TITLE" 1 || e2e_fail "Lensor without userID= showed the overlay"
[ ! -d "$(dirname "$exe")/config" ] || e2e_fail "Lensor without userID= made the config folder"

# With it, the overlay comes up and the config folder exists beside the program.
e2e_lensor "$exe"
first=$E2E_PID
[ -d "$(dirname "$exe")/config" ] || e2e_fail "no config folder beside the program"

# Starts a second instance, which must end within about a second (plus
# Wine's own start-up of about half a second) and leave the first one
# showing a fresh overlay: another window, without the old selection's toolbar.
second_start() {  # what the first overlay showed
  e2e_second_start "$exe" "$1"
  [ "$E2E_SECOND_MS" -lt 2000 ] || e2e_fail "$1: the second instance took ${E2E_SECOND_MS} ms to end"
  kill -0 "$first" 2>/dev/null || e2e_fail "$1: the first instance ended"
  sleep 0.3
  e2e_screenshot "$E2E_DIR/fresh.png"
  [ "$(e2e_pixel "$E2E_DIR/fresh.png" 401 306)" != FFFFFF ] || e2e_fail "$1: the fresh overlay shows the old toolbar"
  e2e_focus "$E2E_OVERLAY"
}

# A selection with its toolbar (white at 401,306), then a second start.
e2e_drag 150 100 450 300
e2e_wait_pixel 401 306 FFFFFF 5 || e2e_fail "no toolbar under the selection"
read -r x y <<<"$(e2e_button 15 150 300)"  # the centre of the "退出截图" cross
e2e_wait_pixel "$x" "$y" '!FFFFFF' 5 || e2e_fail "the toolbar shows no icons"
second_start "a selection"

# The same while the save dialog is open: the dialog goes with the old overlay.
e2e_drag 150 100 450 300
read -r x y <<<"$(e2e_button 14 150 300)"
e2e_click "$x" "$y"
e2e_wait_window '请选择要保存的.png文件' 10 >/dev/null || e2e_fail "no save dialog"
second_start "the save dialog"
e2e_no_window_for '请选择要保存的.png文件' 1 || e2e_fail "the save dialog outlived its overlay"

# The same while the process waits for the copy toast to hide before it
# ends: the new capture wins and the process goes on.
e2e_drag 150 100 450 300
read -r x y <<<"$(e2e_button 16 150 300)"
e2e_click "$x" "$y"
e2e_wait_window '提示' 5 >/dev/null || e2e_fail "no toast after 完成"
second_start "the exit under way"
sleep 2
kill -0 "$first" 2>/dev/null || e2e_fail "the exit under way ended the new capture"
e2e_wait_window "$E2E_OVERLAY_TITLE" 1 >/dev/null || e2e_fail "the new overlay is gone"

# Esc ends the capture and the process.
e2e_key Escape
e2e_wait_exit "$first" 10 || e2e_fail "Esc did not end the process"
echo "PASS"
