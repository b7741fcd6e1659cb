#pragma once
// "Attribute", the attribute page of the class sheet: the class's attributes
// in order with every field, adding, deleting and moving them, and the
// switch that turns an attribute into a stereotype line ("<<" name ">>",
// grouping the attributes below it in the class box).  It edits working
// copies of the attribute lists of the class and its twin (see
// CDlgEditClassMemberPage) and writes them back when the sheet applies.
#include <string>

#include "dialogs/class/DlgEditClassMemberPage.h"

class CAttribut;

// The control ids of the attribute page (and those of memberpage).
namespace attributepage {
using namespace memberpage;
inline constexpr int kList = 1171;
inline constexpr int kShown = 1033;
inline constexpr int kTypeLabel = 30001;
inline constexpr int kType = 1039;
inline constexpr int kStartValueLabel = 30002;
inline constexpr int kStartValue = 1010;
inline constexpr int kClassScope = 1044;
inline constexpr int kDerived = 1212;
inline constexpr int kDescriptionLabel = 30005;
inline constexpr int kDescription = 1009;
inline constexpr int kRestrictionLabel = 30003;
inline constexpr int kRestriction = 1011;
inline constexpr int kAliasLabel = 30004;
inline constexpr int kAlias = 1238;
inline constexpr int kUnitLabel = 30006;
inline constexpr int kUnit = 1245;
inline constexpr int kKey = 1057;
inline constexpr int kMandatory = 1052;
inline constexpr int kPersistent = 1067;
inline constexpr int kReadonly = 1013;
inline constexpr int kAdd = 1196;
inline constexpr int kRemove = 1205;
}  // namespace attributepage

// The page's messages.
extern const char* const kMsgAttributeStereotypeRefused;

class CDlgEditClassAttribut : public CDlgEditClassMemberPage<CAttribut> {
 public:
  static constexpr int kTemplateId = 130;
  CDlgEditClassAttribut();
  QIcon TabIcon() const override;

  // Replaces the destination's attributes by copies of the source's (names
  // in the identifier form when normalise is 1); see CopyMembers.
  static bool CopyAttributes(const CClass& source, CClass& destination, int normalise);
  // Links the attributes of b and of b's twin as those of a and a's twin are.
  static void RelinkTwins(const CClass& a, CClass& b);

 protected:
  void DoDataExchange(CDataExchange& dx) override;
  void OnInitDialog() override;
  void LoadFields(const CAttribut& a) override;
  void UpdateControls(int withSelection) override;
  bool RunNewMemberDialog() override;

 private:
  void StereotypeRule();

  int m_visibility = -1;
  int m_stereotypeLine = 0;
  int m_shown = 0;
  std::string m_startValue;
  std::string m_type;
  std::string m_name;
  int m_classScope = 0;
  int m_derived = 0;
  std::string m_description;
  std::string m_restriction;
  std::string m_alias;
  std::string m_unit;
  int m_key = 0;
  int m_mandatory = 0;
  int m_persistent = 0;
  int m_readOnly = 0;
};

DialogTemplate EditClassAttributTemplate();
