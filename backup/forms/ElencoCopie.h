#pragma once
// The list of the copies of the main database that Ultsal and Dbsalva show: three columns,
// "Percorso", "Data" and "Dimensioni".
#include <QString>
#include <QStringList>
#include <vector>

class QTreeWidget;
class QWidget;

namespace backup {

QTreeWidget* creaElencoCopie(QWidget* parent, const QString& nome);
// Replaces the list's rows with `righe`, at once.
void mostraCopie(QTreeWidget* elenco, const std::vector<QStringList>& righe);

}  // namespace backup
