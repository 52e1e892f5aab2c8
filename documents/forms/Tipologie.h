#pragma once
// The editor of the document types `TabTipoDoc` (the general-tables hub's "Tipologie
// Documenti": insert, rename, the sequence typed in "Nr.", deletion by double click while no
// document is filed under the type) and the type picker `ListTipoDoc` (the archive search
// writes its search text into `codTipoDoc`; a row clicked hands the type back in
// shell::state().codTipoDocScelto / descrTipoDocScelto).
#include <QDialog>

#include "platform/forms/CodeTableEditor.h"

class QLabel;
class QLineEdit;

namespace grid {
class FlexGrid;
}

namespace documents {

class TabTipoDoc : public forms::CodeTableEditor {
  Q_OBJECT
 public:
  explicit TabTipoDoc(QWidget* parent = nullptr);

 protected:
  void rowClicked(int row) override;
  void deleteRow(int row) override;
  void store(bool insertion) override;
};

class ListTipoDoc : public QDialog {
  Q_OBJECT
 public:
  explicit ListTipoDoc(QWidget* parent = nullptr);

 public slots:
  void gri1();
  void Form_Activate();  // cercaTipiDoc
  void Grid1_Click();
  void cmannu_Click();

 private:
  void svuotaGrigliaListaTipoDoc();
  QLineEdit* codTipoDoc_;
  grid::FlexGrid* Grid1_;
  QLabel* lblCont_;
  bool chiusa_ = false;
};

}  // namespace documents
