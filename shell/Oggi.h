#pragma once
// The date every window and computation takes as today. Tests fix it with impostaOggi() so
// that periods, ages and "Ultimi n giorni" do not move with the clock; an invalid date gives
// the clock's date back. adesso() is the same for the time of day a new entry starts from.
#include <QDate>
#include <QTime>

namespace shell {

QDate oggi();
void impostaOggi(const QDate& data);
QTime adesso();
void impostaAdesso(const QTime& ora);

}  // namespace shell
