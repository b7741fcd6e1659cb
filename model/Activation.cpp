/*
 * Keeps the lifelines of a sequence diagram as chains of stretches, and edits, stores and draws
 * them. A stretch has a length but no stored position: neighbours on a level are linked by m_next
 * and m_previous, inner levels hang below m_firstNested, and a place is found by adding up the
 * lengths above, with y falling on the way down. A message is a pair of pointers, m_callee at the
 * sender and m_caller at the receiver. Adding one cuts stretches into pieces whose lengths add up
 * to the old one, and removing it merges them again.
 */
#include "model/Activation.h"

#include <algorithm>
#include <cassert>
#include <cstdlib>

#include "model/DiagramSequence.h"
#include "model/ElementBase.h"
#include "model/ElementDrawing.h"
#include "model/Options.h"
#include "model/ProjectServices.h"
#include "model/Role.h"
#include "model/SequenceDialogRequests.h"

namespace {
// A self call's loop and a received stretch that the message rules keep.
constexpr int kSelfCallLength = 700;
constexpr int kSelfCalleeLength = 500;
constexpr int kMinStretch = 300;
// Where the callee of a self call stands against its parent.
constexpr int kSelfCallDx = 75, kSelfCallDy = -100;
// The half width of a box and the width of a self call's loop.
constexpr int kHalfWidth = 75, kSelfCallWidth = 600;
// A created object stands this far right of the activation that creates it.
constexpr int kCreatedObjectDx = 1500;
constexpr int kNoLimit = 30000;
// The right edge of the diagram area.
constexpr int kAreaRight = 30000;
// Color3DIndex values.
constexpr int kFace = 0, kBackground = 1, kBorder = 2, kShadow = 3;

std::unique_ptr<CActivation> Piece(CRole* owner, int length) { return std::make_unique<CActivation>(owner, length); }

int Clamp(int m, const CActivation::Limits& l) {
  if (m == 0) return 0;
  return m < 0 ? std::max(m, l.lower) : std::min(m, l.upper);
}

CActivation* LastOfLevel(CActivation* a) {
  while (a && a->GetNext()) a = a->GetNext();
  return a;
}

Point NestedAt(const CActivation& a, Point at) {
  if (a.IsSelfCaller()) return {at.x + kSelfCallDx, at.y + kSelfCallDy};
  return at;
}

[[noreturn]] void Damaged(const char* what) { Archive::Fail(ArchiveException::Cause::BadFormat, what); }
}  // namespace

CActivation::CActivation(CRole* owner, int length) : m_length(length), m_owner(owner) {}

// Following and nested activations are owned, so deleting one takes everything after and below it
// along. Whoever wants to keep the following stretches has to unlink them first, as Merge and
// DetachFromLevel do.
CActivation::~CActivation() {
  // Only a detached activation is deleted; its partners forget it.
  assert(!m_previous && !m_parent);
  if (m_caller && m_caller->m_callee == this) m_caller->m_callee = nullptr;
  if (m_callee && m_callee->m_caller == this) m_callee->m_caller = nullptr;
  m_caller = m_callee = nullptr;
  CActivation* nested = m_firstNested;
  m_firstNested = nullptr;
  DeleteActivationChain(nested);
  CActivation* next = m_next;
  m_next = nullptr;
  DeleteActivationChain(next);
}

// Each element is cut loose from its chain before it is deleted. That satisfies the assertion in
// the destructor, and because m_next is already null there, a long lifeline is freed by this loop;
// recursion goes only as deep as the nesting.
void DeleteActivationChain(CActivation* first) {
  while (first) {
    CActivation* next = first->m_next;
    first->m_next = nullptr;
    first->m_previous = nullptr;
    first->m_parent = nullptr;
    if (next) next->m_previous = nullptr;
    delete first;
    first = next;
  }
}

// ---------------------------------------------------------------- places

bool CActivation::IsInBranch() const { return m_parent && m_parent->m_parent && !m_parent->m_caller && !m_caller; }

// Climbs from the activation to the root of its lifeline, subtracting the length of every earlier
// neighbour on each level. With neighbours of 300 and 500 before it, in a parent that follows a
// stretch of 1000, the result lies 1800 below the role's position.
Point CActivation::GetPosition() const {
  int dx = 0, dy = 0;
  const CActivation* a = this;
  for (;;) {
    while (a->m_previous) {
      a = a->m_previous;
      dy -= a->m_length;
    }
    if (!a->m_parent) break;
    // Tested once the walk has reached the first of the level, so the offset of a self call
    // applies to the whole level.
    if (a->m_parent->m_callee == a) {
      dx += kSelfCallDx;
      dy += kSelfCallDy;
    }
    a = a->m_parent;
  }
  if (!m_owner) return {dx, dy};
  const Point role = m_owner->GetPosition();
  const int index = std::max(0, m_owner->GetLifelineIndex(a));
  return {m_owner->GetLifelineX(index) + dx, role.y + dy};
}

Rect CActivation::GetBoundingRect() const {
  const Point p = GetPosition();
  if (!m_callee) return Rect(p.x - kHalfWidth, p.y, p.x + kHalfWidth, p.y - m_length);
  if (IsSelfCaller()) return Rect(p.x, p.y, p.x + kSelfCallWidth, p.y - m_length);
  const Point c = m_callee->GetPosition();
  return Rect(p.x, c.y, c.x, c.y - m_callee->m_length);
}

// ---------------------------------------------------------------- what the view may do

bool CActivation::CanAcceptCallFrom(const CActivation& source) const {
  if (&source == this) return m_parent && !m_caller && !m_callee;
  return m_owner != source.m_owner && !m_parent && !m_firstNested && !m_caller && !m_callee && !m_destroyed;
}

