#pragma once
// The three code tables the mandate editors keep: the objects of a mandate (IncarichiOggetto),
// the qualifications and the functions of its clients (IncarichiQualifiche, IncarichiFunzioni).
// Each row is a key, its place in the lists (Seque) and a description. Every function reads or
// writes the main database and throws db::Error; a failed write leaves the table as it was.
//
//   TabellaIncarico o = TabellaIncarico::oggetti();
//   o.elenco()                 // {{"1", "Consulenza ..."}, ...} by Seque, Seque rewritten 10, 20, 30 ...
//   o.inserisci("Successioni") // objects 1-7 but 3: -> 3, Seque 22222 (listed last at the next load)
//   o.uso(4)                   // {1, "Famiglia Rossi"}: one mandate holds object 4
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace mandates {

class TabellaIncarico {
 public:
  static TabellaIncarico oggetti();
  static TabellaIncarico qualifiche();
  static TabellaIncarico funzioni();

  const char* tabella() const { return tabella_; }

  // The rows by Seque as {key, description trimmed}; in one transaction Seque becomes 10, 20,
  // 30 ... in that order.
  std::vector<QStringList> elenco() const;
  // Adds the description (trimmed) under the lowest key from 1 to 150 with no row, Seque 22222;
  // nothing when all 150 are taken (no row written). A description longer than the column, or
  // empty once trimmed, is refused with its own message (db::Error).
  std::optional<int> inserisci(const QString& descrizione) const;
  bool esiste(int key) const;
  void modifica(int key, const QString& descrizione) const;

  // Who holds the key: the objects count the mandates holding it in any of their eight object
  // columns (with the title of the first of them), the qualifications and functions the client
  // rows of mandates (IncarichiNomi) that carry it.
  struct Uso {
    int quanti = 0;
    QString titolo;  // objects: the title of the mandate, when only one holds it
  };
  Uso uso(int key) const;
  void cancella(int key) const;

 private:
  TabellaIncarico(const char* tabella, const char* colonnaUso) : tabella_(tabella), colonnaUso_(colonnaUso) {}
  const char* tabella_;
  const char* colonnaUso_;  // the column of IncarichiNomi; nullptr for the objects
};

}  // namespace mandates
