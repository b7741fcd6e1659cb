/*
 * Runs the open and save choosers through one routine, RunFileDialog, which picks the start path,
 * converts the filter, shows the dialog and remembers the folder of the accepted file. Cancelling
 * gives nullopt and leaves that folder as it was. The folder chooser goes to Qt directly and
 * neither reads nor changes the remembered folder.
 */
#include "platform/qt/QtFileDialogs.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStringList>

namespace {
// Brings pattern lists to one form so they can be compared: "*.a; *.b" becomes "*.a *.b".
QString Simplified(QString patterns) { return patterns.replace(';', ' ').simplified(); }

// Drops one leading dot, so ".txl" and "txl" mean the same.
std::string Extension(const std::string& defaultExt) {
  return !defaultExt.empty() && defaultExt.front() == '.' ? defaultExt.substr(1) : defaultExt;
}

// The folder the last accepted file dialog of this run ended in; empty until
// then, which means the working directory.  Every file dialog shares it, as
// users expect the next chooser to open where they just were.
QString& LastFolder() {
  static QString folder;
  return folder;
}

// A path with a folder in it is the caller's choice; a bare file name (or
// nothing) is placed in the folder last used.
QString StartPath(const std::string& initialPath) {
  const QString given = QString::fromStdString(initialPath);
  if (given.contains('/')) return given;
  const QString folder = LastFolder().isEmpty() ? QDir::currentPath() : LastFolder();
  return given.isEmpty() ? folder : QDir(folder).filePath(given);
}

std::optional<std::string> RunFileDialog(QFileDialog::AcceptMode mode, const std::string& title,
                                         const std::string& filter, const std::string& defaultExt,
                                         const std::string& initialPath) {
  QFileDialog dialog(QApplication::activeWindow(), QString::fromStdString(title), StartPath(initialPath));
  dialog.setAcceptMode(mode);
  // Saving must allow a name that does not exist yet, opening must not.
  dialog.setFileMode(mode == QFileDialog::AcceptSave ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  const QString filters = ConvertFilterToQt(filter);
  if (!filters.isEmpty()) dialog.setNameFilter(filters);
  const std::string ext = Extension(defaultExt);
  if (!ext.empty()) dialog.setDefaultSuffix(QString::fromStdString(ext));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  const QString chosen = dialog.selectedFiles().front();
  LastFolder() = QFileInfo(chosen).absolutePath();
  const std::string path = chosen.toStdString();
  // A name that Qt has already given the suffix contains a dot and passes through unchanged.
  return mode == QFileDialog::AcceptSave ? AppendDefaultExtension(path, ext) : path;
}
}  // namespace

QString ConvertFilterToQt(const std::string& filter) {
  const QStringList parts = QString::fromStdString(filter).split('|');
  QStringList out;
  // Takes description and pattern in pairs; a last part without a partner is ignored. "A|*.a||"
  // splits into "A", "*.a" and two empty parts, and the empty description of the second pair ends
  // the loop.
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    const QString description = parts[i].trimmed();
    const QString patterns = Simplified(parts[i + 1]);
    if (description.isEmpty()) break;  // "||" ends the list
    if (patterns.isEmpty()) continue;
    // The last parenthesis counts, so earlier ones may belong to the description. In "A (*.a)" it
    // is at 2 and the length is 7, which cuts out the 3 characters "*.a" for the comparison.
    const qsizetype open = description.lastIndexOf('(');
    const bool hasThem = description.endsWith(')') && open >= 0 &&
                         Simplified(description.mid(open + 1, description.size() - open - 2)) == patterns;
    out << (hasThem ? description : description + " (" + patterns + ")");
  }
  return out.join(";;");
}

std::string AppendDefaultExtension(const std::string& path, const std::string& defaultExt) {
  const std::string ext = Extension(defaultExt);
  if (ext.empty() || path.empty()) return path;
  // Only the file name is searched for a dot, since folders may contain one: "/a.b/plan" with
  // "txp" becomes "/a.b/plan.txp", while "plan.v2" stays.
  const auto slash = path.find_last_of('/');
  const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  // An empty name means the path ends in a slash and names no file.
  if (name.empty() || name.find('.') != std::string::npos) return path;
  return path + "." + ext;
}

std::optional<std::string> QtFileDialogService::GetOpenFileName(const std::string& title, const std::string& filter,
                                                                const std::string& defaultExt,
                                                                const std::string& initialPath) {
  return RunFileDialog(QFileDialog::AcceptOpen, title, filter, defaultExt, initialPath);
}

std::optional<std::string> QtFileDialogService::GetSaveFileName(const std::string& title, const std::string& filter,
                                                                const std::string& defaultExt,
                                                                const std::string& initialPath) {
  return RunFileDialog(QFileDialog::AcceptSave, title, filter, defaultExt, initialPath);
}

std::optional<std::string> QtFileDialogService::GetDirectory(const std::string& title,
                                                             const std::string& initialPath) {
  const QString dir = QFileDialog::getExistingDirectory(QApplication::activeWindow(), QString::fromStdString(title),
                                                        QString::fromStdString(initialPath));
  if (dir.isEmpty()) return std::nullopt;
  return dir.toStdString();
}
