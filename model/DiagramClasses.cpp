#include "model/DiagramClasses.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "model/Class.h"
#include "model/Connection.h"
#include "model/ElementInfoBox.h"
#include "model/ImportNames.h"
#include "platform/core/Ui.h"

namespace {

// The smallest records a count can stand for, so that a damaged count is
// refused before anything is allocated.
constexpr std::size_t kMinInfoBoxBytes = 4 + 16 + 1;              // frame flag, rectangle, text
constexpr std::size_t kMinClassBytes = 3 * 1 + 4 * 4 + 16 + 4 * 5;  // three texts, flags, rectangle, ...
// Name, kind, four texts, ten flags, bend count, twin index and the event
// (argument count, action, movable, condition, activity, name, kind).
constexpr std::size_t kMinConnectionRecordBytes = 1 + 4 + 4 * 1 + 10 * 4 + 4 + 4 + (2 + 1 + 4 + 1 + 1 + 1 + 4);
constexpr std::size_t kMinConnectionBytes = kMinConnectionRecordBytes + 2 * 4;      // end indices
constexpr std::size_t kMinPartConnectionBytes = kMinConnectionRecordBytes + 2 * 1;  // end names

// The bottom edge of the diagram area in logical units.
constexpr int kDiagramBottom = -30000;

// Sets the ends and attaches the connection to end 1 and, when it is a
// different element, to end 2.
void Join(CConnection* c, CElementBase* end1, CElementBase* end2) {
  c->SetEnd1(end1);
  c->SetEnd2(end2);
  end1->AttachConnection(c);
  if (end2 != end1) end2->AttachConnection(c);
}

// Takes a class's twin link away while the class is written into a part
// model, and gives it back afterwards (also when the write fails).
class ClassTwinRemoved {
 public:
  explicit ClassTwinRemoved(CClass* c) : m_class(c), m_twin(c->GetTwin()) {
    if (m_twin) m_class->SetTwin(nullptr);
  }
  ~ClassTwinRemoved() {
    if (m_twin) m_class->SetTwin(m_twin);
  }
  ClassTwinRemoved(const ClassTwinRemoved&) = delete;
  ClassTwinRemoved& operator=(const ClassTwinRemoved&) = delete;

 private:
  CClass* m_class;
  CClass* m_twin;
};

class ConnectionTwinRemoved {
 public:
  explicit ConnectionTwinRemoved(CConnection* c) : m_connection(c), m_twin(c->GetTwin()) {
    m_connection->SetTwin(nullptr);
  }
  ~ConnectionTwinRemoved() { m_connection->SetTwin(m_twin); }
  ConnectionTwinRemoved(const ConnectionTwinRemoved&) = delete;
  ConnectionTwinRemoved& operator=(const ConnectionTwinRemoved&) = delete;

 private:
  CConnection* m_connection;
  CConnection* m_twin;
};

// Reads without the project: a part model carries no twin links, so no
// index in it may link an imported element to an element of the project.
class WithoutProject {
 public:
  explicit WithoutProject(Archive& ar) : m_ar(ar), m_context(ar.GetContext()) { m_ar.SetContext(nullptr); }
  ~WithoutProject() { m_ar.SetContext(m_context); }
  WithoutProject(const WithoutProject&) = delete;
  WithoutProject& operator=(const WithoutProject&) = delete;

 private:
  Archive& m_ar;
  ArchiveContext* m_context;
};

}  // namespace

CDiagramClasses::~CDiagramClasses() { DeleteAll(); }

void CDiagramClasses::DeleteAll() {
  // Connections first.  Everything goes together, so the attached lists are
  // simply forgotten and the ends cleared before anything is deleted: no
  // connection then reaches a deleted one, and a class with many
  // connections is not searched once per connection.
  for (CClass* c : m_classes) c->ClearConnections();
  for (CConnection* c : m_connections) {
    c->ClearConnections();
    c->SetEnds(nullptr, nullptr);
  }
  for (CConnection* c : m_connections) delete c;
  m_connections.clear();
  for (CClass* c : m_classes) delete c;
  m_classes.clear();
  for (CElementInfoBox* b : m_infoBoxes) delete b;
  m_infoBoxes.clear();
  m_stereotypes.clear();
}

int CDiagramClasses::GetIcon() const {
  if (IsGeneral()) return IsAnalysis() ? 150 : 158;
  return 114;
}

