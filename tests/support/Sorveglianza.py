"""What the tests' Python helpers share: a local test server ends when the test program that
started it is gone, so that a crash leaves no orphan server; and every helper pauses with
pausa().

A pause waits on an event rather than in time.sleep: Python's time.sleep sleeps until a deadline
of the monotonic clock (clock_nanosleep with TIMER_ABSTIME), and libfaketime, in a run of the
suite at another day (scripts/brixo.sh test --giorni, which leaves that clock real), shifts that
deadline as if it were faked: the kernel refuses it (EINVAL)."""
import os
import threading

_MAI = threading.Event()  # never set: its wait is a pause


def pausa(secondi):
    _MAI.wait(secondi)


def _sorveglia(padre):
    try:
        while os.getppid() == padre:
            pausa(0.5)
    finally:
        os._exit(0)  # the test program is gone, or the watch itself failed: no server left behind


def avvia():
    threading.Thread(target=_sorveglia, args=(os.getppid(),), daemon=True).start()