bool CActivation::CanStartCall() const { return m_parent && IsPlain(); }

bool CActivation::CanBranch() const { return m_callee && m_callee != m_firstNested; }

CActivation* CActivation::GetTargetLifelineEnd() const {
  if (!m_callee || m_callee->m_owner == m_owner) return nullptr;
  return m_callee->m_next;
}

bool CActivation::IsTargetLifelineDestroyed() const {
  const CActivation* end = GetTargetLifelineEnd();
  return end && end->m_destroyed;
}

bool CActivation::CanDestroyTargetLifeline() const {
  const CActivation* end = GetTargetLifelineEnd();
  return end && !end->m_next && !end->m_destroyed;
}

CActivation* CActivation::HitTest(Point p, int mode) { return HitTestLevel(GetPosition(), 0, p, mode); }

// `at` is carried along, so places need not be computed from the root for each activation. Nested
// levels are asked first and the deepest match wins; on a border shared by two stretches the upper
// one is tried first.
CActivation* CActivation::HitTestLevel(Point at, int lifeline, Point p, int mode) {
  for (CActivation* a = this; a; a = a->m_next) {
    if (p.y <= at.y && p.y >= at.y - a->m_length) {
      if (a->m_firstNested)
        if (CActivation* hit = a->m_firstNested->HitTestLevel(NestedAt(*a, at), lifeline, p, mode)) return hit;
      // Mode 1 looks for messages: the area reaches from the sender's top to the receiver's
      // bottom, and the edges are sorted because the receiver may stand on either side. Other
      // modes look for activations without a message, within 100 of the axis.
      if (mode == 1) {
        if (a->m_callee) {
          Point end;
          if (a->IsSelfCaller()) {
            end = Point(at.x + kSelfCallWidth, at.y - a->m_length);
          } else {
            const Point c = a->m_callee->GetPosition();
            end = Point(c.x, c.y - a->m_callee->m_length);
          }
          const int left = std::min(at.x, end.x), right = std::max(at.x, end.x);
          const int bottom = std::min(at.y, end.y), top = std::max(at.y, end.y);
          if (p.x >= left && p.x < right && p.y >= bottom && p.y < top) return a;
        }
      } else if (std::abs(p.x - at.x) <= 100 && !a->m_caller && !a->m_callee) {
        return a;
      }
    }
    at.y -= a->m_length;
  }
  return nullptr;
}

// ---------------------------------------------------------------- level surgery

void CActivation::InsertBefore(CActivation* piece) {
  piece->m_parent = m_parent;
  piece->m_previous = m_previous;
  piece->m_next = this;
  if (m_previous) {
    m_previous->m_next = piece;
  } else if (m_parent) {
    m_parent->m_firstNested = piece;
  } else {
    // The first activation of a lifeline: the new piece takes its place in
    // the role's list and owns it from now on.
    [[maybe_unused]] const bool replaced = m_owner && m_owner->ReplaceLifeline(this, piece);
    assert(replaced);
  }
  m_previous = piece;
}

void CActivation::InsertAfter(CActivation* piece) {
  piece->m_parent = m_parent;
  piece->m_previous = this;
  piece->m_next = m_next;
  if (m_next) m_next->m_previous = piece;
  m_next = piece;
}

bool CActivation::CanMerge() const { return m_previous && m_next && m_next->IsPlain(); }

// Reverses the cut made by InsertBefore and InsertAfter: 150, 700 and 151 become one stretch of
// 1001 in `before`. This activation ends up detached but alive, still holding its nested level and
// partners, for the caller to delete.
void CActivation::Merge() {
  CActivation* before = m_previous;
  CActivation* after = m_next;
  before->m_length += m_length + after->m_length;
  before->m_next = after->m_next;
  if (after->m_next) after->m_next->m_previous = before;
  after->m_next = nullptr;
  after->m_previous = nullptr;
  after->m_parent = nullptr;
  delete after;
  m_previous = m_next = nullptr;
  m_parent = nullptr;
}

void CActivation::DetachFromLevel() {
  // Only nested activations leave a level this way.
  if (m_next) m_next->m_previous = m_previous;
  if (m_previous) m_previous->m_next = m_next;
  else if (m_parent) m_parent->m_firstNested = m_next;
  m_previous = m_next = nullptr;
  m_parent = nullptr;
}

// The former nested level is neither deleted nor kept, so it must have been handed to someone else
// before.
void CActivation::AdoptNested(CActivation* first) {
  m_firstNested = first;
  for (CActivation* a = first; a; a = a->m_next) a->m_parent = this;
}

void CActivation::Link(CActivation* sender, CActivation* receiver) {
  sender->m_callee = receiver;
  receiver->m_caller = sender;
}

// ---------------------------------------------------------------- adding messages

