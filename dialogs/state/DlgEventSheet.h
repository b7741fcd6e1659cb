#pragma once
// The event sheet: one activity or event of a state in one of its forms,
// each on a page of its own - "do" (an activity with arguments), "entry /
// exit" (an action on entering or leaving) and "Auslöser" (a named trigger
// with arguments, condition and action).  It opens on the page of the
// event's kind; OK lets only the page shown at that moment write, so the
// page switched to last decides the event's form.  The sheet works on the
// request's copy of the event, which its caller takes back after OK.
#include <string>
#include <utility>

#include "dialogs/DialogKit.h"
#include "dialogs/state/EventDialogSupport.h"

class CClass;
class CElementEvent;
struct EventSheetRequest;

namespace eventsheet {
// Page "do".
enum : int { kDoArguments = 1223, kDoArgument = 1018, kDoActivity = 1120, kDoAdd = 1218, kDoRemove = 1143 };
// Page "entry / exit".
enum : int { kEntryExitAction = 1123, kActivityGroup = 30175, kEntry = 1220, kExit = 1140 };
// Page "Auslöser".
enum : int {
  kNamedArguments = 1139,
  kNamedAction = 1123,
  kNamedArgument = 1018,
  kNamedCondition = 1115,
  kNamedName = 1128,
  kNamedAdd = 1218,
  kNamedRemove = 1143,
};
// Page indices.
enum : int { kPageDo = 0, kPageEntryExit = 1, kPageNamed = 2 };
}  // namespace eventsheet

// The page index that shows an event of the kind.
int EventSheetPageOf(int eventKind);

// A page of the sheet: it shows and, when it is the page shown on OK,
// writes the sheet's working event; its combo box offers the operations of
// the owner class.
class CEventPage : public CDlgPropertyPage {
 protected:
  CEventPage(DialogTemplate tmpl, CElementEvent& working, const CClass* ownerClass)
      : CDlgPropertyPage(std::move(tmpl)), m_working(working), m_ownerClass(ownerClass) {}
  void OfferOperations(int combo);

  CElementEvent& m_working;
  const CClass* m_ownerClass;
};

class CDlgEventDo : public CEventPage {
 public:
  static constexpr int kTemplateId = 171;
  CDlgEventDo(CElementEvent& working, const CClass* ownerClass);

 protected:
  void DoDataExchange(CDataExchange& dx) override;
  void OnInitDialog() override;
  bool OnApply() override;

 private:
  std::string m_argument;
  std::string m_activity;
  CArgumentListPart m_arguments;
};

class CDlgEventEntryExit : public CEventPage {
 public:
  static constexpr int kTemplateId = 175;
  CDlgEventEntryExit(CElementEvent& working, const CClass* ownerClass);

 protected:
  void DoDataExchange(CDataExchange& dx) override;
  void OnInitDialog() override;
  bool OnApply() override;

 private:
  std::string m_action;
  int m_choice = 0;  // 0 entry, 1 exit
};

class CDlgEventNamed : public CEventPage {
 public:
  static constexpr int kTemplateId = 179;
  CDlgEventNamed(CElementEvent& working, const CClass* ownerClass);

 protected:
  void DoDataExchange(CDataExchange& dx) override;
  void OnInitDialog() override;
  bool OnApply() override;

 private:
  std::string m_action;
  std::string m_argument;
  std::string m_condition;
  std::string m_name;
  CArgumentListPart m_arguments;
};

class CDlgEventSheet : public CDlgPropertySheet {
 public:
  explicit CDlgEventSheet(EventSheetRequest& request, QWidget* parent = nullptr);

  CElementEvent& GetWorkingEvent() { return m_working; }
  // Only the page shown writes the event.
  void OnOK() override;

 private:
  CElementEvent& m_working;
  const CClass* m_ownerClass;
  CDlgEventDo m_do;
  CDlgEventEntryExit m_entryExit;
  CDlgEventNamed m_named;
};

DialogTemplate EventDoTemplate();
DialogTemplate EventEntryExitTemplate();
DialogTemplate EventNamedTemplate();
