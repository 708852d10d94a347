#!/usr/bin/env python3
"""Serves a built page folder on this machine only, as the board does: a file with its
compressed copy beside it (NAME.gz, made by the page's build) goes to a browser that takes gzip
as that copy, with Content-Encoding: gzip; any other request gets the file as it is.
serve_web.py FOLDER PORT"""
import functools
import http.server
import os
import re
import sys

# The page's files named by their content, as its build names them.
CONTENT_NAMED = re.compile(r"^vorblex-[0-9A-Za-z]+\.(js|wasm)$")
# A coding of Accept-Encoding that takes gzip: named, and not weighted zero.
TAKES_GZIP = re.compile(r"^\s*gzip\s*(;\s*q=(?!0(\.0*)?\s*$).*)?$", re.IGNORECASE)


class PageHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".webmanifest": "application/manifest+json",
                      ".js": "text/javascript"}

    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            path = os.path.join(path, "index.html")
        accept = self.headers.get("Accept-Encoding", "")
        takes_gzip = any(TAKES_GZIP.match(coding) for coding in accept.split(","))
        if not (takes_gzip and os.path.isfile(path) and os.path.isfile(path + ".gz")):
            return super().send_head()
        compressed = open(path + ".gz", "rb")
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(path))
        self.send_header("Content-Encoding", "gzip")
        self.send_header("Content-Length", str(os.fstat(compressed.fileno()).st_size))
        self.end_headers()
        return compressed

    def end_headers(self):
        # What is sent depends on what the request takes.
        self.send_header("Vary", "Accept-Encoding")
        # The files named by their content never change under that name: the browser keeps them,
        # and the service worker's install takes them from its cache.
        if CONTENT_NAMED.match(os.path.basename(self.path)):
            self.send_header("Cache-Control", "public, max-age=31536000, immutable")
        super().end_headers()


def main():
    folder, port = sys.argv[1], int(sys.argv[2])
    handler = functools.partial(PageHandler, directory=folder)
    http.server.test(HandlerClass=handler, ServerClass=http.server.ThreadingHTTPServer,
                     port=port, bind="127.0.0.1")


if __name__ == "__main__":
    main()
