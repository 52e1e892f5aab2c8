#include "bench/pari/Pari.h"

#include <QDate>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTableView>
#include <QVBoxLayout>
#include <cstdio>
#include <cstdlib>

namespace pari {
namespace {

[[noreturn]] void muori(const QString& messaggio) {
  std::fprintf(stderr, "pari: %s\n", qPrintable(messaggio));
  std::exit(1);
}

}  // namespace

void Righe::leggi(const QString& connessione, const QString& sql, const QVariantList& parametri) {
  QSqlQuery q(QSqlDatabase::database(connessione));
  q.setForwardOnly(true);
  if (!q.prepare(sql)) muori(sql + ": " + q.lastError().text());
  for (int k = 0; k < parametri.size(); ++k) q.bindValue(k, parametri[k]);
  if (!q.exec()) muori(sql + ": " + q.lastError().text());
  beginResetModel();
  colonne_.clear();
  righe_.clear();
  const QSqlRecord r = q.record();
  for (int c = 0; c < r.count(); ++c) colonne_.push_back(r.fieldName(c));
  while (q.next()) {
    QVariantList riga;
    riga.reserve(colonne_.size());
    for (int c = 0; c < colonne_.size(); ++c) riga.push_back(q.value(c));
    righe_.push_back(std::move(riga));
  }
  if (q.lastError().isValid()) muori(sql + ": " + q.lastError().text());
  endResetModel();
}

QVariant Righe::data(const QModelIndex& i, int role) const {
  if (role != Qt::DisplayRole || !i.isValid()) return {};
  return righe_[i.row()][i.column()];
}

QVariant Righe::headerData(int section, Qt::Orientation o, int role) const {
  if (role != Qt::DisplayRole) return {};
  return o == Qt::Horizontal ? QVariant(colonne_.value(section)) : QVariant(section + 1);
}

Finestra::Finestra(const QString& file, const QString& sql, const QVariantList& parametri, const QSize& dimensione)
    : connessione_(QString("pari-%1").arg(quintptr(this))), sql_(sql), righe_(new Righe(this)), vista_(new QTableView) {
  setObjectName("pari");
  for (const QVariant& p : parametri)
    parametri_.push_back(p.metaType().id() == QMetaType::QDate ? QVariant(p.toDate().toString(Qt::ISODate)) : p);
  QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", connessione_);
  db.setDatabaseName(file);
  if (!db.open()) muori(file + ": " + db.lastError().text());
  auto* aggiorna = new QPushButton("Aggiorna");
  aggiorna->setObjectName("aggiorna");
  vista_->setModel(righe_);
  auto* l = new QVBoxLayout(this);
  l->addWidget(aggiorna);
  l->addWidget(vista_);
  connect(aggiorna, &QPushButton::clicked, this, [this] { righe_->leggi(connessione_, sql_, parametri_); });
  resize(dimensione);
}

Finestra::~Finestra() {
  delete vista_;
  delete righe_;
  QSqlDatabase::database(connessione_, false).close();
  QSqlDatabase::removeDatabase(connessione_);
}

}  // namespace pari
