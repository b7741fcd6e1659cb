#pragma once
// Answers the next real file dialog as a user does: what it opened with is
// recorded, then the given file is chosen (or the dialog cancelled).
#include <QString>
#include <QStringList>

struct FileDialogSeen {
  QString folder;         // the folder the dialog showed
  QStringList selected;   // the file it proposed
};

// Polls for the modal file dialog, records it into `seen`, then accepts
// `answer` or, when it is empty, cancels.
void AnswerFileDialog(const QString& answer, FileDialogSeen& seen, int attempts = 500);
