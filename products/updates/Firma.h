#pragma once
// The maker's signature of the update archives.
//
// Every archive the program unpacks or hands to the updater is signed by the maker: beside
// "PRBX230415.rar" lies "PRBX230415.rar.sig", on the update site and in the folders the archive
// is copied to. The signature is Ed25519 over the archive's SHA-512 (libsodium's
// crypto_sign_final_create), 64 bytes; the maker's public key (32 bytes, in base64) is a
// setting given by the deployment. Without the key nothing is installed.
//
//   scaricaFirma(indirizzoArchivio(voce), locale);   // after the archive itself
//   verificaFirma(locale);                           // throws db::Error before any use
#include <QString>

namespace products::updates {

// The signature file of an archive: its path followed by ".sig".
QString fileFirma(const QString& archivio);

// Throws db::Error 75, with the reason in Italian, unless the archive's signature file holds
// the maker's signature of it: no key set, no signature file, a signature of other bytes.
void verificaFirma(const QString& archivio);

// Downloads the signature of the archive at `indirizzo` (the address followed by ".sig") beside
// the local `archivio`, with no display; an empty text when done, else the reason.
QString scaricaFirma(const QString& indirizzo, const QString& archivio);

}  // namespace products::updates
