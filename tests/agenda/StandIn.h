#pragma once
// Stand-ins of the windows the agenda reaches by name and that other subsystems build: the
// name list ListNom, the mandate pickers ListInca, IncarichiXNome and infoIncarico, the agenda
// sheets AgendaAttivita and IncarichiAgendaAttivita, the row pop-up AgendaAttivitaPOPUP, the
// activity dialog AttivitaIns and the activities list Attivita. Each has the controls and
// members the agenda uses, and writes every member call into log() ("AgendaAttivita.ricercaAgenda(7)").
// A picker does, when it is shown modally, what the test scripted with its function (a pick or a
// plain exit).
#include <QDialog>
#include <QStringList>
#include <functional>

namespace agendatest {

QStringList& log();

// What a stand-in picker does once shown: pick (write the shared variables) or nothing; it then
// closes.
void quandoAperto(const QString& nome, std::function<void()> azione);

class StandIn : public QDialog {
  Q_OBJECT
  Q_PROPERTY(qint64 id2 MEMBER id2)
  Q_PROPERTY(qint64 id3 MEMBER id3)
  Q_PROPERTY(qint64 id4 MEMBER id4)
  Q_PROPERTY(qint64 keyAgenda MEMBER keyAgenda)
 public:
  explicit StandIn(const QString& nome);
  qint64 id2 = 0, id3 = 0, id4 = 0, keyAgenda = 0;

 public slots:
  void ricercaAgenda(qint64 key);
  void ricercaAttivita(qint64 key);
  void ricercaAgenda();
  void ricercaAttivita();
  void ricerca();
  void SSC_RicercaCod_Click();
  void ricercaIncarichi();
  void caricaDati();
  void visualizzaOrari();

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  void annota(const QString& membro, const QString& argomento = {});
};

// Registers every stand-in over whatever is registered under its name.
void registraStandIn();

}  // namespace agendatest
