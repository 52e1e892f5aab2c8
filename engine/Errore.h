#pragma once
// A run-time failure of an engine computation that is not a database failure: a date that is
// not a date, a table row past its capacity, a day count out of range. Operations that trap
// their errors show its number and description; the others let it reach the caller.
#include <QString>
#include <exception>
#include <string>

namespace engine {

namespace err {
inline constexpr int kOverflow = 6;
inline constexpr int kFuoriIntervallo = 9;  // a row past a table's capacity
inline constexpr int kDivisionePerZero = 11;
inline constexpr int kTipo = 13;   // a text that is not a date or a number
inline constexpr int kNull = 94;   // a required column holds no value
inline constexpr int kAvvio = 53;  // a program that could not be started, or did not end normally
}  // namespace err

class Errore : public std::exception {
 public:
  Errore(int numero, QString descrizione);
  int numero() const { return numero_; }
  const QString& descrizione() const { return descrizione_; }
  const char* what() const noexcept override { return what_.c_str(); }

 private:
  int numero_;
  QString descrizione_;
  std::string what_;
};

Errore erroreTipo();             // 13 "Tipo non corrispondente"
Errore erroreFuoriIntervallo();  // 9 "Indice non compreso nell'intervallo"
Errore erroreOverflow();         // 6 "Overflow"
Errore erroreNull();             // 94 "Utilizzo non valido di Null"
Errore erroreDivisione();        // 11 "Divisione per zero"

}  // namespace engine
