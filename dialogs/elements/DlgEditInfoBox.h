#pragma once
// "Information": the text of a note and whether its outline is drawn.  The
// caller takes both on OK.
#include <string>

#include "dialogs/DialogKit.h"
#include "model/ElementInfoBox.h"

namespace editinfobox {
enum : int { kText = 1015, kShowFrame = 1224 };
}  // namespace editinfobox

class CDlgEditInfoBox : public CDlgBase {
 public:
  static constexpr int kTemplateId = EditInfoBoxRequest::kTemplateId;
  // The note's text and frame switch; without a note an empty text and no frame.
  explicit CDlgEditInfoBox(const CElementInfoBox* box = nullptr, QWidget* parent = nullptr);
  // For the dialog registry: on OK the request takes text and frame switch.
  explicit CDlgEditInfoBox(EditInfoBoxRequest& request);

  // After OK: the text with CR LF line ends, and 1 when the outline shows.
  const std::string& GetText() const { return m_text; }
  int HasFrame() const { return m_showFrame; }

  void OnOK() override;

 protected:
  void DoDataExchange(CDataExchange& dx) override;

 private:
  std::string m_text;
  int m_showFrame = 0;
  EditInfoBoxRequest* m_request = nullptr;
};
