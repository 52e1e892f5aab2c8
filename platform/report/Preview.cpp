/*
 * Shows a laid-out document one page at a time and sends it to a printer or a PDF file. The state
 * is the shared document, the page index, the zoom and what the zoom follows; navigation, zoom
 * choices and resizing change that state and then call refresh(), which redraws the page picture
 * and sets the buttons from it. An empty viewer has zero pages, and the actions check for that
 * before they touch the document. Printing and export work from the document itself, so the zoom
 * on screen does not affect them.
 */
#include "platform/report/Preview.h"

#include <QComboBox>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "platform/ui/Ui.h"

namespace report {
namespace {

// At zoom 1.0 an A4 width of 210 mm becomes 210 / 25.4 * 96, about 794 pixels.
constexpr double kScreenDpi = 96;

QToolButton* button(QWidget* parent, const char* name, const QString& text, const QString& tip,
                    QStyle::StandardPixmap icon) {
  auto* b = new QToolButton(parent);
  b->setObjectName(name);
  b->setText(text);
  b->setToolTip(tip);
  b->setIcon(parent->style()->standardIcon(icon));
  b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  b->setAutoRaise(true);
  return b;
}

}  // namespace

PreviewWidget::PreviewWidget(QWidget* parent) : QWidget(parent) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  auto* bar = new QHBoxLayout;
  bar->setContentsMargins(4, 2, 4, 2);
  first_ = button(this, "cmdPrimaPagina", QString(), "Prima pagina", QStyle::SP_MediaSkipBackward);
  previous_ = button(this, "cmdPaginaPrecedente", QString(), "Pagina precedente", QStyle::SP_MediaSeekBackward);
  pageLabel_ = new QLabel(this);
  pageLabel_->setObjectName("lblPagina");
  pageLabel_->setMinimumWidth(110);
  pageLabel_->setAlignment(Qt::AlignCenter);
  next_ = button(this, "cmdPaginaSuccessiva", QString(), "Pagina successiva", QStyle::SP_MediaSeekForward);
  last_ = button(this, "cmdUltimaPagina", QString(), "Ultima pagina", QStyle::SP_MediaSkipForward);
  zoomBox_ = new QComboBox(this);
  zoomBox_->setObjectName("cboZoom");
  zoomBox_->setToolTip("Ingrandimento");
  // The item data carries the meaning: a positive number is a zoom factor, -1 the page's width and
  // -2 the whole page. zoomChosen() and refresh() depend on these values.
  for (int percent : {50, 75, 100, 125, 150, 200, 300}) zoomBox_->addItem(QString("%1%").arg(percent), percent / 100.0);
  zoomBox_->addItem("Larghezza pagina", -1.0);
  zoomBox_->addItem("Pagina intera", -2.0);
  zoomBox_->setCurrentIndex(zoomBox_->findData(1.0));
  print_ = button(this, "cmdStampa", "Stampa", "Stampa il report", QStyle::SP_FileDialogDetailedView);
  pdf_ = button(this, "cmdEsportaPDF", "Esporta PDF", "Salva il report in un file PDF", QStyle::SP_DialogSaveButton);
  for (QWidget* w : std::initializer_list<QWidget*>{first_, previous_, pageLabel_, next_, last_}) bar->addWidget(w);
  bar->addSpacing(12);
  bar->addWidget(zoomBox_);
  bar->addStretch();
  bar->addWidget(print_);
  bar->addWidget(pdf_);
  layout->addLayout(bar);

  scroll_ = new QScrollArea(this);
  scroll_->setObjectName("scrPagina");
  scroll_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  scroll_->setBackgroundRole(QPalette::Dark);
  // Created without a parent because setWidget() below hands it to the scroll area, which then
  // owns it.
  image_ = new QLabel;
  image_->setObjectName("imgPagina");
  image_->setAlignment(Qt::AlignCenter);
  scroll_->setWidget(image_);
  layout->addWidget(scroll_, 1);

  connect(first_, &QToolButton::clicked, this, &PreviewWidget::firstPage);
  connect(previous_, &QToolButton::clicked, this, &PreviewWidget::previousPage);
  connect(next_, &QToolButton::clicked, this, &PreviewWidget::nextPage);
  connect(last_, &QToolButton::clicked, this, &PreviewWidget::lastPage);
  connect(print_, &QToolButton::clicked, this, &PreviewWidget::printReport);
  connect(pdf_, &QToolButton::clicked, this, &PreviewWidget::exportPdf);
  // `activated` fires for the user's choices only. refresh() also moves the box, and with a signal
  // that follows each index change that would come back as a chosen zoom.
  connect(zoomBox_, &QComboBox::activated, this, &PreviewWidget::zoomChosen);
  refresh();
}

// Sets page_ directly, since goToPage(0) would return early without drawing when the old document
// was on its first page. The zoom returns to the opening mode even if one had been chosen.
void PreviewWidget::setDocument(std::shared_ptr<const Document> doc) {
  doc_ = std::move(doc);
  page_ = 0;
  fit_ = kApertura;
  refresh();
}

int PreviewWidget::pageCount() const { return doc_ ? int(doc_->pages.size()) : 0; }

void PreviewWidget::firstPage() { goToPage(0); }
void PreviewWidget::previousPage() { goToPage(page_ - 1); }
void PreviewWidget::nextPage() { goToPage(page_ + 1); }
void PreviewWidget::lastPage() { goToPage(pageCount() - 1); }

