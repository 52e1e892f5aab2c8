#include "app/sample/Agenda.h"

#include <QVariantMap>

#include "platform/db/Db.h"

namespace sample {

Agenda::Agenda(QString connection) : name_(std::move(connection)) {}

void Agenda::ufficio(qint64 coduff, const QString& descriz, int seque) const {
  db::Connection(name_).insert("Ufficio", {{"coduff", coduff}, {"descriz", descriz}, {"seque", seque}});
}

void Agenda::consulente(const Consulente& c) const {
  const db::Connection cn(name_);
  cn.exec("DELETE FROM Consulenti WHERE cod = ?", {c.cod});
  cn.insert("Consulenti", {{"cod", c.cod},
                           {"nome", c.nome},
                           {"seque", c.seque},
                           {"firma", c.nome},
                           {"tariint", c.tariint ? QVariant(*c.tariint) : QVariant()},
                           {"tariest", c.tariest ? QVariant(*c.tariest) : QVariant()}});
}

void Agenda::tipo(qint64 key, const QString& descr, int seque) const {
  db::Connection(name_).exec("INSERT OR REPLACE INTO TipoAttivita (key, seque, descr) VALUES (?, ?, ?)",
                             {key, seque, descr});
}

void Agenda::codice(qint64 key, qint64 tipo, const QString& descr, int seque) const {
  db::Connection(name_).exec(
      "INSERT OR REPLACE INTO AttivitaCod (key, TipoAttivita, seque, descr) VALUES (?, ?, ?, ?)",
      {key, tipo, seque, descr});
}

qint64 Agenda::appuntamento(const AppuntamentoEsempio& a) const {
  const db::Connection cn(name_);
  cn.insert("Agenda", {{"data", a.data},
                       {"ora", QTime(a.ora.hour(), a.ora.minute()).toString("HH:mm:ss")},
                       {"respo", a.respo},
                       {"codNome", a.codNome},
                       {"codattivita", a.codattivita},
                       {"TipoAtt", a.tipoAtt},
                       {"luogo", a.luogo},
                       {"descr", a.descr},
                       {"nota", a.nota},
                       {"codIncarico", a.codIncarico},
                       {"IncontroAnno", a.incontroAnno}});
  return cn.lastInsertId();
}

qint64 Agenda::attivita(qint64 respo, const QDate& data, qint64 tipoAtt, qint64 codattivita) const {
  const db::Connection cn(name_);
  cn.insert("Attivita", {{"respo", respo},
                         {"data", data},
                         {"orainiz", "09:00:00"},
                         {"orafine", "10:00:00"},
                         {"codNome", 0},
                         {"TipoAtt", tipoAtt},
                         {"codattivita", codattivita},
                         {"descr", "Svolta"}});
  return cn.lastInsertId();
}

qint64 Agenda::attivita(const AttivitaEsempio& a) const {
  const db::Connection cn(name_);
  cn.insert("Attivita", {{"respo", a.respo},
                         {"data", a.data},
                         {"orainiz", QTime(a.da.hour(), a.da.minute()).toString("HH:mm:ss")},
                         {"orafine", QTime(a.a.hour(), a.a.minute()).toString("HH:mm:ss")},
                         {"codNome", a.codNome},
                         {"TipoAtt", a.tipoAtt},
                         {"codattivita", a.codattivita},
                         {"durata", a.durata},
                         {"SF", a.sf},
                         {"Anticipazioni", a.anticipazioni},
                         {"Spese", a.spese},
                         {"luogo", a.luogo},
                         {"descr", a.descr},
                         {"nota", a.nota},
                         {"codIncarico", a.codIncarico},
                         {"IncontroAnno", a.incontroAnno}});
  return cn.lastInsertId();
}

}  // namespace sample
