# Sourced after e2e.sh and pattern_capture.sh by the OCR window's tests: the
# stand-ins of the outside services (their own instance, stopped with the
# test), Lensor's endpoints pointed at them, and helpers to choose the OCR
# engine's reply and read what the gateway recorded.
source "$(dirname "${BASH_SOURCE[0]}")/ocr_window.sh"
STAND_INS_PY=$(cd "$(dirname "${BASH_SOURCE[0]}")/../stand-ins" && pwd)/standins.py
SI_DIR=$E2E_DIR/stand-ins
python3 "$STAND_INS_PY" start "$SI_DIR" >/dev/null || e2e_fail "the stand-ins did not start"
ocr_stop_stand_ins() { python3 "$STAND_INS_PY" stop "$SI_DIR" >/dev/null 2>&1; e2e_cleanup; }
trap ocr_stop_stand_ins EXIT
GATEWAY="https://localhost:$(cat "$SI_DIR/gateway.port")"
TRANSLATE_API="http://127.0.0.1:$(cat "$SI_DIR/translate-api.port")"

# Points the installed program at the gateway's scenario, its requests
# recorded under the tag.
ocr_endpoints() {  # exe tag scenario
  local config
  config=$(dirname "$1")/config
  mkdir -p "$config"
  printf 'gateway=%s/%s/%s\r\ntranslate_api=%s/%s/ok\r\nca_file=%s\r\n' "$GATEWAY" "$2" "$3" \
    "$TRANSLATE_API" "$2" "$(winepath -w "$SI_DIR/ca.pem" 2>/dev/null)" >"$config/Endpoints.ini"
}

# The OCR engine's reply for the tag's requests.
ocr_choose() {  # tag reply-text
  curl -s --cacert "$SI_DIR/ca.pem" --data-binary "$2" "$GATEWAY/__choose/$1" >/dev/null \
    || e2e_fail "could not choose the reply of $1"
}

# The requests the gateway recorded for the tag, in its length-prefixed form.
ocr_log() {  # tag out-file
  curl -s --cacert "$SI_DIR/ca.pem" "$GATEWAY/__log/$1" -o "$2"
}

# Lines "path field,field,..." of the recorded requests, one per request.
ocr_request_lines() {  # log-file
  python3 - "$1" <<'PY'
import sys
data = open(sys.argv[1], "rb").read()
pos, path, fields = 0, None, []
while pos < len(data):
    nl = data.index(b"\n", pos)
    key, length = data[pos:nl].split(b" ")
    length = int(length)
    value = data[nl + 1:nl + 1 + length]
    pos = nl + 1 + length + 1
    if key == b"path":
        path = value.decode()
    elif key == b"field":
        fields.append(value.split(b"=", 1)[0].decode())
    elif key == b"end":
        print(path, ",".join(fields))
        path, fields = None, []
        pos += 1
PY
}

# A field of the nth recorded request (from 1), its value written to a file.
ocr_field() {  # log-file n name out-file
  python3 - "$@" <<'PY'
import sys
data = open(sys.argv[1], "rb").read()
want, name, out = int(sys.argv[2]), sys.argv[3].encode(), sys.argv[4]
pos, n = 0, 1
while pos < len(data):
    nl = data.index(b"\n", pos)
    key, length = data[pos:nl].split(b" ")
    length = int(length)
    value = data[nl + 1:nl + 1 + length]
    pos = nl + 1 + length + 1
    if key == b"field" and n == want and value.startswith(name + b"="):
        open(out, "wb").write(value[len(name) + 1:])
    if key == b"end":
        n += 1
        pos += 1
PY
}

# "<format> <width>x<height>" of the image the first recorded request sent.
ocr_image_of() {  # log-file
  ocr_field "$1" 1 image "$E2E_DIR/image.b64"
  base64 -d "$E2E_DIR/image.b64" >"$E2E_DIR/image.jpg" 2>/dev/null || { echo "no Base64"; return; }
  identify -format '%m %wx%h' "$E2E_DIR/image.jpg"
}

