/*
 * Hands one instance of each Qt service to its setter as a bare pointer. The instances are
 * function-local statics, built on the first call and alive until the program exits, so the
 * pointers stay valid while it runs.
 */
#include "platform/qt/QtServices.h"

#include "platform/core/Profile.h"
#include "platform/core/Ui.h"
#include "platform/qt/QtColorDialog.h"
#include "platform/qt/QtFileDialogs.h"
#include "platform/qt/QtMessageService.h"
#include "platform/qt/QtProfile.h"
#include "platform/qt/QtToolService.h"

void InstallQtServices() {
  static QtMessageService messages;
  static QtFileDialogService files;
  static QtProfile profile;
  static QtToolService tools;
  static QtColorDialogService colors;
  SetMessageService(&messages);
  SetFileDialogService(&files);
  SetAppProfile(&profile);
  SetToolService(&tools);
  SetColorDialogService(&colors);
}
