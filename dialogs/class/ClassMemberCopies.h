#pragma once
// The working copies of a class's member lists that the attribute and
// operation pages of the class sheet edit: copying a list between a class
// and its copy, and re-linking the analysis/design twins of the copied
// members by their positions.  Plain model code; the pages add the dialog.
//
// A copy never leaves a list half replaced: the new members are made first
// and swapped in only when all exist.
#include <functional>
#include <memory>
#include <string>
#include <vector>

class CAttribut;
class CClass;
class COperation;

// What a member kind needs: its list in a class, and whether a member's name
// takes the identifier form in the design model (an operation with an empty
// return type is the constructor and keeps the class's name as written).
template <class Member>
struct MemberKindOf;

template <>
struct MemberKindOf<CAttribut> {
  static std::vector<CAttribut*>& List(CClass& c);
  static const std::vector<CAttribut*>& List(const CClass& c);
  static bool Normalises(const CAttribut&) { return true; }
};

template <>
struct MemberKindOf<COperation> {
  static std::vector<COperation*>& List(CClass& c);
  static const std::vector<COperation*>& List(const CClass& c);
  static bool Normalises(const COperation& op);
};

// "Memory-Error": shown when a copy could not be made for lack of memory.
extern const char* const kMsgMemoryError;

// Makes an empty member for a copy; tests replace it to run out of memory.
template <class Member>
using MemberMaker = std::function<std::unique_ptr<Member>()>;

// Copies of the source's members in order, without twin links, named in the
// identifier form when `normalise` is set.  Throws std::bad_alloc when
// memory runs out, having made nothing that outlives the call.
template <class Member>
std::vector<std::unique_ptr<Member>> CopyMemberList(const CClass& source, bool normalise,
                                                     const MemberMaker<Member>& make = {});

// Replaces the destination's members by copies of the source's.  Out of
// memory: shows "Memory-Error", leaves the destination as it was and
// returns false.
template <class Member>
bool CopyMembers(const CClass& source, CClass& destination, bool normalise, const MemberMaker<Member>& make = {});

// For each member i of a that has a twin: with j the position of that twin
// in the list of a's twin class, member i of b and member j of b's twin
// class become twins.  Nothing without both twin classes.
template <class Member>
void RelinkMemberTwins(const CClass& a, CClass& b);

// The write-back of a page: the class copy into the class and, when the
// class has a twin, the twin copy into the twin class, then the new members
// linked as the copies are.  Names take the identifier form on the design
// side.  Out of memory: "Memory-Error", nothing changed, false.
template <class Member>
bool WriteBackMembers(const CClass& classCopy, const CClass& twinCopy, CClass& klass, bool analysis);

// The working copies as a page opens: the class's members into the class
// copy and, when the class has a twin, the twin's into the twin copy,
// linked as the originals are.  The class copy's twin must be the twin
// copy.  Out of memory: "Memory-Error", the copies as they were, false.
template <class Member>
bool LoadMemberCopies(const CClass& klass, CClass& classCopy, CClass& twinCopy, bool analysis);

// Moves the member at `index` one place up (step -1) or down (step +1);
// false when it has no place to go.
template <class Member>
bool MoveMember(CClass& c, int index, int step);

// Takes the member out of the list (the caller owns it); null when absent.
template <class Member>
Member* TakeMember(CClass& c, const Member* member);

// The text of a member in the pages' lists: "<<" + name + ">>" for a
// stereotype line, else the name.
std::string MemberEntryText(const CAttribut& a);
std::string MemberEntryText(const COperation& op);
