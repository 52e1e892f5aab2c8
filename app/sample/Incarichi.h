#pragma once
// Sample mandates of the main database with their objects and clients, as the mandate card
// stores them.
//
//   sample::Incarichi inc("cnDbBrixo");                         // an open connection
//   inc.incarico({7, "2019-0007", "Rossi Mario", {4, 9}});       // objects 4 and 9
//   inc.cliente({7, 12, 1, 1, QDate(2019, 5, 2)});               // name 12, invoice holder
//   inc.oggetto({9, 90, "Successioni"});                         // an object of the user's
#include <QDate>
#include <QString>
#include <vector>

namespace sample {

struct Incarico {
  qint64 key = 0;
  QString codice;
  QString titolo;
  std::vector<qint64> oggetti = {1};  // codOggetto, codOggetto2 ... in this order
  QString noteOggetto = {};
  int tipoIncarico = 1;
  QDate dataApertura = QDate(2019, 5, 2);
  int codStato = 1;
  QDate dataStato = QDate(2019, 5, 2);  // invalid: Null
  int codConsulente = 1;
  int incontriAnnoMIN = 1, incontriAnnoMAX = 20;
};

struct ClienteIncarico {
  qint64 keyIncarico = 0;
  qint64 keyNome = 0;
  int codQualifica = 1;
  int keyFunzione = 1;
  QDate dataInizio = QDate(2019, 5, 2);
  QDate dataFine = {};  // invalid: Null, still in force
};

struct Voce {
  qint64 key = 0;
  int seque = 0;
  QString descr;
};

class Incarichi {
 public:
  explicit Incarichi(QString connection);
  void incarico(const Incarico& i) const;
  void cliente(const ClienteIncarico& c) const;
  void oggetto(const Voce& v) const;     // IncarichiOggetto
  void qualifica(const Voce& v) const;   // IncarichiQualifiche
  void funzione(const Voce& v) const;    // IncarichiFunzioni

 private:
  QString name_;
};

// Three mandates of the sample office's names, waiting for their contract documents: one with
// three clients.
void riempiIncarichiEsempio(const QString& dataFolder);

}  // namespace sample