Size CDiagramClasses::GetExtent() {
  Point extent;
  GetInfoExtent(extent);
  // In logical units, as the info block's part is: the views scale the
  // extent to the zoom themselves.
  for (const CClass* c : m_classes) {
    const Rect r = c->GetRect();
    extent.x = std::max(extent.x, r.right);
    extent.y = std::max(extent.y, std::abs(r.bottom));
  }
  return {extent.x, extent.y};
}

CClass* CDiagramClasses::GetClass(int index) const {
  return index >= 0 && index < int(m_classes.size()) ? m_classes[std::size_t(index)] : nullptr;
}

int CDiagramClasses::FindClassIndex(const CClass* c) const {
  auto it = std::find(m_classes.begin(), m_classes.end(), c);
  return it == m_classes.end() ? -1 : int(it - m_classes.begin());
}

CConnection* CDiagramClasses::GetConnection(int index) const {
  return index >= 0 && index < int(m_connections.size()) ? m_connections[std::size_t(index)] : nullptr;
}

int CDiagramClasses::FindConnectionIndex(const CConnection* c) const {
  auto it = std::find(m_connections.begin(), m_connections.end(), c);
  return it == m_connections.end() ? -1 : int(it - m_connections.begin());
}

CClass* CDiagramClasses::FindClass(const std::string& name) const {
  for (CClass* c : m_classes)
    if (c->GetName() == name) return c;
  return nullptr;
}

std::string CDiagramClasses::FreeNumberedName(const std::string& base) const {
  std::unordered_set<std::string> taken;
  for (const CClass* c : m_classes) taken.insert(c->GetName());
  for (int n = 1;; ++n) {
    std::string name = base + std::to_string(n);
    if (!taken.count(name)) return name;
  }
}

int CDiagramClasses::CountSelectedClasses() const {
  return int(std::count_if(m_classes.begin(), m_classes.end(), [](const CClass* c) { return c->IsSelected(); }));
}

void CDiagramClasses::InvalidateAll() {
  // Every element of the diagram is in one of the lists, so one pass marks
  // them all.  Nothing of the diagram changed shape, so no route is dropped:
  // custom routes of connections on connections stay as loaded or placed.
  for (CClass* c : m_classes) c->SetNeedsLayout(true);
  for (CConnection* c : m_connections) c->SetNeedsLayout(true);
  for (CElementInfoBox* b : m_infoBoxes) b->SetNeedsLayout(true);
}

// ---------------------------------------------------------------- removal

int CDiagramClasses::RemoveElement(CElementBase* element) {
  if (!element) return 1;
  auto cls = std::find(m_classes.begin(), m_classes.end(), element);
  if (cls != m_classes.end()) {
    m_classes.erase(cls);
  } else {
    auto con = std::find(m_connections.begin(), m_connections.end(), element);
    if (con == m_connections.end()) return 0;
    m_connections.erase(con);
  }

  // Everything that hangs on the element: its connections, the connections
  // on those, and so on.  Collected first and each once, so that a
  // self-connection (attached twice) or a connection reached on two ways is
  // deleted exactly once and nothing deleted is visited again.
  std::vector<CConnectionBase*> doomed;
  std::unordered_set<const CElementBase*> isDoomed{element};
  std::vector<CElementBase*> pending{element};
  for (std::size_t i = 0; i < pending.size(); ++i) {
    for (CConnectionBase* c : pending[i]->GetConnections()) {
      if (!c || !isDoomed.insert(c).second) continue;
      doomed.push_back(c);
      pending.push_back(c);
    }
  }
  std::erase_if(m_connections, [&](const CConnection* c) { return isDoomed.count(c) != 0; });
  // The ends that stay lose every doomed connection in one pass each.
  CConnectionBase::DetachAllFromEnds(doomed);
  for (CConnectionBase* c : doomed) c->ClearConnections();
  for (CConnectionBase* c : doomed) delete c;
  return 1;
}

// ---------------------------------------------------------------- free position

