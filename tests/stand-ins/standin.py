"""Shared machinery of the local stand-ins for the outside services.

Every stand-in listens on 127.0.0.1 on a port the system picks, writes that
port to a file, records every request it receives and answers from a scenario
named in the request path:

    /<tag>/<scenario>/<service path>?<query>

The tag groups the requests of one test ("-": none, not recorded);
GET /__log/<tag> returns them in a
length-prefixed form ("<key> <length>\\n<bytes>\\n" items, each request closed
by "end 0\\n\\n"), so that binary field values come back exactly.

Scenarios every stand-in knows (bad peers); each service adds its own:
  notjson, empty, http500, reset, slow-<seconds>, redirect, nul, big
"""

import argparse
import http.server
import json
import os
import socket
import ssl
import struct
import threading
import time
import urllib.parse


class Recorder:
    def __init__(self):
        self._lock = threading.Lock()
        self._by_tag = {}

    def add(self, tag, items):
        with self._lock:
            self._by_tag.setdefault(tag, []).append(items)

    def dump(self, tag):
        with self._lock:
            records = list(self._by_tag.get(tag, []))
        out = bytearray()
        for items in records:
            for key, value in items:
                out += b"%s %d\n" % (key.encode(), len(value)) + value + b"\n"
            out += b"end 0\n\n"
        return bytes(out)


def parse_multipart(content_type, body):
    """The parts of a multipart/form-data body, in the order sent."""
    boundary = content_type.split("boundary=", 1)[1].strip('"').encode()
    fields = []
    for chunk in body.split(b"--" + boundary)[1:]:
        if chunk.startswith(b"--"):
            break
        head, _, value = chunk[2:].partition(b"\r\n\r\n")
        name = head.split(b'name="', 1)[1].split(b'"', 1)[0]
        fields.append((name, value[:-2]))  # the CRLF before the next boundary
    return fields


class Reply:
    def __init__(self, body=b"", status=200, headers=(), delay=0, reset=False, length=True):
        self.body = body if isinstance(body, bytes) else body.encode()
        self.status, self.headers, self.delay = status, list(headers), delay
        self.reset, self.length = reset, length


def json_reply(value, status=200):
    return Reply(json.dumps(value, ensure_ascii=False).encode(), status,
                 [("Content-Type", "application/json;charset=utf-8")])


def bad_peer(scenario):
    """Replies of a broken or hostile peer, or None for other scenarios."""
    if scenario == "notjson":
        return Reply(b"<html><body>502 Bad Gateway</body></html>", headers=[("Content-Type", "text/html")])
    if scenario == "empty":
        return Reply(b"")
    if scenario == "http500":
        return Reply(b"Internal Server Error", 500)
    if scenario == "reset":
        return Reply(reset=True)
    if scenario.startswith("slow-"):
        return Reply(b"{}", delay=float(scenario[5:]))
    if scenario == "redirect":
        return Reply(b"moved", 302, [("Location", "/elsewhere")])
    if scenario == "nul":
        return Reply(b"a\x00b\x00\x00c")
    if scenario == "big":
        return Reply(b"x" * (5 * 1024 * 1024))
    return None


class Handler(http.server.BaseHTTPRequestHandler):
    """Parses, records and dispatches; a service overrides answer()."""

    protocol_version = "HTTP/1.1"
    recorder = None  # set by serve()

    reset_on_finish = False

    def setup(self):
        # The handshake runs on the request's own thread, not in accept().
        if self.server.tls:
            self.request = self.server.tls.wrap_socket(self.request, server_side=True)
        super().setup()

    def finish(self):
        super().finish()
        if self.reset_on_finish:
            self.request.close()  # no FIN first: with the linger setting this is a reset

    def answer(self, scenario, path, query, fields):
        return Reply(b"unknown scenario", 404)

    def do_GET(self):
        self._handle(b"")

    def do_POST(self):
        length = int(self.headers.get("Content-Length", 0))
        self._handle(self.rfile.read(length))

    def _handle(self, body):
        url = urllib.parse.urlsplit(self.path)
        parts = url.path.split("/", 3)  # "", tag, scenario, rest
        if len(parts) >= 3 and parts[1] == "__log":
            return self._send(Reply(self.recorder.dump(parts[2])))
        if len(parts) < 3:
            return self._send(Reply(b"no tag", 404))
        tag, scenario = parts[1], parts[2]
        path = "/" + (parts[3] if len(parts) > 3 else "")
        content_type = self.headers.get("Content-Type", "")
        fields = parse_multipart(content_type, body) if content_type.startswith("multipart/form-data") else []
        items = [("method", self.command.encode()), ("path", path.encode()), ("query", url.query.encode())]
        items += [("header", ("%s: %s" % header).encode()) for header in self.headers.items()]
        items += [("field", name + b"=" + value) for name, value in fields]
        if tag != "-":  # "-": not recorded (benchmarks)
            self.recorder.add(tag, items)
        self._send(bad_peer(scenario) or self.answer(scenario, path, url.query, fields))

    def _send(self, reply):
        if reply.delay:
            time.sleep(reply.delay)
        if reply.reset:
            self.connection.setsockopt(socket.SOL_SOCKET, socket.SO_LINGER, struct.pack("ii", 1, 0))
            self.reset_on_finish = True
            self.close_connection = True
            return
        self.send_response(reply.status)
        for name, value in reply.headers:
            self.send_header(name, value)
        if reply.length:
            self.send_header("Content-Length", str(len(reply.body)))
        else:
            self.send_header("Connection", "close")
            self.close_connection = True
        self.end_headers()
        self.wfile.write(reply.body)

    def log_message(self, *args):
        pass


class Server(http.server.ThreadingHTTPServer):
    daemon_threads = True
    tls = None  # an ssl.SSLContext for HTTPS

    def handle_error(self, request, client_address):
        pass  # clients that gave up (time-outs, refused certificates) are part of the tests


def serve(handler, description, extra_args=()):
    """Command line: --port-file FILE [--cert PEM --key PEM] [--lifetime S]."""
    parser = argparse.ArgumentParser(description=description)
    parser.add_argument("--port-file", required=True)
    parser.add_argument("--cert")
    parser.add_argument("--key")
    parser.add_argument("--lifetime", type=float, default=1800, help="seconds before it stops by itself")
    for args, kwargs in extra_args:
        parser.add_argument(*args, **kwargs)
    options = parser.parse_args()
    handler.recorder = Recorder()
    handler.options = options
    server = Server(("127.0.0.1", 0), handler)
    if options.cert:
        server.tls = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        server.tls.load_cert_chain(options.cert, options.key)
    write_port(options.port_file, server.server_address[1])
    threading.Timer(options.lifetime, server.shutdown).start()
    server.serve_forever()


def write_port(path, port):
    with open(path + ".tmp", "w") as f:
        f.write("%d\n" % port)
    os.replace(path + ".tmp", path)
