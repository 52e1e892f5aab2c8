#pragma once
// The date every window and computation takes as today. Tests fix it with impostaOggi() so
// that periods, ages and "Ultimi n giorni" do not move with the clock; an invalid date gives
// the clock's date back.
#include <QDate>

namespace shell {

QDate oggi();
void impostaOggi(const QDate& data);

}  // namespace shell
