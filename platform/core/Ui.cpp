#include "platform/core/Ui.h"

#include <ctime>

namespace {
// Without a user interface nothing can be asked: OK and "no" are the
// answers that change nothing.
class SilentMessages : public MessageService {
 public:
  MsgAnswer Show(const std::string&, MsgButtons buttons, MsgIcon) override {
    // Answers only with a button the box really has: Cancel where there is one, No for a plain
    // yes/no box, Ok otherwise.
    switch (buttons) {
      case MsgButtons::YesNo:
        return MsgAnswer::No;
      case MsgButtons::YesNoCancel:
      case MsgButtons::OkCancel:
      case MsgButtons::RetryCancel:
        return MsgAnswer::Cancel;
      default:
        return MsgAnswer::Ok;
    }
  }
};

class NoFileDialogs : public FileDialogService {
 public:
  std::optional<std::string> GetOpenFileName(const std::string&, const std::string&, const std::string&,
                                             const std::string&) override {
    // The same answer as a cancelled chooser, so callers need no special case.
    return std::nullopt;
  }
  std::optional<std::string> GetSaveFileName(const std::string&, const std::string&, const std::string&,
                                             const std::string&) override {
    return std::nullopt;
  }
  std::optional<std::string> GetDirectory(const std::string&, const std::string&) override { return std::nullopt; }
};

class NoColorDialogs : public ColorDialogService {
 public:
  std::optional<COLORREF> ChooseColor(COLORREF) override { return std::nullopt; }
};

// Borrowed pointers: an installed service must outlive its use here, or be removed with null
// first.
MessageService* g_messages = nullptr;
DialogService* g_dialogs = nullptr;
FileDialogService* g_files = nullptr;
ColorDialogService* g_colors = nullptr;
std::function<LocalTime()> g_clock;
}  // namespace

MessageService& Messages() {
  static SilentMessages silent;
  return g_messages ? *g_messages : silent;
}

void SetMessageService(MessageService* service) { g_messages = service; }

MsgAnswer ShowMessage(const std::string& text, MsgButtons buttons, MsgIcon icon) {
  return Messages().Show(text, buttons, icon);
}

MsgAnswer ShowTitledMessage(const std::string& title, const std::string& text, MsgButtons buttons, MsgIcon icon) {
  // A service that doesn't override ShowTitled gets this as a plain Show without the title; the
  // silent default is one of these.
  return Messages().ShowTitled(title, text, buttons, icon);
}

int DialogRegistry::RunModal(DialogRequest& request) {
  auto it = m_runners.find(request.TemplateId());
  // The result alone doesn't tell a missing dialog from one the user cancelled; ask CanRun
  // beforehand to know.
  return it == m_runners.end() ? kIdCancel : it->second(request);
}

DialogRegistry& DialogRegistry::Global() {
  // Created on first use, so dialogs can be registered even while other globals are still being
  // initialised.
  static DialogRegistry registry;
  return registry;
}

// While another service is installed, calls go to it and not to the global registry; the
// registrations stay and count again after null is set.
DialogService& Dialogs() { return g_dialogs ? *g_dialogs : DialogRegistry::Global(); }

void SetDialogService(DialogService* service) { g_dialogs = service; }

int RunModalDialog(DialogRequest& request) { return Dialogs().RunModal(request); }

bool CanRunDialog(int templateId) { return Dialogs().CanRun(templateId); }

FileDialogService& FileDialogs() {
  static NoFileDialogs none;
  return g_files ? *g_files : none;
}

void SetFileDialogService(FileDialogService* service) { g_files = service; }

ColorDialogService& ColorDialogs() {
  static NoColorDialogs none;
  return g_colors ? *g_colors : none;
}

void SetColorDialogService(ColorDialogService* service) { g_colors = service; }

std::optional<COLORREF> ChooseColor(COLORREF initial) { return ColorDialogs().ChooseColor(initial); }

LocalTime Now() {
  // An empty function tests false, which is how SetClock({}) returns to system time.
  if (g_clock) return g_clock();
  std::time_t t = std::time(nullptr);
  std::tm tm{};
  localtime_r(&t, &tm);
  // tm_year counts from 1900 and tm_mon from 0, so 124 and 0 become 2024 and 1.
  return LocalTime{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

void SetClock(std::function<LocalTime()> clock) { g_clock = std::move(clock); }
