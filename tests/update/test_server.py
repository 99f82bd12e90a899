#!/usr/bin/env python3
"""The web server the update tests talk to, on 127.0.0.1 only.

Usage: test_server.py --root DIR [--tls CERT KEY] [--client-ca CA] [--slow-ms M]
                      [--trickle PATH]... [--endless PATH]... [--log FILE]
Prints "PORT <n>" once it listens. Files under DIR are served as they are, except that a file
named with --trickle is sent 2 bytes a second, and one named with --endless is followed by zero
bytes without end (and no Content-Length). With --log, the path of every request is written to
FILE, a line each (and "PATH from S" when a file is sent from byte S, as "Range: bytes=S-" asks).
These paths behave:
  /file?size=N        N bytes (byte i is i % 251), with Content-Length; honours "Range: bytes=S-"
  /nolength?size=N    the same without Content-Length (the connection closes at the end)
  /missing            404 with a body
  /auth?size=N        401 with a body unless the request carries Basic user:secret
  /redirect           302 to /file?size=100
  /stall              announces 1000 bytes, sends 10, then sends nothing for a minute
  /slow?size=N&ms=M   N bytes in blocks of 1024, M milliseconds apart
  /trickle?size=N     N bytes, 2 a second, with Content-Length
  /endless            zero bytes without end, without Content-Length
A request through the server as a proxy (an absolute address) gets 407 with a body unless it
carries Proxy-Authorization Basic proxy:pass; then it is served like any other.
"""
import argparse
import base64
import http.server
import os
import ssl
import sys
import time
import urllib.parse


def content(size, start=0):
    return bytes((i % 251) for i in range(start, size))


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def send_trickle(self, body):
        self.send_response(200)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        try:
            for at in range(len(body)):
                self.wfile.write(body[at:at + 1])
                self.wfile.flush()
                time.sleep(0.5)
        except OSError:
            pass  # the client gave up, as it should

    def send_endless(self, start=b""):
        self.send_response(200)
        self.send_header("Connection", "close")
        self.close_connection = True
        self.end_headers()
        block = bytes(64 * 1024)
        try:
            self.wfile.write(start)
            while True:
                self.wfile.write(block)
        except OSError:
            pass  # the client gave up, as it should

    def send_body(self, status, body, headers=(), length=True):
        self.send_response(status)
        for name, value in headers:
            self.send_header(name, value)
        if length:
            self.send_header("Content-Length", str(len(body)))
        else:
            self.send_header("Connection", "close")
            self.close_connection = True
        self.end_headers()
        self.wfile.write(body)

    def do_GET(self):
        target = self.path
        if self.server.log:
            with open(self.server.log, "a") as log:
                log.write(urllib.parse.urlsplit(target).path + "\n")
        if target.startswith("http://") or target.startswith("https://"):
            expected = "Basic " + base64.b64encode(b"proxy:pass").decode()
            if self.headers.get("Proxy-Authorization") != expected:
                self.send_body(407, b"the proxy wants credentials" * 100,
                               [("Proxy-Authenticate", 'Basic realm="proxy"')])
                return
            target = urllib.parse.urlsplit(target)._replace(scheme="", netloc="").geturl()
        url = urllib.parse.urlsplit(target)
        query = dict(urllib.parse.parse_qsl(url.query))
        size = int(query.get("size", "0"))
        if url.path == "/file":
            start = 0
            requested = self.headers.get("Range")
            if requested and requested.startswith("bytes=") and requested.endswith("-"):
                start = int(requested[6:-1])
                self.send_body(206, content(size, start), [("Content-Range", f"bytes {start}-{size - 1}/{size}")])
            else:
                self.send_body(200, content(size))
        elif url.path == "/nolength":
            self.send_body(200, content(size), length=False)
        elif url.path == "/missing":
            self.send_body(404, b"not here")
        elif url.path == "/auth":
            expected = "Basic " + base64.b64encode(b"user:secret").decode()
            if self.headers.get("Authorization") != expected:
                self.send_body(401, b"who are you?" * 50, [("WWW-Authenticate", 'Basic realm="test"')])
            else:
                self.send_body(200, content(size))
        elif url.path == "/redirect":
            self.send_body(302, b"", [("Location", "/file?size=100")])
        elif url.path == "/stall":
            self.send_response(200)
            self.send_header("Content-Length", "1000")
            self.end_headers()
            self.wfile.write(content(10))
            self.wfile.flush()
            time.sleep(60)
        elif url.path == "/trickle":
            self.send_trickle(content(size))
        elif url.path == "/endless":
            self.send_endless()
        elif url.path == "/slow":
            delay = int(query.get("ms", "50")) / 1000
            self.send_response(200)
            self.send_header("Content-Length", str(size))
            self.end_headers()
            body = content(size)
            for at in range(0, size, 1024):
                self.wfile.write(body[at:at + 1024])
                self.wfile.flush()
                time.sleep(delay)
        else:
            path = os.path.join(self.server.root, url.path.lstrip("/"))
            if url.path in self.server.endless:
                start = b""
                if os.path.isfile(path):
                    with open(path, "rb") as file:
                        start = file.read()
                self.send_endless(start)
            elif os.path.isfile(path):
                with open(path, "rb") as file:
                    body = file.read()
                requested = self.headers.get("Range") or ""
                if url.path in self.server.trickle:
                    self.send_trickle(body)
                elif requested.startswith("bytes=") and requested.endswith("-") and int(requested[6:-1]) < len(body):
                    start = int(requested[6:-1])
                    if self.server.log:
                        with open(self.server.log, "a") as log:
                            log.write(f"{url.path} from {start}\n")
                    self.send_body(206, body[start:], [("Content-Range", f"bytes {start}-{len(body) - 1}/{len(body)}")])
                elif self.server.slow_ms:
                    self.send_response(200)
                    self.send_header("Content-Length", str(len(body)))
                    self.end_headers()
                    for at in range(0, len(body), 1024):
                        self.wfile.write(body[at:at + 1024])
                        self.wfile.flush()
                        time.sleep(self.server.slow_ms / 1000)
                else:
                    self.send_body(200, body)
            else:
                self.send_body(404, b"no such file")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--root", required=True)
    parser.add_argument("--tls", nargs=2, metavar=("CERT", "KEY"))
    parser.add_argument("--client-ca")
    parser.add_argument("--slow-ms", type=int, default=0, help="serve files in blocks of 1024 this far apart")
    parser.add_argument("--trickle", action="append", default=[], help="a file's path to send 2 bytes a second")
    parser.add_argument("--endless", action="append", default=[], help="a file's path to follow with endless zeros")
    parser.add_argument("--log", help="a file to write the path of every request to")
    args = parser.parse_args()
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    server.daemon_threads = True
    server.root = args.root
    server.slow_ms = args.slow_ms
    server.trickle = set(args.trickle)
    server.endless = set(args.endless)
    server.log = args.log
    if args.tls:
        context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        context.load_cert_chain(*args.tls)
        if args.client_ca:
            context.verify_mode = ssl.CERT_REQUIRED
            context.load_verify_locations(args.client_ca)
        server.socket = context.wrap_socket(server.socket, server_side=True)
    print("PORT", server.server_address[1], flush=True)
    server.serve_forever()


if __name__ == "__main__":
    sys.exit(main())
