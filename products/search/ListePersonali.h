#pragma once
// Personal lists of products: ListePersonaliMaster (key, name, type 0 "Fondi/Azioni" or 1
// "Redd. Fisso") and ListePersonaliDetail (product key, seq 10, 20, ..., keyMaster). Every write
// of a list runs in one transaction: a failure leaves the list as it was.
//
//   qint64 k = inserisciLista("Obbligazioni euro", 1, {{101, 10}, {205, 20}});  // key 1 on an empty table
//   aggiornaLista(k, "Obbligazioni", {{205, 10}});     // name and rows rewritten together
#include <QString>
#include <vector>

namespace products {

struct ListaPersonale {
  qint64 key = 0;
  QString denominazione;  // trimmed
  int tipoLista = 0;
};
// The text of a list type: "Fondi/Azioni" (0) or "Redd. Fisso" (1).
QString descrTipoLista(int tipoLista);

struct ElementoLista {
  qint64 key = 0;  // product key
  int seq = 0;
};

// Every list in key order (creation order).
std::vector<ListaPersonale> liste();
// The lists of one type, by name.
std::vector<ListaPersonale> listePerTipo(int tipoLista);
// The products of a list in the order written.
std::vector<ElementoLista> elementi(qint64 keyMaster);
// The products of every list, in the order written.
std::vector<qint64> prodottiDiTutteLeListe();
// The highest list key, 0 without lists.
qint64 ultimaChiaveListaPers();
// The products of a list stored in the database.
int prodottiMemorizzati(qint64 keyMaster);

// Stores a new list with its products and returns its key (the highest key plus 1, taken
// inside the transaction). The name is stored trimmed; its checks come before (schema values).
qint64 inserisciLista(const QString& denominazione, int tipoLista, const std::vector<ElementoLista>& prodotti);
// Rewrites the name and the products of list k; nothing when there is no such list (false).
bool aggiornaLista(qint64 k, const QString& denominazione, const std::vector<ElementoLista>& prodotti);
// Removes one product from a stored list, renumbers the stored products left 10, 20, ... and
// stores the name, in one transaction.
void rimuoviProdotto(qint64 k, qint64 prodotto, const QString& denominazione);
// Deletes a list with its products.
void eliminaLista(qint64 k);

}  // namespace products
