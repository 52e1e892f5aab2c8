/*
 * Sizes a window to 80 percent of the work area's width and 90 percent of its height, centres it
 * and loads the current report while it is constructed.
 */
#include "shell/forms/Viewer.h"

#include <QVBoxLayout>

#include "platform/forms/Kit.h"
#include "platform/screen/Screen.h"
#include "platform/ui/Ui.h"
#include "shell/Preview.h"
#include "shell/State.h"

namespace shell {

Viewer::Viewer(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName("Viewer");
  setWindowTitle("Brixo -- Anteprima di stampa");
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  CrViewer1_ = forms::make<report::PreviewWidget>(this, "CrViewer1");
  layout->addWidget(CrViewer1_);
  const QRect area = screen::workArea();
  resize(area.width() * 8 / 10, area.height() * 9 / 10);
  move(area.center() - rect().center());
  caricaReport();
}

void Viewer::caricaReport() {
  ui::HourglassGuard clessidra;
  QString file;
  std::shared_ptr<report::Document> doc = preparaReport(state().nomeReport, &file);
  // A null document clears file_ and is still passed on. An exception from preparaReport leaves
  // before file_ or the viewer changes.
  file_ = doc ? file : QString();
  if (doc) {
    CrViewer1_->setSuggestedPdf(pdfProposto(doc->title, file));
  }
  CrViewer1_->setDocument(std::move(doc));
}

}  // namespace shell
