#pragma once
// Stand-ins of the windows that open the compact client card as a name picker, registered
// under their names: the portfolio card and the mandate card take the name into their public
// variables codNome, nome and cognome; the activity and appointment forms into their labels
// from codNomeScelto and nomeScelto. Each opens the card as the real one does. The mandate card
// also has what the full client card's offer of a first mandate fills: its mode option inmod_1,
// the title txtTitoloIncarico, the opening date dtpDataApertura and the names grid gridNomi.
#include <QString>
#include <QStringList>
#include <QWidget>

class QLabel;

namespace clientstest {

class Chiamante : public QWidget {
  Q_OBJECT
  Q_PROPERTY(QString codNome MEMBER codNome)
  Q_PROPERTY(QString nome MEMBER nome)
  Q_PROPERTY(QString cognome MEMBER cognome)
 public:
  explicit Chiamante(const QString& nome);
  QString codNome, nome, cognome;
  QStringList titolari;  // the holders added: "codNome|cognome nome"

 public slots:
  // Portafo, Incarichi: add a holder.
  void SS_InserisciNome_Click();
  // AttivitaIns, AgendaInsAppu: pick the name of the entry.
  void cmdCercaNome_Click();

 private:
  QLabel* lblCodNome_ = nullptr;
  QLabel* lbNome_ = nullptr;
};

// Registers the four callers ("Portafo", "Incarichi", "AttivitaIns", "AgendaInsAppu").
void registraChiamanti();

}  // namespace clientstest
