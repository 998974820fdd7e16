#!/usr/bin/env python3
"""Stand-in for the maker's service gateway (HTTPS, multipart form POSTs).

Scenarios: ok (engine replies shaped like the real ones; a request whose sign
does not decode to a token with the application key is refused with retCode
"1001"), badcode (retCode "1001"), nocode (JSON without retCode), and the bad
peers of standin.py.

A test chooses the engine's reply for its tag: POST /__choose/<tag> with
the reply's text as the body; from then on the recognition paths (text and
quick calculation) of that tag answer (scenario ok) with that text as the
envelope's "content".
"""

import base64
import json

import standin

SALT = b"txwqcjm_qmqg_0204_2_91_58_75"
APP_KEY = "3B7A0D59E2C41F86A9D03E7C51B2F4A8"
KEPT = (0x00, 0x1A, 0xFF)


def token_of(sign):
    """Undoes the salt scrambling: a byte was kept when XOR would give 0x00, 0x1A or 0xFF."""
    out = bytearray()
    for i, y in enumerate(base64.b64decode(sign)):
        s = SALT[i % len(SALT)]
        out.append(y if y ^ s in KEPT else y ^ s)
    return json.loads(out.decode())


def valid_sign(sign):
    try:
        token = token_of(sign)
    except ValueError:
        return False
    return token.get("appkey") == APP_KEY and token.get("userId") == 0 and len(token.get("timestamp", "")) == 19


def envelope(content):
    return standin.json_reply({"retCode": "0000", "content": json.dumps(content, ensure_ascii=False)})


def ocr_result():
    lines = [("识别的第一行", 12, 8, 180, 24), ("Second line", 12, 40, 150, 22)]
    return {"log_id": 1612345678901234567, "words_result_num": len(lines),
            "words_result": [{"words": w, "location": {"left": l, "top": t, "width": wd, "height": h}}
                             for w, l, t, wd, h in lines]}


def itr_result():
    exercises = [("12+7=19", 1, (10, 10, 110, 40)), ("9\\times3=26", 0, (10, 50, 120, 80))]
    return {"message": "success", "data": {"ITRResult": {
        "recog_result": [{"line_word_result": [{"word_content": [text]} for text, _, _ in exercises]}],
        "multi_line_info": {"imp_line_info": [
            {"total_score": score, "imp_line_rect": dict(zip(
                ("left_up_point_x", "left_up_point_y", "right_down_point_x", "right_down_point_y"), rect))}
            for _, score, rect in exercises]}}}}


TRANSLATIONS = {"hello": "你好", "你好": "hello"}


CHOSEN = {}  # tag -> the engine reply chosen by the test (text)


class Gateway(standin.Handler):
    def do_POST(self):
        parts = self.path.split("/")
        if len(parts) == 3 and parts[1] == "__choose":
            length = int(self.headers.get("Content-Length", 0))
            CHOSEN[parts[2]] = self.rfile.read(length).decode("utf-8")
            return self._send(standin.Reply(b"chosen"))
        return super().do_POST()

    def answer(self, scenario, path, query, fields):
        if scenario == "badcode":
            return standin.json_reply({"retCode": "1001", "retVal": {"error": "no permission"}})
        if scenario == "nocode":
            return standin.json_reply({"code": 0, "content": ""})
        if scenario != "ok":
            return standin.Reply(b"unknown scenario", 404)
        form = {name.decode(): value.decode() for name, value in fields}
        if not valid_sign(form.get("sign", "")) or form.get("version") != "2":
            return standin.json_reply({"retCode": "1001", "retVal": {"error": "bad sign"}})
        tag = self.path.split("/")[1]
        if tag in CHOSEN and (path.startswith("/baidu/") or path == "/iflytek/itr"):
            return standin.json_reply({"retCode": "0000", "content": CHOSEN[tag]})
        if path.startswith("/baidu/"):
            return envelope(ocr_result())
        if path == "/iflytek/itr":
            return envelope(itr_result())
        if path == "/orlek/translate":
            text = form.get("text", "")
            translated = TRANSLATIONS.get(text, "[%s>%s] %s" % (form.get("from"), form.get("to"), text))
            return standin.json_reply({"retCode": "0000", "retVal": {"transResult": translated}})
        return standin.Reply(b"no such path", 404)


if __name__ == "__main__":
    standin.serve(Gateway, __doc__)
