// The program's own file dialogs follow the user from folder to folder:
// after "Speichern unter" into a folder, "Öffnen" and "Teilmodell
// importieren" start there.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include "ProgramRoad.h"
#include "dialogs/AllDialogs.h"
#include "platform/qt/QtFileDialogs.h"
#include "support/FileDialogAnswer.h"

namespace {

// The real file dialogs for one road; the scripted ones come back after it.
struct RealFileDialogs {
  explicit RealFileDialogs(FileDialogService& scripted) : scripted(scripted) { SetFileDialogService(&real); }
  ~RealFileDialogs() { SetFileDialogService(&scripted); }
  FileDialogService& scripted;
  QtFileDialogService real;
};

class FileDialogFolderRoad : public ProgramRoadTest {};

TEST_F(FileDialogFolderRoad, TheNextDialogStartsWhereTheLastOneEnded) {
  RegisterAllDialogs();
  Start();
  NewProjectAsProposed(*frame);
  ASSERT_NE(Doc(), nullptr);
  const QString folder = QDir(dir.path()).filePath("Modelle");
  ASSERT_TRUE(QDir().mkpath(folder));
  RealFileDialogs dialogs(files);
  FileDialogSeen seen;

  // "Speichern unter" proposes the project's name; the user picks a folder.
  AnswerFileDialog(folder + "/Lager.txp", seen);
  frame->Action(cmd::kSaveAs)->trigger();
  ProcessEvents();
  ASSERT_EQ(seen.selected.size(), 1);
  EXPECT_EQ(QFileInfo(seen.selected.front()).fileName().toStdString(), "Unbenannt.txp");
  ASSERT_TRUE(QFileInfo::exists(folder + "/Lager.txp"));

  const struct {
    const char* what;
    int command;
  } cases[] = {{"Öffnen", cmd::kOpen}, {"Teilmodell importieren", cmd::kImportPartModel}};
  for (const auto& c : cases) {
    seen = FileDialogSeen();
    AnswerFileDialog(QString(), seen);  // looked, and cancelled
    ASSERT_TRUE(frame->Action(c.command)->isEnabled()) << c.what;
    frame->Action(c.command)->trigger();
    ProcessEvents();
    EXPECT_EQ(seen.folder, folder) << c.what;
  }
  EXPECT_NE(Doc(), nullptr);  // nothing cancelled closed the project
}

}  // namespace
