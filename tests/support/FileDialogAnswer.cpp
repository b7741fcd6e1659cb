/*
 * Answers a modal file dialog from a 5 ms timer that is set again until the dialog appears or the
 * attempts run out.
 */
#include "support/FileDialogAnswer.h"

#include <QApplication>
#include <QFileDialog>
#include <QTimer>

void AnswerFileDialog(const QString& answer, FileDialogSeen& seen, int attempts) {
  // Returns at once, so call it before opening the dialog and keep seen alive until the polling
  // has ended.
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
