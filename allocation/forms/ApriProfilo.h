#pragma once
// Loads a stored investor profile into the profile form `Profili`, reached by name: the way the
// client's profile list and the holders panel of the asset-allocation view open one.
//
//   QWidget* p = allocation::caricaProfilo("Nomi", "12", "7", "02/05/2012");
//
// In this order: formChiamante := `chiamante` (the form reads it while it loads: "Nomi" shows
// its save, print and delete buttons, "AssetProfili" hides them); codProfilo := `key`,
// txtCodNom := `codNom`; the date picker dtpData := `dataComp`, and the same text into the
// picker's Tag, the opening date with which the form checks a change of compilation date;
// then the form's ricerca_e_mostra. Returns the form, not yet shown; nullptr when it is not
// available (the registry has already said so).
#include <QString>

class QWidget;

namespace allocation {

QWidget* caricaProfilo(const QString& chiamante, const QString& key, const QString& codNom, const QString& dataComp);

}  // namespace allocation