int CActivation::AddCall(CActivation* target, int mode) {
  if (!target) return 0;
  if (target == this) {
    if (mode != 0 || !m_parent || m_firstNested || m_caller || m_callee || m_length < kSelfCallLength) return 0;
    const int rest = m_length - kSelfCallLength;
    auto before = Piece(m_owner, rest / 2);
    auto after = Piece(m_owner, rest - rest / 2);
    auto callee = Piece(m_owner, kSelfCalleeLength);
    auto inner = Piece(m_owner, kSelfCalleeLength);
    InsertBefore(before.release());
    InsertAfter(after.release());
    m_length = kSelfCallLength;
    CActivation* c = callee.release();
    AdoptNested(c);
    // The receiver gets an inner activation over its full length, because only nested activations
    // can send further messages.
    c->AdoptNested(inner.release());
    Link(this, c);
    return 1;
  }
  // The receiver is a free stretch at the top of another lifeline.
  if (target->m_parent || target->m_firstNested || target->m_caller || target->m_callee) return 0;
  const int ls = m_length, lt = target->m_length;
  const int ys = GetPosition().y, yt = target->GetPosition().y;
  const int bs = ys - ls, bt = yt - lt;
  if (!(ys >= bt && yt >= bs)) return 0;
  // a and b are what the sender has above and below the target, f and h what the target has above
  // and below the sender. A sender from -1000 to -2000 and a target from -500 to -3500 give a 0, b
  // 0, f 500 and h 1500, which leaves an overlap of 1000.
  const int a = yt < ys ? ys - yt : 0;
  const int f = yt < ys ? 0 : yt - ys;
  const int b = bs < bt ? bt - bs : 0;
  const int h = bs < bt ? 0 : bs - bt;
  if (mode == 0) {
    if (!m_parent || !IsPlain()) return 0;
    // A fifth of the overlap stays free at each end. In the example o is 200 and the message 600
    // long: the sender is cut into 200, 600, 200 and the target into 700, 600, 1700, so both
    // message pieces start at -1200.
    const int o = (lt - h - f) * 2 / 10;
    const int length = lt - h - f - 2 * o;
    auto sBefore = Piece(m_owner, a + o);
    auto sAfter = Piece(m_owner, b + o);
    auto tBefore = Piece(target->m_owner, f + o);
    auto tAfter = Piece(target->m_owner, h + o);
    auto tInner = Piece(target->m_owner, length);
    InsertBefore(sBefore.release());
    InsertAfter(sAfter.release());
    m_length = ls - 2 * o - a - b;
    target->InsertBefore(tBefore.release());
    target->InsertAfter(tAfter.release());
    target->m_length = length;
    target->AdoptNested(tInner.release());
    Link(this, target);
    return 1;
  }
  if (!m_callee || IsSelfCaller()) return 0;
  const int e = lt - h - f;
  if (e < kMinStretch) return 0;
  // The receiver gets at least 300 plus most of the slack: an overlap of 1000 gives m 70 and a
  // length of 860.
  const int m = (e - kMinStretch) / 10;
  auto tBefore = Piece(target->m_owner, f + m);
  auto tAfter = Piece(target->m_owner, h + m);
  auto tInner = Piece(target->m_owner, e - 2 * m);
  auto wrapper = Piece(m_owner, ls);
  target->InsertBefore(tBefore.release());
  target->InsertAfter(tAfter.release());
  target->m_length = e - 2 * m;
  target->AdoptNested(tInner.release());
  CActivation* w = wrapper.release();
  // The order matters: the wrapper takes over the earlier wrappers first, and only then becomes
  // the sender's nested level. Each further branch thus wraps the earlier ones, and ForEachWrapper
  // finds them by following m_firstNested. The wrapper has the sender's full length.
  w->AdoptNested(m_firstNested);
  AdoptNested(w);
  Link(w, target);
  return 1;
}

// Creates the receiving role and hands it to the caller, or returns null with the sender
// unchanged. For a sender of 1000, p is 200: the new role starts 200 below the sender's top with a
// length of 600, and in mode 0 the sender is cut into 200, 600 and 200 to match.
std::unique_ptr<CRole> CActivation::ConnectNewObject(int mode) {
  if (!m_owner) return nullptr;
  const int length = m_length;
  if (mode == 0) {
    if (length <= 500 || !m_parent || !IsPlain()) return nullptr;
  } else if (!m_callee || IsSelfCaller() || m_callee->m_length <= 500) {
    return nullptr;
  }
  const int p = length / 5;
  const Point at = GetPosition();
  auto role = std::make_unique<CRole>(m_owner->GetOwner(), Point(at.x + kCreatedObjectDx, at.y - p), length - 2 * p, 0, 0);
  CActivation* first = role->GetFirstLifeline();
  if (!first) return nullptr;
  const Point sender = m_owner->GetPosition();
  const int rest = m_owner->GetLifelineLength() - std::abs(role->GetPosition().y - sender.y) - first->m_length;
  // The created lifeline ends where the sender's main lifeline ends, and
  // never reaches above its own start.
  auto extension = Piece(role.get(), std::max(0, rest));
  if (mode == 0) {
    auto before = Piece(m_owner, p);
    auto after = Piece(m_owner, p);
    InsertBefore(before.release());
    InsertAfter(after.release());
    m_length = length - 2 * p;
    Link(this, first);
  } else {
    auto wrapper = Piece(m_owner, length);
    CActivation* w = wrapper.release();
    w->AdoptNested(m_firstNested);
    AdoptNested(w);
    Link(w, first);
  }
  first->InsertAfter(extension.release());
  return role;
}

// ---------------------------------------------------------------- resizing

CActivation::Part CActivation::GetPart() const {
  // Tested first, because the callee of a self call is nested like a sender but has to move like a
  // receiver.
  if (m_caller) return Part::Receiving;
  if (IsSelfCaller()) return Part::SelfCaller;
  if (m_callee) return IsInBranch() ? Part::BranchWrapper : Part::Sender;
  return Part::None;
}

namespace {
// The wrappers of a sender: its first nested activation and theirs, as
// long as each is a branch wrapper that sends.
template <class F>
void ForEachWrapper(const CActivation& sender, F&& f) {
  for (CActivation* w = sender.GetFirstNested(); w && w->IsInBranch() && w->GetCallee() && !w->IsSelfCaller();
       w = w->GetFirstNested())
    f(*w);
}

int Bottom(const CActivation& a) { return a.GetPosition().y - a.GetLength(); }
}  // namespace

