// Velodrin: merges the daily database Quenta.mdb of the current folder into
// Prodotti.mdb and ends. No window, no message, no log, no exit code: the
// only traces of a run are the rows written and Quenta.mdb gone.
#include "velodrin/velodrin.h"

#include <QCoreApplication>
#include <QDir>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv); // the command line is ignored
    velodrin::Impostazioni impostazioni;
    impostazioni.cartellaProgramma = QDir::currentPath();
    velodrin::avvia(impostazioni);
    return 0;
}
