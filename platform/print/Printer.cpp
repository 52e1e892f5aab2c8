/*
 * Prints lines of text on a QPrinter in twips: Pagina begins painting in its constructor, converts
 * each position with the printer's resolution, and ends the job in fine() or, failing that, in its
 * destructor. The font set last serves both measuring and drawing, so setFont() comes before
 * either.
 */
#include "platform/print/Printer.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

namespace printer {
namespace {
std::function<bool()> g_installed;
}

double twipsToDevice(double twips, int dpi) { return twips * dpi / kTwipsPerInch; }
double deviceToTwips(double units, int dpi) { return units * kTwipsPerInch / dpi; }

bool installed() {
  if (g_installed) return g_installed();
  return !QPrinterInfo::defaultPrinterName().isEmpty();
}

void setInstalledCheck(std::function<bool()> check) { g_installed = std::move(check); }

Pagina::Pagina(QPrinter& device) : device_(device), painter_(std::make_unique<QPainter>()) {
  device_.setFullPage(true);  // positions count from the corner of the sheet
  // A null painter_ marks a job that never began: drawing does nothing and fine() returns false,
  // while measuring needs only font_ and device_.
  if (!painter_->begin(&device_)) painter_.reset();
}

Pagina::~Pagina() {
  if (painter_ && painter_->isActive()) painter_->end();
}

bool Pagina::attiva() const { return painter_ != nullptr; }

void Pagina::setFont(const QString& nome, int punti) {
  font_ = QFont(nome, punti);
  // Where the face is missing, a serif of the same metrics stands in for it.
  font_.setStyleHint(QFont::Serif);
  if (painter_) painter_->setFont(font_);
}

double Pagina::larghezzaTesto(const QString& testo) const {
  return deviceToTwips(QFontMetricsF(font_, &device_).horizontalAdvance(testo), device_.resolution());
}

double Pagina::altezzaTesto(const QString&) const {
  return deviceToTwips(QFontMetricsF(font_, &device_).height(), device_.resolution());
}

void Pagina::stampa(double x, double y, const QString& testo) {
  if (!painter_) return;
  const int dpi = device_.resolution();
  const QFontMetricsF m(font_, &device_);
  // drawText() places the baseline, so the ascent is added to make y the top of the line.
  painter_->drawText(QPointF(twipsToDevice(x, dpi), twipsToDevice(y, dpi) + m.ascent()), testo);
}

bool Pagina::fine() {
  if (!painter_) return false;
  return painter_->end();
}

}  // namespace printer
