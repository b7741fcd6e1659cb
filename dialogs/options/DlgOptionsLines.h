#pragma once
// The options sheet's page "Linien": style, width and colour of each line
// category, with a preview of a line drawn with the category's pen.
#include "dialogs/options/OptionsEntryPage.h"

namespace optionslines {
enum : int {
  kCategories = 1122,
  kStyle = 1181,
  kWidth = 1114,
  kColor = 1103,
  kReset = 1134,
  kPreview = 1127,
  kGroup = 1123,
};
constexpr int kMinWidth = 0, kMaxWidth = 20;
}  // namespace optionslines

// The pen style of each entry of the style list, in list order.
extern const int kLineStyleOfItem[4];

class CDlgOptionsLines : public COptionsEntryPage {
 public:
  static constexpr int kTemplateId = 118;
  CDlgOptionsLines(CProjectSettings& project, COptions& working);

 protected:
  void OnInitDialog() override;
  void DoDataExchange(CDataExchange& dx) override;

  void LoadEntry(int index) override;
  void StoreEntry(int index) override;
  std::uint32_t& EntryColor(int index) override;
  void ResetEntry(int index) override;
  void DrawEntry(DrawContext& dc, const Rect& area, int index) override;

 private:
  int m_style = -1;  // index in the style list, -1 for none
  int m_width = 1;
};
