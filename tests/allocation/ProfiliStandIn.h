#pragma once
// An office for the profile lists, and a stand-in of the profile form `Profili` that records
// how it was opened: the caller name it found when it loaded, the members called on it in
// order, and the boxes written into it.
#include <QDate>
#include <QStringList>
#include <QWidget>

#include "platform/db/Db.h"
#include "tests/support/Installation.h"

class QDateEdit;
class QLineEdit;
class QPushButton;

namespace allocationtest {

struct Ufficio {
  testsupport::TempInstallation inst;
  Ufficio();
  ~Ufficio();
  db::Connection cn() const;
  void nome(qint64 cnom, const QString& cog, const QString& nom) const;
  // A portfolio with its title; each holder is an "Intestatario" of 100 per cent unless told.
  void portafoglio(qint64 cod, const QString& titolo) const;
  void titolare(qint64 codPort, qint64 cnom, double perc = 100, int qualifica = 1, int parentela = 0,
                const QDate& datini = QDate(2015, 1, 2), const QDate& datfin = QDate()) const;
  void documento(qint64 cnom, const QString& tipo, const QDate& scadenza, const QString& testo = "C.I.") const;
  qint64 profilo(qint64 cnom, const QDate& dataComp, const QDate& dataFirma = QDate(), int codTipologia = 0) const;
};

// Hands a portfolio over to the asset-allocation view `vista` as a portfolio view does.
void consegnaPortafoglio(QWidget* vista, qint64 codPort, const QString& titolo);

class ProfiliFinto : public QWidget {
  Q_OBJECT
 public:
  ProfiliFinto();
  static ProfiliFinto* aperto();  // the loaded stand-in, nullptr when none

  QString chiamanteAlCaricamento;
  QStringList chiamate;
  QLineEdit *codProfilo, *txtCodNom;
  QDateEdit* dtpData;
  QPushButton* SSC_Elimina;

 public slots:
  void ricerca_e_mostra();
  int verificaAppropriatezza();
};

}  // namespace allocationtest
