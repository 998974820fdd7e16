#!/usr/bin/env bash
# Translation mode: the translate button sends the picture to the printed
# text engine, then one translation request per line, in order; the lines
# shown are the translations. The Escape key closes the window and ends the
# process.
source "$(dirname "$0")/e2e.sh"
source "$(dirname "$0")/pattern_capture.sh"
source "$(dirname "$0")/ocr_session.sh"
exe=$(e2e_install_lensor)
show_pattern

REPLY='{"words_result":[
{"words":"hello","location":{"top":20,"left":30,"width":220,"height":30}},
{"words":"第二行","location":{"top":80,"left":30,"width":200,"height":26}},
{"words":"third line","location":{"top":150,"left":60,"width":160,"height":28}}]}'

ocr_endpoints "$exe" translate ok
ocr_choose translate "$REPLY"
capture_pattern "$exe"
press $TRANSLATE
ocr_window
[ "$(window_geometry "$OCR_WIN")" = "100 100 400x300" ] || e2e_fail "the window is at $(window_geometry "$OCR_WIN")"

want="/baidu/baiduOcr image,sign,version
/orlek/translate from,platform,sign,text,to,version
/orlek/translate from,platform,sign,text,to,version
/orlek/translate from,platform,sign,text,to,version"
for _ in $(seq 100); do
  ocr_log translate "$E2E_DIR/log"
  [ "$(ocr_request_lines "$E2E_DIR/log")" = "$want" ] && break
  sleep 0.1
done
[ "$(ocr_request_lines "$E2E_DIR/log")" = "$want" ] || e2e_fail "requests: $(ocr_request_lines "$E2E_DIR/log")"
texts=""
for n in 2 3 4; do
  ocr_field "$E2E_DIR/log" $n text "$E2E_DIR/text"
  ocr_field "$E2E_DIR/log" $n from "$E2E_DIR/from"
  texts+="$(cat "$E2E_DIR/text")>$(cat "$E2E_DIR/from");"
done
[ "$texts" = "hello>en;第二行>zh;third line>en;" ] || e2e_fail "translated in this order: $texts"

# The translations are on screen (the gateway stand-in: hello -> 你好,
# others "[from>to] text"); select all and copy shows them.
sleep 1
e2e_screenshot /tmp/ko-e2e-ocr-translated.png
e2e_click 200 190 3
menu=$(e2e_wait_window '菜单' 5) || e2e_fail "no menu"
read -r x y _ <<<"$(window_geometry "$menu")"
e2e_click $((x + 7 + 55)) $((y + 7 + 30 + 15))
want=$(printf '%s\n%s\n%s' '你好' '[zh>en] 第二行' '[en>zh] third line')
for _ in $(seq 50); do [ "$(e2e_clipboard_text | tr -d '\r')" = "$want" ] && break; sleep 0.1; done
[ "$(e2e_clipboard_text | tr -d '\r')" = "$want" ] || e2e_fail "clipboard: '$(e2e_clipboard_text)'"

sleep 1.5
e2e_focus "$OCR_WIN"
e2e_key Escape
e2e_wait_exit "$lensor" 10 || e2e_fail "Escape did not end the process"
echo "PASS"
