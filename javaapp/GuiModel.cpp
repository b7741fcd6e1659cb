#include "javaapp/GuiModel.h"

#include <algorithm>

#include "javaapp/JavaIdentifier.h"
#include "platform/core/TextWriter.h"

namespace javaapp {

namespace {
// Where the layout starts and what the content height counts above it.
constexpr int kFirstRow = 30;
constexpr int kContentTop = 54;
// A table as wide as the row of buttons, with the buttons' margin.
constexpr int kMinTableChars = (CJavaDialog::kMinWrittenWidth - 2 * 12) / 8;
}  // namespace

CJavaDialog::CJavaDialog(const std::string& className) {
  // The frame and the file must name the same dialog class.
  SetName(className.empty() ? "UnnamedGUI" : className);
}

void CJavaDialog::AddControl(std::unique_ptr<CJavaGuiControl> control) {
  if (!control) return;
  control->SetDialog(this);
  m_controls.push_back(std::move(control));
}

int CJavaDialog::GetMaxLabelWidth() const {
  int widest = 0;
  for (const auto& c : m_controls) widest = std::max(widest, c->GetLabelPixelWidth());
  return widest;
}

int CJavaDialog::GetMaxFieldWidth() const {
  int widest = 0;
  for (const auto& c : m_controls) widest = std::max(widest, c->GetFieldWidthChars());
  return widest;
}

int CJavaDialog::GetContentWidth() const { return GetMaxLabelWidth() + 8 * GetMaxFieldWidth(); }

int CJavaDialog::GetContentHeight() const {
  int height = kContentTop;
  for (const auto& c : m_controls) height += c->GetHeight();
  return height;
}

void CJavaDialog::AddOkCancelButtons() {
  const int h = GetContentHeight();
  auto ok = std::make_unique<CJavaButtonControl>();
  ok->SetName("OK");
  auto cancel = std::make_unique<CJavaButtonControl>();
  cancel->SetName("Cancel");
  cancel->SetLabel("Abbrechen");
  ok->x = 24;
  cancel->x = 104;
  for (CJavaButtonControl* b : {ok.get(), cancel.get()}) {
    b->y = h + 20;
    b->width = 72;
    b->height = 24;
  }
  // "Abbrechen" needs more than 72 pixels in the Java runtime's button font
  // on Linux; wider, the button still ends inside the narrowest dialog.
  cancel->width = kCancelWidth;
  AddControl(std::move(ok));
  AddControl(std::move(cancel));
}

void CJavaDialog::LayoutControls() {
  int runningX = 0;
  int runningY = kFirstRow;
  for (const auto& c : m_controls) c->Layout(runningX, runningY);
}

std::string CJavaDialog::GetDialogClassName(const std::string& name, bool list) {
  return MakeJavaIdentifier(name) + (list ? "Lst" : "") + "GUI";
}

std::string CJavaDialog::ColumnNames() const {
  std::string list;
  for (const auto& c : m_controls) {
    const std::string column = c->GetColumnName();
    if (column.empty()) continue;
    if (!list.empty()) list += ", ";
    list += '"';
    list += JavaStringText(column);
    list += '"';
  }
  return list;
}

int TableWidthChars(const CJavaDialog& dialog) {
  return std::max(dialog.GetMaxLabelWidth() / 8 + dialog.GetMaxFieldWidth(), kMinTableChars);
}

}  // namespace javaapp
