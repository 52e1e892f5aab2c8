#!/usr/bin/python3
"""A local HTTPS server for the tests: it serves the files of a folder.

    ServerHttps.py CARTELLA CERTIFICATO CHIAVE REGISTRO

Once it listens on 127.0.0.1 it prints "PORTA <n>". The first folder of a request's path can
choose how the answer goes wrong; it is then left out of the file's path:

    /404/...              404 Not Found, a short page with its length
    /senza-lunghezza/...  the file without Content-Length (the connection then closes)
    /corto/...            the file's length announced, half of it sent, the connection closed
    /lento/...            the file in pieces of 64 KiB, 0.2 s apart

A path under "/WS/" is a web service: it answers 200 with a short text (under "/404/WS/" the
404 page).

Every request is appended to REGISTRO as "GET <path> Range=<Range header>".
"""
import http.server
import os
import ssl
import sys

sys.dont_write_bytecode = True  # no cache beside the sources
import Sorveglianza  # noqa: E402

CARTELLA, CERTIFICATO, CHIAVE, REGISTRO = sys.argv[1:5]
MODI = {"404", "senza-lunghezza", "corto", "lento"}
BLOCCO = 1 << 20


class Gestore(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def rispondi_404(self):
        pagina = b"<html><body>File non trovato</body></html>"
        self.send_response(404)
        self.send_header("Content-Type", "text/html")
        self.send_header("Content-Length", str(len(pagina)))
        self.end_headers()
        self.wfile.write(pagina)

    def do_GET(self):
        with open(REGISTRO, "a", encoding="utf-8") as r:
            r.write("GET %s Range=%s\n" % (self.path, self.headers.get("Range", "")))
        parti = self.path.lstrip("/").split("/", 1)
        modo = parti[0] if len(parti) > 1 and parti[0] in MODI else ""
        resto = parti[1] if modo else self.path.lstrip("/")
        percorso = os.path.normpath(os.path.join(CARTELLA, *resto.split("/")))
        if not modo and resto.startswith("WS/"):
            risposta = b"<string>OK</string>"
            self.send_response(200)
            self.send_header("Content-Type", "text/xml")
            self.send_header("Content-Length", str(len(risposta)))
            self.end_headers()
            self.wfile.write(risposta)
            return
        if modo == "404" or not percorso.startswith(CARTELLA + os.sep) or not os.path.isfile(percorso):
            return self.rispondi_404()
        dimensione = os.path.getsize(percorso)
        self.send_response(200)
        self.send_header("Content-Type", "application/octet-stream")
        if modo == "senza-lunghezza":
            self.send_header("Connection", "close")
            self.close_connection = True
        else:
            self.send_header("Content-Length", str(dimensione))
        self.end_headers()
        da_mandare = dimensione // 2 if modo == "corto" else dimensione
        pezzo = 1 << 16 if modo == "lento" else BLOCCO
        with open(percorso, "rb") as f:
            while da_mandare > 0:
                dati = f.read(min(pezzo, da_mandare))
                if not dati:
                    break
                self.wfile.write(dati)
                da_mandare -= len(dati)
                if modo == "lento":
                    self.wfile.flush()
                    Sorveglianza.pausa(0.2)
        if modo == "corto":
            self.close_connection = True


class Server(http.server.ThreadingHTTPServer):
    def handle_error(self, request, client_address):
        pass  # a client that hangs up early (a refused answer, a cancelled download) is no error here


def main():
    Sorveglianza.avvia()
    server = Server(("127.0.0.1", 0), Gestore)
    contesto = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    contesto.load_cert_chain(CERTIFICATO, CHIAVE)
    server.socket = contesto.wrap_socket(server.socket, server_side=True)
    print("PORTA %d" % server.server_address[1], flush=True)
    server.serve_forever()


if __name__ == "__main__":
    main()
