/*
 * Turns the labelled words of a pasted client page into persons and account labels. A Lettore
 * first settles the layout, then sends the lines through regola, which follows a title to its data
 * line and hands that line to a word scanner. The handlers share the word list parole_ and the
 * open person p_, and each returns the position where the scan goes on. completa moves p_ into the
 * result once it has a name; a Manca thrown at any depth ends the reading and leaves p_ out. Two
 * free functions then shape a person for the grid and split a name.
 */
#include "imports/PaginaCliente.h"

#include "platform/text/Text.h"

namespace imports {
namespace {

// Index in PersonaLetta of a grid column. The array lacks the first two columns, kNr and kE, so
// kDenominazione (2) is field 0 and kEmail (22) is field 20, the last.
constexpr int campo(int colonna) { return colonna - 2; }

const QString kConto = "Dati del singolo o della cointestazione";
const QString kSingolo = "Dati del singolo";
const QString kAnagrafica = "Anagrafica";

bool titolo(const QString& riga) {
  return riga == kAnagrafica || riga == "Residenza" || riga == "Domicilio" || riga == "Telefoni/Email" ||
         riga == "Documento";
}

bool sessoValido(const QString& s) { return s == "M" || s == "F"; }

// A text of the page as a message shows it: a tab written out.
QString visibile(QString t) { return t.replace('\t', "[TAB]"); }

// A word the line lacks, or one it cannot have: the reading ends there.
struct Manca {
  QString chiave;
  QString descrizione;
};

// Holds references to the lines and the callback, so both must outlive it. One reader serves one
// page, since leggi moves the result out.
class Lettore {
 public:
  Lettore(const QStringList& righe, const std::function<void()>& dopo) : righe_(righe), dopo_(dopo) {}

  PaginaCliente leggi() {
    // The layout must be known before the first line is read, because "Cliente:" is handled
    // differently in the two; hence a separate pass.
    for (const QString& r : righe_) {
      if (text::trim(r) == kSingolo) {
        sezioni_ = true;
        break;
      }
    }
    try {
      while (indice_ < righe_.size()) {
        riga_ = static_cast<int>(indice_) + 1;
        // The index moves on before the line is handled, so that dopoTitolo finds in indice_ the
        // line after the title.
        const QString& grezza = righe_.at(indice_++);
        const QString letta = text::trim(grezza);
        if (!letta.isEmpty()) regola(letta, finoAlSesso(grezza));
        if (dopo_) dopo_();
      }
    } catch (const Manca& m) {
      pagina_.interruzione =
          InterruzionePagina{riga_, m.chiave, "riga " + QString::number(riga_) + ": " + m.descrizione};
      return std::move(pagina_);
    }
    completa();
    return std::move(pagina_);
  }

 private:
  // The line as it is scanned when it is data: without the white space before it and the blanks
  // after it, the tab that closes a header after its sex kept.
  static QString finoAlSesso(const QString& grezza) {
    // Only blanks are cut at the end: a trim of all white space would also take the tab of "RM
    // M\t", by which intestazione recognises the sex.
    qsizetype fine = grezza.size();
    while (fine > 0 && grezza.at(fine - 1) == ' ') --fine;
    return text::ltrim(grezza.left(fine));
  }

  void regola(const QString& letta, const QString& dati) {
    if (sezioni_) {
      if (letta == kConto) {
        nelConto_ = true;
        return;
      }
      if (letta == kSingolo) {
        nelConto_ = false;
        return;
      }
      if (nelConto_) {
        if (letta == kAnagrafica) conto(dopoTitolo(letta));
        return;
      }
    } else if (letta == kConto) {
      return;
    }
    // Done before dopoTitolo, so the person collected so far is kept even when the file ends right
    // after this title.
    if (letta == kAnagrafica) completa();
    esamina(titolo(letta) ? dopoTitolo(letta) : dati);
  }

  // The two lines after a title, as they stand: the first dropped, the second returned.
  QString dopoTitolo(const QString& t) {
    if (indice_ + 2 > righe_.size())
      throw Manca{t, "il file finisce entro due righe dal titolo \"" + t + "\"."};
    indice_ += 2;
    riga_ = static_cast<int>(indice_);
    return righe_.at(indice_ - 1);
  }

