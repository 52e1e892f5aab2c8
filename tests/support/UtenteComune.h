#pragma once
// Tests of what the rights of a file or folder refuse. Root passes over those rights, and the
// test machines run as root: there the test runs again, alone, in a child of this test program
// that has become the ordinary account nobody (uid and gid 65534) before it starts, and the
// outcome is the child's (its output shown, its failures this test's failure). Everything the
// test needs it makes inside that child, so the child's files are its own. Where no such child
// can run (the account cannot be taken, the test program is out of its reach) the test is
// skipped, saying why.
//
//   TEST_F(Aperture, AReadOnlyFolderHidesTheCompanion) {
//     if (testsupport::lasciatoAUtenteComune()) return;  // done in the child, or skipped
//     ... the test itself, run by an account that the rights bind
//   }
namespace testsupport {

// False when this program is not root: the test runs here. True when it ran (or was skipped)
// as nobody: the test returns at once.
bool lasciatoAUtenteComune();

}  // namespace testsupport
