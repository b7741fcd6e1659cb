/*
 * Holds the roles and info boxes of a sequence diagram, and stores, copies, moves, draws and
 * hit-tests them. The order of the role list carries meaning: the first role may be the actor, and
 * activation paths name a role by its index. IndexOfRole answers from a cached map, so code that
 * changes the list must reset m_roleIndexValid. Loading and copying both empty the lists first and
 * then add the roles one by one in their old order, because messages look up their partners among
 * the roles already present.
 */
#include "model/DiagramSequence.h"

#include <algorithm>
#include <cstdlib>

#include "model/ElementInfoBox.h"
#include "model/OwnedList.h"

namespace {
// The smallest records, so that a damaged count is refused before anything
// is allocated: an info box (frame flag, rectangle, empty text) and a role
// behind its tag (flags, texts, length, position, no lifeline).
constexpr std::size_t kMinNoteBytes = 4 + 16 + 1;
// Adds up to 28 bytes; the info box above comes to 21.
constexpr std::size_t kMinRoleBytes = 2 + 4 + 4 + 1 + 4 + 8 + 1 + 4;
// Where a diagram without an actor gets its first role, and the distance
// between roles.
constexpr int kFirstRoleX = 1000, kFirstRoleY = -1000, kRoleStep = 1500;
// The actor's head reaches this far above its position.
constexpr int kActorHead = 750;

// The role class of the object list, made for the diagram being read.
StorableClassRegistry RoleClasses(CDiagramSequence* owner) {
  // The maker captures the owner, so each role that ReadObject creates belongs to the diagram
  // being read. The registry must not be used after that diagram is gone.
  StorableClassRegistry classes;
  classes.Register(CRole::kClassName, CRole::kSchema, [owner] { return std::make_unique<CRole>(owner); });
  return classes;
}
}  // namespace

CDiagramSequence::CDiagramSequence() = default;

// Roles are made with a pointer to this diagram. Clearing them here destroys them while its
// members still exist; left to member destruction, m_roleIndex would go before them.
CDiagramSequence::~CDiagramSequence() {
  m_roles.clear();
  m_notes.clear();
}

// ---------------------------------------------------------------- roles

CRole* CDiagramSequence::GetRole(int index) const {
  if (index < 0 || index >= int(m_roles.size())) return nullptr;
  return m_roles[std::size_t(index)].get();
}

int CDiagramSequence::IndexOfRole(const CRole* role) const {
  // The map is rebuilt on the first question after a change, and later questions need no search
  // through the list. With a flag left valid after a removal, the map would give shifted positions
  // and still hold the address of a role that may be deleted.
  if (!m_roleIndexValid) {
    m_roleIndex.clear();
    for (std::size_t i = 0; i < m_roles.size(); ++i) m_roleIndex[m_roles[i].get()] = int(i);
    m_roleIndexValid = true;
  }
  auto it = m_roleIndex.find(role);
  return it == m_roleIndex.end() ? -1 : it->second;
}

CRole* CDiagramSequence::AddRole(std::unique_ptr<CRole> role) {
  if (!role) return nullptr;
  m_roleIndexValid = false;
  m_roles.push_back(std::move(role));
  return m_roles.back().get();
}

CRole* CDiagramSequence::InsertRoleAtHead(std::unique_ptr<CRole> role) {
  if (!role) return nullptr;
  m_roleIndexValid = false;
  m_roles.insert(m_roles.begin(), std::move(role));
  return m_roles.front().get();
}

std::unique_ptr<CRole> CDiagramSequence::RemoveRole(const CRole* role) {
  std::unique_ptr<CRole> taken = TakeOut(m_roles, role);
  if (taken) m_roleIndexValid = false;
  return taken;
}

CRole* CDiagramSequence::GetActor() const {
  CRole* first = GetRole(0);
  // An empty list gives null as well, since GetRole(0) does.
  return first && !first->IsInitialObject() && !first->IsCreatedObject() ? first : nullptr;
}

Point CDiagramSequence::GetNewRolePosition() const {
  const CRole* actor = GetActor();
  // Without an actor the place is fixed, even when other roles are in the list. With an actor at
  // (1000, -1000) and the right-most role at x 4000, the new role goes to (5500, -1000).
  if (!actor) return {kFirstRoleX, kFirstRoleY};
  int x = actor->GetPosition().x;
  for (const auto& role : m_roles) x = std::max(x, role->GetPosition().x);
  return {x + kRoleStep, actor->GetPosition().y};
}