// Says how far MoveBottom may go: negative values move the bottom edge down and lengthen the
// activation, positive ones move it up. Moving down is paid for by the next stretch, so its length
// is the limit there.
CActivation::Limits CActivation::GetBottomLimit() const {
  const int l = m_length;
  const int shorten = l > kMinStretch ? l - kMinStretch : 0;
  switch (GetPart()) {
    case Part::Receiving: {
      Limits r;
      r.lower = m_next ? -m_next->m_length : -kNoLimit;
      // With several nested stretches only the last, below the final message, can be used up; a
      // single one may shrink with the activation down to 300, so a length of 1000 allows 700.
      if (!m_firstNested) r.upper = 0;
      else if (m_firstNested->m_next) r.upper = LastOfLevel(m_firstNested)->m_length;
      else r.upper = shorten;
      return r;
    }
    case Part::SelfCaller: {
      Limits r;
      r.lower = m_next ? -m_next->m_length : 0;
      r.upper = l <= kMinStretch ? 0 : std::min(shorten, m_callee->GetBottomLimit().upper);
      return r;
    }
    case Part::BranchWrapper: {
      const Limits c = m_callee->GetBottomLimit();
      // A branch moves its receiver alone, which may not go below the sending side: with bottoms
      // at -2000 here and -1800 there, -200 is the lowest move.
      return {std::max(c.lower, Bottom(*this) - Bottom(*m_callee)), c.upper};
    }
    case Part::Sender: {
      // All receivers of the sender move by one common amount, so the result is the narrowest
      // range that suits each of them.
      Limits b = m_callee->GetBottomLimit();
      ForEachWrapper(*this, [&](const CActivation& w) {
        const Limits c = w.m_callee->GetBottomLimit();
        b.lower = std::max(b.lower, c.lower);
        b.upper = std::min(b.upper, c.upper);
      });
      return {std::max(b.lower, m_next ? -m_next->m_length : 0), std::min(b.upper, shorten)};
    }
    case Part::None: break;
  }
  return {};
}

CActivation::Limits CActivation::GetTopLimit() const {
  const int l = m_length;
  const int shorten = l > kMinStretch ? kMinStretch - l : 0;
  switch (GetPart()) {
    case Part::Receiving: {
      Limits r;
      // The first stretch of a lifeline has nothing above it to take from, and MoveTop moves the
      // whole role instead.
      r.upper = m_previous ? m_previous->m_length : kNoLimit;
      if (!m_firstNested) r.lower = 0;
      else if (m_firstNested->m_length != l) r.lower = -m_firstNested->m_length;
      else r.lower = shorten;
      return r;
    }
    case Part::SelfCaller: {
      Limits r;
      r.upper = m_previous ? m_previous->m_length : 0;
      r.lower = l <= kMinStretch ? 0 : std::max(shorten, m_callee->GetTopLimit().lower);
      return r;
    }
    case Part::BranchWrapper: {
      const Limits c = m_callee->GetTopLimit();
      return {c.lower, std::min(c.upper, GetPosition().y - m_callee->GetPosition().y)};
    }
    case Part::Sender: {
      Limits b = m_callee->GetTopLimit();
      ForEachWrapper(*this, [&](const CActivation& w) {
        const Limits c = w.m_callee->GetTopLimit();
        b.lower = std::max(b.lower, c.lower);
        b.upper = std::min(b.upper, c.upper);
      });
      return {std::max(b.lower, shorten), std::min(b.upper, m_previous ? m_previous->m_length : 0)};
    }
    case Part::None: break;
  }
  return {};
}

// Expects a value already limited by GetBottomLimit, as nothing is checked here. What the
// activation loses, the next stretch gains: at m 100, 1000 and 500 become 900 and 600, and
// everything further down keeps its place.
void CActivation::MoveBottom(int m) {
  if (m == 0) return;
  switch (GetPart()) {
    case Part::Receiving:
      if (m_next) m_next->m_length += m;
      m_length -= m;
      // The nested level must add up to the same length as its parent, so its last stretch takes
      // the change.
      if (m_firstNested) LastOfLevel(m_firstNested)->m_length -= m;
      return;
    case Part::SelfCaller:
      if (m_next) m_next->m_length += m;
      m_callee->MoveBottom(m);
      m_length -= m;
      return;
    case Part::BranchWrapper: m_callee->MoveBottom(m); return;
    case Part::Sender: {
      const int length = m_length - m;
      ForEachWrapper(*this, [&](CActivation& w) {
        w.m_callee->MoveBottom(m);
        w.m_length = length;
      });
      if (m_next) m_next->m_length += m;
      m_length = length;
      m_callee->MoveBottom(m);
      return;
    }
    case Part::None: return;
  }
}

void CActivation::MoveTop(int m) {
  if (m == 0) return;
  switch (GetPart()) {
    case Part::Receiving:
      if (m_previous) {
        m_previous->m_length -= m;
      } else if (!IsSelfCallee() && m_owner) {
        const Point p = m_owner->GetPosition();
        // Positions hang on the role, so lifting the first stretch means lifting the role; the
        // added length keeps the stretches below in place. The callee of a self call is excluded
        // because its place comes from its parent.
        m_owner->SetPosition(Point(p.x, p.y + m));
      }
      m_length += m;
      if (m_firstNested) m_firstNested->m_length += m;
      return;
    case Part::SelfCaller:
      if (m_previous) m_previous->m_length -= m;
      m_callee->MoveTop(m);
      m_length += m;
      return;
    case Part::BranchWrapper: m_callee->MoveTop(m); return;
    case Part::Sender: {
      const int length = m_length + m;
      ForEachWrapper(*this, [&](CActivation& w) {
        w.m_callee->MoveTop(m);
        w.m_length = length;
      });
      if (m_previous) m_previous->m_length -= m;
      m_length = length;
      m_callee->MoveTop(m);
      return;
    }
    case Part::None: return;
  }
}