Point CDiagramClasses::FindFreePosition(const Rect& bounds) const {
  const Point start(bounds.left + 200, bounds.top - 200);
  // The classes' top-left corners in squares of the least distance: a
  // corner nearer than that to a place lies in the place's square or in one
  // of the eight around it, so each place costs a few lookups, not a search.
  constexpr long long kDistance = 500;
  auto square = [](long long v) { return v >= 0 ? v / kDistance : -((-v + kDistance - 1) / kDistance); };
  auto key = [](long long column, long long row) {
    return (std::uint64_t(std::uint32_t(column)) << 32) | std::uint32_t(row);
  };
  std::unordered_map<std::uint64_t, std::vector<Point>> corners;
  corners.reserve(m_classes.size());
  for (const CClass* c : m_classes) {
    const Rect r = c->GetRect();
    corners[key(square(r.left), square(r.top))].push_back(r.TopLeft());
  }
  auto isFree = [&](int x, int y) {
    for (long long column = square(x) - 1; column <= square(x) + 1; ++column)
      for (long long row = square(y) - 1; row <= square(y) + 1; ++row) {
        auto it = corners.find(key(column, row));
        if (it == corners.end()) continue;
        for (const Point& p : it->second)
          if (std::llabs(static_cast<long long>(y) - p.y) + std::llabs(static_cast<long long>(x) - p.x) < kDistance)
            return false;
      }
    return true;
  };
  int x = start.x;
  int y = start.y;
  while (y >= kDiagramBottom) {
    if (isFree(x, y)) return {x, y};
    x += 500;
    y -= 100;
    if (x + 500 >= bounds.right) {
      x = bounds.left + 200;
      y -= 500;
    }
  }
  return start;
}

// ---------------------------------------------------------------- record

std::unordered_map<const CElementBase*, int> CDiagramClasses::EndIndices() const {
  // Classes count from 1, connections from -1; an element that is in
  // neither list is not found and stands for 0.
  std::unordered_map<const CElementBase*, int> indices;
  indices.reserve(m_classes.size() + m_connections.size());
  for (std::size_t i = 0; i < m_classes.size(); ++i) indices.emplace(m_classes[i], int(i) + 1);
  for (std::size_t i = 0; i < m_connections.size(); ++i) indices.emplace(m_connections[i], -(int(i) + 1));
  return indices;
}

CElementBase* CDiagramClasses::ResolveEnd(int index, int readBefore) const {
  if (index > 0 && index <= int(m_classes.size())) return m_classes[std::size_t(index - 1)];
  const long long connection = -static_cast<long long>(index);
  if (connection > 0 && connection <= readBefore) return m_connections[std::size_t(connection - 1)];
  Archive::Fail(ArchiveException::Cause::BadFormat, "connection end outside the diagram");
}

void CDiagramClasses::Serialize(Archive& ar) {
  CDiagramBase::Serialize(ar);
  if (ar.IsStoring()) {
    ar.WriteInt(int(m_infoBoxes.size()));
    for (CElementInfoBox* b : m_infoBoxes) b->Serialize(ar);
    ar.WriteInt(int(m_stereotypes.size()));
    for (const std::string& s : m_stereotypes) ar.WriteString(s);
    ar.WriteInt(m_viewFlag);
    ar.WriteInt(int(m_classes.size()));
    for (CClass* c : m_classes) c->Serialize(ar);
    ar.WriteInt(int(m_connections.size()));
    const auto indices = EndIndices();
    auto indexOf = [&indices](const CElementBase* end) {
      auto it = indices.find(end);
      return it == indices.end() ? 0 : it->second;
    };
    for (CConnection* c : m_connections) {
      c->Serialize(ar);
      ar.WriteInt(indexOf(c->GetEnd1()));
      ar.WriteInt(indexOf(c->GetEnd2()));
    }
    return;
  }

  // Every element joins its list before it reads itself, so that whatever
  // a damaged record leaves behind is deleted with the diagram.
  DeleteAll();
  const int boxes = ar.ReadCount(kMinInfoBoxBytes);
  for (int i = 0; i < boxes; ++i) {
    m_infoBoxes.push_back(new CElementInfoBox);
    m_infoBoxes.back()->Serialize(ar);
  }
  const int stereotypes = ar.ReadCount(1);
  for (int i = 0; i < stereotypes; ++i) m_stereotypes.push_back(ar.ReadString());
  m_viewFlag = ar.ReadInt();
  const int classes = ar.ReadCount(kMinClassBytes);
  for (int i = 0; i < classes; ++i) {
    m_classes.push_back(new CClass);
    m_classes.back()->Serialize(ar);
  }
  const int connections = ar.ReadCount(kMinConnectionBytes);
  for (int i = 0; i < connections; ++i) {
    auto* c = new CConnection;
    m_connections.push_back(c);
    c->Serialize(ar);
    CElementBase* end1 = ResolveEnd(ar.ReadInt(), i);
    CElementBase* end2 = ResolveEnd(ar.ReadInt(), i);
    Join(c, end1, end2);
  }
  InvalidateAll();
}

