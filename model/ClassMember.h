#pragma once
// The common part of a class's members, attributes and operations: name,
// type, description, visibility and flags, and the display text with which
// a class box measures and draws the member.  A member can also be a
// stereotype line: a pseudo-member shown as "<<" name ">>" that groups the
// members after it.
#include <string>

class CDrawServices;

// Member visibility as stored.
enum MemberVisibility : int { kVisibilityPublic = 0, kVisibilityProtected = 1, kVisibilityPrivate = 2, kVisibilityFriendly = 3 };

enum MemberKind : int { kMemberAttribute = 2, kMemberOperation = 3 };

// True when the view shows a diagram of the analysis model; members of
// analysis diagrams read without types, parameters and visibility.
bool ShowsAnalysisModel(const CDrawServices& view);

class CClassMember {
 public:
  virtual ~CClassMember() = default;
  CClassMember(const CClassMember&) = delete;
  CClassMember& operator=(const CClassMember&) = delete;

  // The text the class box shows for the member at the given detail level
  // in the given view; visibilityAsSymbol is the presentation option
  // "Sichtbarkeit als Symbol".
  virtual std::string GetText(int detail, const CDrawServices& view, int visibilityAsSymbol) const;

  int GetMemberKind() const { return m_memberKind; }
  std::string GetName() const { return m_name; }
  void SetName(const std::string& v) { m_name = v; }
  std::string GetDescription() const { return m_description; }
  void SetDescription(const std::string& v) { m_description = v; }
  std::string GetType() const { return m_type; }
  void SetType(const std::string& v) { m_type = v; }
  int GetVisibility() const { return m_visibility; }
  void SetVisibility(int v) { m_visibility = v; }
  int IsAbstract() const { return m_abstract; }
  void SetAbstract(int v) { m_abstract = v; }
  int IsClassScope() const { return m_classScope; }
  void SetClassScope(int v) { m_classScope = v; }
  int IsStereotypeLine() const { return m_stereotypeLine; }
  void SetStereotypeLine(int v) { m_stereotypeLine = v; }
  int IsShown() const { return m_shown; }
  void SetShown(int v) { m_shown = v; }

 protected:
  explicit CClassMember(int memberKind) : m_memberKind(memberKind) {}
  // "<<" name ">>", the text of a stereotype line.
  std::string StereotypeText() const { return "<<" + m_name + ">>"; }

  int m_memberKind;
  int m_visibility = kVisibilityPublic;
  int m_abstract = 0;
  int m_classScope = 0;
  int m_stereotypeLine = 0;
  int m_shown = 1;
  std::string m_name;
  std::string m_description;
  std::string m_type;
};
