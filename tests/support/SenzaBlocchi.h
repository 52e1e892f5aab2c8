#pragma once
// A test that runs itself again in a process whose record locks do nothing (the preloaded
// libbrixo_senzablocchi, SenzaBlocchi.cpp), as on a data folder shared without them:
//
//   TEST(Apridb, ADataFolderThatCannotLockIsSaid) {
//     if (!testsupport::senzaBlocchi()) return;  // here: the test ran in the child, and passed
//     ...what the program does when its locks do nothing...
//   }
//
// senzaBlocchi() in the test's own process starts the child (the same program, this test
// alone, its clock and preloads kept, the shim added), fails the test when the child fails,
// showing its output, and returns false; in the child it returns true.
namespace testsupport {

bool senzaBlocchi();

}  // namespace testsupport
