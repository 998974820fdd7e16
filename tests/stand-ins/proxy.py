#!/usr/bin/env python3
"""Stand-in for an HTTP proxy that records what clients send it.

Every request is recorded under its target ("host:port" of a CONNECT, or
"host:port" of an absolute URL) with its request line and its
Proxy-Authorization header; GET /__log/<target> returns them (standin.py's
form). A CONNECT to 127.0.0.1 (or localhost) is tunnelled; anything else is refused, so
nothing leaves the machine. A plain request is answered by the proxy itself
with "via proxy".
"""

import select
import socket
import urllib.parse

import standin


class Proxy(standin.Handler):
    def _record(self, target):
        auth = self.headers.get("Proxy-Authorization", "")
        self.recorder.add(target, [("line", self.requestline.encode()), ("auth", auth.encode())])

    def do_CONNECT(self):
        self._record(self.path)
        host, _, port = self.path.rpartition(":")
        if host not in ("127.0.0.1", "localhost"):
            return self._send(standin.Reply(b"", 403))
        try:
            upstream = socket.create_connection(("127.0.0.1", int(port)), timeout=10)
        except OSError:
            return self._send(standin.Reply(b"", 502))
        self.send_response(200, "Connection established")
        self.end_headers()
        self.wfile.flush()
        self._relay(upstream)
        self.close_connection = True

    def _relay(self, upstream):
        ends = [self.connection, upstream]
        with upstream:
            while True:
                readable, _, _ = select.select(ends, [], [], 30)
                if not readable:
                    return
                for end in readable:
                    data = end.recv(65536)
                    if not data:
                        return
                    (upstream if end is self.connection else self.connection).sendall(data)

    def do_GET(self):
        if self.path.startswith("/__log/"):
            return self._send(standin.Reply(self.recorder.dump(urllib.parse.unquote(self.path[7:]))))
        self._record(urllib.parse.urlsplit(self.path).netloc)
        self._send(standin.Reply(b"via proxy"))

    def do_POST(self):
        self.rfile.read(int(self.headers.get("Content-Length", 0)))
        self.do_GET()


if __name__ == "__main__":
    standin.serve(Proxy, __doc__)
