#pragma once
// The key filter of the name and password boxes of the login and account windows: what is
// typed goes through shell::filtroChiave as it is typed.
class QLineEdit;

namespace shell {
void applicaFiltroChiave(QLineEdit* box);
}  // namespace shell
