#include "tests/schema/OldDatabase.h"

#include "platform/db/Db.h"
#include "schema/Schema.h"
#include "schema/Upgrade.h"

namespace schematest {

const QStringList& tabelleNuove() {
  static const QStringList t = {"TipologieUtente",     "TipologieUtenteMACRO",  "myConverti",          "InfoProdotti",
                                "IndiciPersonaliMaster", "IndiciPersonaliDetail", "ListePersonaliMaster",
                                "ListePersonaliDetail", "Allineamento",          "ContrattoDoc",        "ContrattoTipoDoc",
                                "Parametri",           "Incarichi",             "IncarichiNomi",       "IncarichiFunzioni",
                                "IncarichiOggetto",    "IncarichiQualifiche",   "IncarichiStato",      "IncarichiTipo",
                                "IncarichiDocumenti"};
  return t;
}

void creaDatabase15(const QString& path, const QString& data) {
  const QString name = "old-main";
  {
    db::OpenOptions create;
    create.create = true;
    db::Connection cn = db::open(name, path, create);
    db::Transaction tx(cn);
    for (const schema::Table& current : schema::tables(schema::DbFile::Main)) {
      if (tabelleNuove().contains(current.name, Qt::CaseInsensitive)) continue;
      const QStringList gone = schema::colonneAggiunte(current.name);
      schema::Table t = current;
      t.columns.clear();
      for (const schema::Column& c : current.columns)
        if (!gone.contains(c.name, Qt::CaseInsensitive)) t.columns << c;
      t.indexes.clear();
      for (const schema::Index& i : current.indexes)
        if (std::none_of(i.columns.begin(), i.columns.end(), [&](const QString& c) { return gone.contains(c, Qt::CaseInsensitive); }))
          t.indexes << i;
      if (t.name == "Asset") {
        // The acceptance and execution dates were "dd/mm/yyyy" texts.
        for (schema::Column& c : t.columns)
          if (c.name == "dataAccettazione" || c.name == "dataEsecuzione") {
            c.type = schema::Type::Text;
            c.size = 10;
          }
      }
      if (t.name == "Prodotti") {
        schema::Column ter, cls;
        ter.name = "TER";
        ter.type = schema::Type::Double;
        cls.name = "CodTipoCLI";
        cls.type = schema::Type::Long;
        t.columns << ter << cls;
      }
      t.rows.clear();
      for (QVariantMap row : current.rows) {
        for (const QString& c : gone)
          for (const QString& k : row.keys())
            if (k.compare(c, Qt::CaseInsensitive) == 0) row.remove(k);
        if (t.name == "StatoPort") {
          if (row.value("codStato").toInt() > 3) continue;
          if (row.value("codStato").toInt() == 3) row["stato"] = QVariant();
        }
        if (t.name == "Versione") {
          row["versione"] = "01.5";
          row["data"] = data;
        }
        t.rows << row;
      }
      schema::createTable(cn, t);
      schema::insertRows(cn, t);
    }
    // What older databases carried and the chains take away: the maker's old causal list
    // and the copies of the catalogue's code tables.
    cn.exec("CREATE TABLE causali (TitoloMovF TEXT COLLATE NOCASE, Azione INTEGER)");
    for (const char* t : {"ProdottiCategoria", "ProdottiGestori", "ProdottiTipologia"})
      cn.exec(QString("CREATE TABLE %1 (key INTEGER, descr TEXT COLLATE NOCASE)").arg(t));
    cn.exec("INSERT INTO ProdottiTipologia (key, descr) VALUES (25, 'Titoli di Stato')");
    tx.commit();
  }
  db::close(name);
}

}  // namespace schematest
