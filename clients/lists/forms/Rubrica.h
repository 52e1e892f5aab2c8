#pragma once
// The phone book `Rubrica` (navigation menu "NOMI" > "Rubrica"): the names with profession and
// contacts in `Grid1`, by the letter buttons `a`..`z` (I, P and V are `ii`, `pp`, `vvv`), by a
// range of initials (`par`, `arr`, "Ricerca" `SSCommand2`) or by a text in a contact (`stri`,
// "Ricerca" `SSCommand1`); searches in clients/lists/Rubrica.h. After a search of n names rows
// 1..n hold them and the grid has n + 2 rows (row n + 1 empty). "Stampa" (`SSCommand3`) prints
// the list, "In continuo" (`tista_1`) or "Salto pagina" (`tista_2`), through the report
// "Car08n", shown without waiting. Every entry of its navigation menu closes it.
#include <QWidget>
#include <memory>

class QLabel;
class QLineEdit;
class QRadioButton;

namespace grid {
class FlexGrid;
}
namespace shell {
class ClsResize;
class MenuNavigazione;
}  // namespace shell

namespace clients {

class Rubrica : public QWidget {
  Q_OBJECT
 public:
  explicit Rubrica(QWidget* parent = nullptr);
  ~Rubrica() override;

 public slots:
  void cerca();
  void cerdaa();
  void cerstri();
  void Form_Activate();
  void lettera_Click(const QString& lettera);
  void SSCommand1_Click();
  void SSCommand2_Click();
  void SSCommand3_Click();
  void inst_Click(int index);
  void Command1_Click();

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  enum class Tipo { Lettera, Iniziali, Stringa };
  void costruisci();
  void impostaGriglia();
  void pulisciGriglia();
  void ricerca(Tipo tipo);
  void stampaRubrica();

  std::unique_ptr<shell::ClsResize> Resizer;
  shell::MenuNavigazione* menu_ = nullptr;
  QString letteraScelta;
  grid::FlexGrid* Grid1_;
  QLineEdit *par_, *arr_, *stri_;
  QRadioButton *inst_[2], *tista_[2];
  QLabel* nure_;
};

}  // namespace clients
