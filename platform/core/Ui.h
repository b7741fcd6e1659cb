#pragma once
// Seams between the logic and the user: message boxes, modal dialogs, file
// and colour choosers and the clock.  The program installs Qt implementations; tests
// install scripted fakes that record what was asked and answer from a script.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Geometry.h"

enum class MsgButtons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel };
enum class MsgIcon { Auto, None, Exclamation, Question, Information, Stop };
enum class MsgAnswer { Ok = 1, Cancel = 2, Retry = 4, Yes = 6, No = 7 };

class MessageService {
 public:
  virtual ~MessageService() = default;
  // Shows the text alone under the application's title.  MsgIcon::Auto is
  // the exclamation icon for a box with only OK and the question icon for
  // yes/no questions.
  virtual MsgAnswer Show(const std::string& text, MsgButtons buttons, MsgIcon icon) = 0;
  // The same under a title of its own (e.g. "Warnung"); services without
  // titles show it as above.
  virtual MsgAnswer ShowTitled(const std::string& title, const std::string& text, MsgButtons buttons,
                               MsgIcon icon) {
    (void)title;
    return Show(text, buttons, icon);
  }
};

MessageService& Messages();
void SetMessageService(MessageService* service);  // not owned; null restores the default
MsgAnswer ShowMessage(const std::string& text, MsgButtons buttons = MsgButtons::Ok, MsgIcon icon = MsgIcon::Auto);
MsgAnswer ShowTitledMessage(const std::string& title, const std::string& text, MsgButtons buttons = MsgButtons::Ok,
                            MsgIcon icon = MsgIcon::Auto);

// Dialog results.
constexpr int kIdOk = 1;
constexpr int kIdCancel = 2;

// What a caller hands to a modal dialog: its template number and, in a
// subclass, the data it edits.  The dialog side is registered per template.
class DialogRequest {
 public:
  explicit DialogRequest(int templateId) : m_templateId(templateId) {}
  virtual ~DialogRequest() = default;
  int TemplateId() const { return m_templateId; }

 private:
  int m_templateId;
};

class DialogService {
 public:
  virtual ~DialogService() = default;
  // Runs the dialog modally and returns kIdOk, kIdCancel or another end code.
  virtual int RunModal(DialogRequest& request) = 0;
  // Whether a dialog of the template can be run; commands that would open
  // one that cannot are disabled.
  virtual bool CanRun(int templateId) const {
    (void)templateId;
    return true;
  }
};

// The default service: dialogs registered by template number; an
// unregistered template answers kIdCancel.
class DialogRegistry : public DialogService {
 public:
  using Runner = std::function<int(DialogRequest&)>;
  void Register(int templateId, Runner runner) { m_runners[templateId] = std::move(runner); }
  bool IsRegistered(int templateId) const { return m_runners.count(templateId) != 0; }
  int RunModal(DialogRequest& request) override;
  bool CanRun(int templateId) const override { return IsRegistered(templateId); }
  static DialogRegistry& Global();

 private:
  std::map<int, Runner> m_runners;
};

DialogService& Dialogs();
void SetDialogService(DialogService* service);
int RunModalDialog(DialogRequest& request);
bool CanRunDialog(int templateId);

// File choosers.  Filters are in the class library's form
// ("TX Lib Datei (*.txl)|*.txl||").
class FileDialogService {
 public:
  virtual ~FileDialogService() = default;
  virtual std::optional<std::string> GetOpenFileName(const std::string& title, const std::string& filter,
                                                     const std::string& defaultExt,
                                                     const std::string& initialPath) = 0;
  virtual std::optional<std::string> GetSaveFileName(const std::string& title, const std::string& filter,
                                                     const std::string& defaultExt,
                                                     const std::string& initialPath) = 0;
  virtual std::optional<std::string> GetDirectory(const std::string& title, const std::string& initialPath) = 0;
};

FileDialogService& FileDialogs();
void SetFileDialogService(FileDialogService* service);

// The colour chooser.
class ColorDialogService {
 public:
  virtual ~ColorDialogService() = default;
  // The colour the user chose, starting from `initial`; nothing on Cancel.
  virtual std::optional<COLORREF> ChooseColor(COLORREF initial) = 0;
};

ColorDialogService& ColorDialogs();
void SetColorDialogService(ColorDialogService* service);  // not owned; null restores the default
std::optional<COLORREF> ChooseColor(COLORREF initial);

struct LocalTime {
  int year = 2000, month = 1, day = 1, hour = 0, minute = 0, second = 0;
};
LocalTime Now();
// Tests fix the clock; an empty function goes back to the system clock.
void SetClock(std::function<LocalTime()> clock);
