#pragma once
// A stretch of a lifeline in a sequence diagram: a plain piece of lifeline
// or an activation box.  The stretches of one lifeline form a tree: pieces
// follow each other on a level (previous/next), a box holds nested pieces
// (parent/first nested), and a message joins the activation that sends it
// (the caller of the receiver) with the one that receives it (the callee of
// the sender).  A self call is a message from an activation to its own first
// nested activation.
//
// Ownership: a lifeline's first activation belongs to its role; every
// activation owns its first nested activation and the one after it.  The
// message links are mutual and never owning; an activation that is deleted
// takes its message partners' links to it along, so no link ever points at
// a deleted activation.
//
// Lengths run downward from an activation's position (its top end), in
// logical units with y growing upward.  Everything that walks a level
// follows the next links in a loop; only nesting recurses, and the reader
// bounds the nesting of a stored tree.
#include <memory>
#include <string>

#include "model/DrawServices.h"
#include "platform/core/Archive.h"
#include "platform/core/Geometry.h"

class CRole;

class CActivation {
 public:
  CActivation(CRole* owner, int length);
  ~CActivation();
  CActivation(const CActivation&) = delete;
  CActivation& operator=(const CActivation&) = delete;

  // --- the message this activation sends ---
  const std::string& GetMessage() const { return m_message; }
  void SetMessage(const std::string& v) { m_message = v; }
  const std::string& GetCondition() const { return m_condition; }
  void SetCondition(const std::string& v) { m_condition = v; }
  // 1: the condition text is a condition ("B&edingung"), 0: an iteration.
  int IsCondition() const { return m_isCondition; }
  void SetIsCondition(int v) { m_isCondition = v; }

  int GetLength() const { return m_length; }
  void SetLength(int v) { m_length = v; }
  // 1: the lifeline ends after this activation with a cross.
  int IsDestroyed() const { return m_destroyed; }
  void SetDestroyed(int v) { m_destroyed = v; }

  CActivation* GetPrevious() const { return m_previous; }
  CActivation* GetNext() const { return m_next; }
  CActivation* GetParent() const { return m_parent; }
  CActivation* GetFirstNested() const { return m_firstNested; }
  CActivation* GetCaller() const { return m_caller; }
  CActivation* GetCallee() const { return m_callee; }
  CRole* GetOwner() const { return m_owner; }

  // What part an activation plays in the message rules.
  bool IsSelfCaller() const { return m_callee && m_callee == m_firstNested; }
  bool IsSelfCallee() const { return m_parent && m_caller == m_parent; }
  // The nested sender that a branch adds: its parent is nested, and neither
  // it nor its parent receives a message.
  bool IsInBranch() const;
  // A plain piece: nothing nested, no message in or out.
  bool IsPlain() const { return !m_firstNested && !m_caller && !m_callee; }

  // The top end: after the previous piece, at the parent (moved by
  // (+75, -100) for the callee of a self call), or at the role's position
  // shifted for its lifeline.
  Point GetPosition() const;
  // The stretch a selection frame shows: the activation itself, a self
  // call's loop, or the span from this activation to the receiver.
  Rect GetBoundingRect() const;

  // --- what the view may do with it ---
  bool CanAcceptCallFrom(const CActivation& source) const;
  // A nested activation without nested activations or messages.
  bool CanStartCall() const;
  // It sends a message to another lifeline ("Aktivierung verzweigen").
  bool CanBranch() const;
  // "Zerstörung aufheben" and "Lebenslinie zerstören".
  bool IsTargetLifelineDestroyed() const;
  bool CanDestroyTargetLifeline() const;
  // The piece after the receiver of this activation's message, whose
  // destroyed flag the two commands set; null when there is none.
  CActivation* GetTargetLifelineEnd() const;

  // The activation at a point among this one, the activations nested in it
  // and those after it (nested ones first), or null.  Mode 1 finds senders
  // by their message, mode 0 free lifeline stretches (message targets).
  CActivation* HitTest(Point p, int mode);