  void completa() {
    // Without a name nothing is stored and nothing cleared: what was collected stays open and the
    // following lines add to it.
    if (p_[campo(nomi::kDenominazione)].isEmpty()) return;
    pagina_.persone.push_back(p_);
    svuota();
  }

  void svuota() {
    p_ = {};
    ndg_.clear();
    profilo_.clear();
    // The flags go with the person: left set, the next person's first address would be filed as
    // domicile and the first "nascita:" as the province.
    dataPresa_ = luogoPreso_ = residenzaPresa_ = telefoniPresi_ = false;
  }

  // ---- words ---------------------------------------------------------------------------------

  qsizetype cerca(const QString& chiave, qsizetype da, const QString& dopo) const {
    for (qsizetype i = da; i < parole_.size(); ++i)
      if (parole_.at(i) == chiave) return i;
    throw Manca{chiave, "manca \"" + chiave + "\" dopo \"" + dopo + "\"."};
  }
  bool esiste(qsizetype i) const { return i < parole_.size(); }
  void richiesta(qsizetype i, const QString& chiave) const {
    if (!esiste(i)) throw Manca{chiave, "manca la parola dopo \"" + chiave + "\"."};
  }
  QString parola(qsizetype i) const { return text::trim(parole_.at(i)); }
  // The non-empty words from `da` to `a` (excluded), each appended after a blank.
  void raccogli(QString& c, qsizetype da, qsizetype a) const {
    for (qsizetype i = da; i < a; ++i)
      if (!parole_.at(i).isEmpty()) c = text::trim(c + ' ' + parole_.at(i));
  }

  // ---- a data line ---------------------------------------------------------------------------

  void esamina(const QString& riga) {
    parole_ = riga.split(' ');
    qsizetype k = 0;
    // Each handler returns a position beyond k, which is what ends this loop; a new one must do
    // the same.
    while (k < parole_.size()) {
      const QString& w = parole_.at(k);
      if (w.isEmpty()) {
        ++k;
      } else if (w == "Cliente:") {
        k = sezioni_ ? titolare(k) : intestazione(k, riga);
      } else {
        k = chiave(k, sezioni_);
      }
    }
  }

  // The rows of the keys from "Profilo" on (`tutte`) or from "fiscale:" on; the position after
  // the last word used.
  qsizetype chiave(qsizetype k, bool tutte) {
    const QString& w = parole_.at(k);
    // Takes the next word even when it is empty: "fiscale:  CF0001" with two blanks splits into
    // "fiscale:", "" and "CF0001", so the field becomes empty and CF0001 is passed over as
    // unknown. A key that ends the line leaves the field as it was, without an error.
    auto singola = [&](QString& c) {
      if (esiste(k + 1)) {
        c = parola(k + 1);
        return k + 2;
      }
      return k + 1;
    };
    if (tutte && w == "Profilo") return k + 1;
    if (tutte && w == "rischio:") return singola(profilo_);
    if (tutte && w == "Sesso:") {
      const QString sesso = esiste(k + 1) ? parola(k + 1) : QString();
      if (!sessoValido(sesso))
        throw Manca{"Sesso:", "dopo \"Sesso:\" ci vuole la lettera M o F, dopo uno spazio; c'è \"" +
                                  visibile(esiste(k + 1) ? parole_.at(k + 1) : QString()) + "\"."};
      p_[campo(nomi::kSesso)] = sesso;
      return k + 2;
    }
    if (w == "fiscale:") return singola(p_[campo(nomi::kCodFis)]);
    if (w == "P.I.:") return singola(p_[campo(nomi::kIva)]);
    if (w == "Professione:") return singola(p_[campo(nomi::kProfessione)]);
    if (w == "nascita:") {
      // The flags, not the contents of the fields, count the occurrences, so an empty date still
      // makes the next "nascita:" the place. A key that ends the line is not counted.
      if (!dataPresa_) {
        if (!esiste(k + 1)) return k + 1;
        dataPresa_ = true;
        return singola(p_[campo(nomi::kDataNasc)]);
      }
      if (!luogoPreso_) {
        if (!esiste(k + 1)) return k + 1;
        luogoPreso_ = true;
        return singola(p_[campo(nomi::kLuogoNasc)]);
      }
      return singola(p_[campo(nomi::kProvNasc)]);
    }
    if (w == "Indirizzo:") {
      const bool residenza = !residenzaPresa_;
      const qsizetype dopo = indirizzo(k, residenza ? nomi::kIndirizzoRes : nomi::kIndirizzoDom);
      residenzaPresa_ = true;
      return dopo;
    }
    if (w == "Tel.") {
      if (telefoniPresi_) return secondiTelefoni(k);
      const qsizetype dopo = primiTelefoni(k);
      telefoniPresi_ = true;
      return dopo;
    }
    return k + 1;
  }

