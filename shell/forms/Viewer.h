#pragma once
// The print preview: the report named by nomeReport over the staging tables of rapp2000.mdb,
// in the report viewer CrViewer1, which fills the window. Printing and PDF export are the
// viewer's own commands. Printing forms open it through shell::mostraViewer().
#include <QWidget>

#include "platform/report/Preview.h"

namespace shell {

class Viewer : public QWidget {
  Q_OBJECT
 public:
  // Runs the load; throws report::Error when the report cannot be opened.
  explicit Viewer(QWidget* parent = nullptr);

 public slots:
  // Loads the report that nomeReport names now (an empty viewer for a name not in the
  // report table). Throws report::Error and keeps what it showed when it cannot.
  void caricaReport();

 public:
  // The report file shown; empty when the viewer is empty.
  QString fileReport() const { return file_; }
  report::PreviewWidget* CrViewer1() const { return CrViewer1_; }

 private:
  report::PreviewWidget* CrViewer1_;
  QString file_;
};

}  // namespace shell