void CDiagramSequence::MoveRole(CRole* role, const Rect& r) {
  if (!role) return;
  CRole* actor = GetActor();
  // Also taken when the diagram has no actor, as a role then differs from null. The role is
  // centred on the rectangle and keeps its height.
  if (role != actor) {
    role->SetPosition(Point((r.left + r.right) / 2, role->GetPosition().y));
    return;
  }
  const Point at = actor->GetPosition();
  // Both offsets are worked out before the loop below, which moves the actor too.
  const int dx = (r.left + r.right) / 2 - at.x;
  const int dy = r.top - kActorHead - at.y;
  // Positive shortens, negative lengthens. With a lifeline of 5000, a rectangle from top -250 to
  // bottom -6000 gives 5000 - 6000 + 250 + 750 = 0, no change; a bottom of -5500 gives 500. The
  // minimum keeps a role from losing more than its free trailing stretch: if the shortest is 300,
  // all roles are shortened by 300.
  const int shorten = std::min(actor->GetLifelineLength() + r.bottom - r.top + kActorHead, GetMinTrailingLifeline());
  for (const auto& each : m_roles) {
    const Point p = each->GetPosition();
    each->SetPosition(Point(p.x + dx, p.y + dy));
  }
  for (const auto& note : m_notes) {
    Rect n = note->GetRect();
    n.OffsetRect(dx, dy);
    note->SetRect(n);
  }
  if (shorten != 0)
    for (const auto& each : m_roles) each->ShortenLifelines(shorten);
}

int CDiagramSequence::GetMinTrailingLifeline() const {
  // The start value is also the upper limit of the result, however long the stretches are.
  int shortest = 30000;
  for (const auto& role : m_roles) shortest = std::min(shortest, role->GetMinTrailingLength());
  return shortest;
}

void CDiagramSequence::RemoveEmptyRoles() {
  const auto before = m_roles.size();
  // The remaining roles keep their order but move up, so their cached positions no longer hold.
  std::erase_if(m_roles, [](const auto& role) { return role->GetLifelineCount() == 0; });
  if (m_roles.size() != before) m_roleIndexValid = false;
}

// ---------------------------------------------------------------- info boxes

CElementInfoBox* CDiagramSequence::AddNote(std::unique_ptr<CElementInfoBox> note) {
  if (!note) return nullptr;
  m_notes.push_back(std::move(note));
  return m_notes.back().get();
}

std::unique_ptr<CElementInfoBox> CDiagramSequence::RemoveNote(const CElementInfoBox* note) {
  return TakeOut(m_notes, note);
}

void CDiagramSequence::InvalidateNotes() {
  for (const auto& note : m_notes) note->InvalidateLayout();
}

void CDiagramSequence::InvalidateLayout() {
  InvalidateNotes();
  for (const auto& role : m_roles) role->InvalidateLayout();
}

// ---------------------------------------------------------------- hit tests and drawing

CElementInfoBox* CDiagramSequence::HitTestNotes(Point p) const {
  for (const auto& note : m_notes)
    if (note->HitTest(p.x, p.y)) return note.get();
  return nullptr;
}

CRole* CDiagramSequence::HitTestRoles(Point p) const {
  for (const auto& role : m_roles)
    if (role->HitTest(p)) return role.get();
  return nullptr;
}

CActivation* CDiagramSequence::HitTestActivations(Point p, int mode) const {
  for (const auto& role : m_roles)
    if (CActivation* hit = role->HitTestActivations(p, mode)) return hit;
  return nullptr;
}

void CDiagramSequence::Draw(DrawContext& dc, CDrawServices& view) {
  // Messages are drawn at their receivers and need their senders' places.
  for (const auto& role : m_roles) role->LayOutActivations();
  for (const auto& role : m_roles) role->Draw(dc, view);
  // Drawn last, so info boxes lie over the roles.
  for (const auto& note : m_notes) note->Draw(dc, view);
}

Size CDiagramSequence::GetExtent() {
  Point extent;
  GetInfoExtent(extent);
  for (const auto& note : m_notes) {
    const Rect r = note->GetRect();
    extent.x = std::max(extent.x, r.right);
    // Heights run downwards as negative numbers, so a bottom edge at -3000 asks for an extent of
    // 3000.
    extent.y = std::max(extent.y, std::abs(r.bottom));
  }
  for (const auto& role : m_roles) {
    const Rect& r = role->GetHeadRect();
    extent.x = std::max(extent.x, r.right);
    extent.y = std::max(extent.y, std::abs(r.bottom));
  }
  return {extent.x, extent.y};
}

// ---------------------------------------------------------------- activation paths

