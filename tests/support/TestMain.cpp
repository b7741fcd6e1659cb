// The main of every test program: a Qt application on the offscreen
// platform, a memory profile and no real user interface, so that no test
// touches the user's settings or needs a display.  A dialog that no test
// plays is cancelled at once instead of waiting for a user.  Stand-ins of
// outside tools are found in the build's program folder, beside kavor.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>

#include "dialogs/ModalScript.h"
#include "platform/core/Profile.h"
#include "platform/core/ToolRun.h"

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  if (!std::getenv("KAVOR_TEST_OUTPUT")) setenv("KAVOR_TEST_OUTPUT", KAVOR_TEST_OUTPUT_DEFAULT, 1);
  QApplication app(argc, argv);
  QApplication::setOrganizationName("Zorvan-Test");
  QApplication::setApplicationName("KavorTest");
  static MemoryProfile profile;
  SetAppProfile(&profile);
  ModalScript noUser;
  // The stand-ins of outside tools lie beside the program in the build.
  SetProgramFolder(KAVOR_PROGRAM_FOLDER);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
