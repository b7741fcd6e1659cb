#pragma once
// What the attribute and operation pages of the class sheet share.  A page
// never edits the class's members directly: it edits working copies of the
// class's list and of its twin class's list (the class of the other model)
// and writes both back when the sheet applies.  Twins among the members stay
// linked across the copies by their positions.  The page's list shows one
// entry per member of the class copy; the up-down control moves the selected
// member, "Hinzufügen" runs the new-member dialog on the class copy and
// "Entfernen" deletes the selected member, asking about its twin.
//
// Cancel therefore leaves the class, its twin and both lists as they were.
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "dialogs/class/DlgEditClassMain.h"
#include "model/Class.h"

class CTypeList;

// The ids of the controls the shared rules use.
struct MemberPageControls {
  int list;
  int upDown;
  int add;
  int remove;
};

// The ids both pages give the same controls.
namespace memberpage {
inline constexpr int kOrderLabel = 1056;
inline constexpr int kUpDown = 1155;
inline constexpr int kNameLabel = 1065;
inline constexpr int kName = 1128;
inline constexpr int kStereotypeLine = 1028;
inline constexpr int kVisibilityGroup = 1077;
inline constexpr int kPublic = 1136;
inline constexpr int kProtected = 1144;
inline constexpr int kPrivate = 1151;
inline constexpr int kFriendly = 1157;
inline constexpr int kDisplayGroup = 1169;
inline constexpr int kPropertiesGroup = 1093;
// The visibility buttons in the order of MemberVisibility.
inline constexpr int kVisibilityButtons[] = {kPublic, kProtected, kPrivate, kFriendly};
}  // namespace memberpage

// The rows that open both pages: the list "Reihenfolge :" with its up-down
// control and buttons, then, in a new column, the current member's name
// under `nameLabel` and its box "Stereotyp".
std::vector<ControlTemplate> MemberListRows(const MemberPageControls& ids, const char* nameLabel);
// The group "&Sichtbarkeit" with its four buttons and the group
// "&Darstellung" with the box "Anzeigen" (`shownId`).
std::vector<ControlTemplate> VisibilityAndDisplayRows(int shownId);
// The rows one after the other.
std::vector<ControlTemplate> JoinRows(std::initializer_list<std::vector<ControlTemplate>> parts);

// The questions of the delete rule; %s is the member's name.
struct MemberPageTexts {
  const char* askRemove;                // no twin
  const char* askRemoveAnalysisLinked;  // an analysis member with a design twin
  const char* askRemoveDesignLinked;    // a design member made from an analysis one
  const char* askRemoveTwinToo;         // the design twin of a deleted analysis member
};

template <class Member>
class CDlgEditClassMemberPage : public CDlgEditClassPage {
 public:
  ~CDlgEditClassMemberPage() override;

  void SetDiagram(CDiagramClasses* diagram) override { m_diagram = diagram; }
  // Also links the class copy with the twin copy when the class has a twin.
  void SetClass(CClass* c) override;
  void SetTypeList(const CTypeList* types) override { m_types = types; }
  int WasChanged() const override { return m_changed; }

  // The working copies and the member the fields edit.
  const CClass& ClassCopy() const { return m_classCopy; }
  const CClass& TwinCopy() const { return m_twinCopy; }
  Member* GetCurrent() const { return m_current; }

 protected:
  CDlgEditClassMemberPage(DialogTemplate tmpl, MemberPageControls ids, MemberPageTexts texts);

  // The current member into the page's fields (the selection rule shows
  // them afterwards).
  virtual void LoadFields(const Member& m) = 0;
  // Enables the controls; withSelection 0 or 1.
  virtual void UpdateControls(int withSelection) = 0;
  // Runs the new-member dialog on the class copy with "Anwenden" disabled;
  // true when it created a member (appended to the class copy).
  virtual bool RunNewMemberDialog() = 0;
  // Runs at the end of every selection rule, with or without a selection.
  virtual void AfterSelection() {}

  // Fills the list from the class copy and selects its first entry.  A
  // concrete page fills its choices first and then calls this.
  void OnInitDialog() override;
  // Writes both copies back, then updates the project's views.
  bool OnApply() override;

  bool IsAnalysis() const;
  // The selected entry of the list, -1 for none.
  int Selected() const;
  // Reads the fields and, while a member is current, edits it (and marks
  // the page modified when asked).
  void EditCurrent(const std::function<void(Member&)>& edit, bool markModified = true);
  // Rewrites the selected entry with the current member's text.
  void RewriteSelectedEntry();
  // Makes the selected member current, shows it and enables the controls.
  void SelectionRule();
  // Selects entry 0 and runs the selection rule, or, with an empty list,
  // enables the controls without a selection.
  void SelectFirstOrNothing();

  Member* m_current = nullptr;
  int m_changed = 0;
  CDiagramClasses* m_diagram = nullptr;
  CClass* m_class = nullptr;
  const CTypeList* m_types = nullptr;
  CClass m_twinCopy;
  CClass m_classCopy;
  MemberPageControls m_ids;

 private:
  // Shows the first member of the class copy with a text that cannot be
  // stored and refuses it; false when every member can be stored.
  bool RefuseUnstorableMember();
  void MoveRule(int step);
  void AddRule();
  void DeleteRule();

  MemberPageTexts m_texts;
  // Both copies were made; only then does the page write back.
  bool m_loaded = false;
};