void CActivation::ResizeToRect(const Rect& r) {
  const Rect b = GetBoundingRect();
  const int dTop = r.top - b.top;
  const int dBottom = r.bottom - b.bottom;
  // The edge that makes room goes first, and the limits for the second are computed after that
  // move. For a receiver of 500 to be shifted down by 400, moving the top first would stop at 200
  // because 300 must remain; with the bottom moved first the length is 900 and the top can follow
  // fully.
  if (dTop + dBottom < 0) {
    MoveBottom(Clamp(dBottom, GetBottomLimit()));
    MoveTop(Clamp(dTop, GetTopLimit()));
  } else {
    MoveTop(Clamp(dTop, GetTopLimit()));
    MoveBottom(Clamp(dBottom, GetBottomLimit()));
  }
}

bool CActivation::CanResizeTo(const Rect& r) const {
  const Rect b = GetBoundingRect();
  const int dTop = r.top - b.top;
  const int dBottom = r.bottom - b.bottom;
  // When the first move changes nothing, the second is clamped on the state as it is.
  const int top = Clamp(dTop, GetTopLimit());
  const int bottom = Clamp(dBottom, GetBottomLimit());
  return top != 0 || bottom != 0;
}

// ---------------------------------------------------------------- removing

int CActivation::Remove() {
  if (!m_callee && !m_firstNested) return 0;
  if (IsSelfCaller()) {
    if (!CanMerge()) return 0;
    CActivation* callee = m_callee;
    if (!callee->Remove()) return 0;
    // The callee hangs here as the nested level, so it is released before Merge and deleted only
    // after; its destructor then clears m_callee here.
    m_firstNested = nullptr;
    callee->m_parent = nullptr;
    Merge();
    DeleteActivationChain(callee);
    return 1;
  }
  if (m_callee && !m_caller) {
    const int removed = RemoveMessage();
    if (removed >= 0) return removed;
  }
  return RemoveReceived();
}

// A message to another lifeline: 1 or 0 when decided, -1 when the receiver
// could not give up its stretch, so that this activation counts as a
// receiver.
int CActivation::RemoveMessage() {
  CActivation* target = m_callee;
  if (IsInBranch()) {
    if (!target->Remove()) return 0;
    // The nested activations go to the parent in this activation's place.
    CActivation* first = m_firstNested;
    m_firstNested = nullptr;
    if (first) {
      CActivation* last = LastOfLevel(first);
      for (CActivation* a = first; a; a = a->m_next) a->m_parent = m_parent;
      first->m_previous = m_previous;
      last->m_next = m_next;
      if (m_next) m_next->m_previous = last;
      if (m_previous) m_previous->m_next = first;
      else m_parent->m_firstNested = first;
      m_previous = m_next = nullptr;
      m_parent = nullptr;
    } else {
      DetachFromLevel();
    }
    delete target;
    return 1;
  }
  if (!CanMerge()) return 0;
  // Branches go first. A successful Remove puts the next wrapper, or null, into m_firstNested; if
  // the same one is still there the loop would never end, so it gives up.
  while (CActivation* nested = m_firstNested) {
    if (!nested->Remove() || m_firstNested == nested) return 0;
    delete nested;
  }
  if (!target->Remove()) return -1;
  Merge();
  delete target;
  return 1;
}

// A received stretch (or a box whose message could not be removed).
int CActivation::RemoveReceived() {
  if (m_parent && !IsSelfCallee()) return 0;
  if (!m_firstNested) return 0;
  // The first stretch of a created object has no neighbour above to merge into, so it is taken off
  // its role instead.
  const bool createdFirst = !m_parent && m_owner && m_owner->IsCreatedObject() && m_owner->GetFirstLifeline() == this;
  if (!m_parent && !createdFirst && !CanMerge()) return 0;
  // The stretch after the first nested one is a message; its removal merges it and the free
  // stretch below into the first, so the loop runs until the first stands alone.
  while (CActivation* nested = m_firstNested->m_next) {
    if (!nested->Remove() || m_firstNested->m_next == nested) return 0;
    delete nested;
  }
  if (!m_parent && createdFirst) {
    // Undo the creation: the messages into the lifeline go, then the lifeline.
    CActivation* a = m_next;
    while (a) {
      if (!a->m_caller) {
        a = a->m_next;
        continue;
      }
      // The sender's Remove deletes `a` too, so the place to go on from is saved beforehand.
      // `before` has then absorbed the free stretch below, and its m_next leads to whatever
      // remains.
      CActivation* before = a->m_previous;
      CActivation* sender = a->m_caller;
      if (!sender->Remove() || before->m_next == a) return 0;
      delete sender;
      a = before;
    }
    CActivation* rest = m_next;
    m_next = nullptr;
    if (rest) rest->m_previous = nullptr;
    DeleteActivationChain(rest);
    (void)m_owner->RemoveLifeline(this).release();  // the remover deletes it
    return 1;
  }
  CActivation* inner = m_firstNested;
  m_firstNested = nullptr;
  inner->m_parent = nullptr;
  if (!m_parent) Merge();
  DeleteActivationChain(inner);
  return 1;
}

// ---------------------------------------------------------------- copy and edit

void CActivation::CopyFrom(const CActivation& source) {
  CActivation* nested = m_firstNested;
  m_firstNested = nullptr;
  if (nested) nested->m_parent = nullptr;
  DeleteActivationChain(nested);
  CActivation* next = m_next;
  m_next = nullptr;
  if (next) next->m_previous = nullptr;
  DeleteActivationChain(next);
  CopyLevel(source);
}

