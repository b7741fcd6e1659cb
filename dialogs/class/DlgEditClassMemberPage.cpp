/*
 * Implements the list handling that the attribute and operation pages share: selecting, moving,
 * adding, deleting and writing back. OnInitDialog loads the members of the class and its twin into
 * m_classCopy and m_twinCopy, and edits stay there until OnApply writes them back. Row i of the
 * list box stands for member i of m_classCopy, so the two must change together. m_current points
 * into that copy and has to be cleared before its member is deleted.
 */
#include "dialogs/class/DlgEditClassMemberPage.h"

#include "dialogs/class/ClassDialogSupport.h"
#include "dialogs/class/ClassMemberCopies.h"
#include "model/Attribut.h"
#include "model/DiagramClasses.h"
#include "model/Operation.h"
#include "model/Strings.h"
#include "platform/core/Codec1252.h"

namespace {
// The texts of a member that the page's fields edit (and, of an operation,
// its parameters' texts).
std::vector<std::string> MemberTexts(const CAttribut& a) {
  return {a.GetName(),        a.GetType(),  a.GetInitialValue(), a.GetDescription(),
          a.GetRestriction(), a.GetAlias(), a.GetUnit()};
}

// An operation has four texts of its own and three per parameter, so two parameters make ten. A
// text left out here would escape the check before applying.
std::vector<std::string> MemberTexts(const COperation& op) {
  std::vector<std::string> texts = {op.GetName(), op.GetType(), op.GetDescription(), op.GetImplementation()};
  for (const CParameter* p : op.GetParameters())
    for (std::string t : {p->GetName(), p->GetType(), p->GetDefaultValue()}) texts.push_back(std::move(t));
  return texts;
}

// The first character of the member's texts that has no Windows-1252 form;
// empty when they can all be stored.
template <class Member>
std::string UnstorableCharacter(const Member& m) {
  std::string bad;
  // If the conversion fails without naming a character, the whole text is returned, because an
  // empty result would mean that nothing is wrong.
  for (const std::string& t : MemberTexts(m))
    if (!Utf8ToCp1252(t, &bad)) return bad.empty() ? t : bad;
  return {};
}
}  // namespace

// The list and its buttons have ids that differ from page to page and come in through ids; the
// other controls use the fixed ids of memberpage.
std::vector<ControlTemplate> MemberListRows(const MemberPageControls& ids, const char* nameLabel) {
  using K = ControlKind;
  using namespace memberpage;
  return {
      {kOrderLabel, K::Label, "Reihenfolge :"},
      {ids.list, K::ListBox, "", 0, 0, 170, 200},
      {ids.upDown, K::UpDown},
      {ids.add, K::PushButton, "Hinzufügen"},
      {ids.remove, K::PushButton, "Entfernen"},
      {kNameLabel, K::Label, nameLabel, 0, kNewColumn},
      {kName, K::Edit, "", 0, 0, 200},
      {kStereotypeLine, K::CheckBox, "Stereotyp"},
  };
}

std::vector<ControlTemplate> VisibilityAndDisplayRows(int shownId) {
  using K = ControlKind;
  using namespace memberpage;
  return {
      {kVisibilityGroup, K::GroupBox, "&Sichtbarkeit"},
      {kPublic, K::RadioButton, "Public", kVisibilityGroup},
      {kProtected, K::RadioButton, "Protected", kVisibilityGroup},
      {kPrivate, K::RadioButton, "Private", kVisibilityGroup},
      {kFriendly, K::RadioButton, "Friendly", kVisibilityGroup},
      {kDisplayGroup, K::GroupBox, "&Darstellung"},
      {shownId, K::CheckBox, "Anzeigen", kDisplayGroup},
  };
}

// Copies the parts one after another, so the order of the arguments is the order of the rows.
std::vector<ControlTemplate> JoinRows(std::initializer_list<std::vector<ControlTemplate>> parts) {
  std::vector<ControlTemplate> rows;
  for (const auto& part : parts) rows.insert(rows.end(), part.begin(), part.end());
  return rows;
}

