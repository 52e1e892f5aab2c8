"""What the local test servers share: each ends when the test program that started it is gone,
so that a crash leaves no orphan server."""
import os
import threading
import time


def _sorveglia(padre):
    while os.getppid() == padre:
        time.sleep(0.5)
    os._exit(0)


def avvia():
    threading.Thread(target=_sorveglia, args=(os.getppid(),), daemon=True).start()
