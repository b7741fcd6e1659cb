// The file choosers open where the user last was: a bare file name or no
// name at all starts in the folder of the last accepted file dialog of the
// run, a path with a folder starts in that folder.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <string>

#include "platform/qt/QtFileDialogs.h"
#include "support/FileDialogAnswer.h"

namespace {

TEST(QtFileDialogs, StartInTheFolderLastUsed) {
  QTemporaryDir root;
  ASSERT_TRUE(root.isValid());
  const QString a = root.filePath("a"), b = root.filePath("b");
  ASSERT_TRUE(QDir().mkpath(a) && QDir().mkpath(b));
  QtFileDialogService dialogs;
  FileDialogSeen seen;

  // A full path decides the folder; choosing there makes it the last one.
  AnswerFileDialog(a + "/teil.txl", seen);
  ASSERT_EQ(dialogs.GetSaveFileName("Speichern unter", "TX Lib Datei (*.txl)|*.txl||", "txl",
                                    (a + "/vorschlag.txl").toStdString()),
            std::optional<std::string>((a + "/teil.txl").toStdString()));
  EXPECT_EQ(seen.folder, a);

  // No name: the open dialog starts there too.
  AnswerFileDialog(QString(), seen);
  EXPECT_EQ(dialogs.GetOpenFileName("Öffnen", "Projekt (*.txp)|*.txp||", "txp", ""), std::nullopt);
  EXPECT_EQ(seen.folder, a);

  // A bare name is proposed in that folder.
  AnswerFileDialog(QString(), seen);
  EXPECT_EQ(dialogs.GetSaveFileName("Speichern unter", "VXM Datei (*.vxm)|*.vxm||", "vxm", "Neu.vxm"), std::nullopt);
  EXPECT_EQ(seen.folder, a);
  EXPECT_EQ(seen.selected, QStringList{a + "/Neu.vxm"});

  // A cancelled dialog in another folder leaves the last one as it was ...
  AnswerFileDialog(QString(), seen);
  EXPECT_EQ(dialogs.GetOpenFileName("Öffnen", "", "", (b + "/").toStdString()), std::nullopt);
  EXPECT_EQ(seen.folder, b);
  AnswerFileDialog(QString(), seen);
  EXPECT_EQ(dialogs.GetOpenFileName("Öffnen", "", "", ""), std::nullopt);
  EXPECT_EQ(seen.folder, a);

  // ... an accepted one moves it, for every kind of file dialog.
  AnswerFileDialog(b + "/projekt.txp", seen);
  ASSERT_TRUE(dialogs.GetSaveFileName("Speichern unter", "", "txp", (b + "/").toStdString()));
  AnswerFileDialog(QString(), seen);
  EXPECT_EQ(dialogs.GetOpenFileName("Importieren", "", "txl", ""), std::nullopt);
  EXPECT_EQ(seen.folder, b);
}

}  // namespace
