#pragma once
// A test that runs itself again in a process where a folder behaves as a small disk of its own
// and every rename and folder sync is recorded (the preloaded libbrixo_discofinto,
// DiscoFinto.cpp), so that a disk with no room, a folder that refuses writes even to root, and
// the order of renames and syncs can be shown on any machine, with no mount:
//
//   TEST_F(Salvataggi, ASaveWithNoRoomSaysSo) {
//     if (!testsupport::conDiscoFinto()) return;  // here: the test ran in the child, and passed
//     const testsupport::DiscoFinto disco({.cartella = programma("salvo"), .capienza = 300000});
//     ...the save...
//   }
#include <QString>
#include <QStringList>

namespace testsupport {

bool conDiscoFinto();

// In the child, for as long as it lives: `cartella` a disk of `capienza` bytes (-1: of the
// real disk's room), or one where no file can be made or written (`negato`); every rename and
// folder sync recorded in `registro` (empty: none).
class DiscoFinto {
 public:
  struct Opzioni {
    QString cartella = {};
    qint64 capienza = -1;
    bool negato = false;
    QString registro = {};
  };
  explicit DiscoFinto(const Opzioni& o);
  ~DiscoFinto();
  DiscoFinto(const DiscoFinto&) = delete;
  DiscoFinto& operator=(const DiscoFinto&) = delete;
  // The record so far, one line a rename ("rename <da> <a>") or sync ("sync <cartella>").
  QStringList registro() const;

 private:
  QString registro_;
};

}  // namespace testsupport
