/*
 * Copies the attribute or operation lists between a class and its working copy, replacing the
 * target's members as a whole. CopyMemberList makes the new members, Prepare reserves the room for
 * their pointers, and PutInPlace swaps them in without allocating. Work on a class together with
 * its twin runs through ReplaceBoth, which carries the twin links over as pairs of list positions,
 * because the copies are new objects that the old pointers do not lead to. WriteBackMembers and
 * LoadMemberCopies use it in opposite directions. After a successful replacement, pointers to the
 * target's former members are dangling.
 */
#include "dialogs/class/ClassMemberCopies.h"

#include <new>
#include <unordered_map>
#include <utility>

#include "model/Attribut.h"
#include "model/Class.h"
#include "model/NameNormalize.h"
#include "model/Operation.h"
#include "platform/core/Ui.h"

const char* const kMsgMemoryError = "Memory-Error";

std::vector<CAttribut*>& MemberKindOf<CAttribut>::List(CClass& c) { return c.GetAttributes(); }
const std::vector<CAttribut*>& MemberKindOf<CAttribut>::List(const CClass& c) { return c.GetAttributes(); }
std::vector<COperation*>& MemberKindOf<COperation>::List(CClass& c) { return c.GetOperations(); }
const std::vector<COperation*>& MemberKindOf<COperation>::List(const CClass& c) { return c.GetOperations(); }
bool MemberKindOf<COperation>::Normalises(const COperation& op) { return !op.GetType().empty(); }

template <class Member>
std::vector<std::unique_ptr<Member>> CopyMemberList(const CClass& source, bool normalise,
                                                     const MemberMaker<Member>& make) {
  using Kind = MemberKindOf<Member>;
  std::vector<std::unique_ptr<Member>> copies;
  copies.reserve(Kind::List(source).size());
  for (const Member* m : Kind::List(source)) {
    // An empty maker means plain construction; a maker that returns null is treated as running out
    // of memory.
    std::unique_ptr<Member> copy = make ? make() : std::make_unique<Member>();
    if (!copy) throw std::bad_alloc();
    copy->CopyFrom(*m);
    // The source member decides whether its name is normalised, and the source's name is the
    // input, so this replaces the name that CopyFrom set.
    if (normalise && Kind::Normalises(*m)) copy->SetName(NormalizeDesignName(m->GetName()));
    copies.push_back(std::move(copy));
  }
  return copies;
}

namespace {
// New members with the room their list needs, made before anything changes,
// so that putting them in place cannot fail.
template <class Member>
struct Prepared {
  std::vector<std::unique_ptr<Member>> members;
  // Holds the new pointers until the swap and the old members after it.
  std::vector<Member*> room;
};

template <class Member>
Prepared<Member> Prepare(std::vector<std::unique_ptr<Member>> members) {
  Prepared<Member> p;
  // Reserved for exactly as many pointers as PutInPlace will push, which keeps those push_backs
  // from reallocating and throwing inside a noexcept function.
  p.room.reserve(members.size());
  p.members = std::move(members);
  return p;
}

// Deletes the destination's members and gives it the prepared ones.
template <class Member>
void PutInPlace(CClass& destination, Prepared<Member>& p) noexcept {
  // From release on, no unique_ptr owns the members; nothing between here and the swap may throw,
  // or they would leak.
  for (auto& m : p.members) p.room.push_back(m.release());
  p.members.clear();
  // After the swap the class owns the new members and p.room holds the old ones, which are deleted
  // next.
  MemberKindOf<Member>::List(destination).swap(p.room);
  for (Member* old : p.room) delete old;
  p.room.clear();
}

// The twin pairs (i, j) of a's members: member i's twin is member j of a's
// twin class.
template <class Member>
std::vector<std::pair<std::size_t, std::size_t>> TwinPairs(const CClass& a) {
  using Kind = MemberKindOf<Member>;
  std::vector<std::pair<std::size_t, std::size_t>> pairs;
  const CClass* aTwin = a.GetTwin();
  if (!aTwin) return pairs;
  // Positions of the twin class's members, found once.
  std::unordered_map<const Member*, std::size_t> position;
  const auto& aTwinList = Kind::List(*aTwin);
  // The map saves searching the twin's list once for every member of a.
  for (std::size_t j = 0; j < aTwinList.size(); ++j) position.emplace(aTwinList[j], j);
  const auto& aList = Kind::List(a);
  for (std::size_t i = 0; i < aList.size(); ++i) {
    const Member* twin = aList[i]->GetTwin();
    if (!twin) continue;
    auto found = position.find(twin);
    // A twin that is not in the twin class's list yields no pair. With a's members A, B and the
    // twin's X, Y, where A's twin is Y and B has none, the result is the single pair (0, 1).
    if (found != position.end()) pairs.emplace_back(i, found->second);
  }
  return pairs;
}

template <class Member>
void LinkPairs(CClass& b, const std::vector<std::pair<std::size_t, std::size_t>>& pairs) noexcept {
  using Kind = MemberKindOf<Member>;
  CClass* bTwin = b.GetTwin();
  if (!bTwin) return;
  auto& bList = Kind::List(b);
  auto& bTwinList = Kind::List(*bTwin);
  // The positions were taken from other lists, so a pair that lies past the end of either list
  // here is skipped.
  for (const auto& [i, j] : pairs)
    if (i < bList.size() && j < bTwinList.size()) bList[i]->SetTwin(bTwinList[j]);
}

// The class's members from `mine` and, when `twin` is given, the twin's
// from `theirs`, then linked as the pairs say; all or nothing.
template <class Member>
bool ReplaceBoth(const CClass& mine, bool normaliseMine, CClass& klass, const CClass* theirs, bool normaliseTheirs,
                 CClass* twin, const CClass& linkedAs) {
  try {
    // Everything that allocates, the pairs included, runs before the first PutInPlace. A bad_alloc
    // therefore arrives while both classes still have their old members, and the unique_ptrs free
    // the copies made so far.
    auto forClass = Prepare(CopyMemberList<Member>(mine, normaliseMine));
    Prepared<Member> forTwin;
    std::vector<std::pair<std::size_t, std::size_t>> pairs;
    if (twin && theirs) {
      forTwin = Prepare(CopyMemberList<Member>(*theirs, normaliseTheirs));
      // Positions stay valid for the copies because CopyMemberList keeps the order and leaves out
      // no member.
      pairs = TwinPairs<Member>(linkedAs);
    }
    PutInPlace(klass, forClass);
    if (twin && theirs) {
      PutInPlace(*twin, forTwin);
      // Only now do both lists hold their new members; linking any earlier would set twins on
      // members about to be deleted. The partner list is reached through klass.GetTwin(), so that
      // must be the class passed as twin.
      LinkPairs<Member>(klass, pairs);
    }
    return true;
  } catch (const std::bad_alloc&) {
    ShowMessage(kMsgMemoryError);
    return false;
  }
}
}  // namespace

