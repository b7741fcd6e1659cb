#pragma once
// The elements of a business-process diagram: the actor figure, the text
// bubble that holds a process step, the system boundary (a frame with the
// process name that every such diagram holds once) and the plain line that
// joins an actor and a bubble.  Actors and bubbles size themselves from
// their texts; the boundary is at least as large as its name.
#include <string>

#include "model/ConnectionBase.h"
#include "model/ElementList.h"
#include "platform/core/Ui.h"

// The common record and copy of bubbles, actors and the boundary: a text
// (or name) and the rectangle.
class CElementNamed : public CElementBase {
 public:
  const std::string& GetText() const { return m_text; }
  void SetText(const std::string& text) { m_text = text; }

  void Serialize(Archive& ar) override;

 protected:
  // Takes text and rectangle of the source and marks the layout.
  void CopyNamedFrom(const CElementNamed& source);
  // Runs the rename dialog on the name; on OK takes it.  1 on OK.
  int EditName();

  std::string m_text;
};

// A process step (type id 14): an ellipse one and a half times the size of
// its text around the centre it was given.
class CElementTextBubble : public CElementNamed {
 public:
  CElementTextBubble() = default;
  void CopyFrom(const CElementTextBubble& source) { CopyNamedFrom(source); }

  void Draw(DrawContext& dc, CDrawServices& view) override;
  // Runs the text dialog; on OK takes the text.  1 on OK.
  int Edit() override;
  int GetEditTemplateId() const override;
  int GetTypeId() const override { return elementtype::TextBubble; }

  void Layout(DrawContext& dc, CDrawServices& view);
  // Where the text is drawn, in drawing units, as last laid out.
  const Rect& GetTextRect() const { return m_textRect; }

 private:
  Rect m_textRect;
};

// An actor (type id 13): a stick figure, always 700 by 1600, with its name
// below it.
class CElementActor : public CElementNamed {
 public:
  CElementActor() = default;
  const std::string& GetName() const { return m_text; }
  void SetName(const std::string& name) { m_text = name; }
  void CopyFrom(const CElementActor& source) { CopyNamedFrom(source); }

  void Draw(DrawContext& dc, CDrawServices& view) override;
  int Edit() override { return EditName(); }
  int GetEditTemplateId() const override;
  int GetTypeId() const override { return elementtype::Actor; }

  void Layout(DrawContext& dc, CDrawServices& view);
  // The figure's foot point and the name's place, in drawing units.
  Point GetFigureAnchor() const { return m_anchor; }
  const Rect& GetNameRect() const { return m_nameRect; }
  Rect GetDrawnRect() const override { return NeedsLayout() ? GetRect() : m_drawnRect; }

 private:
  Point m_anchor;
  Rect m_nameRect;
  Rect m_drawnRect;  // the figure with its name, unzoomed
};

// The system boundary (type id 12): a frame with the process name at its
// top, grown at every drawing to fit the name.
class CElementBoundary : public CElementNamed {
 public:
  CElementBoundary() = default;
  const std::string& GetName() const { return m_text; }
  void SetName(const std::string& name) { m_text = name; }
  void CopyFrom(const CElementBoundary& source) { CopyNamedFrom(source); }

  void Draw(DrawContext& dc, CDrawServices& view) override;
  bool CanConnectFrom() const override { return false; }
  bool CanConnectTo() const override { return false; }
  int Edit() override { return EditName(); }
  int GetEditTemplateId() const override;
  int GetTypeId() const override { return elementtype::Boundary; }
};

// The line between two elements of a business-process diagram (type id
// 15), from the centre of end 1 to the centre of end 2.  Its rectangle is
// the line's bounding box as last drawn, and hit tests accept all of it.
class CConnectionUseCase : public CConnectionBase {
 public:
  CConnectionUseCase() = default;

  // The connection's record is the positions of its two ends in the
  // diagram's element list; the diagram stores it through SerializeWithin.
  void Serialize(Archive& ar) override { (void)ar; }
  // Storing writes the ends' positions (-1 for a missing end); loading
  // takes the ends among the first `readBefore` elements of `list` and
  // attaches the connection to them (a damaged position throws).
  void SerializeWithin(Archive& ar, const CElementList& list, const CElementList::Positions& positions,
                       int readBefore);

  void Draw(DrawContext& dc, CDrawServices& view) override;
  bool CanMove() const override { return false; }
  bool CanConnectFrom() const override { return false; }
  bool CanConnectTo() const override { return false; }
  int Edit() override { return 0; }
  int GetTypeId() const override { return elementtype::UseCaseConnection; }
};

// What the text dialog (template 205, "Text") edits: a bubble's text with
// CR LF line ends, read back on OK.
struct EditTextRequest : DialogRequest {
  static constexpr int kTemplateId = 205;
  explicit EditTextRequest(const std::string& current) : DialogRequest(kTemplateId), text(current) {}
  std::string text;
};
