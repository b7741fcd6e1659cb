#pragma once
// Installs the Qt side of the user-interface seams for the running program:
// Qt message boxes, Qt file and colour dialogs, the user's QtProfile as the
// application profile and QProcess for outside programs.  Call once, after
// the QApplication exists and has its organisation and application name.
void InstallQtServices();