// The handlers reach the derived page's LoadFields and UpdateControls, which works because they
// run on events after construction and not from here.
template <class Member>
CDlgEditClassMemberPage<Member>::CDlgEditClassMemberPage(DialogTemplate tmpl, MemberPageControls ids,
                                                         MemberPageTexts texts)
    : CDlgEditClassPage(std::move(tmpl)), m_ids(ids), m_texts(texts) {
  OnChanged(m_ids.list, [this] { SelectionRule(); });
  OnStep(m_ids.upDown, [this](int step) { MoveRule(step); });
  OnClicked(m_ids.add, [this] { AddRule(); });
  OnClicked(m_ids.remove, [this] { DeleteRule(); });
}

template <class Member>
CDlgEditClassMemberPage<Member>::~CDlgEditClassMemberPage() {
  // The copies go with the page; nothing may point into them.
  m_current = nullptr;
}

template <class Member>
void CDlgEditClassMemberPage<Member>::SetClass(CClass* c) {
  m_class = c;
  // Mirrors the link between the real classes, so that code given only the class copy finds the
  // twin's copy. A class without a twin gets a null link.
  m_classCopy.SetTwin(c && c->GetTwin() ? &m_twinCopy : nullptr);
}

template <class Member>
bool CDlgEditClassMemberPage<Member>::IsAnalysis() const {
  return m_diagram && m_diagram->IsAnalysis();
}

// Returns -1 for no selection and also for a row beyond the copied members, so callers may index
// the list after testing for s >= 0.
template <class Member>
int CDlgEditClassMemberPage<Member>::Selected() const {
  const int s = GetCurSel(m_ids.list);
  return s >= 0 && s < static_cast<int>(MemberKindOf<Member>::List(m_classCopy).size()) ? s : -1;
}

template <class Member>
void CDlgEditClassMemberPage<Member>::OnInitDialog() {
  ResetContent(m_ids.list);
  UpdateData(false);
  // m_loaded guards OnApply: a page whose copies were never loaded must not write its empty lists
  // over the class.
  if (m_class) m_loaded = LoadMemberCopies<Member>(*m_class, m_classCopy, m_twinCopy, IsAnalysis());
  for (const Member* m : MemberKindOf<Member>::List(m_classCopy)) InsertString(m_ids.list, -1, MemberEntryText(*m));
  SelectFirstOrNothing();
}

// An empty list has no member to load, so only the enabled state is updated.
template <class Member>
void CDlgEditClassMemberPage<Member>::SelectFirstOrNothing() {
  if (GetCount(m_ids.list) > 0) {
    SetCurSel(m_ids.list, 0);
    SelectionRule();
  } else {
    UpdateControls(0);
  }
}

// The order matters: the fields are loaded and shown before UpdateControls, which may read the
// controls again and would otherwise pick up the previous member's values. AfterSelection runs
// even when nothing is selected.
template <class Member>
void CDlgEditClassMemberPage<Member>::SelectionRule() {
  const int s = Selected();
  if (s >= 0) {
    m_current = MemberKindOf<Member>::List(m_classCopy)[s];
    LoadFields(*m_current);
    UpdateData(false);
    UpdateControls(1);
  }
  AfterSelection();
}

// The controls are read even without a current member, so the page's variables stay up to date.
// Passing false for markModified changes the member without flagging the page.
template <class Member>
void CDlgEditClassMemberPage<Member>::EditCurrent(const std::function<void(Member&)>& edit, bool markModified) {
  ReadControls();
  if (!m_current) return;
  edit(*m_current);
  if (markModified) SetModified();
}

template <class Member>
void CDlgEditClassMemberPage<Member>::RewriteSelectedEntry() {
  const int s = Selected();
  if (s >= 0 && m_current) ReplaceString(m_ids.list, s, MemberEntryText(*m_current));
}

// MoveMember changes the copy first, then both affected rows are rewritten. Step -1 on row 2
// exchanges rows 2 and 1 and moves the selection to row 1, so the same member stays selected.
template <class Member>
void CDlgEditClassMemberPage<Member>::MoveRule(int step) {
  const int s = Selected();
  if (s >= 0 && MoveMember<Member>(m_classCopy, s, step)) {
    const auto& list = MemberKindOf<Member>::List(m_classCopy);
    ReplaceString(m_ids.list, s, MemberEntryText(*list[s]));
    ReplaceString(m_ids.list, s + step, MemberEntryText(*list[s + step]));
    SetCurSel(m_ids.list, s + step);
  }
  SetModified();
}