// ---------------------------------------------------------------- part models

void CDiagramClasses::SerializePartModel(Archive& ar) {
  if (ar.IsLoading()) {
    LoadPartModel(ar);
    return;
  }
  std::vector<CClass*> selected;
  for (CClass* c : m_classes)
    if (c->IsSelected()) selected.push_back(c);
  const std::unordered_set<const CElementBase*> selectedSet(selected.begin(), selected.end());
  auto isSelectedClass = [&selectedSet](const CElementBase* e) { return selectedSet.count(e) != 0; };
  ar.WriteInt(int(selected.size()));
  for (CClass* c : selected) {
    ClassTwinRemoved noTwin(c);
    c->Serialize(ar);
  }
  std::vector<CConnection*> inside;
  for (CConnection* c : m_connections)
    if (isSelectedClass(c->GetEnd1()) && isSelectedClass(c->GetEnd2())) inside.push_back(c);
  ar.WriteInt(int(inside.size()));
  for (CConnection* c : inside) {
    {
      ConnectionTwinRemoved noTwin(c);
      c->Serialize(ar);
    }
    ar.WriteString(static_cast<const CClass*>(c->GetEnd1())->GetName());
    ar.WriteString(static_cast<const CClass*>(c->GetEnd2())->GetName());
  }
}

void CDiagramClasses::LoadPartModel(Archive& ar) {
  const std::size_t classesBefore = m_classes.size();
  const std::size_t connectionsBefore = m_connections.size();
  // Every name the diagram holds, imported ones included, so that each
  // clash and each end is settled by a lookup instead of a search.
  CImportNames names(*this);
  // The first new name given for a stored name.
  std::unordered_map<std::string, std::string> renamed;
  // The imported classes by their final names.
  std::unordered_map<std::string, CClass*> imported;

  // The class of this part that a stored end name means, or null.
  auto partClass = [&](const std::string& stored) -> CClass* {
    auto to = renamed.find(stored);
    auto it = imported.find(to == renamed.end() ? stored : to->second);
    return it == imported.end() ? nullptr : it->second;
  };

  try {
    WithoutProject noTwins(ar);
    const int classes = ar.ReadCount(kMinClassBytes);
    for (int i = 0; i < classes; ++i) {
      auto c = std::make_unique<CClass>();
      c->Serialize(ar);
      const std::string name = names.Take(c->GetName());
      if (name != c->GetName()) {
        renamed.try_emplace(c->GetName(), name);
        c->SetName(name);
      }
      imported.emplace(c->GetName(), c.get());
      m_classes.push_back(c.release());
    }
    const int connections = ar.ReadCount(kMinPartConnectionBytes);
    for (int i = 0; i < connections; ++i) {
      auto* c = new CConnection;
      m_connections.push_back(c);
      c->Serialize(ar);
      CClass* end1 = partClass(ar.ReadString());
      CClass* end2 = partClass(ar.ReadString());
      if (!end1 || !end2) {
        // An end outside the part: the connection has nothing to join here.
        m_connections.pop_back();
        delete c;
        continue;
      }
      Join(c, end1, end2);
    }
  } catch (...) {
    // The part's connections join only the part's classes, so all of them
    // go together without detaching one by one.
    for (std::size_t i = connectionsBefore; i < m_connections.size(); ++i) {
      m_connections[i]->ClearConnections();
      m_connections[i]->SetEnds(nullptr, nullptr);
    }
    for (std::size_t i = classesBefore; i < m_classes.size(); ++i) m_classes[i]->ClearConnections();
    while (m_connections.size() > connectionsBefore) {
      delete m_connections.back();
      m_connections.pop_back();
    }
    while (m_classes.size() > classesBefore) {
      delete m_classes.back();
      m_classes.pop_back();
    }
    throw;
  }
  // The imported elements are measured where they are shown; the diagram's
  // own kept their sizes.
  for (std::size_t i = classesBefore; i < m_classes.size(); ++i) m_classes[i]->SetNeedsLayout(true);
  for (std::size_t i = connectionsBefore; i < m_connections.size(); ++i) m_connections[i]->SetNeedsLayout(true);
  if (names.AnyRenamed()) ShowImportRenamedWarning();
}
