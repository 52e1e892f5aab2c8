#pragma once
// The bond data editor: the fields of a bond's additional data (issue and maturity, prices,
// rate, coupon type, number of coupons, coupon, coupon days, accrual method) with their input
// rules, their lists, the value each remembers, the validation, the save and the load. One
// design that each window holding it places among its own controls: the personal products
// editor, and the user's column of the product card's bond panel.
//
//   auto* editor = new EditorDatiAggiuntivi(this, CopiaEditor::Scheda);
//   griglia->addWidget(editor->txtCedola, 3, 2);   // the host lays the fields out
//   editor->caricaTabelleCedola();
//   editor->impostaApertura();
//
// Remembered value: each field keeps the text it showed when last loaded or saved; a refused
// or emptied coupon date or number of coupons takes its own back, and "Pulisci"/"Ripristina"
// of the card put them back.
#include <QObject>
#include <QString>
#include <array>
#include <map>

#include "products/catalogue/DatiAggiuntivi.h"

class QComboBox;
class QDate;
class QDateEdit;
class QLabel;
class QLineEdit;
class QWidget;

namespace products {

class EditorDatiAggiuntivi : public QObject {
  Q_OBJECT
 public:
  EditorDatiAggiuntivi(QWidget* host, CopiaEditor copia);

  QDateEdit* dtpDataEmissione;
  QDateEdit* dtpDataScadenza;
  QLineEdit* txtPrezzoEmissione;
  QLineEdit* txtPrezzoRimborso;
  QLineEdit* txtTasso;
  QLineEdit* txtCedola;
  QLineEdit* txtNrCedole;
  std::array<QLineEdit*, 4> txtData;  // txtData1 .. txtData4
  QComboBox* cbTipoCoupon;
  QComboBox* cbCalcoloRateo;

  // Fills the two lists from the products database, each on its first entry.
  void caricaTabelleCedola();
  // The texts and remembered values of a window just opened.
  void impostaApertura();
  // Loads the product's row into the fields (personal products copy), from the opening texts
  // (the pickers on today): a product without a row shows them. Then the dates, the number of coupons, the coupon and the coupon days
  // remember what they show. An error shows its number and description and ends the load.
  void caricaDatiAggiuntivi(qint64 key);
  // Fills the fields from a row, in the order of the load. Throws engine::Errore for a date the
  // row lacks or a code that no entry of its list carries; the fields filled before stay.
  void mostraRiga(const DatiTlx& riga);
  // The dates, the number of coupons, the coupon and the coupon days remember what they show.
  void ricordaCaricati();
  // Every field remembers what it shows (after a save).
  void ricordaTutti();
  // Every field but the two lists takes back its remembered value.
  void ripristinaRicordati();
  QString ricordato(const QWidget* campo) const;
  void setRicordato(const QWidget* campo, const QString& testo);

  CampiDatiAggiuntivi campi() const;
  // The validation of the copy: true when refused, the reason already shown. The refusal flag
  // is cleared when a validation starts and set when it refuses.
  bool controllaDatiAggiuntivi(const ValoriOriginali* originali = nullptr);
  int rifiuto() const { return rifiuto_; }
  // Writes the fields into the product's row. The card copy validates and asks first; the
  // personal products copy expects its caller to have done both. True once the row is stored.
  bool memorizzaDatiAggiuntivi(qint64 key, const ValoriOriginali* originali = nullptr);
  // The save button of a window that shows the maker's data beside the fields: "I dati salvati
  // saranno presi in considerazione ..." (No: Annullato), then memorizzaDatiAggiuntivi.
  enum class Salvataggio { Annullato, NonMemorizzato, Memorizzato };
  Salvataggio salvaConConferma(qint64 key, const ValoriOriginali& originali);
  // After the fields were stored (here or with a personal product's row): every field
  // remembers what it shows, and "Memorizzazione completata".
  void memorizzati();
  // The opening texts in every field and both lists on their first entry; the remembered
  // values stay (they follow the next load or save).
  void azzeraCampi();

  // Selects the entry of a list that carries `codice` (nothing changes without one).
  static bool selezionaCodice(QComboBox* lista, qint64 codice);
  static qint64 codiceScelto(const QComboBox* lista);  // 0 without a selection

 signals:
  // The coupon was left (the card recomputes the bond's figures).
  void cedolaLasciata();

 private:
  void lasciaDecimale(QLineEdit* campo);
  void lasciaNumeroCedole();
  void lasciaDataCedola(QLineEdit* campo);
  void rifiuta(QLineEdit* campo, const QString& motivo);
  void riprendiFuoco(QWidget* campo);
  QString testo(const QWidget* campo) const;

  QWidget* host_;
  CopiaEditor copia_;
  std::map<const QWidget*, QString> ricordati_;
  bool inVerifica_ = false;
  int rifiuto_ = 0;
};

// The column "Dati originari" beside the editor: the maker's bond data of the products
// database as labels (lblDataEmissione ... lblData1..4), with the codes of the coupon type and
// of the accrual method kept in the hidden boxes codTipoCoupon and codCalcoloRateo (empty while
// no maker's row was shown). The card's bond panel and the movements' bond data editor show it.
class ColonnaOriginali {
 public:
  explicit ColonnaOriginali(QWidget* host);

  QLabel *lblDataEmissione, *lblDataScadenza, *lblNrCedole, *lblCedola, *lblPrezzoEmissione, *lblPrezzoRimborso,
      *lblTipoCoupon, *lblCalcoloRateo, *lblTasso;
  std::array<QLabel*, 4> lblData;
  QLineEdit *codTipoCoupon, *codCalcoloRateo;

  // Blank: no dates, prices, rate or descriptions; "0" coupons, coupon "0,00", days "00/00".
  void azzera();
  // The maker's row; a blank coupon day leaves its label as it was.
  void mostra(const DatiTlx& d);
  ValoriOriginali originali() const;
  // The date a label shows, or `altrimenti` when it shows none.
  static QDate dataOAltrimenti(const QLabel* l, const QDate& altrimenti);
  // "Copia": the maker's data into the user's fields, unsaved: each date or 01/01/2000, the
  // texts of the labels, each list at the position of its code less one (none for 0).
  void copiaIn(EditorDatiAggiuntivi* editor) const;
  // The two lists on the maker's codes (blank or unknown: the first entry).
  void posizionaListe(EditorDatiAggiuntivi* editor) const;
};

}  // namespace products
