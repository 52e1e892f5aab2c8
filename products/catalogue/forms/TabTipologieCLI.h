#pragma once
// The asset classes and the macro asset classes, side by side: each panel has its list in the
// user's order (typed into "Sequ."), the "Inserimento"/"Modifica" pair, "Lista/Rin." and
// "Memorizza"; a double click deletes a row. Code 1 ("Non definito") of either table is never
// modified or deleted; a deleted class leaves its products in class 1. Reached from the general
// tables hub, to which "Rientro" returns.
#include <QWidget>
#include <functional>

class QComboBox;

namespace products {

class PannelloCodici;

class TabTipologieCLI : public QWidget {
  Q_OBJECT
 public:
  explicit TabTipologieCLI(QWidget* parent = nullptr);
  ~TabTipologieCLI() override;

 public slots:
  void Form_Activate();
  void riempiCombo();  // the macro classes into cbMACRO, in sequence order, the first chosen
  void SSC_Rientra_Click();

 private:
  void memorizzaMacro(bool inserimento);
  void memorizzaClasse(bool inserimento);
  void cancellaMacro(int riga);
  void cancellaClasse(int riga);
  void cancellaRiga(PannelloCodici* p, int riga, const QString& nome, const QString& domanda,
                    const std::function<bool(qint64, const QString&)>& cancella);

  PannelloCodici* macro_;
  PannelloCodici* classi_;
  QComboBox* cbMACRO_;
};

}  // namespace products
