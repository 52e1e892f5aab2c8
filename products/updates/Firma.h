#pragma once
// The maker's signature of the update archives.
//
// Every archive the program unpacks or hands to an updater is signed by the maker: beside
// "PRBX230415.rar" lies "PRBX230415.rar.sig", on the update site and in the folders the archive
// is copied to. The signature is Ed25519 over the SHA-512 (libsodium's crypto_sign_final_create,
// 64 bytes) of the archive's file name, a zero byte, and the archive's bytes:
//
//   "PRBX230415.rar" 0x00 <the archive>
//
// so that an archive signed under one name is refused under any other (an old products
// archive renamed with a later date is not taken for a new one). The maker's public key
// (32 bytes, in base64) is a setting given by the deployment. Without the key nothing is
// installed.
//
// A value pack keeps one name from edition to edition ("Prodotti003.rar"), so its signature
// binds its day of issue as well: its signature file holds the 64 bytes followed by the day,
// eight digits AAAAMMGG, and what is signed is the name, a zero byte, the day, a zero byte and
// the archive:
//
//   "Prodotti003.rar" 0x00 "20240315" 0x00 <the archive>
//
// The day of the pack installed last is kept where the values are, in the products database
// Prodotti.mdb of the program folder (table GiorniPacchetti: pacchetto 3, giorno 2024-03-15),
// and a pack of an earlier day is refused: an old edition served again (a stale mirror,
// someone on the way) never rolls the values back. Where no day was ever recorded for the pack,
// the floor is the products database's own last update (the first row of its UltDataAgg):
// no pack older than the values already there. The day earlier versions kept in Brixo.ini
// ([Aggiornamenti] GiornoPacchetto003) raises the floor, never lowers it. The same day again is
// taken (the pack downloaded anew after its file was lost); a day after tomorrow is refused
// (a pack cannot come from the future, whatever its signature: one such day taken would refuse
// every later pack). The day stays apart from the pack's own UltDataAgg, the period of values
// it holds, which the valuation reads.
//
// The check and the use read the same bytes: the archive is first copied, with its signature,
// into the program's private folder (cartellaVerificati), the copy is checked, and only the
// copy is unpacked or handed on. An archive of a shared folder could otherwise be replaced
// between the check and its use.
//
//   scaricaFirma(indirizzoArchivio(voce), locale);        // after the archive itself
//   const QString copia = copiaVerificata(locale);        // throws db::Error before any use
#include <QDate>
#include <QString>

namespace products::updates {

// The signature file of an archive: its path followed by ".sig".
QString fileFirma(const QString& archivio);

// The archive and its signature copied into the private folder under the archive's own name
// (any earlier copy there removed first), and the copy checked. Returns the copy's path, the
// one to unpack or hand on. An archive that lies in the private folder already is checked where
// it is. Throws db::Error 75 with the reason in Italian, leaving no copy behind, unless the
// signature file holds the maker's signature of the archive under its file name: no key set,
// no signature file, a signature of other bytes or of another name; or the copy cannot be made.
// The archive of a value pack is refused too without its day, when its day is after tomorrow
// or earlier than its floor, or when the products database cannot be read; `giornoPacchetto`,
// when given, receives the day (null for any other archive).
QString copiaVerificata(const QString& archivio, QDate* giornoPacchetto = nullptr);
// Removes the private copy of an archive and its signature (nothing for a path elsewhere).
void rimuoviCopiaVerificata(const QString& copia);

// Records the day of the pack about to be installed in the products database, the pack's
// floor checked again in the same write. Throws db::Error 75 (the reason after the archive's
// name) when the day is refused or cannot be recorded: the pack is then not to be installed.
void registraGiornoPacchetto(const QString& archivio, const QDate& giorno);

// Downloads the signature of the archive at `indirizzo` (the address followed by ".sig") beside
// the local `archivio`, with no display; an empty text when done, else the reason.
QString scaricaFirma(const QString& indirizzo, const QString& archivio);

}  // namespace products::updates
