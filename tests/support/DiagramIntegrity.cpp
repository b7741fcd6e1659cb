/*
 * Picks a diagram apart by its concrete type, hands its elements and connections to a Checker, and
 * lets the Checker compare both directions of the links once they are all known. Sequence diagrams
 * take their own path: their roles and activations are walked directly and put nothing in the
 * Checker's sets, only problems in its list. Rules peculiar to one kind of diagram, such as those
 * on owners and twins, are tested along the way. A diagram of none of the five kinds yields no
 * problems.
 */
#include "support/DiagramIntegrity.h"

#include <algorithm>
#include <unordered_set>

#include "model/Class.h"
#include "model/Connection.h"
#include "model/DiagramClasses.h"
#include "model/DiagramObject.h"
#include "model/DiagramSequence.h"
#include "model/DiagramState.h"
#include "model/DiagramUseCase.h"
#include "model/ElementObject.h"
#include "model/ElementState.h"

namespace {

// Works in two phases: the Add methods fill the sets, then Run judges them, so a Run before the
// last Add would report ends that are merely not added yet. The pointers are borrowed and must
// stay valid until Run is done.
class Checker {
 public:
  std::vector<std::string> problems;

  void AddElement(const CElementBase* e) { m_elements.insert(e); }
  void AddConnection(const CConnectionBase* c) {
    // A connection counts as an element too, so it may itself be the end of another connection,
    // and its own attached list is checked.
    m_elements.insert(c);
    m_connections.push_back(c);
  }

  void Run() {
    std::unordered_set<const CElementBase*> connections(m_connections.begin(), m_connections.end());
    for (const CConnectionBase* c : m_connections) {
      for (const CElementBase* end : {c->GetEnd1(), c->GetEnd2()}) {
        if (!end) Report("a connection has a missing end");
        else if (!m_elements.count(end)) Report("a connection ends at an element outside the diagram");
      }
    }
    for (const CElementBase* e : m_elements) {
      for (const CConnectionBase* c : e->GetConnections()) {
        if (!connections.count(c)) {
          Report("an element is attached to a connection outside the diagram");
          continue;
        }
        // A connection from an element to itself must be listed twice: ends is 1 + 1 = 2, so a
        // single entry gives 1 != 2 and is reported.
        const long attached = std::count(e->GetConnections().begin(), e->GetConnections().end(), c);
        const long ends = (c->GetEnd1() == e ? 1 : 0) + (c->GetEnd2() == e ? 1 : 0);
        if (attached != ends) Report("an attached list does not mirror the connection's ends");
      }
    }
    // The loop above starts from the attached lists and so cannot notice a connection that is
    // absent from its end's list; this one starts from the connections.
    for (const CConnectionBase* c : m_connections)
      for (const CElementBase* end : {c->GetEnd1(), c->GetEnd2()})
        if (end && m_elements.count(end) &&
            std::find(end->GetConnections().begin(), end->GetConnections().end(), c) == end->GetConnections().end())
          Report("a connection is not attached to its end");
  }

  // Keeps the first of equal texts, so a fault found at ten elements gives one line.
  void Report(const std::string& problem) {
    if (std::find(problems.begin(), problems.end(), problem) == problems.end()) problems.push_back(problem);
  }