template <class Member>
bool CopyMembers(const CClass& source, CClass& destination, bool normalise, const MemberMaker<Member>& make) {
  try {
    auto p = Prepare(CopyMemberList<Member>(source, normalise, make));
    PutInPlace(destination, p);
    return true;
  } catch (const std::bad_alloc&) {
    ShowMessage(kMsgMemoryError);
    return false;
  }
}

template <class Member>
void RelinkMemberTwins(const CClass& a, CClass& b) {
  // The positions are read from a and applied to b, so the two classes and their twins need
  // matching member orders.
  LinkPairs<Member>(b, TwinPairs<Member>(a));
}

template <class Member>
bool WriteBackMembers(const CClass& classCopy, const CClass& twinCopy, CClass& klass, bool analysis) {
  // The class's side takes identifier names in design, the twin's side when
  // the twin is the design class; the new members are linked as the copies.
  return ReplaceBoth<Member>(classCopy, !analysis, klass, &twinCopy, analysis, klass.GetTwin(), classCopy);
}

template <class Member>
bool LoadMemberCopies(const CClass& klass, CClass& classCopy, CClass& twinCopy, bool analysis) {
  // Without a twin only the class copy is filled, and twinCopy keeps the members it had.
  if (!klass.GetTwin()) return ReplaceBoth<Member>(klass, !analysis, classCopy, nullptr, false, nullptr, klass);
  return ReplaceBoth<Member>(klass, !analysis, classCopy, klass.GetTwin(), analysis, &twinCopy, klass);
}

template <class Member>
bool MoveMember(CClass& c, int index, int step) {
  auto& list = MemberKindOf<Member>::List(c);
  const int count = static_cast<int>(list.size());
  const int other = index + step;
  // With three members, index 2 and step +1 give other = 3, which is past the end, so the list
  // stays as it is. The test comes before any element is touched.
  if ((step != 1 && step != -1) || index < 0 || index >= count || other < 0 || other >= count) return false;
  std::swap(list[index], list[other]);
  return true;
}

template <class Member>
Member* TakeMember(CClass& c, const Member* member) {
  auto& list = MemberKindOf<Member>::List(c);
  for (auto it = list.begin(); it != list.end(); ++it)
    if (*it == member) {
      // Members are matched by address, not by name. Erasing removes only the pointer, so the
      // object lives on and its twin link is not touched here.
      Member* taken = *it;
      list.erase(it);
      return taken;
    }
  return nullptr;
}

std::string MemberEntryText(const CAttribut& a) {
  return a.IsStereotypeLine() ? "<<" + a.GetName() + ">>" : a.GetName();
}

std::string MemberEntryText(const COperation& op) {
  return op.IsStereotypeLine() ? "<<" + op.GetName() + ">>" : op.GetName();
}

// The template bodies are in this source file, so users of the header link against these explicit
// instantiations. A template added to the header needs a line here too, and a new member kind
// needs its own use of the macro.
#define KAVOR_MEMBER_COPIES(Member)                                                                              \
  template std::vector<std::unique_ptr<Member>> CopyMemberList<Member>(const CClass&, bool,                      \
                                                                       const MemberMaker<Member>&);              \
  template bool CopyMembers<Member>(const CClass&, CClass&, bool, const MemberMaker<Member>&);                   \
  template void RelinkMemberTwins<Member>(const CClass&, CClass&);                                               \
  template bool WriteBackMembers<Member>(const CClass&, const CClass&, CClass&, bool);                           \
  template bool LoadMemberCopies<Member>(const CClass&, CClass&, CClass&, bool);                                 \
  template bool MoveMember<Member>(CClass&, int, int);                                                            \
  template Member* TakeMember<Member>(CClass&, const Member*);
KAVOR_MEMBER_COPIES(CAttribut)
KAVOR_MEMBER_COPIES(COperation)
#undef KAVOR_MEMBER_COPIES
