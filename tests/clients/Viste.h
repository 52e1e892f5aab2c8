#pragma once
// Stand-ins of the views the full client card opens on its name, registered under their
// names: each has the boxes the card writes and the members it calls, and keeps the calls.
#include <QStringList>
#include <QWidget>

namespace clientstest {

class Vista : public QWidget {
  Q_OBJECT
 public:
  Vista(const QString& nome, const QStringList& caselle);
  QStringList chiamate;  // members called, in order

 public slots:
  void ricPortafogli() { chiamate << "ricPortafogli"; }
  void predisponiUnicoIncarico() { chiamate << "predisponiUnicoIncarico"; }
  void ricercaIncarichi() { chiamate << "ricercaIncarichi"; }
};

// Portxnome, Allegati, AgendaAttivita, ListaProfili, IncarichiXNome, Rubrica.
void registraViste();
QStringList nomiViste();

}  // namespace clientstest
