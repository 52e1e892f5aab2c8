#pragma once
// Text values under a folder of the machine's settings, by section: the exchange with the
// quote program. They live in one INI file (by default "Registro.ini" of the program folder,
// which the quote program reads and writes too) under the group "Software/<Folder>/<Section>".
// The value name "*" stands for the section's default value. Every write rewrites the file as
// the settings file is rewritten (settings::rewrite): under the file's own lock, so that two
// programs writing at once each keep what the other wrote, and never waiting on the lock file
// of a writer that was killed. No call shows a message or throws: a failure gives the caller's
// default or false.
//
//   clsRegSettings reg;
//   reg.setFolder("");                              // -> "BRIXO"
//   reg.SaveSetting("Quotazione", "Isin", "IT0001"); // true
//   reg.GetSetting("Quotazione", "Isin", "?")       // -> "IT0001"; "?" when missing
#include <QString>

namespace shell {

class clsRegSettings {
 public:
  // The INI file that stands for the machine's settings (tests point it elsewhere).
  static void setFile(const QString& path);
  static QString file();

  void setFolder(const QString& NewVal);  // trimmed; an empty text selects "BRIXO"
  QString Folder() const { return folder_; }

  QString GetSetting(const QString& Section, const QString& Key, const QString& Default) const;
  bool SaveSetting(const QString& Section, const QString& Key, const QString& Setting) const;
  // With a Key, deletes that value; with an empty Key, the section itself (not when it holds
  // sections of its own).
  bool DeleteSetting(const QString& Section, const QString& Key) const;

 private:
  QString gruppo(const QString& section) const;
  QString folder_;
};

}  // namespace shell
