#pragma once
// Sample rows of the client registry in the main database: professions, personal activities,
// classifications, names with their notes and lines.
//
//   sample::Anagrafica ana("cnDbBrixo");                  // an open connection
//   ana.professione({2, "Medico", "Dott.", "N", 20});
//   ana.nome({7, "Rossi", "Mario"});                      // a person, profession 1
//   ana.nota(7, "N", "C.I. AB123");                        // nomiagg
//   ana.righe(7, "I", {"Presso Bianchi", "Via Po 3"});     // nomiindr; indalt "0"
#include <QDate>
#include <QString>
#include <QStringList>

namespace sample {

struct Professione {
  int codpro = 0;
  QString prof, profrid;
  QString dino = "N";  // "N" persons, "D" companies
  int seque = 0;
};

// A name as the client cards store it: texts trimmed, an empty place-of-birth code as a blank.
struct Nome {
  Nome(qint64 codice = 0, QString cognome = {}, QString nomeProprio = " ")
      : cnom(codice), cog(std::move(cognome)), nom(std::move(nomeProprio)) {}
  qint64 cnom;
  QString cog, nom;
  QString nodi = "N";
  int prof = 1;
  int attiv = 0;
  int tipoClass = 1;
  QDate dana;  // invalid: none
  QString sesso = "M";
  QString indi, citta, codcomu, luna, codnas, cap, prov, tel, cellulare, email, codfis, iva, fax;
};

class Anagrafica {
 public:
  explicit Anagrafica(QString connection);
  void professione(const Professione& p);
  void attivita(int cod, const QString& descr, int seque);
  void classificazione(int key, const QString& descr);
  void nome(const Nome& n);
  void nota(qint64 cnom, const QString& tipo, const QString& testo);  // tipo "A", "P" or "N"
  // A note with the expiry of the identity document it names (text::noDate(): none given).
  void nota(qint64 cnom, const QString& tipo, const QString& testo, const QDate& datascad);
  // Up to nine lines of a block ("I" alternative address, "N" notes); sets the name's indalt.
  void righe(qint64 cnom, const QString& tipo, const QStringList& righe);

 private:
  QString name_;
};

// A few professions, activities and names for a new installation's sample office, beside the
// reserved row 99999.
void riempiAnagraficaEsempio(const QString& dataFolder);

}  // namespace sample
