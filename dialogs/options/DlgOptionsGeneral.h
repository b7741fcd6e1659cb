#pragma once
// The options sheet's page "Allgemein": background drawing, visibility as
// symbol, the 3D view and its four colours, with a preview of a 3D face on
// its background.
#include "dialogs/DialogKit.h"
#include "platform/core/Geometry.h"

class COptions;
class CProjectSettings;

namespace optionsgeneral {
enum : int {
  kBackBuffering = 1021,
  kVisibilityAsSymbol = 1050,
  k3DView = 1164,
  kBorder = 1107,
  kShadow = 1110,
  kFace = 1168,
  kBackground = 1170,
  kReset = 1134,
  kPreview = 1204,
};
}  // namespace optionsgeneral

class CDlgOptionsGeneral : public CDlgPropertyPage {
 public:
  static constexpr int kTemplateId = 116;
  // The colours "Rücksetzen" gives, by Color3DIndex (face, background, border, shadow).
  static const COLORREF kResetColors[4];

  CDlgOptionsGeneral(CProjectSettings& project, COptions& working);

  // The page's colour of a Color3DIndex.
  COLORREF GetColor(int index) const { return index >= 0 && index < 4 ? m_colors[index] : 0; }

 protected:
  void OnInitDialog() override;
  void DoDataExchange(CDataExchange& dx) override;
  bool OnApply() override;

 private:
  void OnColorButton(int index);
  void OnReset();
  void DrawPreview(DrawContext& dc, const Rect& area) const;

  int m_backBuffering = 0;
  int m_visibilityAsSymbol = 0;
  int m_3DView = 0;
  COLORREF m_colors[4] = {};
  CProjectSettings& m_project;
  COptions& m_working;
};
