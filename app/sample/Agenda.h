#pragma once
// Sample rows of the agenda in the main database: offices (places), advisors with their hourly
// rates, activity types and codes, appointments.
//
//   sample::Agenda ag("cnDbBrixo");                       // an open connection
//   ag.ufficio(1, "Sede", 10);
//   ag.consulente({2, "Bianchi", 20, 80.0, 120.0});       // rates at the office and outside
//   ag.tipo(2, "Riunioni", 20);  ag.codice(5, 2, "Revisione", 10);
//   ag.appuntamento({.data = {2024, 5, 16}, .ora = {9, 30}, .respo = 2, .codNome = 7});
#include <QDate>
#include <QString>
#include <QTime>
#include <optional>

namespace sample {

struct Consulente {
  qint64 cod = 0;
  QString nome;
  int seque = 0;
  std::optional<double> tariint = {};  // none: Null
  std::optional<double> tariest = {};
};

struct AppuntamentoEsempio {
  QDate data;
  QTime ora;
  qint64 respo = 1;
  qint64 codNome = 0;
  qint64 codattivita = 1;
  qint64 tipoAtt = 1;
  qint64 luogo = 0;
  QString descr = "Incontro";
  QString nota = {};
  qint64 codIncarico = 0;
  int incontroAnno = 0;
};

// An activity as the entry dialog stores it.
struct AttivitaEsempio {
  QDate data;
  QTime da = {9, 0}, a = {10, 0};
  qint64 respo = 1;
  qint64 codNome = 0;
  qint64 codattivita = 1;
  qint64 tipoAtt = 1;
  QString durata = "60";
  QString sf = "S";
  double anticipazioni = 0, spese = 0;
  qint64 luogo = 1;
  QString descr = "Svolta";
  QString nota = {};
  qint64 codIncarico = 0;
  int incontroAnno = 0;
};

class Agenda {
 public:
  explicit Agenda(QString connection);
  void ufficio(qint64 coduff, const QString& descriz, int seque) const;
  void consulente(const Consulente& c) const;  // added or replaced
  void tipo(qint64 key, const QString& descr, int seque) const;
  void codice(qint64 key, qint64 tipo, const QString& descr, int seque) const;
  qint64 appuntamento(const AppuntamentoEsempio& a) const;  // the key given
  qint64 attivita(qint64 respo, const QDate& data, qint64 tipoAtt, qint64 codattivita) const;
  qint64 attivita(const AttivitaEsempio& a) const;  // the key given

 private:
  QString name_;
};

}  // namespace sample