CDiagramSequence::ActivationPath CDiagramSequence::BuildActivationPath(const CActivation* activation) const {
  ActivationPath result;
  if (!activation) return result;
  std::string reversed;
  const CActivation* a = activation;
  for (;;) {
    // Walks back to the lifeline's first activation, so the letters come out in reverse. The
    // parent is asked only at the first activation of a level, the one that "V" leads into. For
    // the second activation nested in the third one of a lifeline the walk collects "HVHH", which
    // turns into the path "HHVH".
    if (a->GetPrevious()) {
      reversed += 'H';
      a = a->GetPrevious();
    } else if (a->GetParent()) {
      reversed += 'V';
      a = a->GetParent();
    } else {
      break;
    }
  }
  result.path.assign(reversed.rbegin(), reversed.rend());
  // Without an owner, role and root stay -1, and ResolveActivationPath gives null for them.
  if (const CRole* role = a->GetOwner()) {
    result.root = role->GetLifelineIndex(a);
    result.role = IndexOfRole(role);
  }
  return result;
}

CActivation* CDiagramSequence::ResolveActivationPath(int role, int root, const std::string& path) const {
  const CRole* r = GetRole(role);
  CActivation* a = r ? r->GetLifeline(root) : nullptr;
  // Follows the letters from the lifeline's first activation. A step past the end of a level, or a
  // letter other than H and V, gives null.
  for (char step : path) {
    if (!a) return nullptr;
    if (step == 'H') a = a->GetNext();
    else if (step == 'V') a = a->GetFirstNested();
    else return nullptr;
  }
  return a;
}

// ---------------------------------------------------------------- copies

void CDiagramSequence::CopyFrom(const CDiagramSequence& source) {
  if (&source == this) return;
  m_roles.clear();
  m_notes.clear();
  m_roleIndexValid = false;
  CopyBaseFrom(source);
  m_showReturns = source.IsShowReturns();
  // Each role is in the list before its lifelines are copied, so that
  // messages into the roles before it find their partners.
  for (const auto& role : source.m_roles) AddRole(std::make_unique<CRole>(this))->CopyFrom(*role);
  for (const auto& note : source.m_notes) {
    auto copy = std::make_unique<CElementInfoBox>();
    copy->CopyFrom(*note);
    m_notes.push_back(std::move(copy));
  }
}

std::unique_ptr<CDiagramBase> CDiagramSequence::CreateCopy() const { return CreateCopyOf(*this); }

bool CDiagramSequence::CopyContentsFrom(const CDiagramBase& source) { return CopyContentsInto(*this, source); }

// ---------------------------------------------------------------- record

void CDiagramSequence::Serialize(Archive& ar) {
  CDiagramBase::Serialize(ar);
  const StorableClassRegistry classes = RoleClasses(this);
  if (ar.IsStoring()) {
    ar.WriteInt(m_showReturns);
    ar.WriteInt(int(m_notes.size()));
    for (const auto& note : m_notes) note->Serialize(ar);
    ar.WriteCount16(m_roles.size());
    for (const auto& role : m_roles) ar.WriteObject(role.get(), classes);
    return;
  }
  m_roles.clear();
  m_notes.clear();
  m_roleIndexValid = false;
  try {
    ReadContents(ar);
  } catch (...) {
    // A damaged record leaves nothing half read behind.
    m_roles.clear();
    m_notes.clear();
    m_roleIndexValid = false;
    throw;
  }
}

void CDiagramSequence::ReadContents(Archive& ar) {
  // The order of reading must match the storing branch of Serialize: flag, info boxes, roles.
  m_showReturns = ar.ReadInt();
  const int notes = ar.ReadCount(kMinNoteBytes);
  for (int i = 0; i < notes; ++i) {
    auto note = std::make_unique<CElementInfoBox>();
    note->Serialize(ar);
    m_notes.push_back(std::move(note));
  }
  const StorableClassRegistry classes = RoleClasses(this);
  const std::size_t roles = ar.ReadCount16(kMinRoleBytes);
  for (std::size_t i = 0; i < roles; ++i) {
    // Each role joins the list at once: the messages of the roles after it
    // name their partners by their place in the list.
    std::unique_ptr<Storable> object = ar.ReadObject(classes);
    // The object stays with its first owner until the cast has succeeded; only then is it released
    // and handed to AddRole. Anything that is not a role is skipped and deleted at the end of the
    // pass.
    auto* role = dynamic_cast<CRole*>(object.get());
    if (!role) continue;
    (void)object.release();
    AddRole(std::unique_ptr<CRole>(role));
  }
}
