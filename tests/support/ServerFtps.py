#!/usr/bin/python3
"""A local FTP server over TLS for the tests of the uploads.

    ServerFtps.py CARTELLA CERTIFICATO CHIAVE UTENTE PASSWORD MODO

CARTELLA is the user's home. MODO "tls" requires TLS on the control and data channels (AUTH
TLS, PROT P), as the upload site does; "lento" the same, receiving about 300 KB a second (to see
an upload under way); "tronca" the same as "tls", but it keeps all but the last 100 bytes of
every file it receives and still answers that the transfer is complete (a server that lost the
end of an upload); "chiaro" offers no TLS at all. Once it listens on
127.0.0.1 it prints "PORTA <n>".
"""
import logging
import sys

sys.dont_write_bytecode = True  # no cache beside the sources
import Sorveglianza  # noqa: E402

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler, TLS_DTPHandler, TLS_FTPHandler
from pyftpdlib.log import config_logging
from pyftpdlib.servers import FTPServer

CARTELLA, CERTIFICATO, CHIAVE, UTENTE, PASSWORD, MODO = sys.argv[1:7]


class DatiTLS(TLS_DTPHandler):
    """The data channel of pyftpdlib 1.5.7 closes itself when it is polled before the transfer
    command arrives; libcurl starts the channel's TLS handshake right after connecting, before
    STOR, so the handler stays readable while its handshake runs."""

    def readable(self):
        if self._ssl_accepting or self._ssl_want_read:
            return True
        return super().readable()


class DatiTLSLenti(DatiTLS):
    def handle_read(self):
        Sorveglianza.pausa(0.05)
        super().handle_read()

    handle_read_event = handle_read


class DatiTLSTronchi(DatiTLS):
    def close(self):
        if self.receive and self.file_obj is not None and not self.file_obj.closed:
            self.file_obj.flush()
            self.file_obj.truncate(max(0, self.file_obj.tell() - 100))
        super().close()


def main():
    Sorveglianza.avvia()
    config_logging(level=logging.WARNING)
    autorizzazioni = DummyAuthorizer()
    autorizzazioni.add_user(UTENTE, PASSWORD, CARTELLA, perm="elradfmw")
    if MODO in ("tls", "lento", "tronca"):
        gestore = TLS_FTPHandler
        gestore.certfile = CERTIFICATO
        gestore.keyfile = CHIAVE
        gestore.tls_control_required = True
        gestore.tls_data_required = True
        gestore.dtp_handler = {"lento": DatiTLSLenti, "tronca": DatiTLSTronchi}.get(MODO, DatiTLS)
    else:
        gestore = FTPHandler
    gestore.authorizer = autorizzazioni
    gestore.passive_ports = None
    server = FTPServer(("127.0.0.1", 0), gestore)
    print("PORTA %d" % server.address[1], flush=True)
    server.serve_forever()


if __name__ == "__main__":
    main()