void CActivation::CopyLevel(const CActivation& source) {
  const CDiagramSequence* from = source.m_owner ? source.m_owner->GetOwner() : nullptr;
  const CDiagramSequence* into = m_owner ? m_owner->GetOwner() : nullptr;
  auto resolve = [&](const CActivation* partner) -> CActivation* {
    if (!from || !into) return nullptr;
    // Pointers of the source are meaningless in the other diagram, so a partner is named by its
    // path there and looked up by the same path here. The lookup finds nothing while that part has
    // not been copied, and whichever end comes second makes the link.
    const CDiagramSequence::ActivationPath path = from->BuildActivationPath(partner);
    return into->ResolveActivationPath(path.role, path.root, path.path);
  };
  CActivation* t = this;
  for (const CActivation* s = &source;; s = s->m_next) {
    t->m_isCondition = s->m_isCondition;
    t->m_message = s->m_message;
    t->m_condition = s->m_condition;
    t->m_length = s->m_length;
    t->m_destroyed = s->m_destroyed;
    // A partner that is not copied yet links back when it is.
    if (s->m_callee)
      if (CActivation* p = resolve(s->m_callee); p && p != t && !t->m_callee && !p->m_caller) Link(t, p);
    if (s->m_caller)
      if (CActivation* p = resolve(s->m_caller); p && p != t && !t->m_caller && !p->m_callee) Link(p, t);
    if (s->m_firstNested) {
      auto child = Piece(t->m_owner, 0);
      t->AdoptNested(child.release());
      t->m_firstNested->CopyLevel(*s->m_firstNested);
    }
    if (!s->m_next) break;
    auto next = Piece(t->m_owner, 0);
    t->InsertAfter(next.release());
    t = t->m_next;
  }
}

int CActivation::Edit() {
  EditActivationRequest request(*this);
  if (RunModalDialog(request) != kIdOk) return 0;
  // The dialog counts the other way round: form 0 means a condition and is stored as 1.
  m_isCondition = request.form == 0 ? 1 : 0;
  m_message = request.message;
  m_condition = request.condition;
  return 1;
}

// ---------------------------------------------------------------- record

void CActivation::Serialize(Archive& ar) {
  if (ar.IsStoring()) WriteLevel(ar);
  else ReadLevel(ar);
}

namespace {
void WriteReference(Archive& ar, const CActivation& partner) {
  const CDiagramSequence* d = partner.GetOwner() ? partner.GetOwner()->GetOwner() : nullptr;
  const CDiagramSequence::ActivationPath path = d ? d->BuildActivationPath(&partner) : CDiagramSequence::ActivationPath{};
  ar.WriteInt(path.role);
  ar.WriteInt(path.root);
  ar.WriteString(path.path);
}
}  // namespace

// The order of fields has to match ReadLevel. A flag tells whether a nested level or a further
// stretch follows, so a plain last stretch ends with four zeros: no callee, no caller, nothing
// nested, no next.
void CActivation::WriteLevel(Archive& ar) {
  for (CActivation* a = this; a; a = a->m_next) {
    ar.WriteString(a->m_condition);
    ar.WriteString(a->m_message);
    ar.WriteInt(a->m_isCondition);
    ar.WriteInt(a->m_length);
    ar.WriteInt(a->m_destroyed);
    // Tag 2 needs no reference, because the partner is the parent. The self caller itself is
    // written with 0, and its link comes back when its child is read.
    if (a->IsSelfCallee()) {
      ar.WriteInt(2);
    } else {
      const bool callee = a->m_callee && a->m_callee != a->m_firstNested;
      ar.WriteInt(callee ? 1 : 0);
      if (callee) WriteReference(ar, *a->m_callee);
      const bool caller = a->m_caller && a->m_caller != a->m_parent;
      ar.WriteInt(caller ? 1 : 0);
      if (caller) WriteReference(ar, *a->m_caller);
    }
    ar.WriteInt(a->m_firstNested ? 1 : 0);
    if (a->m_firstNested) a->m_firstNested->WriteLevel(ar);
    ar.WriteInt(a->m_next ? 1 : 0);
  }
}

void CActivation::ReadReference(Archive& ar, bool callee) {
  const int role = ar.ReadInt();
  const int root = ar.ReadInt();
  const std::string path = ar.ReadString();
  const CDiagramSequence* d = m_owner ? m_owner->GetOwner() : nullptr;
  CActivation* partner = d ? d->ResolveActivationPath(role, root, path) : nullptr;
  // A partner read later makes the link when it reads its reference back.
  if (!partner) return;
  CActivation* sender = callee ? this : partner;
  CActivation* receiver = callee ? partner : this;
  // Messages run from a nested activation to the top of another role's
  // lifeline; each end takes one message.
  if (sender->m_owner == receiver->m_owner || !sender->m_parent || receiver->m_parent ||
      (sender->m_callee && sender->m_callee != receiver) || (receiver->m_caller && receiver->m_caller != sender))
    Damaged("a message joins activations that cannot exchange one");
  Link(sender, receiver);
}

