// The modes of the asset-allocation view and what each one enables, kept apart from the
// window so that every transition can be driven and checked without one.
#pragma once

#include <QString>

namespace allocation {

enum class Modo {
  NessunPortafoglio,  // no portfolio loaded, nothing selected
  Inserimento,        // a new proposal for the loaded portfolio
  Modifica,           // a stored proposal selected in the list
  Eseguita,           // a stored proposal that movements have already executed
  Copia,              // a stored proposal being copied to another portfolio
};

class ModiProposta {
 public:
  ModiProposta() { azzera(); }

  // Transitions, named after what the user does.
  void azzera();                                     // full reset of the view
  void caricaPortafoglio(long codPort);              // a portfolio picked or handed over
  void selezionaProposta(long codPort, bool eseguita);  // a click on a proposal of the list
  void pulisciTestata();                             // "Pulisci" of the header
  void copia();                                      // "Copia Asset"
  void caricaElemento();                             // an element row loaded for modification
  void pulisciElemento();                            // the element entry emptied
  void aggiuntoElemento() { ++numElementi_; }        // a new element row added to the grid
  void elementiCaricati(int n) { numElementi_ = n; }
  void seqDigitata() { seqModificata_ = true; }
  void seqApplicata() { seqModificata_ = false; }

  Modo modo() const;
  long codPort() const { return codPort_; }
  bool portafoglioCaricato() const { return codPort_ > 0; }
  bool modificaProposta() const { return modificaProposta_; }
  bool modificaElemento() const { return modificaElemento_; }
  bool copiaProposta() const { return copiaProposta_; }
  bool seqModificata() const { return seqModificata_; }
  int numElementi() const { return numElementi_; }
  // A save inserts a new proposal in insert and copy mode, rewrites the selected one otherwise.
  bool salvaInserendo() const { return copiaProposta_ || !modificaProposta_; }

  // What the view shows for the current mode.
  bool memorizzaAbilitato() const { return memorizza_; }
  bool elementiAbilitati() const { return elementi_; }  // add, list/renumber, clear, verify
  bool copiaAbilitata() const { return copiaAbilitata_; }
  bool stampaAbilitata() const { return stampa_; }
  QString didascaliaFrame() const;      // caption of the header frame
  QString didascaliaMemorizza() const;  // caption of the save button

 private:
  long codPort_ = 0;
  bool modificaProposta_ = false;
  bool modificaElemento_ = false;
  bool copiaProposta_ = false;
  bool seqModificata_ = false;
  bool eseguita_ = false;
  int numElementi_ = 0;
  bool memorizza_ = true;
  bool elementi_ = true;
  bool copiaAbilitata_ = false;
  bool stampa_ = false;
};

}  // namespace allocation
