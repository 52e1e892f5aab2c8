#pragma once
// The printer as the program's prints drawn by hand use it (the envelope): positions and sizes
// in twips (1,440 to the inch) whatever the device, a font by name and size, a line of text
// printed at a position, and the end of the job that sends the page.
//
//   printer::Pagina pagina(qprinter);              // painting begins
//   pagina.setFont("Times New Roman", 12);          // a metric-compatible serif where it is missing
//   const double h = pagina.altezzaTesto("A");      // about 276 twips for 12 points
//   pagina.stampa(300, 500 + h, "Spett.le");
//   pagina.fine();                                  // the page goes to the printer
//
// Twips become device units here and nowhere else: on a 1,200 dpi device 1,440 twips are 1,200
// dots (twipsToDevice(1440, 1200) == 1200).
#include <QFont>
#include <QString>
#include <functional>
#include <memory>

class QPainter;
class QPrinter;

namespace printer {

inline constexpr int kTwipsPerInch = 1440;
double twipsToDevice(double twips, int dpi);
double deviceToTwips(double units, int dpi);

// Whether a printer is installed: the name of the default printer can be read. Tests set the
// answer (nullptr restores the question to the print system).
bool installed();
void setInstalledCheck(std::function<bool()> check);

class Pagina {
 public:
  explicit Pagina(QPrinter& device);
  ~Pagina();
  Pagina(const Pagina&) = delete;
  Pagina& operator=(const Pagina&) = delete;

  // False when painting could not begin (the printer refused the job).
  bool attiva() const;
  void setFont(const QString& nome, int punti);
  double larghezzaTesto(const QString& testo) const;  // twips
  double altezzaTesto(const QString& testo) const;    // twips: the height of a line of the font
  // Prints `testo` with its top left corner at (x, y), in twips from the page's corner.
  void stampa(double x, double y, const QString& testo);
  // Ends the job; false when the printer reported a failure.
  bool fine();

 private:
  QPrinter& device_;
  std::unique_ptr<QPainter> painter_;
  QFont font_;
};

}  // namespace printer