  // "Cliente:" of the single-section layout.
  qsizetype intestazione(qsizetype p, const QString& riga) {
    const qsizetype n = cerca("Ndg:", p + 1, "Cliente:");
    raccogli(p_[campo(nomi::kDenominazione)], p + 1, n);
    pagina_.descrizione = p_[campo(nomi::kDenominazione)];
    if (esiste(n + 1)) {
      ndg_ = parola(n + 1);
      pagina_.ndg = ndg_;
    }
    // In "Ndg: 4711 x y z rischio: MEDIO" the word "Ndg:" is at n, 4711 at n + 1, "rischio:" at n
    // + 5 and MEDIO at n + 6. Another word at n + 5 is accepted: the profile stays empty and the
    // scan resumes from that word, which may itself be a key. The labels set so far remain in the
    // result if the line fails from here on.
    if (!esiste(n + 5)) throw Manca{"rischio:", "manca \"rischio:\" dopo \"Ndg:\"."};
    qsizetype ultima = n + 5;
    if (parole_.at(n + 5) == "rischio:" && esiste(n + 6)) {
      profilo_ = parola(n + 6);
      pagina_.profilo = profilo_;
      ultima = n + 6;
    }
    // The sex closes the line: its last word is the letter and a tab ("... RM M\t"). A line that
    // ends otherwise has lost it (or the page is of another kind): no character of it is taken
    // for the sex.
    const QString fine = riga.mid(riga.lastIndexOf(' ') + 1);
    const QString sesso = fine.size() == 2 && fine.at(1) == '\t' ? fine.left(1) : QString();
    if (!sessoValido(sesso))
      throw Manca{"Cliente:", "la riga di \"Cliente:\" deve terminare con il sesso, la lettera M o F dopo uno spazio e "
                              "seguita da una tabulazione; termina con \"" + visibile(fine) + "\"."};
    p_[campo(nomi::kSesso)] = sesso;
    if (parole_.at(ultima).isEmpty()) return ultima + 1;
    return chiave(ultima, false);
  }

  // "Cliente:" of a holder's section.
  qsizetype titolare(qsizetype p) {
    const qsizetype n = cerca("Ndg:", p + 1, "Cliente:");
    raccogli(p_[campo(nomi::kDenominazione)], p + 1, n);
    if (!esiste(n + 1)) return n + 1;
    ndg_ = parola(n + 1);
    return n + 2;
  }

  // The data line after "Anagrafica" in the account's section.
  void conto(const QString& riga) {
    parole_ = riga.split(' ');
    qsizetype k = 0;
    while (k < parole_.size()) {
      const QString& w = parole_.at(k);
      if (w.isEmpty()) {
        ++k;
      } else if (w == "Cliente:") {
        const qsizetype n = cerca("Ndg:", k + 1, "Cliente:");
        raccogli(p_[campo(nomi::kDenominazione)], k + 1, n);
        richiesta(n + 1, "Ndg:");
        ndg_ = parola(n + 1);
        k = n + 2;
      } else if (w == "Profilo") {
        ++k;
      } else if (w == "rischio:") {
        richiesta(k + 1, "rischio:");
        profilo_ = parola(k + 1);
        k += 2;
      } else {
        const QString& nome = p_[campo(nomi::kDenominazione)];
        // `nome` refers into p_, so the labels are copied before svuota empties it. The clearing
        // also keeps completa from storing the account's name as a person. Further unknown words
        // then find the three values empty and change nothing.
        if (!nome.isEmpty() && !ndg_.isEmpty() && !profilo_.isEmpty()) {
          pagina_.descrizione = nome;
          pagina_.ndg = ndg_;
          pagina_.profilo = profilo_;
          svuota();
        }
        ++k;
      }
    }
  }

