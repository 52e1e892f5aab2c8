// Value check benchmark: the key scan of the administrator's value check, recording the
// products to correct (way 1), over the whole catalogue, beside the reads of each product's
// newest 899 values (the window of the default "900"), bare and as the floor
// (bench/engine/Pavimento.h), the ways in turns. The scan is timed in its window as its user sees
// it (bench/engine/Vista.h): `controlloVariazioneProd` opened, "Avvia" clicked with its progress
// on, until painted and idle.
//
//   values_bench [products=20000] [years=9] [runs=3] [folder]
//
// It stands on the engine benchmark's office (products database and eight value packs with one
// value per product on every weekday); the products become funds (type 7, which a key scan
// examines), their values from 2019 on move quietly, and every thousandth product
// gets its values from July 2023 raised to 1000, so that the scan records 20 products. Without a folder a temporary one
// is used and removed at the end; with a folder that already holds the generated files, they are used as they are.
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>

#include "bench/engine/Ufficio.h"
#include "bench/engine/Vista.h"
#include "platform/db/Db.h"
#include "platform/forms/Forms.h"
#include "products/Register.h"
#include "shell/Databases.h"
#include "shell/State.h"

namespace {

using benchufficio::esegui;
using benchufficio::muori;

constexpr int kValori = 899;

// Answers the start key 1 and OK to the closing message.
class DallaPrima : public benchufficio::SempreSi {
 public:
  QString inputBox(const QString&, const QString&, const QString&, bool, bool* accepted) override {
    if (accepted) *accepted = true;
    return "1";
  }
};

void preparaCatalogo() {
  const QString cn = shell::cnProdotti;
  esegui(cn, "UPDATE Prodotti SET tipo = 7 WHERE tipo <> 7");
  esegui(cn, "INSERT OR REPLACE INTO ProdottiTipologia (key, descr) VALUES (7, 'Fondi')");
  esegui(cn, "INSERT OR REPLACE INTO DenomValute (CodValuta, nome, Item0) VALUES ('USD', 'Dollaro USA', 'USD')");
  // The generated values jump at random from day to day; the scan needs quiet series, so from 2019 on the
  // values move by at most 4% between two days (the office's newest value is of December 2023).
  std::vector<QString> files = {cn};
  for (int n = 0; n <= 7; ++n) files.push_back(shell::cnPacchetto(n));
  for (const QString& f : files)
    esegui(f, "UPDATE ValoriProdotti SET valore = 50 + key % 50 + (CAST(julianday(data) AS INTEGER) % 20) / 10.0 "
              "WHERE data >= '2019-01-01'");
  esegui(cn, "UPDATE ValoriProdotti SET valore = 1000 WHERE key % 1000 = 0 AND data >= '2023-07-01' AND valore < 1000");
}

// The reads: for each key the newest 899 values from the products database and then the packs,
// newest first, each file below the oldest date read so far. Every product of the office has a
// value on the same days, so the files, bounds and numbers of rows found for product 1 are those
// of every product.
pavimento::Lettura letture(int prodotti) {
  struct Passo {
    QString file, limite;
    int quanti;
  };
  std::vector<Passo> passi;
  std::vector<QString> nomi = {shell::cnProdotti};
  for (int n = 7; n >= 0; --n) nomi.push_back(shell::cnPacchetto(n));
  const QString sql = "SELECT data, valore FROM ValoriProdotti WHERE key = ? AND data < ? ORDER BY data DESC LIMIT ?";
  int letti = 0;
  QString limite = "9999-12-31";
  for (const QString& nome : nomi) {
    if (letti >= kValori) break;
    passi.push_back({nome, limite, kValori - letti});
    const auto righe = pavimento::righe(nome, sql, {1, limite, kValori - letti});
    if (!righe.empty()) limite = righe.back()[0].toString();
    letti += static_cast<int>(righe.size());
  }
  pavimento::Lettura l;
  for (int key = 1; key <= prodotti; ++key)
    for (const Passo& p : passi) l.passo(p.file, sql, {key, p.limite, p.quanti});
  return l;
}

}  // namespace

int main(int argc, char** argv) {
  pavimento::Applicazione app(argc, argv);
  const QStringList a = app.arguments();
  const int prodotti = a.size() > 1 ? a[1].toInt() : 20000;
  const int anni = a.size() > 2 ? a[2].toInt() : 9;
  const int runs = a.size() > 3 ? a[3].toInt() : 3;
  if (prodotti < 1000 || anni < 9 || runs < 1) muori("uso: values_bench [prodotti>=1000] [anni>=9] [ripetizioni] [cartella]");
  QTemporaryDir tmp;
  const QString cartella = a.size() > 4 ? a[4] : tmp.path();
  const QString programma = QDir(cartella).filePath("Brixo"), dati = QDir(cartella).filePath("Dati");
  if (!QFileInfo::exists(QDir(dati).filePath("dbBrixo.mdb"))) {
    std::printf("Generazione: %d prodotti, %d anni di valori giornalieri in %s\n", prodotti, anni, qPrintable(cartella));
    benchufficio::genera(programma, dati, prodotti, anni);
  }
  shell::state().percorsoProgramma = programma + "/";
  benchufficio::apri(programma, dati);
  preparaCatalogo();
  products::registerForms();
  DallaPrima prompter;
  ui::setPrompter(&prompter);

  const pavimento::Lettura l = letture(prodotti);
  qint64 righeNude = 0;
  int registrati = 0;  // counted after the rounds
  const auto t = pavimento::aTurni(
      runs, {{[&] { pavimento::clicca(forms::loaded("controlloVariazioneProd"), "SSC_Avvia"); },
              [&] {
                esegui(shell::cnProdotti, "DELETE FROM ProdottiDaCorreggere");
                forms::unload("controlloVariazioneProd");
                QWidget* w = pavimento::mostra("controlloVariazioneProd");
                forms::setControlText(w, "cbTipoElaborazione", "Aggiorna tabella ProdottiDaCorreggere");
              }},
             [&] { righeNude = l.nuda(); },
             [&] { l.pavimento(); }});
  registrati = db::Connection(shell::cnProdotti).scalar("SELECT count(*) FROM ProdottiDaCorreggere").toInt();
  if (righeNude != qint64(prodotti) * kValori || registrati != prodotti / 1000)
    muori(QString("righe lette %1, prodotti registrati %2").arg(righeNude).arg(registrati));

  std::printf("%d products, %d values each; median of %d runs\n", prodotti, kValori, runs);
  pavimento::tabella("Value check's key scan (controlloVariazioneProd)",
                     {pavimento::rigaVista("key scan, way 1 (records ProdottiDaCorreggere): the window's \"Avvia\"", t[0],
                                           t[1], t[2])});
  forms::unloadAll();
  ui::setPrompter(nullptr);
  return 0;
}
