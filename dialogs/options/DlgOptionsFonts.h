#pragma once
// The options sheet's page "Schriften": face, size, bold, italic,
// underline and colour of each text category, with a preview of the
// category's name in its font.
#include <functional>
#include <string>
#include <vector>

#include "dialogs/options/OptionsEntryPage.h"

namespace optionsfonts {
enum : int {
  kCategories = 1001,
  kFaces = 1149,
  kSize = 1095,
  kBold = 1113,
  kItalic = 1126,
  kUnderline = 1118,
  kColor = 1146,
  kReset = 1134,
  kPreview = 1031,
  kGroup = 1002,
};
constexpr int kMinSize = 3, kMaxSize = 25;
}  // namespace optionsfonts

// The faces of the screen's fonts that can show Western European text,
// without bitmap fonts, each once.
std::vector<std::string> ScreenFontFaces();

class CDlgOptionsFonts : public COptionsEntryPage {
 public:
  static constexpr int kTemplateId = 125;
  CDlgOptionsFonts(CProjectSettings& project, COptions& working);

  // Where the face list comes from (the screen's fonts unless replaced).
  void SetFaceSource(std::function<std::vector<std::string>()> source) { m_faceSource = std::move(source); }

 protected:
  void OnInitDialog() override;
  void DoDataExchange(CDataExchange& dx) override;
  bool OnApply() override;

  void LoadEntry(int index) override;
  void StoreEntry(int index) override;
  std::uint32_t& EntryColor(int index) override;
  void ResetEntry(int index) override;
  void DrawEntry(DrawContext& dc, const Rect& area, int index) override;
  void ShowExtra(int index) override;

 private:
  // The face list's entry equal to the face without regard to case, -1 for none.
  int FaceIndex(const std::string& face) const;

  std::function<std::vector<std::string>()> m_faceSource;
  int m_bold = 0;
  int m_size = 0;
  int m_underline = 0;
  int m_italic = 0;
};