// RunNewMemberDialog must append the new member to m_classCopy, because the last one there
// supplies the text of the new row.
template <class Member>
void CDlgEditClassMemberPage<Member>::AddRule() {
  if (!RunNewMemberDialog()) return;
  m_changed = 1;
  SetModified();
  const auto& list = MemberKindOf<Member>::List(m_classCopy);
  if (!list.empty()) InsertString(m_ids.list, -1, MemberEntryText(*list.back()));
  SetCurSel(m_ids.list, 0);
  SelectionRule();
}

// Asks before touching anything, so a refusal leaves copy and list as they were. The question
// depends on whether the member has a twin and on the kind of diagram.
template <class Member>
void CDlgEditClassMemberPage<Member>::DeleteRule() {
  const int s = Selected();
  if (s < 0) {
    UpdateControls(0);
    return;
  }
  Member* doomed = MemberKindOf<Member>::List(m_classCopy)[s];
  Member* twin = doomed->GetTwin();
  const char* question = !twin ? m_texts.askRemove
                         : IsAnalysis() ? m_texts.askRemoveAnalysisLinked
                                        : m_texts.askRemoveDesignLinked;
  if (ShowMessage(FillName(question, doomed->GetName()), MsgButtons::YesNo) != MsgAnswer::Yes) return;
  // Taking the member out of the copy doesn't destroy it. It belongs to this method until the
  // delete at the end, after the twin has been dealt with.
  TakeMember<Member>(m_classCopy, doomed);
  DeleteString(m_ids.list, s);
  // Nothing may point at the member once it is gone.
  m_current = nullptr;
  // Only an analysis diagram offers to delete the twin as well. In every other case the twin stays
  // and loses its link, which would otherwise point at a deleted member.
  if (IsAnalysis() && twin) {
    if (ShowMessage(FillName(m_texts.askRemoveTwinToo, twin->GetName()), MsgButtons::YesNo) == MsgAnswer::Yes) {
      if (Member* taken = TakeMember<Member>(m_twinCopy, twin)) delete taken;
    } else {
      twin->SetTwin(nullptr);
    }
  } else if (twin) {
    twin->SetTwin(nullptr);
  }
  delete doomed;
  SetModified();
  SelectFirstOrNothing();
  SelectionRule();
}

template <class Member>
bool CDlgEditClassMemberPage<Member>::RefuseUnstorableMember() {
  // What the user typed reaches the member while it is typed, unchecked;
  // only the shown member's fields have been validated by now.
  const auto& list = MemberKindOf<Member>::List(m_classCopy);
  // Stops at the first member with a character that can't be stored. If member 2 is the first, row
  // 2 gets selected and later ones wait for the next attempt.
  for (int i = 0; i < static_cast<int>(list.size()); ++i) {
    const std::string bad = UnstorableCharacter(*list[i]);
    if (bad.empty()) continue;
    // Shown in its fields, the member is refused as any field is: the
    // message, and the focus on the field that holds the character.
    if (Selected() != i) {
      SetCurSel(m_ids.list, i);
      SelectionRule();
    }
    // UpdateData(true) normally reports the bad field itself. If it passes, because the character
    // sits in a text it doesn't cover, the message is shown here; applying is refused either way.
    if (UpdateData(true)) ShowMessage(FormatMessage(kMsgNotStorable, bad));
    return true;
  }
  return false;
}

// A page with nothing loaded counts as applied, so it doesn't hold up the others. The character
// check precedes the write-back, so a refusal there leaves the class unchanged.
template <class Member>
bool CDlgEditClassMemberPage<Member>::OnApply() {
  if (!m_class || !m_loaded) return true;
  if (RefuseUnstorableMember()) return false;
  if (!WriteBackMembers<Member>(m_classCopy, m_twinCopy, *m_class, IsAnalysis())) return false;
  m_changed = 1;
  UpdateProjectViews(m_class);
  return true;
}

// The template's bodies are in this source file, so other files can link only to the kinds
// instantiated here. A further kind of member needs its own line and a MemberTexts overload.
template class CDlgEditClassMemberPage<CAttribut>;
template class CDlgEditClassMemberPage<COperation>;
