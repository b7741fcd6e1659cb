#pragma once
// A participant of a sequence diagram: the actor figure or an object, drawn
// as a head above one or more lifelines.  Each lifeline is a tree of
// activations whose first activation the role owns; lifeline 0 is the main
// one, further lifelines (of initial objects in design diagrams) stand
// alternately right and left of it.
//
// Three kinds, told apart by two flags: the actor (actor flag 1), an
// initial object that exists from the start (initial-object flag 1) and a
// created object that a message creates (both 0).
//
// Roles are stored in the diagram's object list under the class name
// "CRole", schema 0.
#include <memory>
#include <string>
#include <vector>

#include "model/Activation.h"
#include "model/DrawServices.h"
#include "platform/core/Archive.h"
#include "platform/core/Geometry.h"

class CDiagramSequence;

class CRole : public Storable {
 public:
  static constexpr const char* kClassName = "CRole";
  static constexpr int kSchema = 0;

  // An empty role, as the loader makes it before reading its record.
  explicit CRole(CDiagramSequence* owner);
  // A role at a position with a main lifeline of the length; the actor and
  // a created object start active (a nested activation as long).
  CRole(CDiagramSequence* owner, Point position, int lifelineLength, int initialObject, int actor);
  ~CRole() override;

  void Serialize(Archive& ar) override;
  const char* GetStorableClassName() const override { return kClassName; }

  CDiagramSequence* GetOwner() const { return m_owner; }
  const std::string& GetObjectName() const { return m_objectName; }
  void SetObjectName(const std::string& v);
  const std::string& GetClassName() const { return m_className; }
  void SetClassName(const std::string& v);
  Point GetPosition() const { return m_position; }
  void SetPosition(Point p) { m_position = p; }
  // The head and the lifeline below it, as last drawn (logical units).
  const Rect& GetHeadRect() const { return m_headRect; }
  // The actor figure's head rectangle as it is now: 750 above the position
  // down to the end of the main lifeline.
  Rect GetActorHeadRect() const;
  int IsActor() const { return m_actor; }
  bool IsInitialObject() const { return m_actor == 0 && m_initialObject == 1; }
  bool IsCreatedObject() const { return m_actor == 0 && m_initialObject == 0; }
  // "name:class", the name alone, or ":" for neither.
  std::string GetHeadText() const;

  // --- lifelines ---
  int GetLifelineCount() const { return int(m_lifelines.size()); }
  CActivation* GetFirstLifeline() const { return GetLifeline(0); }
  CActivation* GetLifeline(int index) const;
  bool HasSeveralLifelines() const { return m_lifelines.size() > 1; }
  // The sum of the lengths of the main lifeline's top level.
  int GetLifelineLength() const;
  // Only for an initial object: a further lifeline as long as the main one.
  // Always 0, as callers expect.
  int AddLifeline();
  // The lifeline holding the activation, -1 when it is none of this role's.
  int GetLifelineIndex(const CActivation* activation) const;
  // The x of lifeline `index`: +400, -400, +800, -800 ... from the role's.
  int GetLifelineX(int index) const;
  static CActivation* FindLifelineRoot(CActivation* activation);
  static const CActivation* FindLifelineRoot(const CActivation* activation);
  // The last top-level activation, or the last of those nested in it.
  static CActivation* FindLastActivation(CActivation* first);
  // The shortest last activation over all lifelines; 0 as soon as one ends
  // in a message.
  int GetMinTrailingLength() const;
  void ShortenLifelines(int amount);
  // Puts `replacement` (which the role then owns) in the place of `old`
  // (which it gives up); false when `old` is no lifeline of this role.
  bool ReplaceLifeline(CActivation* old, CActivation* replacement);
  // Takes the lifeline out of the list; the caller owns it.
  std::unique_ptr<CActivation> RemoveLifeline(CActivation* first);
  void RemoveAllLifelines();
  // Removes the messages that lead into the lifeline (for a created
  // object, the creating message); false when one cannot be removed.
  bool RemoveLifelineMessages(CActivation* first);
  bool RemoveLastLifeline();
  // Removes every message that leads into the role: true when none is
  // left, so that the role can be deleted.
  bool RemoveIncomingMessages();
  CActivation* HitTestActivations(Point p, int mode) const;

  // The head alone (not the lifeline below it), edges included.
  bool HitTest(Point p) const;
  // Takes the source's names, position, kind and lifelines.
  void CopyFrom(const CRole& source);
  // Runs the role dialog on object and class name; 1 on OK.
  int Edit();

  // Head, lifelines, activations and the messages they receive.  The
  // senders' places come from LayOutActivations of their roles, which the
  // diagram's drawing runs for every role first.
  void Draw(DrawContext& dc, CDrawServices& view);
  void LayOutActivations();
  // Where further lifelines fork off the main one and join it again, in
  // drawing units; false without a main lifeline.
  bool GetLifelineEnds(CDrawServices& view, Point& fork, Point& join) const;
  // The head is measured again at the next drawing (zoom, fonts, printer).
  void InvalidateLayout() { m_needsLayout = true; }

 private:
  void MakeLifeline(int length, bool active);
  void DrawActor(DrawContext& dc, CDrawServices& view);
  void DrawObject(DrawContext& dc, CDrawServices& view);

  CDiagramSequence* m_owner;
  std::vector<std::unique_ptr<CActivation>> m_lifelines;
  std::string m_objectName;
  std::string m_className;
  Point m_position;
  Rect m_headRect;
  int m_actor = 0;
  int m_initialObject = 0;
  int m_lifelineLength = 0;
  // The head text as last measured (zoomed units) and at which zoom.
  bool m_needsLayout = true;
  Size m_textSize;
  int m_measuredZoom = 0;
};
