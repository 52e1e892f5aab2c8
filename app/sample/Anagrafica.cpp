#include "app/sample/Anagrafica.h"

#include <QDir>

#include "platform/db/Db.h"

namespace sample {

Anagrafica::Anagrafica(QString connection) : name_(std::move(connection)) {}

void Anagrafica::professione(const Professione& p) {
  db::Connection(name_).exec("INSERT INTO professioni (codpro, prof, profrid, dino, seque) VALUES (?, ?, ?, ?, ?)",
                             {p.codpro, p.prof, p.profrid.isEmpty() ? QString(" ") : p.profrid, p.dino, p.seque});
}

void Anagrafica::attivita(int cod, const QString& descr, int seque) {
  db::Connection(name_).exec("INSERT INTO Attper (cod, descr, seque) VALUES (?, ?, ?)", {cod, descr, seque});
}

void Anagrafica::classificazione(int key, const QString& descr) {
  db::Connection(name_).exec("INSERT OR REPLACE INTO TipiClassificazione (key, descr) VALUES (?, ?)", {key, descr});
}

void Anagrafica::nome(const Nome& n) {
  db::Connection(name_).exec(
      "INSERT INTO nomi (cnom, cog, nom, nodi, prof, attiv, TipoClass, dana, sesso, indi, citta, codcomu, luna, codnas, "
      "cap, prov, tel, cellulare, email, codfis, iva, fax) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
      "?, ?, ?, ?)",
      {n.cnom, n.cog, n.nom, n.nodi, n.prof, n.attiv, n.tipoClass, n.dana, n.sesso, n.indi, n.citta, n.codcomu, n.luna,
       n.codnas.isEmpty() ? QString(" ") : n.codnas, n.cap, n.prov, n.tel, n.cellulare, n.email, n.codfis, n.iva, n.fax});
}

void Anagrafica::nota(qint64 cnom, const QString& tipo, const QString& testo) {
  db::Connection(name_).exec("INSERT INTO nomiagg (codnom, tiponota, desnota) VALUES (?, ?, ?)", {cnom, tipo, testo});
}

void Anagrafica::nota(qint64 cnom, const QString& tipo, const QString& testo, const QDate& datascad) {
  db::Connection(name_).exec("INSERT INTO nomiagg (codnom, tiponota, desnota, datascad) VALUES (?, ?, ?, ?)",
                             {cnom, tipo, testo, datascad});
}

void Anagrafica::righe(qint64 cnom, const QString& tipo, const QStringList& righe) {
  QVariantList v{cnom, tipo};
  for (int i = 0; i < 9; ++i) v << (i < righe.size() ? righe[i] : QString());
  db::Connection cn(name_);
  cn.exec("INSERT INTO nomiindr (codnom, tipoind, rig1, rig2, rig3, rig4, rig5, rig6, rig7, rig8, rig9) "
          "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
          v);
  cn.exec("UPDATE nomi SET indalt = '0' WHERE cnom = ?", {cnom});
}

void riempiAnagraficaEsempio(const QString& dataFolder) {
  const QString name = "sample-anagrafica";
  {
    db::Connection cn = db::open(name, QDir(dataFolder).filePath("dbBrixo.mdb"));
    db::Transaction tx(cn);
    Anagrafica a(name);
    a.professione({1, "Impiegato", "Sig.", "N", 10});
    a.professione({2, "Medico", "Dott.", "N", 20});
    a.professione({3, "Avvocato", "Avv.", "N", 30});
    a.professione({4, "Pensionato", "Sig.", "N", 40});
    a.professione({5, "Societa'", "", "D", 50});
    a.attivita(1, "Sport", 10);
    a.attivita(2, "Viaggi", 20);
    a.attivita(3, "Lettura", 30);
    Nome rossi{1, "Rossi", "Mario"};
    rossi.prof = 2;
    rossi.dana = QDate(1961, 4, 12);
    rossi.indi = "Via Roma 10";
    rossi.citta = "Roma";
    rossi.codcomu = "H501";
    rossi.cap = "00184";
    rossi.prov = "RM";
    rossi.tel = "06 1234567";
    rossi.email = "mario.rossi@example.it";
    a.nome(rossi);
    a.nota(1, "N", "Carta d'identita' AB1234567");
    Nome bianchi{2, "Bianchi", "Anna"};
    bianchi.sesso = "F";
    bianchi.prof = 4;
    bianchi.dana = QDate(1948, 11, 3);
    bianchi.indi = "Corso Magenta 5";
    bianchi.citta = "Milano";
    bianchi.codcomu = "F205";
    bianchi.cap = "20123";
    bianchi.prov = "MI";
    bianchi.attiv = 2;
    a.nome(bianchi);
    Nome ditta{3, "Alfa Costruzioni Srl"};
    ditta.nodi = "D";
    ditta.prof = 5;
    ditta.citta = "Torino";
    ditta.prov = "TO";
    ditta.iva = "01234567890";
    a.nome(ditta);
    a.righe(3, "I", {"Alfa Costruzioni Srl", "c.a. Ufficio amministrazione", "Via Po 3", "10123 Torino (TO)"});
    // The reserved row every registry carries: left out of the lists and of the count of names.
    a.nome({99999, "RISERVATO"});
    tx.commit();
  }
  db::close(name);
}

}  // namespace sample
