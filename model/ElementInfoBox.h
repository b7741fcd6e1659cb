#pragma once
// A note ("Infobox") on a diagram: a sheet with a folded corner around a
// text, sized from its text at every layout.
#include <string>

#include "model/ElementBase.h"
#include "platform/core/Ui.h"

class CElementInfoBox : public CElementBase {
 public:
  CElementInfoBox() = default;

  std::string GetText() const { return m_text; }
  // 1 draws the outline; 0 only a grey frame on screen.
  int HasFrame() const { return m_showFrame; }

  // Takes rectangle, text and frame flag of the source and ignores further
  // placements until it has been laid out.
  void CopyFrom(const CElementInfoBox& source);

  void Serialize(Archive& ar) override;
  // Between two layouts only the first placement takes effect; the size
  // always follows the text.
  void SetRect(int left, int top, int right, int bottom) override;
  using CElementBase::SetRect;
  void Draw(DrawContext& dc, CDrawServices& view) override;
  bool CanConnectFrom() const override { return false; }
  bool CanConnectTo() const override { return false; }
  // Runs the info-box dialog; on OK takes text and frame flag.  1 on OK.
  int Edit() override;
  int GetEditTemplateId() const override;
  int GetTypeId() const override { return elementtype::InfoBox; }

  // The text area as last laid out, in zoomed units.
  const Rect& GetTextRect() const { return m_textRect; }

 private:
  void Layout(DrawContext& dc, CDrawServices& view);

  std::string m_text;
  Rect m_textRect;
  int m_showFrame = 1;
};

// What the info-box dialog (template 165, "Information") edits: the text
// (CR LF line ends) and the frame switch, read back on OK.
struct EditInfoBoxRequest : DialogRequest {
  static constexpr int kTemplateId = 165;
  EditInfoBoxRequest() : DialogRequest(kTemplateId) {}
  explicit EditInfoBoxRequest(const CElementInfoBox& box)
      : DialogRequest(kTemplateId), text(box.GetText()), showFrame(box.HasFrame()) {}
  std::string text;
  int showFrame = 0;
};