// Out-of-range requests are clamped, so the callers can pass page_ - 1 or page_ + 1 freely. The
// empty case must leave first: std::clamp needs an upper bound no lower than the lower one, and
// here it would be -1.
void PreviewWidget::goToPage(int page) {
  if (pageCount() == 0) return;
  page = std::clamp(page, 0, pageCount() - 1);
  if (page == page_) return;
  page_ = page;
  refresh();
  scroll_->verticalScrollBar()->setValue(0);
}

// A fixed factor ends the following of the view's size, so later resizes leave it alone.
void PreviewWidget::setZoom(double factor) {
  fit_ = kNessuno;
  zoom_ = std::clamp(factor, 0.1, 8.0);
  refresh();
}

void PreviewWidget::zoomChosen(int index) {
  const double v = zoomBox_->itemData(index).toDouble();
  if (v > 0) {
    setZoom(v);
    return;
  }
  // -1.5 lies midway between the two markers, -1 for the width and -2 for the whole page, so no
  // exact comparison of doubles is needed.
  fit_ = v < -1.5 ? kPaginaIntera : kLarghezza;
  refresh();
}

QSize PreviewWidget::pageRoom() const {
  // The bar's width is taken off even when it is hidden; otherwise its appearance would change the
  // very zoom that made it appear.
  const int bar = scroll_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scroll_);
  return scroll_->contentsRect().size() - QSize(bar, 0) - QSize(8, 8);
}

void PreviewWidget::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  if (fit_ != kNessuno) refresh();
}

// Brings all the controls in line with the current state, and must run after any change to it. The
// empty case returns before doc_ is read, as it may be null.
void PreviewWidget::refresh() {
  const int n = pageCount();
  first_->setEnabled(n > 0 && page_ > 0);
  previous_->setEnabled(n > 0 && page_ > 0);
  next_->setEnabled(n > 0 && page_ < n - 1);
  last_->setEnabled(n > 0 && page_ < n - 1);
  print_->setEnabled(n > 0);
  pdf_->setEnabled(n > 0);
  zoomBox_->setEnabled(n > 0);
  if (n == 0) {
    pageLabel_->setText("Nessuna pagina");
    image_->setPixmap(QPixmap());
    image_->adjustSize();
    return;
  }
  pageLabel_->setText(QString("Pagina %1 di %2").arg(page_ + 1).arg(n));
  const QSizeF mm = doc_->pageSize;
  if (fit_ != kNessuno) {
    const QSize view = pageRoom();
    const double byWidth = view.width() / (mm.width() / 25.4 * kScreenDpi);
    const double byHeight = view.height() / (mm.height() / 25.4 * kScreenDpi);
    // Only the opening mode stops at 1.0; the other two may enlarge. With 397 pixels of room, a
    // portrait A4 page about 794 wide gets a width zoom of 0.5.
    const double fit = fit_ == kLarghezza ? byWidth : fit_ == kPaginaIntera ? std::min(byWidth, byHeight)
                                                                             : std::min(1.0, byWidth);
    zoom_ = std::clamp(fit, 0.1, 8.0);
    // The exact test against 1.0 holds because std::min returns that very constant when the view
    // is wide enough.
    if (fit_ == kApertura) zoomBox_->setCurrentIndex(zoomBox_->findData(zoom_ < 1.0 ? -1.0 : 1.0));
  }
  const qreal ratio = devicePixelRatioF();
  // Rendered with the screen's pixel ratio and then tagged with it, so the page is sharp at an
  // unchanged size: at ratio 2 and zoom 1.0 it is drawn at 192 dpi and shown as if at 96.
  QImage img = pageImage(*doc_, page_, kScreenDpi * zoom_ * ratio);
  img.setDevicePixelRatio(ratio);
  image_->setPixmap(QPixmap::fromImage(img));
  image_->adjustSize();
}

void PreviewWidget::printReport() {
  if (pageCount() == 0) return;
  QPrinter printer(QPrinter::HighResolution);
  printer.setPageSize(QPageSize(QPageSize::A4));
  printer.setPageOrientation(doc_->landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
  // The layout's positions already include the margins, so the origin must be the corner of the
  // sheet and not that of the printable area.
  printer.setFullPage(true);
  // Set before the dialog opens, so that it starts from the document's real page range.
  printer.setFromTo(1, pageCount());
  printer.setDocName(doc_->title.isEmpty() ? QString("Brixo") : doc_->title);
  if (!ui::choosePrinter(&printer, "Stampa")) return;
  ui::HourglassGuard busy;
  if (!print(*doc_, printer)) ui::msgBox("Impossibile avviare la stampa sulla stampante scelta.", ui::vbExclamation);
}

void PreviewWidget::exportPdf() {
  if (pageCount() == 0) return;
  const QString proposed = suggestedPdf_.isEmpty() ? QDir::home().filePath("Stampa.pdf") : suggestedPdf_;
  QString path = ui::chooseSaveFile("Esporta in PDF", proposed, {{"Documenti PDF", {"*.pdf"}}});
  if (path.isEmpty()) return;
  // Adds the extension when the typed name lacks it: "marzo" becomes "marzo.pdf", while
  // "marzo.PDF" stays as it is.
  if (!path.endsWith(".pdf", Qt::CaseInsensitive)) path += ".pdf";
  ui::HourglassGuard busy;
  QString error;
  if (!writePdf(*doc_, path, &error)) ui::msgBox(error, ui::vbExclamation);
}

}  // namespace report
