#pragma once
// The send windows: InvioProdottiXXX sends the products database (it starts by itself at its
// first activation), InvioDB the database in use (the services form calls inviadatabase) or
// the causal-codes database (inviadatabaseCAUSALI). Both show the send's log, the progress of
// the packing and of the upload, can be minimised ("-") and close themselves at the end of the
// send. invioFile is hidden: avviaInvioFile uploads one file to the maker's file site.
// The sends themselves are window-free: products/updates/Invio.h.
#include <QWidget>

#include "products/updates/Invio.h"

class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;

namespace products {

class VistaInvio : public QWidget, public updates::FinestraInvio {
  Q_OBJECT
 public:
  VistaInvio(const QString& nome, QWidget* parent);

  // FinestraInvio
  void registra(const QString& testo) override;
  void mostraBarra(bool si) override;
  void barra(int valore, int massimo) override;
  void inPrimoPiano() override;
  void ridisegna() override;
  void chiudi() override;

 public slots:
  void Command1_Click();

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  QString nome_;
  QPushButton* Command1_;
  QProgressBar* indica_;
  QGroupBox* fraAggiornamento_;
  QPlainTextEdit* txtLOG_;
  QLabel* lbSuggerimento_;
};

class InvioProdottiXXX : public VistaInvio {
  Q_OBJECT
  Q_PROPERTY(bool invioAvviato READ invioAvviato)
 public:
  explicit InvioProdottiXXX(QWidget* parent = nullptr);
  bool invioAvviato() const { return invioAvviato_; }

 public slots:
  void Form_Activate();

 private:
  bool invioAvviato_ = false;
};

class InvioDB : public VistaInvio {
  Q_OBJECT
 public:
  explicit InvioDB(QWidget* parent = nullptr);

 public slots:
  void inviadatabase(bool mostraMessaggi);
  void inviadatabaseCAUSALI();
};

class invioFile : public QWidget {
  Q_OBJECT
 public:
  explicit invioFile(QWidget* parent = nullptr);

 public slots:
  int avviaInvioFile(const QString& filelocale, const QString& nomefilevero, const QString& Destinazione);
};

}  // namespace products
