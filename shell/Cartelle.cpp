#include "shell/Cartelle.h"

#include <QDir>

#include "platform/files/Files.h"
#include "platform/text/Text.h"
#include "shell/Databases.h"
#include "shell/State.h"

namespace shell {
namespace {

enum class Sede { Programma, Dati, Radice };

struct Voce {
  Cartella cartella;
  Sede sede;
  const char* nome;
};

constexpr Voce kCartelle[] = {
    {Cartella::ReportBrixo, Sede::Programma, "RPTBRIXO"},
    {Cartella::ReportDq, Sede::Programma, "RPTDQ"},
    {Cartella::Temp, Sede::Programma, "Temp"},
    {Cartella::MarketPro, Sede::Programma, "MarketPro"},
    {Cartella::CopieLavoro, Sede::Programma, "DbBrixo"},
    {Cartella::Salvataggi, Sede::Programma, "salvo"},
    {Cartella::Pacchetti, Sede::Programma, "Aggiorna"},
    {Cartella::Verificati, Sede::Programma, "Verificati"},
    {Cartella::Documenti, Sede::Dati, "Documenti"},
    {Cartella::Aggiornamenti, Sede::Radice, "Aggiorna"},
    {Cartella::Loghi, Sede::Radice, "Loghi"},
};

const Voce& voce(Cartella c) {
  for (const Voce& v : kCartelle)
    if (v.cartella == c) return v;
  return kCartelle[0];  // every value is listed
}

}  // namespace

QString nomeCartella(Cartella c) { return QString::fromLatin1(voce(c).nome); }

Sedi sediInstallazione(const QString& cartellaProgramma, const QString& cartellaDati) {
  const QString radice = radiceDati(QDir(cartellaDati).absolutePath());
  return {cartellaProgramma, cartellaDati, radice.isEmpty() ? cartellaProgramma : radice};
}

Sedi sediProgramma() {
  const ShellState& s = state();
  return {s.percorsoProgramma, text::trim(s.percorsoDati), cartellaRadice()};
}

QString percorsoCartella(Cartella c, const Sedi& sedi) {
  const Voce& v = voce(c);
  const QString& base = v.sede == Sede::Programma ? sedi.programma : v.sede == Sede::Dati ? sedi.dati : sedi.radice;
  return QDir::cleanPath(files::inFolder(base, QString::fromLatin1(v.nome)));
}

QString percorsoCartella(Cartella c) { return percorsoCartella(c, sediProgramma()); }

const std::vector<Cartella>& cartelleInstallazione() {
  static const std::vector<Cartella> tutte = [] {
    std::vector<Cartella> v;
    for (const Voce& c : kCartelle)
      if (c.cartella != Cartella::Verificati) v.push_back(c.cartella);
    return v;
  }();
  return tutte;
}

}  // namespace shell
