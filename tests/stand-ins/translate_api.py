#!/usr/bin/env python3
"""Stand-in for the public translation API (plain HTTP GET).

/api/trans/vip/translate?q=&from=&to=&appid=&salt=&sign= answers like the real
API: non-ASCII text as \\uXXXX escapes, one "trans_result" entry per line of
the query. A sign that is not the MD5 of appid + q + salt + key is refused.
Scenarios: ok, and the bad peers of standin.py.
"""

import hashlib
import json
import urllib.parse

import standin

APP_ID = "20190314000355102"
SECRET = "Qm7ZpR2kVx9LcT4wNb8H"
TRANSLATIONS = {"hello": "你好", "你好": "hello"}


class TranslateApi(standin.Handler):
    def answer(self, scenario, path, query, fields):
        if scenario != "ok" or path != "/api/trans/vip/translate":
            return standin.Reply(b"not found", 404)
        q = dict(urllib.parse.parse_qsl(query, keep_blank_values=True))
        text = q.get("q", "")
        expected = hashlib.md5((q.get("appid", "") + text + q.get("salt", "") + SECRET).encode()).hexdigest()
        if q.get("appid") != APP_ID or q.get("sign") != expected:
            return standin.Reply(json.dumps({"error_code": "54001", "error_msg": "Invalid Sign"}))
        results = [{"src": line, "dst": TRANSLATIONS.get(line, "<%s>" % line)} for line in text.split("\n")]
        return standin.Reply(json.dumps({"from": q.get("from"), "to": q.get("to"), "trans_result": results}),
                             headers=[("Content-Type", "application/json")])


if __name__ == "__main__":
    standin.serve(TranslateApi, __doc__)
