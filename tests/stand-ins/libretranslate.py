#!/usr/bin/env python3
"""Stand-in for a LibreTranslate-compatible server (POST /translate with a
JSON body), which our own gateway forwards translations to.

Scenario ok: known texts are translated, others come back as
"[source>target] text"; the text "fail" gets HTTP 500 with an "error", the
text "slow" an answer after 4 seconds. Non-ASCII replies are written as
backslash-u escapes, as Python's and Flask's JSON writers do by default.
"""

import json
import time

import standin

TRANSLATIONS = {("en", "zh"): {"hello": "你好"}, ("zh", "en"): {"你好": "hello"}}


class LibreTranslate(standin.Handler):
    def answer(self, scenario, path, query, fields):
        if scenario != "ok" or path != "/translate":
            return standin.Reply(b"unknown scenario", 404)
        try:
            request = json.loads(self.body)
        except ValueError:
            return standin.Reply(json.dumps({"error": "Invalid request"}), 400)
        text, source, target = request.get("q", ""), request.get("source", ""), request.get("target", "")
        if text == "fail":
            return standin.Reply(json.dumps({"error": "Engine failed"}), 500)
        if text == "slow":
            time.sleep(4)
        translated = TRANSLATIONS.get((source, target), {}).get(text, "[%s>%s] %s" % (source, target, text))
        return standin.Reply(json.dumps({"translatedText": translated}), headers=[("Content-Type", "application/json")])

    def do_POST(self):
        self.body = self.rfile.read(int(self.headers.get("Content-Length", 0)))
        self._handle(self.body)


if __name__ == "__main__":
    standin.serve(LibreTranslate, __doc__)
