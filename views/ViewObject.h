#pragma once
// The view of an object diagram: objects and notes joined by links.  A new
// object is made through its dialog and added only when the dialog is
// confirmed; a link is drawn from a source to a target in a connect mode.
// Objects and notes size themselves from their texts, so they are only
// moved, never resized.  It edits a working copy with undo, as every
// editing view.
#include <memory>
#include <vector>

#include "views/ViewEditing.h"

class CDiagramObject;

// Command numbers of the object view.
namespace objectcmd {
// From the context menu at the last right-click point, and from the tool
// palette near the top-left corner of the visible part.
constexpr int NewObject = 32862, NewObjectTool = 33003;
constexpr int NewInfoBox = 32842, NewInfoBoxTool = 32871;
constexpr int Connect = 32863;
}  // namespace objectcmd

class CViewObject : public CViewEditing {
 public:
  static constexpr int kPaletteKind = 8;
  CViewObject();

  CDiagramObject* GetWorkingObjectDiagram() const;

  void OnDraw(DrawContext& dc) override;
  // Selects what was hit; in connect mode an element that may end a link,
  // other than the source, ends it.  Otherwise a press on a link drags the
  // route segment under the mouse, a press on the frame of an object or a
  // note moves it.
  void OnLButtonDown(const MouseEvent& e) override;

  // Runs the object dialog on a new object; on OK the object is added at
  // the model point after an undo step and selected.  On Cancel nothing
  // is added and nothing is selected.
  void AddObject(Point at);
  // Adds a note at a model point after an undo step and selects it.
  void AddInfoBox(Point at);

 protected:
  int GetPaletteKind() const override { return kPaletteKind; }
  CElementBase* HitTestWorkingCopy(Point p) const override;
  std::vector<MenuItem> GetContextMenu(int subMenu) const override;
  void InvalidateWorkingCopyLayout() override;
  std::unique_ptr<CElementBase> RemoveFromWorkingCopy(const CElementBase* element) override;
  CElementBase* GetFirstElement() const override;
  CursorShape GetConnectModeCursor() const override { return CursorShape::ConnectLink; }

 private:
  void RegisterCommands();
  bool CanAddObject() const;
};
