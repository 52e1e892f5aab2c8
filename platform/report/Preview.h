#pragma once
// The report viewer control: a laid-out document shown a page at a time, with page
// navigation, zoom, printing (through the print dialog) and export to PDF.
//
// Controls, by objectName: cmdPrimaPagina, cmdPaginaPrecedente, cmdPaginaSuccessiva,
// cmdUltimaPagina, lblPagina ("Pagina 2 di 5"), cboZoom, cmdStampa, cmdEsportaPDF, and the
// page picture imgPagina in the scroll area scrPagina.
//
// A document opens with the page's whole width in view: at its real size (100%) when the view
// holds it, else at the page's width ("Larghezza pagina"), and follows the view's size until a
// zoom is chosen. A landscape A4 page (297 mm, 1,123 pixels at 100%) in a view 900 pixels
// wide opens at about 0.78.
#include <QWidget>
#include <memory>

#include "platform/report/Report.h"

class QComboBox;
class QLabel;
class QScrollArea;
class QToolButton;

namespace report {

class PreviewWidget : public QWidget {
  Q_OBJECT
 public:
  explicit PreviewWidget(QWidget* parent = nullptr);

  // Shows a document from its first page; nullptr leaves the viewer empty.
  void setDocument(std::shared_ptr<const Document> doc);
  const Document* document() const { return doc_.get(); }
  int pageCount() const;
  int currentPage() const { return page_; }  // 0-based
  double zoom() const { return zoom_; }
  // The file the PDF export proposes.
  void setSuggestedPdf(const QString& path) { suggestedPdf_ = path; }

 public slots:
  void firstPage();
  void previousPage();
  void nextPage();
  void lastPage();
  void goToPage(int page);
  void setZoom(double factor);  // 1.0 = the page at its real size on a 96 dpi screen
  void printReport();           // the print dialog, then the printer
  void exportPdf();             // asks for the file, then writes it

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  void zoomChosen(int index);
  void refresh();
  // The room the page has in the view: the scroll area's inside, less a vertical scroll bar
  // (shown or not: a page taller than the view shows one) and a small border.
  QSize pageRoom() const;

  std::shared_ptr<const Document> doc_;
  int page_ = 0;
  double zoom_ = 1.0;
  // What the zoom follows: nothing (a zoom chosen), the page's width, the whole page, or (as a
  // document opens) the real size or the page's width when the view holds less.
  enum Adatta { kNessuno, kLarghezza, kPaginaIntera, kApertura };
  Adatta fit_ = kApertura;
  QString suggestedPdf_;
  QToolButton* first_;
  QToolButton* previous_;
  QToolButton* next_;
  QToolButton* last_;
  QLabel* pageLabel_;
  QComboBox* zoomBox_;
  QToolButton* print_;
  QToolButton* pdf_;
  QScrollArea* scroll_;
  QLabel* image_;
};

}  // namespace report
