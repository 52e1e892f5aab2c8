#include "products/search/forms/ListaWEB.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/db/Db.h"
#include "platform/forms/Kit.h"
#include "platform/process/Process.h"
#include "platform/ui/Ui.h"
#include "products/search/LinkWeb.h"
#include "shell/Finestre.h"

namespace products {

ListaWEB::ListaWEB(QWidget* parent) : QDialog(parent) {
  setObjectName("ListaWEB");
  setWindowTitle(QString());
  auto* layout = new QVBoxLayout(this);
  fraDati_ = forms::make<QGroupBox>(this, "fraDati");
  auto* dati = new QVBoxLayout(fraDati_);
  txtIsin_ = forms::make<QLineEdit>(fraDati_, "txtIsin");
  txtIsin_->setReadOnly(true);
  dati->addWidget(txtIsin_);
  dati->addWidget(forms::make<QLabel>(fraDati_, "Label1", "Trovati i segg. link"));
  lstWEB_ = forms::make<QListWidget>(fraDati_, "lstWEB");
  lstWEB_->setSelectionMode(QAbstractItemView::MultiSelection);
  dati->addWidget(lstWEB_, 1);
  layout->addWidget(fraDati_, 1);
  SSC_Vai_ = forms::make<QPushButton>(this, "SSC_Vai", "Apri i link selezionati");
  SSC_Vai_->setToolTip("Apri i link selezionati");
  cmannu_ = forms::make<QPushButton>(this, "cmannu", "Rientra");
  cmannu_->setToolTip("Rientra");
  for (QPushButton* b : {SSC_Vai_, cmannu_}) {
    b->setAutoDefault(false);
    layout->addWidget(b);
  }
  connect(SSC_Vai_, &QPushButton::clicked, this, &ListaWEB::SSC_Vai_Click);
  connect(cmannu_, &QPushButton::clicked, this, &ListaWEB::cmannu_Click);
  forms::exitThrough(this, [this] { cmannu_Click(); });
  resize(420, 360);
}

void ListaWEB::riempiListWEB(qint64 key) {
  std::optional<std::vector<LinkProdotto>> link;
  shell::eseguiProtetto([&] { link = linkProdotto(key, txtIsin_->text()); });
  if (!link) return;
  lstWEB_->clear();
  lstWEB_->setEnabled(true);
  indirizzi_.fill(QString());
  for (const LinkProdotto& l : *link) {
    auto* voce = new QListWidgetItem(l.testo, lstWEB_);
    voce->setData(Qt::UserRole, l.tipo);
    indirizzi_[l.tipo] = l.indirizzo;
  }
  bool nessuno = true;
  for (const QString& i : indirizzi_) nessuno = nessuno && i.isEmpty();
  if (nessuno) {
    lstWEB_->addItem("Nessun link presente");
    lstWEB_->setEnabled(false);
  }
}

void ListaWEB::SSC_Vai_Click() {
  bool marcato = false;
  for (int i = 0; i < lstWEB_->count(); ++i) {
    db::processEventsAtPace();
    QListWidgetItem* voce = lstWEB_->item(i);
    if (!voce->isSelected() || !lstWEB_->isEnabled()) continue;
    marcato = true;
    const QString indirizzo = indirizzi_[voce->data(Qt::UserRole).toInt()];
    const QString messaggio = "Spiacente ma non riesco a collegarmi al link del prodotto selezionato";
    if (!indirizzoApribile(indirizzo)) ui::msgBox(messaggio, ui::vbCritical);
    else process::openDocumentOrSay(indirizzo, messaggio, ui::vbCritical);
  }
  if (!marcato) ui::msgBox("Nessun link selezionato", ui::vbInformation);
  lstWEB_->update();
}

void ListaWEB::cmannu_Click() { close(); }

}  // namespace products
