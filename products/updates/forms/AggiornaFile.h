#pragma once
// The pack download window: at start, for a value pack the user agreed to download, it
// downloads the pack's archive into the pack folder (its display moving as it comes), unpacks
// it into the program folder and closes itself. The outcome is shell::state().erroreScarico:
// 0 when the pack arrived and was unpacked, 1 otherwise.
#include <QWidget>
#include <memory>

class QPushButton;

namespace products {

struct VistaScarico;

class AggiornaFile : public QWidget {
  Q_OBJECT
 public:
  explicit AggiornaFile(QWidget* parent = nullptr);
  ~AggiornaFile() override;

 public slots:
  // Downloads `indirizzo` into `destinazione`: true after a complete download; erroreScarico set.
  bool DownloadFile(const QString& indirizzo, const QString& destinazione);
  // Shows the window with `caption` and downloads the pack of `indice` (2 + its number: 2 is
  // Prodotti000.rar, 9 Prodotti007.rar; any other index has no address), unpacking it after a
  // complete download.
  void scarica(const QString& caption, int indice);
  // Unpacks a pack's archive into the program folder and closes the window; a failure is
  // shown and sets erroreScarico to 1.
  void scompattaFile(const QString& archivio);
  void Inet1_StateChanged(int stato);
  void mostraAvanzamento(const QString& perc);
  void SSC_Esci_Click();

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  std::unique_ptr<VistaScarico> scarico_;
  QPushButton* SSC_Esci_;
  bool inCorso_ = false;
};

}  // namespace products
