#pragma once
// The working copy of an editing view and the states it went through, for
// undo and redo.  The history owns up to kMaxStates copies of one diagram,
// oldest first; one of them is the working copy, the state that is shown
// and edited.  Every state carries a revision id; the revision that was last
// handed to the document (or taken from it) is the committed one, and the
// copy counts as modified exactly while the shown revision is another.
//
// A change is preceded by PushSnapshot: it keeps a copy of the working copy
// as the state that undo goes back to, drops the states that redo would
// have restored and, beyond the limit, the oldest state.  The working copy
// itself stays the same object, so what a view points into stays valid;
// only Undo and Redo make another state the working copy.
#include <cstdint>
#include <memory>
#include <vector>

class CDiagramBase;

class CDiagramHistory {
 public:
  // Ten states: nine changes can be undone.
  static constexpr int kMaxStates = 10;

  CDiagramHistory() = default;
  ~CDiagramHistory();
  CDiagramHistory(const CDiagramHistory&) = delete;
  CDiagramHistory& operator=(const CDiagramHistory&) = delete;

  // Starts over with a copy of `diagram` as the only state, committed.
  // False (and empty) when the diagram's kind has no working copies.
  bool Start(const CDiagramBase& diagram);
  // Deletes every state.
  void Clear();

  CDiagramBase* GetWorkingCopy() const;
  int GetStateCount() const { return int(m_states.size()); }
  // Position of the working copy, 0 for the oldest state; -1 when empty.
  int GetPosition() const { return m_states.empty() ? -1 : m_current; }

  // Before a change of the working copy.  False when no copy could be made:
  // then the working copy still counts as changed, and neither undo nor
  // redo is offered.
  bool PushSnapshot();
  bool CanUndo() const { return m_canUndo; }
  bool CanRedo() const { return m_canRedo; }
  // Makes the previous (next) state the working copy and returns it; null,
  // with undo and redo no longer offered, when there is none.
  CDiagramBase* Undo();
  CDiagramBase* Redo();

  // The document now holds what the working copy shows.
  void MarkCommitted();
  // The working copy changed without an undo step (a view that completes
  // its copy when it opens).
  void MarkChanged();
  bool IsModified() const;
  std::uint64_t GetRevision() const;

 private:
  struct State {
    std::unique_ptr<CDiagramBase> diagram;
    std::uint64_t revision;
  };
  void CheckInvariants() const;

  std::vector<State> m_states;
  int m_current = 0;
  std::uint64_t m_nextRevision = 1;
  std::uint64_t m_committed = 0;
  bool m_canUndo = false;
  bool m_canRedo = false;
};
