// The file choosers open where the user last was: a bare file name or no
// name at all starts in the folder of the last accepted file dialog of the
// run, a path with a folder starts in that folder.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTimer>
#include <string>

#include "platform/qt/QtFileDialogs.h"

namespace {

struct Seen {
  QString folder;
  QStringList selected;
};

// Answers the next file dialog: records the folder and the file it opened
// with, then accepts `answer` (empty: Cancel).
void AnswerFileDialog(const QString& answer, Seen& seen, int attempts = 500) {
  QTimer::singleShot(5, [=, &seen] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (!dialog) {
      if (attempts > 0) AnswerFileDialog(answer, seen, attempts - 1);
      return;
    }
    seen.folder = dialog->directory().absolutePath();
    seen.selected = dialog->selectedFiles();
    if (answer.isEmpty()) {
      dialog->reject();
      return;
    }
    dialog->selectFile(answer);
    QMetaObject::invokeMethod(dialog, "accept");  // what the dialog's own button does
  });
}

TEST(QtFileDialogs, StartInTheFolderLastUsed) {
  QTemporaryDir root;
  ASSERT_TRUE(root.isValid());
  const QString a = root.filePath("a"), b = root.filePath("b");
  ASSERT_TRUE(QDir().mkpath(a) && QDir().mkpath(b));
  QtFileDialogService dialogs;
  Seen seen;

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