 private:
  std::unordered_set<const CElementBase*> m_elements;
  std::vector<const CConnectionBase*> m_connections;
};

// Roles and their activation trees: every activation stands in exactly one
// place of its role's trees, its level links mirror each other, messages
// are mutual and stay inside the diagram, and a self call goes to the
// sender's first nested activation.
void CheckSequence(Checker& check, const CDiagramSequence& d) {
  // Shared by all roles, so an activation reached from two different roles is caught as well as
  // one reached twice in the same tree.
  std::unordered_set<const CActivation*> seen;
  std::vector<const CActivation*> all;
  for (const auto& role : d.GetRoles()) {
    if (role->GetOwner() != &d) check.Report("a role belongs to another diagram");
    for (int i = 0; i < role->GetLifelineCount(); ++i) {
      const CActivation* root = role->GetLifeline(i);
      if (!root) {
        check.Report("a lifeline is missing");
        continue;
      }
      if (root->GetPrevious() || root->GetParent()) check.Report("a lifeline starts inside another");
      std::vector<const CActivation*> levels{root};
      while (!levels.empty()) {
        const CActivation* first = levels.back();
        levels.pop_back();
        for (const CActivation* a = first; a; a = a->GetNext()) {
          // Leaving the level at a repeated activation also ends the walk when the next pointers
          // form a ring.
          if (!seen.insert(a).second) {
            check.Report("an activation stands in two places");
            break;
          }
          all.push_back(a);
          if (a->GetOwner() != role.get()) check.Report("an activation belongs to another role");
          if (a->GetNext() && (a->GetNext()->GetPrevious() != a || a->GetNext()->GetParent() != a->GetParent()))
            check.Report("the pieces of a level do not mirror each other");
          if (const CActivation* n = a->GetFirstNested()) {
            if (n->GetParent() != a || n->GetPrevious()) check.Report("a nested level does not start at its parent");
            levels.push_back(n);
          }
        }
      }
    }
  }
  // Messages wait until all roles are walked, because a callee may stand in a role that comes
  // later and would not be in seen yet.
  for (const CActivation* a : all) {
    if (const CActivation* c = a->GetCallee()) {
      if (!seen.count(c)) check.Report("a message leads outside the diagram");
      else if (c->GetCaller() != a) check.Report("a message is not mutual");
    }
    // Within one role the caller must be the parent of the activation it calls; a call between
    // roles has no such condition.
    if (const CActivation* c = a->GetCaller()) {
      if (!seen.count(c)) check.Report("a message comes from outside the diagram");
      else if (c->GetCallee() != a) check.Report("a message is not mutual");
      else if (c->GetOwner() == a->GetOwner() && c != a->GetParent()) check.Report("a self call skips its level");
    }
  }
}

void AddList(Checker& check, const CElementList& list) {
  for (const auto& item : list.GetItems()) {
    if (auto* c = dynamic_cast<const CConnectionBase*>(item.get())) check.AddConnection(c);
    else check.AddElement(item.get());
  }
}

}  // namespace

std::vector<std::string> DiagramIntegrityProblems(const CDiagramBase& diagram) {
  Checker check;
  if (auto* d = dynamic_cast<const CDiagramClasses*>(&diagram)) {
    for (const CClass* c : d->GetClasses()) {
      check.AddElement(c);
      if (c->GetTwin() && c->GetTwin()->GetTwin() != c) check.Report("a class twin does not point back");
    }
    for (const CConnection* c : d->GetConnections()) {
      check.AddConnection(c);
      if (c->GetTwin() && c->GetTwin()->GetTwin() != c) check.Report("a connection twin does not point back");
    }
  } else if (auto* d = dynamic_cast<const CDiagramObject*>(&diagram)) {
    AddList(check, d->GetElements());
    for (const auto& item : d->GetElements().GetItems()) {
      if (auto* o = dynamic_cast<const CElementObject*>(item.get()); o && o->GetOwner() != d)
        check.Report("an object belongs to another diagram");
      if (auto* c = dynamic_cast<const CConnection*>(item.get()); c && c->GetTwin())
        check.Report("a link has a twin");
    }
  } else if (auto* d = dynamic_cast<const CDiagramUseCase*>(&diagram)) {
    AddList(check, d->GetElements());
    // The boundary is held apart from the element list, so it is added here for Run to know it and
    // read its attached list.
    check.AddElement(&d->GetBoundary());
    if (d->GetBoundary().GetConnectionCount() != 0) check.Report("the boundary has connections");
  } else if (auto* d = dynamic_cast<const CDiagramSequence*>(&diagram)) {
    CheckSequence(check, *d);
  } else if (auto* d = dynamic_cast<const CDiagramState*>(&diagram)) {
    AddList(check, d->GetElements());
    for (const auto& t : d->GetTransitions()) {
      check.AddConnection(t.get());
      if (t->GetTwin()) check.Report("a transition has a twin");
    }
    for (const auto& item : d->GetElements().GetItems()) {
      if (dynamic_cast<const CConnectionBase*>(item.get())) check.Report("a connection stands in the element list");
      if (auto* e = dynamic_cast<const CElementStateBase*>(item.get()); e && e->GetOwner() != d)
        check.Report("a state element belongs to another diagram");
      // Events in the diagram's own list must have a null owner state, whereas the activities
      // below must name the state that lists them.
      if (auto* e = dynamic_cast<const CElementEvent*>(item.get()); e && (e->GetOwner() != d || e->GetOwnerState()))
        check.Report("a free event belongs elsewhere");
      if (auto* s = dynamic_cast<const CElementState*>(item.get()))
        for (const auto& a : s->GetActivities())
          if (a->GetOwnerState() != s || a->GetOwner() != d) check.Report("an activity belongs elsewhere");
    }
  }
  check.Run();
  return check.problems;
}

std::string DiagramIntegrity(const CDiagramBase& diagram) {
  std::string text;
  for (const std::string& p : DiagramIntegrityProblems(diagram)) text += (text.empty() ? "" : "; ") + p;
  return text;
}
