/*
 * Keeps copies of one diagram in a list, with m_current marking the working copy that Undo and
 * Redo move by one place. An edit calls PushSnapshot first, which slips a copy of the old state in
 * below the working copy. Revision numbers, not comparisons of content, tell whether the shown
 * state is the committed one. Start has to succeed before there is anything to edit.
 */
#include "views/DiagramHistory.h"

#include <cassert>
#include <new>

#include "model/DiagramBase.h"

CDiagramHistory::~CDiagramHistory() { Clear(); }

// m_nextRevision keeps counting across Clear and Start, so a new history does not reuse the
// revision numbers of the old one.
void CDiagramHistory::Clear() {
  // Newest first, as the states were taken.
  while (!m_states.empty()) m_states.pop_back();
  m_current = 0;
  m_canUndo = m_canRedo = false;
}

bool CDiagramHistory::Start(const CDiagramBase& diagram) {
  Clear();
  std::unique_ptr<CDiagramBase> copy = diagram.CreateCopy();
  if (!copy) return false;
  m_states.push_back(State{std::move(copy), m_nextRevision++});
  m_committed = m_states.back().revision;
  CheckInvariants();
  return true;
}

CDiagramBase* CDiagramHistory::GetWorkingCopy() const {
  return m_states.empty() ? nullptr : m_states[std::size_t(m_current)].diagram.get();
}

std::uint64_t CDiagramHistory::GetRevision() const {
  return m_states.empty() ? 0 : m_states[std::size_t(m_current)].revision;
}

// In a fresh history Start gives revision 1. PushSnapshot leaves 1 on the snapshot and gives the
// working copy 2, which counts as modified; Undo shows revision 1 again, and the copy is
// unmodified.
bool CDiagramHistory::IsModified() const { return !m_states.empty() && GetRevision() != m_committed; }

void CDiagramHistory::MarkCommitted() {
  if (!m_states.empty()) m_committed = GetRevision();
}

void CDiagramHistory::MarkChanged() {
  if (!m_states.empty()) m_states[std::size_t(m_current)].revision = m_nextRevision++;
}

bool CDiagramHistory::PushSnapshot() {
  if (m_states.empty()) {
    m_canUndo = m_canRedo = false;
    return false;
  }
  std::unique_ptr<CDiagramBase> snapshot;
  try {
    snapshot = m_states[std::size_t(m_current)].diagram->CreateCopy();
  } catch (const std::bad_alloc&) {
    snapshot.reset();
  }
  if (!snapshot) {
    // The change goes ahead without a way back; it must still count.
    MarkChanged();
    m_canUndo = m_canRedo = false;
    return false;
  }
  // The redo states go; beyond the limit the oldest state goes too.
  m_states.resize(std::size_t(m_current) + 1);
  if (int(m_states.size()) >= kMaxStates) m_states.erase(m_states.begin());
  // The snapshot is the state as it was; the working copy, about to change,
  // gets a new revision.
  State& working = m_states.back();
  State before{std::move(snapshot), working.revision};
  working.revision = m_nextRevision++;
  // With states A, B, C and B current, C is dropped and the copy B' goes in before B: A, B', B,
  // and m_current becomes 2. The insert may move the vector's storage and leave `working`
  // dangling, so its revision is set before this.
  m_states.insert(m_states.end() - 1, std::move(before));
  m_current = int(m_states.size()) - 1;
  m_canUndo = true;
  m_canRedo = false;
  CheckInvariants();
  return true;
}

CDiagramBase* CDiagramHistory::Undo() {
  if (m_states.empty() || m_current == 0) {
    m_canUndo = m_canRedo = false;
    return nullptr;
  }
  --m_current;
  m_canUndo = m_current > 0;
  m_canRedo = true;
  CheckInvariants();
  return GetWorkingCopy();
}

CDiagramBase* CDiagramHistory::Redo() {
  if (m_states.empty() || m_current + 1 >= int(m_states.size())) {
    m_canUndo = m_canRedo = false;
    return nullptr;
  }
  ++m_current;
  m_canRedo = m_current + 1 < int(m_states.size());
  m_canUndo = true;
  CheckInvariants();
  return GetWorkingCopy();
}

void CDiagramHistory::CheckInvariants() const {
  assert(!m_states.empty());
  assert(int(m_states.size()) <= kMaxStates);
  assert(m_current >= 0 && m_current < int(m_states.size()));
  for (std::size_t i = 1; i < m_states.size(); ++i) assert(m_states[i - 1].revision != m_states[i].revision);
}
