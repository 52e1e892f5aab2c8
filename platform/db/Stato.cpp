#include "platform/db/Stato.h"

#include "platform/db/Db.h"

namespace db {

namespace {

// A SELECT, so that inside a ReadScope it reads in the scope's own read transaction: the
// version then describes the state that the scope's reads see.
constexpr const char* kVersione = "SELECT data_version FROM pragma_data_version";

}  // namespace

Stato::Stato(const QStringList& connessioni) : connessioni_(connessioni), preso_(true) {
  file_.reserve(static_cast<size_t>(connessioni.size()));
  for (const QString& nome : connessioni) {
    File f;
    f.serial = openSerial(nome);
    if (f.serial != 0) f.versione = Connection(nome).scalar(kVersione).toLongLong();
    file_.push_back(f);
  }
}

bool Stato::operator==(const Stato& altro) const {
  return preso_ && altro.preso_ && connessioni_ == altro.connessioni_ && file_ == altro.file_;
}

bool Stato::invariato() const { return preso_ && Stato(connessioni_) == *this; }

LettureInUnoStato::LettureInUnoStato(QStringList connessioni, int tentativi)
    : connessioni_(std::move(connessioni)), tentativi_(tentativi < 1 ? 1 : tentativi), prima_(connessioni_) {}

bool LettureInUnoStato::confermato() {
  Stato dopo(connessioni_);
  const bool stesso = dopo == prima_;
  if (!stesso) ++ripetute_;
  prima_ = std::move(dopo);
  return stesso;
}

void LettureInUnoStato::rifiuta() { refuse(kStatoCambiato); }

}  // namespace db
