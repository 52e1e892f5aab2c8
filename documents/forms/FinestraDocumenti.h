#pragma once
// The family of operations of every document grid (the archive search `qryDoc`, the documents
// of one owner `Allegati`, later the contract documents): `Grid3` with its nine columns, the
// four exclusive boxes that choose what a double click does (`Check1` delete, `Check2` lock,
// `Check3` unlock, `Check4` copy; none: open), the date and title edited in their cells, and
// the attach of a new document (`Cmalle` documents, `Cmmode` models) with the title typed into
// `desdocu`. A window derives from it, lays the controls out and gives its differences:
//
//   FinestraDocumenti({.intestazioneEstensione = "Estensione", .larghezzaPercorso = 4200, ...})
//
// Every rule of the archive (number, stored name, copy, lock, deletion) is documents/Archivio.h;
// this class reads the cells, asks, calls the archive and writes the outcome into the grid.
// Public members by name: gri3, modifi, cancedoc, blocca, sblocca, apridoc, Copia, ceralle.
#include <QStringList>
#include <QWidget>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace grid {
class FlexGrid;
}

namespace documents {

struct Documento;

class FinestraDocumenti : public QWidget {
  Q_OBJECT
 public:
  // The columns of Grid3.
  enum Colonna { kNr = 0, kData, kDescrizione, kNomeDoc, kProgr, kEsten, kBl, kCodNome, kPercorso, kColonne };
  struct Differenze {
    QString intestazioneEstensione = "Esten.";
    int larghezzaPercorso = 5200;
    // apridoc's failure: with the information icon and the second line (the archive search),
    // or plain.
    bool aperturaConAvviso = true;
    // Whether apridoc and Copia write the hidden boxes candes and candoc.
    bool scriveCandes = true;
  };

 public slots:
  void gri3();
  void modifi();
  virtual void cancedoc();
  void blocca();
  void sblocca();
  void apridoc();
  void Copia();
  virtual void ceralle();

  void Grid3_Click();
  void Grid3_DblClick();
  void Grid3_KeyPress(int keyAscii);
  void Grid3_LostFocus();
  void Check1_Click();
  void Check2_Click();
  void Check3_Click();
  void Check4_Click();
  virtual void Cmalle_Click();
  void Cmmode_Click();

 protected:
  FinestraDocumenti(const Differenze& differenze, QWidget* parent);

  // ---- what each window gives ----
  // The owner of new documents: its code ("" when none is chosen, which refuses the attach).
  virtual QString codiceProprietario() const = 0;
  virtual bool proprietarioScelto() const { return true; }
  // A click on a column other than the date and the title, on a row with a document.
  virtual void clickColonna(int riga, int colonna) = 0;

  // ---- what the windows use ----
  void svuotaGrigliaDocumenti();  // headings and one blank row
  // The grid rows of the documents, numbered from 1; a date that is not a date reads today and
  // its title goes to `dateInvalide`, which mostraDateInvalide then names ("Data invalida in ").
  static std::vector<QStringList> righeDocumenti(const std::vector<Documento>& documenti, QStringList& dateInvalide);
  static void mostraDateInvalide(const QStringList& titoli);
  // The rows into the grid at once; none: the headings and one blank row.
  void riempiGriglia(std::vector<QStringList>&& righe);
  void azzeraModifica();  // rigaper -1, alla 0: a pending edit is dropped
  bool rigaConDocumento(int riga) const;
  QString percorsoRiga(int riga) const;  // the stored file of a grid row; "" when it names none
  // The deletion's first steps on a row: a document there, not locked, the user's Yes.
  bool confermaCancellazione(int riga);
  void segnaEliminato(int riga);  // the title cell " E L I M I N A T O", Check1 unticked
  // Opens a stored file with the desktop's program, or says why it could not, naming the file
  // and its folder; a file the desktop would run is not handed to it. False when not opened:
  //   "Spiacente non riesco a collegarmi al documento\r\n"N00012A00003.pdf" nella cartella
  //    /dati/Documenti\r\n(nessun programma del desktop apre questo file)"
  static bool apriOppureSpiega(const QString& percorso, int stile = 0);

  grid::FlexGrid* Grid3_;
  QCheckBox* Check1_;
  QCheckBox* Check2_;
  QCheckBox* Check3_;
  QCheckBox* Check4_;
  QLineEdit* desdocu_;
  QLineEdit* candes_;
  QLineEdit* candoc_;
  QPushButton* Cmalle_;
  QPushButton* Cmmode_;
  int rigaper = -1;
  int alla = 0;

  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void esclusivo(QCheckBox* scelto);
  void cambiaBlocco(bool blocca);
  void modo(const QString& m);
  Differenze differenze_;
  QString modoPicker_ = "D";
};

}  // namespace documents
