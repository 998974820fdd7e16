# Helpers of Keyflash's end-to-end tests, on top of e2e.sh. Keyflash runs
# from a private folder with the ISP library's stand-in beside it and an
# endpoints file that points it at the firmware server stand-in.
#   KEYFLASH_EXE, KEYFLASH_PROBE, WINDOW_REMOTE, SNXHIDLIB_DLL (its variants
#   that lack an export lie beside it), STAND_INS_DIR   set by ctest
source "$(dirname "${BASH_SOURCE[0]}")/e2e.sh"

KF_TITLE='键盘固件升级'
KF_WIDTH=380
KF_HEIGHT=200
# Centred in the 1280x800 desktop's work area, at UI scale 1.
KF_LEFT=$(( (1280 - KF_WIDTH) / 2 ))
KF_TOP=$(( (800 - KF_HEIGHT) / 2 ))
KF_CLOSE_X=$(( KF_LEFT + KF_WIDTH - 17 ))
KF_CLOSE_Y=$(( KF_TOP + 16 ))
KF_MINIMISE_X=$(( KF_CLOSE_X - 33 ))
KF_FIRMWARE_PORT=$(cat "$STAND_INS_DIR/firmware.port")

# A fresh program folder for one case: Keyflash.exe, the library (unless
# "none", or "no-X" for the one lacking the export SnxISP_X), the scenario lines,
# and the firmware server's scenario under a tag of its own.
kf_install() {  # case firmware-scenario library [scenario lines...]
  local case=$1 firmware=$2 library=$3
  shift 3
  KF_APP=$E2E_DIR/$case
  KF_TAG=keyflash-$case-$$
  mkdir -p "$KF_APP/config"
  cp "$KEYFLASH_EXE" "$KF_APP/Keyflash.exe"
  cp "$(dirname "$KEYFLASH_EXE")/KoCurl.dll" "$KF_APP/"
  case $library in
    ok) cp "$SNXHIDLIB_DLL" "$KF_APP/SnxHidLib.dll" ;;
    no-*) cp "$(dirname "$SNXHIDLIB_DLL")/SnxHidLib_No${library#no-}.dll" "$KF_APP/SnxHidLib.dll" ;;
  esac
  printf '%s\n' "$@" >"$KF_APP/SnxHidLib.scenario"
  printf 'firmware=http://127.0.0.1:%s/%s/%s\n' "$KF_FIRMWARE_PORT" "$KF_TAG" "$firmware" >"$KF_APP/config/Endpoints.ini"
}

# Starts the installed Keyflash with the arguments and waits for its window.
kf_start() {  # arguments...
  e2e_start "$KF_APP/Keyflash.exe" "$@"
  KF_PID=$E2E_PID
  e2e_wait_window "$KF_TITLE" 20 >/dev/null || e2e_fail "$KF_APP: no window"
}

# Waits until the window shows exactly what Keyflash's painter draws for the
# state (the model, the status line in white or red, the percentage and bar),
# at the size the painter drew it (KF_SHOWN_SIZE), centred on the desktop.
kf_wait_shows() {  # command-line status ok(1)/failed(0) percent seconds
  local want=$E2E_DIR/want-$RANDOM.bmp end=$((SECONDS + $5)) width height
  wine "$KEYFLASH_PROBE" "$(winepath -w "$want")" "$1" "$2" "$3" "$4" >>"$E2E_DIR/wine.log" 2>&1 \
    || e2e_fail "the probe could not draw the expected window"
  read -r width height <<<"$(identify -format '%w %h' "$want")"
  KF_SHOWN_SIZE=${width}x$height
  xdotool mousemove 5 5  # no hover on the caption buttons
  while :; do
    e2e_screenshot "$E2E_DIR/now.png"
    convert "$E2E_DIR/now.png" -crop "$KF_SHOWN_SIZE+$(( (1280 - width) / 2 ))+$(( (800 - height) / 2 ))" +repage \
      "$E2E_DIR/window.png"
    [ "$(compare -metric AE "$want" "$E2E_DIR/window.png" null: 2>&1)" = 0 ] && return 0
    [ $SECONDS -ge "$end" ] && return 1
    sleep 0.2
  done
}

# The library's calls, without the polls of the running job.
kf_calls() {
  grep -v -e '^SnxISP_GetISPProcessPos' -e '^SnxISP_IsWorkFinished' "$KF_APP/SnxHidLib.log" 2>/dev/null
}

# The requests the firmware server received for this case, as "path?query" lines.
kf_requests() {
  python3 - "$KF_FIRMWARE_PORT" "$KF_TAG" <<'PY'
import sys, urllib.request
data = urllib.request.urlopen("http://127.0.0.1:%s/__log/%s" % (sys.argv[1], sys.argv[2]), timeout=10).read()
items, at = [], 0
while at < len(data):
    head, _, rest = data[at:].partition(b"\n")
    key, length = head.split(b" ")
    value = rest[:int(length)]
    at += len(head) + 1 + int(length) + 1
    items.append((key, value))
path = None
for key, value in items:
    if key == b"path":
        path = value.decode()
    elif key == b"query":
        print(path + "?" + value.decode())
PY
}

# A drag slow enough for the system's window move, which starts after the press.
kf_drag() {  # x1 y1 x2 y2
  xdotool mousemove "$1" "$2" mousedown 1
  sleep 0.3
  local i
  for i in 1 2 3 4 5; do
    xdotool mousemove $(( $1 + ($3 - $1) * i / 5 )) $(( $2 + ($4 - $2) * i / 5 ))
    sleep 0.05
  done
  xdotool mouseup 1
  sleep 0.3
}

kf_click_close() { e2e_click "$KF_CLOSE_X" "$KF_CLOSE_Y"; }

# Runs WindowRemote on Keyflash's window: iconic or restore.
kf_remote() { wine "$WINDOW_REMOTE" "$KF_TITLE" "$1" >>"$E2E_DIR/wine.log" 2>&1; }
