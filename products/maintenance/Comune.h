#pragma once
// What the upkeep runs of the catalogue copies share.
#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace db {
class Error;
}

namespace products::manutenzione {

inline constexpr qint64 kPrimaChiavePersonale = 3000000;  // keys below: catalogue products

// "Errore n. 3022 - <description>": how a database error that stops a run is shown.
QString messaggioErrore(const db::Error& e);
void mostraErrore(const db::Error& e);

// A date as a number that orders dates; an empty or invalid date comes before every date.
qint64 ordineData(const QDate& d);

// The same stored value, as the alignments compare a field: Null on both sides is equal, Null
// on one side differs; otherwise the texts, trimmed when asked, without regard to case.
bool stessoValore(const QVariant& a, const QVariant& b, bool taglia);

// Rewrites a report file of the program folder: one line each, CR LF, Latin-1; private.
void scriviReport(const QString& nome, const QStringList& righe);
// The same for a text already made of such lines (see aggiungiRiga): written at once.
void scriviTestoReport(const QString& nome, const QByteArray& testo);
// Appends a text to a report file's text in Latin-1 (a character beyond it becomes '?'), and
// one whole line, the text then CR LF.
void aggiungiLatin1(QByteArray& testo, QStringView t);
void aggiungiRiga(QByteArray& testo, QStringView riga);
// Adds lines at the end of a report file (created when missing).
void aggiungiReport(const QString& nome, const QStringList& righe);
QString percorsoReport(const QString& nome);

// Throws the error a Null read as a text raises (94), naming the column.
[[noreturn]] void erroreNull(const QString& colonna);

}  // namespace products::manutenzione
