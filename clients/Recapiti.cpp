/*
 * Prepares and prints an envelope and builds the link for writing an e-mail. The print options
 * live as texts in the shell's shared state, where opzioniBusta reads them and
 * memorizzaOpzioniBusta puts them back. righeBusta fetches the lines from the registry or the
 * alternative address, and stampaBusta prints them from the point inizioBusta works out.
 */
#include "clients/Recapiti.h"

#include <QPageLayout>
#include <QPrinter>
#include <QUrl>
#include <cmath>

#include "platform/db/Db.h"
#include "platform/print/Printer.h"
#include "platform/text/Text.h"
#include "shell/Databases.h"
#include "shell/State.h"

namespace clients {
namespace {

constexpr int kStampaBusta = 5;

int opzione(int n) { return static_cast<int>(text::val(shell::state().opzioniStampa[kStampaBusta][n])); }

}  // namespace

OpzioniBusta opzioniBusta() { return {opzione(1), opzione(2), opzione(3), opzione(4)}; }

void memorizzaOpzioniBusta(const OpzioniBusta& o) {
  auto& p = shell::state().opzioniStampa[kStampaBusta];
  p[1] = QString::number(o.fonte);
  // Zero means no layout was chosen, so the one already in the state is kept.
  if (o.disposizione != 0) p[2] = QString::number(o.disposizione);
  p[3] = QString::number(o.righe);
  p[4] = QString::number(o.spazi);
}

int orientamentoBusta(int disposizione) { return disposizione == 1 ? 1 : 2; }

// The counts are rounded before they are multiplied, so the offset is in whole characters and
// lines: spazi 2.5 and righe 4 with w 120 and h 240 give x = 300 + 3 * 120 = 660 and y = 500 + 4 *
// 240 = 1460.
Punto inizioBusta(double spazi, double righe, double w, double h) {
  const double s = std::round(spazi), l = std::round(righe);
  return {std::lround(300 + s * w), std::lround(500 + l * h)};
}

// The result has four lines whatever is missing: an empty street stays as an empty line. Without a
// province, "20121" and "Milano" give "20121 - Milano".
QStringList righeAnagrafica(const DatiBusta& d) {
  const QString cog = db::text(d.cog), nom = db::text(d.nom);
  QStringList r;
  if (d.nodi == "D") r << "Spett.le" << text::trim(cog) + " " + nom;
  else r << "Egr. " + db::text(d.profrid) << text::trim(nom) + " " + cog;
  r << db::text(d.indi);
  const QString cap = db::text(d.cap), citta = text::trim(db::text(d.citta)), prov = text::trim(db::text(d.prov));
  QString luogo;
  if (!cap.isEmpty()) luogo = cap + " - ";
  luogo += citta;
  if (!prov.isEmpty()) luogo += " (" + prov + ")";
  r << luogo;
  return r;
}

RigheBusta righeBusta(qint64 codice, int fonte) {
  db::Connection cn(shell::cnDbBrixo);
  RigheBusta out;
  if (fonte != 2) {
    // The INNER JOIN means that a name whose profession has no row is reported as NomeMancante
    // too, companies included.
    auto r = cn.first("SELECT n.nodi, n.cog, n.nom, n.indi, n.cap, n.citta, n.prov, p.profrid FROM nomi n "
                      "INNER JOIN professioni p ON p.codpro = n.prof WHERE n.cnom = ?",
                      {codice});
    if (!r) {
      out.esito = EsitoRighe::NomeMancante;
      return out;
    }
    out.righe = righeAnagrafica({r->text("nodi"), r->value("cog"), r->value("nom"), r->value("profrid"), r->value("indi"),
                                 r->value("cap"), r->value("citta"), r->value("prov")});
    return out;
  }
  auto r = cn.first("SELECT * FROM nomiindr WHERE codnom = ? AND tipoind = 'I'", {codice});
  if (!r) {
    out.esito = EsitoRighe::IndirizzoMancante;
    return out;
  }
  for (int i = 1; i <= 9; ++i) {
    const QString riga = r->text(QString("rig%1").arg(i));
    // A blank line becomes a single blank instead of being dropped, so the nine lines keep their
    // places on the envelope.
    out.righe << (text::trim(riga).isEmpty() ? QString(" ") : riga);
  }
  return out;
}

bool stampaBusta(QPrinter& stampante, const QStringList& righe, const OpzioniBusta& o) {
  // The orientation is set before the page is opened on the printer, and the font before the
  // measures, because both the starting point and the line step depend on them.
  stampante.setPageOrientation(orientamentoBusta(o.disposizione) == 1 ? QPageLayout::Portrait : QPageLayout::Landscape);
  printer::Pagina pagina(stampante);
  if (!pagina.attiva()) return false;
  pagina.setFont("Times New Roman", 12);
  const double w = pagina.larghezzaTesto("A"), h = pagina.altezzaTesto("A");
  const Punto p = inizioBusta(o.spazi, o.righe, w, h);
  double y = p.y;
  for (const QString& riga : righe) {
    pagina.stampa(p.x, y, riga);
    y += h;
  }
  return pagina.fine();
}

std::optional<QString> indirizzoPosta(const QString& email) {
  const QString indirizzo = text::trim(email);
  if (indirizzo.isEmpty()) return std::nullopt;
  for (const QChar c : indirizzo)
    if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format) return std::nullopt;
  // Everything but "@" and the unreserved characters is encoded: a "?" becomes %3F and stays in
  // the address instead of starting the link's header fields.
  return "mailto:" + QString::fromLatin1(QUrl::toPercentEncoding(indirizzo, "@"));
}

}  // namespace clients
