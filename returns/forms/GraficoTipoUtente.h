#pragma once
// The asset classes of a set of holdings and their macro asset classes: a grid and a pie each,
// rebuilt from returns::state().matriceAssetClass every time the window becomes active (first
// shown, shown again by a caller, back from the print preview or another window; not back from
// one of its own message boxes). The caller writes `txtNome` and `txtData` and shows it. A
// heading of `flxTipoUte` sorts it ("Valore" and " %" on their hidden plain twins); each grid
// prints in its shown order. Closing empties formChiamante.
#include <QVariantMap>
#include <QWidget>
#include <functional>

class QGroupBox;
class QLineEdit;

namespace chart {
class Chart;
}
namespace grid {
class FlexGrid;
}

namespace returns {

class GraficoTipoUtente : public QWidget {
  Q_OBJECT
 public:
  GraficoTipoUtente();
  ~GraficoTipoUtente() override;

 public slots:
  void Form_Activate();
  void flxTipoUte_Click(int col);
  void SSC_StampaAssetClass_Click();
  void SSC_StampaMACRO_Click();
  void rientro_Click();
  // The asset-class totals of a view of another folder: each entry {code, value} becomes a row
  // of matriceAssetClass (description 0), in the order given.
  void impostaAssetClass(const QVariantList& classi);

 protected:
  bool event(QEvent* e) override;

 private:
  void caricaAssetClass();
  void caricaMacroAssetClass();
  void segnalaErrore(int numero, const QString& descrizione);
  // Empties the staging table and writes a row per grid row (code, description, heading, subtitle
  // and logo, with the columns `colonne` gives), then opens the report.
  void stampaGriglia(grid::FlexGrid* g, const QString& report, const QString& tabella,
                     const std::function<QVariantMap(int riga)>& colonne);

  QLineEdit *txtNome_ = nullptr, *txtData_ = nullptr;
  QGroupBox *fraDati_ = nullptr, *fraMACRO_ = nullptr;
  grid::FlexGrid *flxTipoUte_ = nullptr, *gridMACRO_ = nullptr;
  chart::Chart *MSChart1_ = nullptr, *MSChart2_ = nullptr;
  QString tag_ = "0";
  bool ricostruendo_ = false, versoModale_ = false;
};

}  // namespace returns
