#pragma once
// The personal lists of products: a list grid (every list in creation order), the products of
// the list in the edit area, and the edit area (type, name, save). Products come from the
// picker and from the two screening forms, which append them by name:
//
//   QWidget* lp = forms::loaded("ListePersonali");
//   if (forms::call(lp, "controllaDetail", {key, QString("P")}).toBool()) {
//     forms::setControlText(lp, "codListaDetail", QString::number(key));
//     forms::call(lp, "accodaProdotto", {key});
//     forms::setVariable(lp, "fModifica", true);
//   }
#include <QWidget>
#include <memory>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace grid {
class FlexGrid;
}
namespace shell {
class ClsResize;
}

namespace products {

class ListePersonali : public QWidget {
  Q_OBJECT
  Q_PROPERTY(bool fModifica MEMBER fModifica)
 public:
  explicit ListePersonali(QWidget* parent = nullptr);
  ~ListePersonali() override;

  bool fModifica = false;
  int righe() const { return righe_; }

  // False when a product row of the grid holds the key (`tipo` is not used; callers pass "P").
  Q_INVOKABLE bool controllaDetail(qint64 key, const QString& tipo);

 public slots:
  void ricercaListePersDetail(qint64 k);
  // Appends a product to the product grid: row 1 of an empty grid, else after the last product,
  // with its position times 10, the list's key and the description.
  void accodaProdotto(qint64 key);
  void Form_Activate();
  void gridListeMaster_Click();
  void gridListeMaster_DblClick();
  void gridListeDetail_Click();
  void gridListeDetail_DblClick();
  void cbTipoProd_Click();
  void SSC_InseriModifi_Click();
  void cmdPulisci_Click();
  void SSC_Esci_Click();
  void SSC_AggGrigliaProdotto_Click();
  void SSC_InseriDaAnalReddFisso_Click();
  void SSC_ListaRin_Click();

 protected:
  void closeEvent(QCloseEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void caricaListe();
  void rinumeraSeq();
  void aggiungiDaRicerca();
  void apriAnalisiProdotti();
  bool confermaAbbandonoModifiche();
  void preparaInserimento();
  void pulisciGrigliaListe();
  void pulisciGrigliaDettaglio();
  bool controllaDati();
  int tipoLista() const;
  qint64 listaCorrente() const;
  std::vector<std::pair<qint64, int>> prodottiInGriglia() const;

  grid::FlexGrid *gridListeMaster_, *gridListeDetail_;
  QLabel *lbContListaPers_, *lbContListaDetail_;
  QGroupBox* fraInfo_;
  QComboBox* cbTipoProd_;
  QLineEdit *txtDenominazione_, *codListaMaster_, *codListaDetail_;
  QPushButton *SSC_InseriModifi_, *cmdPulisci_, *SSC_Esci_, *SSC_AggGrigliaProdotto_, *SSC_InseriDaAnalReddFisso_,
      *SSC_ListaRin_;
  int righe_ = 0;
  int tagTipo_ = 0;  // the combo's Tag: the index under which the products in the grid were added
  std::unique_ptr<shell::ClsResize> Resizer;
};

}  // namespace products
