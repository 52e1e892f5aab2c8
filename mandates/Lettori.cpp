#include "mandates/Lettori.h"

#include "platform/db/Db.h"
#include "platform/text/Text.h"
#include "shell/Databases.h"
#include "shell/Lookups.h"

namespace mandates {

std::optional<Nominativo> leggiNominativo(qint64 cnom) {
  MandatesState& s = state();
  s.cnomNominativo = s.tipoClassNominativo = 0;
  for (QString* t : {&s.nomNominativo, &s.cogNominativo, &s.sessoNominativo, &s.indiNominativo, &s.capNominativo,
                     &s.cittaNominativo, &s.codfisNominativo, &s.ivaNominativo, &s.danaNominativo,
                     &s.descrTipoClassNominativo, &s.provNominativo, &s.telNominativo, &s.cellulareNominativo,
                     &s.faxNominativo, &s.descrProfNominativo, &s.emailNominativo})
    t->clear();
  s.profNominativo = "0";
  const auto r = db::Connection(shell::cnDbBrixo).first("SELECT * FROM nomi WHERE cnom = ?", {cnom});
  if (!r) return std::nullopt;
  Nominativo n;
  n.cnom = r->integer("cnom");
  n.nom = r->text("nom");
  n.cog = r->text("cog");
  n.sesso = r->text("sesso");
  n.indi = r->text("indi");
  n.cap = r->text("cap");
  n.citta = r->text("citta");
  n.codfis = r->text("codfis");
  n.iva = r->text("iva");
  n.dana = text::displayFromIso(r->text("dana"));
  n.tipoClass = r->integer("TipoClass");
  n.descrTipoClass = descrClassificazione(n.tipoClass);
  n.prov = r->text("prov");
  n.tel = r->text("tel");
  n.cellulare = r->text("cellulare");
  n.fax = r->text("fax");
  if (!r->isNull("prof")) {
    n.prof = r->text("prof");
    bool numero = false;
    const int codice = text::trim(n.prof).toInt(&numero);
    // A profession row without a description reads as none, as one without a row does.
    if (numero) {
      try {
        n.descrProf = shell::descrProfessione(codice);
      } catch (const db::Error&) {
        n.descrProf.clear();
      }
    }
  }
  n.email = r->text("email");

  s.cnomNominativo = n.cnom;
  s.nomNominativo = n.nom;
  s.cogNominativo = n.cog;
  s.sessoNominativo = n.sesso;
  s.indiNominativo = n.indi;
  s.capNominativo = n.cap;
  s.cittaNominativo = n.citta;
  s.codfisNominativo = n.codfis;
  s.ivaNominativo = n.iva;
  s.danaNominativo = n.dana;
  s.tipoClassNominativo = n.tipoClass;
  s.descrTipoClassNominativo = n.descrTipoClass;
  s.provNominativo = n.prov;
  s.telNominativo = n.tel;
  s.cellulareNominativo = n.cellulare;
  s.faxNominativo = n.fax;
  s.profNominativo = n.prof;
  s.descrProfNominativo = n.descrProf;
  s.emailNominativo = n.email;
  return n;
}

QString descrClassificazione(qint64 key) {
  const auto r = db::Connection(shell::cnDbBrixo).first("SELECT descr FROM TipiClassificazione WHERE key = ?", {key});
  return r ? text::trim(r->text("descr")) : QString();
}

qint64 contaPortafogliNominativo(qint64 cnom) {
  qint64& n = state().numPortafogliNominativo;
  n = 0;
  n = db::Connection(shell::cnDbBrixo).scalar("SELECT count(*) FROM portNom WHERE cnom = ?", {cnom}).toLongLong();
  return n;
}

int giorniDelMese(const QDate& data) { return data.daysInMonth(); }

}  // namespace mandates
