#!/usr/bin/env python3
"""A web server on 127.0.0.1 for the tests of the web services: it serves the files of one
folder and a few faulty answers, prints its port on the first line, and stops by itself after
--lifetime seconds (or when the test ends it first).

Routes: /files/NAME (a file of the folder), /cut/NAME (announces the whole file, sends half and
hangs up), /redirect/NAME (302 to /files/NAME), /redirect-ftp (302 to an ftp address), /slow
(answers after 5 s), /stall (announces 100 bytes, sends 10, waits 5 s, sends the rest),
/trickle (20 bytes, one every 100 ms); anything else is 404. With --tls CERT KEY it speaks
https with that certificate."""
import argparse
import http.server
import os
import ssl
import sys
import threading
import time


def make_handler(folder):
    class Handler(http.server.BaseHTTPRequestHandler):
        protocol_version = "HTTP/1.1"

        def log_message(self, *args):
            pass

        def handle(self):
            try:
                super().handle()
            except (BrokenPipeError, ConnectionResetError):
                pass  # the client gave up on a slow answer, as the tests want it to

        def file_bytes(self, name):
            path = os.path.join(folder, os.path.basename(name))
            if not os.path.isfile(path):
                return None
            with open(path, "rb") as f:
                return f.read()

        def answer(self, status, body=b"", headers=()):
            self.send_response(status)
            for key, value in headers:
                self.send_header(key, value)
            self.send_header("Content-Length", str(len(body)))
            self.end_headers()
            self.wfile.write(body)

        def do_GET(self):
            path = self.path
            if path.startswith("/files/"):
                body = self.file_bytes(path[len("/files/"):])
                if body is None:
                    self.answer(404, b"no such file")
                else:
                    self.answer(200, body)
            elif path.startswith("/cut/"):
                body = self.file_bytes(path[len("/cut/"):]) or b"x" * 1000
                self.send_response(200)
                self.send_header("Content-Length", str(len(body)))
                self.end_headers()
                self.wfile.write(body[: len(body) // 2])
                self.wfile.flush()
                self.close_connection = True
                self.connection.shutdown(2)
            elif path.startswith("/redirect/"):
                self.answer(302, headers=[("Location", "/files/" + path[len("/redirect/"):])])
            elif path == "/redirect-ftp":
                self.answer(302, headers=[("Location", "ftp://127.0.0.1/file")])
            elif path == "/stall":
                self.send_response(200)
                self.send_header("Content-Length", "100")
                self.end_headers()
                self.wfile.write(b"x" * 10)
                self.wfile.flush()
                time.sleep(5)
                self.wfile.write(b"x" * 90)
            elif path == "/trickle":
                self.send_response(200)
                self.send_header("Content-Length", "20")
                self.end_headers()
                for _ in range(20):
                    self.wfile.write(b"t")
                    self.wfile.flush()
                    time.sleep(0.1)
            elif path == "/slow":
                time.sleep(5)
                self.answer(200, b"late")
            else:
                self.answer(404, b"not here")

    return Handler


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("folder")
    parser.add_argument("--lifetime", type=float, default=60)
    parser.add_argument("--tls", nargs=2, metavar=("CERT", "KEY"))
    args = parser.parse_args()
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), make_handler(args.folder))
    if args.tls:
        context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        context.load_cert_chain(*args.tls)
        server.socket = context.wrap_socket(server.socket, server_side=True)
    server.daemon_threads = True
    print(server.server_address[1], flush=True)
    threading.Timer(args.lifetime, server.shutdown).start()
    server.serve_forever()
    return 0


if __name__ == "__main__":
    sys.exit(main())