  // "Indirizzo: ... Citta: ... Cap: ... Provincia: ..." into the four fields from `primo`.
  qsizetype indirizzo(qsizetype a, int primo) {
    // Relies on the order of the enum in nomi: city, CAP and province must directly follow the
    // street (kIndirizzoRes 10 to kProvRes 13). A missing label ends the reading; a label that
    // ends the line only leaves the remaining fields as they are.
    const qsizetype c = cerca("Citta:", a + 1, "Indirizzo:");
    raccogli(p_[campo(primo)], a + 1, c);
    if (!esiste(c + 1)) return c + 1;
    const qsizetype k = cerca("Cap:", c + 1, "Citta:");
    raccogli(p_[campo(primo + 1)], c + 1, k);
    if (!esiste(k + 1)) return k + 1;
    p_[campo(primo + 2)] = parola(k + 1);
    if (!esiste(k + 2)) return k + 2;
    const qsizetype pr = cerca("Provincia:", k + 2, "Cap:");
    if (!esiste(pr + 1)) return pr + 1;
    p_[campo(primo + 3)] = parola(pr + 1);
    return pr + 2;
  }

  qsizetype primiTelefoni(qsizetype t) {
    // A home number runs up to the next "Tel.", so "06 111" keeps both parts; the office number
    // has no label after it and is one word.
    const qsizetype d = cerca("domicilio:", t + 1, "Tel.");
    const qsizetype t2 = cerca("Tel.", d + 1, "domicilio:");
    raccogli(p_[campo(nomi::kTelDom)], d + 1, t2);
    const qsizetype r = cerca("residenza:", t2 + 1, "Tel.");
    const qsizetype t3 = cerca("Tel.", r + 1, "residenza:");
    raccogli(p_[campo(nomi::kTelRes)], r + 1, t3);
    const qsizetype u = cerca("ufficio:", t3 + 1, "Tel.");
    richiesta(u + 1, "ufficio:");
    if (!parole_.at(u + 1).isEmpty()) p_[campo(nomi::kTelUff)] = parola(u + 1);
    return u + 2;
  }

  qsizetype secondiTelefoni(qsizetype t) {
    const qsizetype c = cerca("cell.:", t + 1, "Tel.");
    const qsizetype e = cerca("Email:", c + 1, "cell.:");
    raccogli(p_[campo(nomi::kCellulare)], c + 1, e);
    // The word must exist but may be empty: dopoTitolo does not trim its line, so "Email: " with a
    // blank at the end passes and the field keeps its value.
    richiesta(e + 1, "Email:");
    if (!parole_.at(e + 1).isEmpty()) p_[campo(nomi::kEmail)] = parola(e + 1);
    return e + 2;
  }

  const QStringList& righe_;
  const std::function<void()>& dopo_;
  PaginaCliente pagina_;
  // The next line to read, from 0, while riga_ is the line in hand, from 1, as the messages name
  // it.
  qsizetype indice_ = 0;
  int riga_ = 0;
  bool sezioni_ = false, nelConto_ = false;
  PersonaLetta p_{};
  QString ndg_, profilo_;
  bool dataPresa_ = false, luogoPreso_ = false, residenzaPresa_ = false, telefoniPresi_ = false;
  QStringList parole_;
};

}  // namespace

PaginaCliente leggiPaginaCliente(const QStringList& righe, const std::function<void()>& dopoRiga) {
  return Lettore(righe, dopoRiga).leggi();
}

QStringList testiPersona(int n, const PersonaLetta& p) {
  QStringList r{QString::number(n), QString()};
  for (const QString& c : p) r << c;
  return r;
}

CognomeNome separaCognomeNome(const QString& denominazione) {
  const QStringList parole = denominazione.split(' ');
  if (parole.size() == 2) return {parole.at(0), parole.at(1)};
  // Splitting an empty text gives one empty word, so an empty name ends here with both parts
  // empty.
  if (parole.size() < 3) return {denominazione, denominazione.isEmpty() ? QString() : QString(" ")};
  CognomeNome cn;
  qsizetype primo = 1;
  cn.cognome = parole.at(0);
  if (parole.at(0).size() <= 2) {
    cn.cognome += ' ' + parole.at(1);
    primo = 2;
  }
  // A double blank adds an empty word that counts towards the three: "ROSSI  MARIO" arrives here
  // and the trim below still gives ROSSI / MARIO.
  for (qsizetype i = primo; i < parole.size(); ++i) cn.nome += parole.at(i) + ' ';
  cn.nome = text::trim(cn.nome);
  return cn;
}

}  // namespace imports
