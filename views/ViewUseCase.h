#pragma once
// The view of a business-process diagram: actors, text bubbles and notes,
// the connections between an actor and a bubble, and the one system
// boundary of the diagram.  Elements are created without a dialog and named
// afterwards (the rename dialog for actors and the boundary, the text
// dialog for bubbles, the note dialog for notes).  Only the boundary can be
// resized; everything else is only moved and sizes itself from its text.
// It edits a working copy with undo, as every editing view.
#include <memory>
#include <vector>

#include "views/ViewEditing.h"

class CDiagramUseCase;

// Command numbers of the business-process view.
namespace usecasecmd {
// From the context menu at the last right-click point, and from the tool
// palette near the top-left corner of the visible part.
constexpr int NewActor = 32860, NewActorTool = 33001;
constexpr int NewTextBubble = 32859, NewTextBubbleTool = 33002;
constexpr int NewInfoBox = 32842, NewInfoBoxTool = 32871;
constexpr int Connect = 32861;
}  // namespace usecasecmd

class CViewUseCase : public CViewEditing {
 public:
  static constexpr int kPaletteKind = 7;
  CViewUseCase();

  CDiagramUseCase* GetWorkingUseCase() const;

  void OnDraw(DrawContext& dc) override;
  // Selects what was hit; in connect mode an actor or a bubble of the other
  // kind than the source ends the connection.  Otherwise a press on the
  // selection's frame moves it (the boundary is also resized).
  void OnLButtonDown(const MouseEvent& e) override;

  // Creates an element at a model point (top-left corner; a bubble's centre)
  // after an undo step and selects it.
  void AddActor(Point at);
  void AddTextBubble(Point at);
  void AddInfoBox(Point at);

  bool CanDelete() const override;

 protected:
  int GetPaletteKind() const override { return kPaletteKind; }
  CElementBase* HitTestWorkingCopy(Point p) const override;
  std::vector<MenuItem> GetContextMenu(int subMenu) const override;
  void InvalidateWorkingCopyLayout() override;
  std::unique_ptr<CElementBase> RemoveFromWorkingCopy(const CElementBase* element) override;
  CElementBase* GetFirstElement() const override;
  // All eight handles for the boundary, none for the rest.
  int GetSelectionHandles(const CElementBase& element) const override;
  // The cursor tells what the connection starts from.
  CursorShape GetConnectModeCursor() const override;

 private:
  void RegisterCommands();
  void AddElement(std::unique_ptr<CElementBase> element, const Rect& rect);
  bool CanCreate() const;
};
