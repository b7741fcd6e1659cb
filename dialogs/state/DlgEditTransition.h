#pragma once
// "Transition": the trigger that labels a transition - its event name,
// arguments (design diagrams only), condition and action, the action chosen
// from the operations of the class the diagram belongs to or typed freely.
// OK writes a named trigger into the working copy of the label; the state
// view takes it back.
#include <string>

#include "dialogs/DialogKit.h"
#include "dialogs/state/EventDialogSupport.h"

class CClass;
class CElementEvent;
struct EditTransitionRequest;

namespace transitiondialog {
enum : int {
  kArguments = 1139,
  kAction = 1123,
  kArgument = 1018,
  kCondition = 1115,
  kEvent = 1128,
  kAdd = 1218,
  kRemove = 1143,
};
}  // namespace transitiondialog

class CDlgEditTransition : public CDlgBase {
 public:
  static constexpr int kTemplateId = 202;
  explicit CDlgEditTransition(EditTransitionRequest& request, QWidget* parent = nullptr);

  CElementEvent& GetWorkingEvent() { return m_working; }
  void OnOK() override;

 protected:
  void DoDataExchange(CDataExchange& dx) override;
  void OnInitDialog() override;

 private:
  std::string m_action;
  std::string m_argument;
  std::string m_condition;
  std::string m_event;
  CElementEvent& m_working;
  const CClass* m_ownerClass;
  CArgumentListPart m_arguments;
};

DialogTemplate EditTransitionTemplate();
