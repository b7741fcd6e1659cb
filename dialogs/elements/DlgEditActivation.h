#pragma once
// "Aktivierung": the message an activation sends, and the text of its
// condition ("B&edingung") or iteration ("W&iederholung").  The message
// combo offers the operations of the receiving class, without its
// constructors; any message can be typed.  The activation takes the three
// fields on OK.
#include <string>

#include "dialogs/DialogKit.h"
#include "model/SequenceDialogRequests.h"

namespace editactivation {
enum : int { kCondition = 1210, kIteration = 1141, kMessage = 1188, kConditionText = 1015 };
}  // namespace editactivation

class CDlgEditActivation : public CDlgBase {
 public:
  static constexpr int kTemplateId = EditActivationRequest::kTemplateId;
  // For the dialog registry: on OK the request takes the three fields.
  explicit CDlgEditActivation(EditActivationRequest& request);

  const std::string& GetMessage() const { return m_message; }
  // 1 for a condition, 0 for an iteration.
  int IsCondition() const { return m_form == 0 ? 1 : 0; }
  const std::string& GetConditionText() const { return m_condition; }

  void OnOK() override;

 protected:
  void OnInitDialog() override;
  void DoDataExchange(CDataExchange& dx) override;

 private:
  int m_form;
  std::string m_message;
  std::string m_condition;
  EditActivationRequest& m_request;
};