  // Adds a message to `target` (this activation itself: a self call);
  // mode 1 is a further message from an activation that already sends one.
  // 1 on success, 0 when the lengths or the pieces do not allow it.
  int AddCall(CActivation* target, int mode);
  // A new created object that receives a creating message from this
  // activation (mode 1: as a further message); the caller owns the role,
  // which is not yet in the diagram's list.  Null when the lengths do not
  // allow it.
  std::unique_ptr<CRole> ConnectNewObject(int mode);
  // Applies a rectangle tracked around GetBoundingRect: moves the top and
  // the bottom within the limits the neighbours leave.
  void ResizeToRect(const Rect& r);
  // Whether ResizeToRect would change anything.
  bool CanResizeTo(const Rect& r) const;
  // Removes the message this activation sends (or, for a receiver, the
  // stretch it received), with everything nested in it, and joins the
  // pieces around it again.  On 1 the activation has left its level and the
  // caller deletes it; on 0 it stays (parts may already be removed).
  int Remove();

  // Makes this activation, with the activations nested in it and those
  // after it, a copy of `source`, in the diagram of this activation's role;
  // message partners are found by their place (see the diagram's paths).
  void CopyFrom(const CActivation& source);
  // Runs the activation dialog on message, condition and its kind; 1 on OK.
  int Edit();

  // Draws this activation, those nested in it and those after it, with the
  // messages they receive.  The role selects the pen and colours first.
  void DrawActivation(DrawContext& dc, CDrawServices& view);
  // The message that this activation receives from its caller.
  void DrawMessage(DrawContext& dc, CDrawServices& view);
  // The message's label: "[condition] " ("*[...] " for an iteration), then its name.
  std::string GetLabel() const;

  // The record of this activation, those nested in it and those after it.
  void Serialize(Archive& ar);

  // --- resizing, for tests of the rules ---
  struct Limits {
    int lower = 0;  // the farthest move down (0 or less)
    int upper = 0;  // the farthest move up (0 or more)
  };
  Limits GetBottomLimit() const;
  Limits GetTopLimit() const;
  void MoveBottom(int m);
  void MoveTop(int m);

 private:
  friend class CRole;
  friend void DeleteActivationChain(CActivation* first);
  enum class Part { None, Receiving, SelfCaller, BranchWrapper, Sender };
  Part GetPart() const;

  // Level surgery.
  void InsertBefore(CActivation* piece);
  void InsertAfter(CActivation* piece);
  bool CanMerge() const;
  void Merge();
  void AdoptNested(CActivation* first);
  static void Link(CActivation* sender, CActivation* receiver);
  int RemoveMessage();
  int RemoveReceived();
  void DetachFromLevel();

  // Walks with positions known, so that a level is walked once.
  CActivation* HitTestLevel(Point at, int lifeline, Point p, int mode);
  void DrawLevel(DrawContext& dc, CDrawServices& view, Point at, int lifeline, const Point* fork,
                 const Point* join);
  void DrawOne(DrawContext& dc, CDrawServices& view, Point at, int lifeline, const Point* fork,
               const Point* join);
  void DrawMessageBetween(DrawContext& dc, CDrawServices& view, Point from, Point to);
  // Notes every position of the level for the drawing of messages.
  void LayOutLevel(Point at);
  void CopyLevel(const CActivation& source);
  void WriteLevel(Archive& ar);
  void ReadLevel(Archive& ar);
  void ReadReference(Archive& ar, bool callee);

  std::string m_message;
  std::string m_condition;
  int m_isCondition = 1;
  int m_length;
  int m_destroyed = 0;
  CActivation* m_previous = nullptr;
  CActivation* m_next = nullptr;  // owned
  CActivation* m_parent = nullptr;
  CActivation* m_firstNested = nullptr;  // owned
  CActivation* m_caller = nullptr;
  CActivation* m_callee = nullptr;
  CRole* m_owner;
  // Where the activation stood when the diagram was last drawn.
  Point m_drawnAt;
};

// Deletes a chain of activations (one level with everything nested in it)
// that no longer stands in a tree.
void DeleteActivationChain(CActivation* first);
