#pragma once
// A test run again in a child process of its own program, this test alone, with a library of
// the tree preloaded into it (LD_PRELOAD, after those already there: the clock's stays) and a
// variable `segno` set, by which the child knows itself. In the test's own process it starts
// the child, fails the test when the child fails (showing its output) and returns false; in the
// child it returns true:
//   if (!testsupport::provaNelFiglio("BRIXO_PROVA_X", BRIXO_X)) return;  // the child passed
//   ...the test, with the library preloaded...
namespace testsupport {

bool provaNelFiglio(const char* segno, const char* libreria);

}  // namespace testsupport
