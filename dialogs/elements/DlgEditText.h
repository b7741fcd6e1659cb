#pragma once
// "Text": the text of a text bubble, in one centred multi-line field
// without a label.  The caller takes it on OK.
#include <string>

#include "dialogs/DialogKit.h"
#include "model/ElementUseCase.h"

namespace edittext {
enum : int { kText = 1015 };
}  // namespace edittext

class CDlgEditText : public CDlgBase {
 public:
  static constexpr int kTemplateId = EditTextRequest::kTemplateId;
  explicit CDlgEditText(std::string text, QWidget* parent = nullptr);
  // For the dialog registry: on OK the request takes the text.
  explicit CDlgEditText(EditTextRequest& request);

  // After OK: the text with CR LF line ends.
  const std::string& GetText() const { return m_text; }

  void OnOK() override;

 protected:
  void OnInitDialog() override;
  void DoDataExchange(CDataExchange& dx) override;

 private:
  std::string m_text;
  EditTextRequest* m_request = nullptr;
};