void CActivation::ReadLevel(Archive& ar) {
  for (CActivation* a = this;;) {
    a->m_condition = ar.ReadString();
    a->m_message = ar.ReadString();
    a->m_isCondition = ar.ReadInt();
    a->m_length = std::clamp(ar.ReadInt(), -kStoredCoordinateLimit, kStoredCoordinateLimit);
    a->m_destroyed = ar.ReadInt();
    const int tag = ar.ReadInt();
    if (tag == 2) {
      CActivation* parent = a->m_parent;
      if (!parent || parent->m_firstNested != a || parent->m_callee)
        Damaged("a self call that is not one");
      Link(parent, a);
    } else {
      if (tag) a->ReadReference(ar, true);
      if (ar.ReadInt()) a->ReadReference(ar, false);
    }
    if (ar.ReadInt()) {
      Archive::NestGuard guard(ar);
      auto child = Piece(a->m_owner, 0);
      // Attached before it is read, because a child with tag 2 looks for its caller in m_parent.
      a->AdoptNested(child.release());
      a->m_firstNested->ReadLevel(ar);
    }
    if (!ar.ReadInt()) return;
    auto next = Piece(a->m_owner, 0);
    a->InsertAfter(next.release());
    a = a->m_next;
  }
}

// ---------------------------------------------------------------- drawing

void CActivation::DrawActivation(DrawContext& dc, CDrawServices& view) {
  const CActivation* root = CRole::FindLifelineRoot(this);
  const int lifeline = m_owner ? std::max(0, m_owner->GetLifelineIndex(root)) : 0;
  Point fork, join;
  const bool further = m_owner && lifeline > 0 && m_owner->GetLifelineEnds(view, fork, join);
  DrawLevel(dc, view, GetPosition(), lifeline, further ? &fork : nullptr, further ? &join : nullptr);
}

// Places are handed down instead of computed, and kept in m_drawnAt. A receiver draws its message
// from the m_drawnAt of its caller, which may be on a lifeline drawn later, so LayOutLevel has to
// have set these places before.
void CActivation::DrawLevel(DrawContext& dc, CDrawServices& view, Point at, int lifeline, const Point* fork,
                            const Point* join) {
  for (CActivation* a = this; a; a = a->m_next) {
    a->m_drawnAt = at;
    a->DrawOne(dc, view, at, lifeline, fork, join);
    if (a->m_firstNested) a->m_firstNested->DrawLevel(dc, view, NestedAt(*a, at), lifeline, fork, join);
    at.y -= a->m_length;
  }
}

void CActivation::LayOutLevel(Point at) {
  for (CActivation* a = this; a; a = a->m_next) {
    a->m_drawnAt = at;
    if (a->m_firstNested) a->m_firstNested->LayOutLevel(NestedAt(*a, at));
    at.y -= a->m_length;
  }
}

void CActivation::DrawOne(DrawContext& dc, CDrawServices& view, Point at, int lifeline, const Point* fork,
                          const Point* join) {
  const int z = view.GetZoom();
  const Point o = view.GetScrollOrigin();
  const Rect logical(at.x - kHalfWidth, at.y, at.x + kHalfWidth, at.y - m_length);
  if (view.IsRectVisible(logical)) {
    Rect r = Zoomed(logical, z);
    r.OffsetRect(-o.x, -o.y);
    // Nested activations show a box only if they receive a message, which is the self call case;
    // senders lie inside the box of their parent. Directly on the lifeline, a stretch that is not
    // plain gets one.
    const bool box = m_parent ? m_caller != nullptr : !IsPlain();
    if (box) {
      CProjectServices* project = view.GetProject();
      if (Is3DShown(view) && project) {
        const int face = m_parent ? kBackground : kFace;
        if (const LogBrush* b = project->Get3DBrush(face)) dc.SelectBrush(*b);
        struct Pass {
          int pen, dx, dy;
        };
        for (const Pass& p : {Pass{kBorder, 15, -15}, Pass{kShadow, -15, 15}, Pass{face, 0, 0}}) {
          if (const LogPen* pen = project->Get3DPen(p.pen)) dc.SelectPen(*pen);
          view.DrawClippedRect(dc, r.left + p.dx, r.top + p.dy, r.right + p.dx, r.bottom + p.dy);
        }
      } else {
        dc.SelectPen(view.GetElementPen(kLineRole));
        view.DrawClippedRect(dc, r.left, r.top, r.right, r.bottom);
      }
    } else if (!m_parent) {
      const int xc = (r.left + r.right) / 2;
      if (m_destroyed) {
        dc.SelectPen(view.GetElementPen(kLineCross));
        const int c = r.top - z / 2;
        view.DrawClippedLine(dc, xc - 2 * z, c - 2 * z, xc + 2 * z, c + 2 * z);
        view.DrawClippedLine(dc, xc - 2 * z, c + 2 * z, xc + 2 * z, c - 2 * z);
      } else {
        dc.SelectPen(view.GetElementPen(kLineLifeLine));
        if (lifeline == 0 || !fork || !join || (m_previous && m_next)) {
          view.DrawClippedLine(dc, xc, r.top, xc, r.bottom);
        } else if (!m_previous && m_next) {
          view.DrawClippedLine(dc, fork->x, fork->y, xc, r.bottom);
        } else if (m_previous) {
          view.DrawClippedLine(dc, xc, r.top, join->x, join->y);
        } else {
          // The only stretch of a lifeline bends at both ends and is drawn in thirds: a height of
          // 900 gives 300 from the fork, 300 straight and 300 to the join.
          const int t = (r.bottom - r.top) / 3;
          view.DrawClippedLine(dc, fork->x, fork->y, xc, r.top + t);
          view.DrawClippedLine(dc, xc, r.top + t, xc, r.bottom - t);
          view.DrawClippedLine(dc, xc, r.bottom - t, join->x, join->y);
        }
      }
    }
  }
  // Outside the visibility test of the box, since the arrow or label can be in view when the
  // receiver is not.
  if (m_caller) {
    dc.SelectPen(view.GetElementPen(kLineRole));
    DrawMessageBetween(dc, view, m_caller->m_drawnAt, at);
  }
}

