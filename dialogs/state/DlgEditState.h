#pragma once
// "Zustand": the name and the activities of a state, on the request's copy
// of the state.  "N&eu" adds an activity through the event sheet,
// "&Bearbeiten" (or a double click) edits the selected one, "E&ntfernen"
// removes it; these change the copy at once, and the caller takes the copy
// back only after OK, so Cancel drops them too.  A state symbol is painted
// beside the fields.
#include <string>

#include "dialogs/DialogKit.h"

class CDiagramState;
class CElementState;
struct EditStateRequest;

namespace statedialog {
enum : int {
  kNew = 1160,
  kEdit = 1069,
  kRemove = 1162,
  kActivities = 1158,
  kName = 1246,
  kSymbol = 1178,  // the whole state; its name compartment is 1177's place
};
}  // namespace statedialog

class CDlgEditState : public CDlgBase {
 public:
  static constexpr int kTemplateId = 139;
  explicit CDlgEditState(EditStateRequest& request, QWidget* parent = nullptr);

  CElementState& GetWorkingState() { return m_working; }
  void OnOK() override;

 protected:
  void DoDataExchange(CDataExchange& dx) override;
  void OnInitDialog() override;

 private:
  void OnNewActivity();
  void OnEditActivity();
  void OnRemoveActivity();
  void UpdateButtons();
  void Repaint();
  void PaintSymbol(DrawContext& dc, const Rect& area);

  std::string m_name;
  CDiagramState* m_owner;
  CElementState& m_working;
};

DialogTemplate EditStateTemplate();

// The symbols of the state dialogs: a rounded frame (corners 15 by 15
// pixels) filled in the colour of an active window border.
void DrawStateSymbolFrame(DrawContext& dc, const Rect& r);