void CActivation::DrawMessage(DrawContext& dc, CDrawServices& view) {
  if (m_caller) DrawMessageBetween(dc, view, m_caller->GetPosition(), GetPosition());
}

std::string CActivation::GetLabel() const {
  std::string label;
  // Condition "x>0" and message "go" give "[x>0] go" with m_isCondition set and "*[x>0] go"
  // without.
  if (!m_condition.empty()) label = (m_isCondition ? "[" : "*[") + m_condition + "] ";
  return label + m_message;
}

void CActivation::DrawMessageBetween(DrawContext& dc, CDrawServices& view, Point from, Point to) {
  const CActivation* s = m_caller;
  const int z = view.GetZoom();
  const Point o = view.GetScrollOrigin();
  const bool selfCall = s == m_parent;
  const CDiagramSequence* diagram = m_owner ? m_owner->GetOwner() : nullptr;
  const bool returns = diagram && diagram->IsShowReturns();

  // Nothing of a message outside the visible band it occupies; its label
  // runs away from the sender, up to the edge of the diagram area.
  const LogFont font = view.GetElementFont(kTextMessage);
  // The font height is in zoomed units and is converted back to diagram units: 40 at zoom 50 is
  // 80, and the band gets 80 * 2 + 100 = 260 above the message.
  const int labelHeight = MulDiv(std::abs(font.height), 100, std::max(z, 1)) * 2 + 100;
  Rect band;
  if (selfCall) {
    band = Rect(from.x - 600, from.y + labelHeight, kAreaRight, from.y - s->m_length);
  } else {
    const bool right = from.x < to.x;
    band = Rect(right ? std::min(from.x, to.x) : 0, std::max(from.y, to.y) + labelHeight,
                right ? kAreaRight : std::max(from.x, to.x),
                std::min(from.y - s->m_length, to.y - m_length));
  }
  if (!view.IsRectVisible(band)) return;

  DcRestore restore(dc);
  dc.SelectFont(font);
  const LogPen message = view.GetElementPen(kLineMessage);
  dc.SelectPen(message);
  auto vx = [&](int x) { return MulDiv(x, z, 100) - o.x; };
  auto vy = [&](int y) { return MulDiv(y, z, 100) - o.y; };
  const int d = MulDiv(kHalfWidth, z, 100);
  const std::string label = s->GetLabel();
  const Size text = label.empty() ? Size() : dc.GetTextExtent(label);
  auto drawLabel = [&](Rect r) {
    if (label.empty() || !view.IsPointInRange(r.TopLeft())) return;
    dc.DrawText(label, r, dt::Right | dt::VCenter | dt::SingleLine);
  };

  if (!selfCall) {
    const int xs = vx(from.x), ys = vy(from.y), xr = vx(to.x), yr = vy(to.y);
    const int a = xs < xr ? xs + d : xs - d;
    // a and b are the box edges that face each other. At zoom 100, centres at 1000 and 2500 give
    // 1075 and 2425; the slanted part is 200 wide, so xa is 1275 and the arrow runs level from
    // there. When the gap is 200 or less, the slant takes a tenth of it.
    const int b = xs < xr ? xr - d : xr + d;
    const int span = std::abs(b - a);
    const int g = 2 * z < span ? 2 * z : span / 10;
    const int xa = b >= a ? a + g : a - g;
    view.DrawClippedLine(dc, a, ys, xa, yr);
    view.DrawArrowLine(dc, xa, yr, b, yr, 2 * z, arrow::Filled, nullptr, 8);
    if (xs < xr) drawLabel(Rect(xa, yr + text.cy + 1, xa + text.cx + 1, yr));
    else drawLabel(Rect(xa - text.cx - 1, yr + text.cy + 1, xa, yr));
    if (returns) {
      const int ysb = vy(from.y - s->m_length), yrb = vy(to.y - m_length);
      dc.SelectPen(view.GetElementPen(kLineReply));
      view.DrawArrowLine(dc, xa, yrb, a, ysb, 2 * z, 0, &message, 8);
      view.DrawClippedLine(dc, xa, yrb, b, yrb);
    }
    return;
  }

  const int x = vx(from.x), y = vy(from.y);
  auto inRange = [](const Rect& e) { return e.right >= -999 && e.right < 30000 && e.bottom >= -29999 && e.bottom < 1000; };
  const Rect loop(x - 6 * z, y, x + d + 6 * z, y - z);
  // Arc goes straight to the device context and not through a clipping helper of the view, so it
  // is drawn only when its rectangle passes the range test.
  if (inRange(loop)) dc.Arc(loop.left, loop.top, loop.right, loop.bottom, x + 2 * d, y - z, x + d, y);
  view.DrawArrowLine(dc, x + 2 * d + 500, y - z, x + 2 * d, y - z, 2 * z, arrow::Filled | arrow::NoShaft, nullptr, 8);
  drawLabel(Rect(x + 4 * d, y + text.cy + 1, x + 4 * d + text.cx + 1, y));
  if (returns) {
    // For a self call of 700 at zoom 100 the shift is 600, which is the callee's lower end: 100 of
    // offset plus 500 of length.
    const int shift = MulDiv(s->m_length - 100, z, 100);
    const Rect back(loop.left, loop.top - shift, loop.right, loop.bottom - shift);
    dc.SelectPen(view.GetElementPen(kLineReply));
    if (inRange(back)) dc.Arc(back.left, back.top, back.right, back.bottom, x + d, back.bottom, x + 2 * d, back.top);
    dc.SelectPen(message);
    view.DrawArrowLine(dc, x + d + 500, back.bottom, x + d, back.bottom, 2 * z, arrow::NoShaft, nullptr, 8);
  }
}
