#pragma once
// "Operationen", the operation page of the class sheet: the class's
// operations in order with their fields, return type, implementation and
// parameters.  It works like the attribute page on working copies of the
// operation lists of the class and its twin.  In an analysis diagram an
// operation has no visibility, return type, parameters or implementation;
// in a design diagram the constructor (the operation with an empty return
// type) keeps its name, stays and never becomes a stereotype line.
#include <string>

#include "dialogs/class/DlgEditClassMemberPage.h"
#include "dialogs/class/ParameterListPart.h"

class COperation;

// The control ids of the operation page (and those of memberpage).
namespace operationpage {
using namespace memberpage;
inline constexpr int kList = 1153;
inline constexpr int kAdd = 1215;
inline constexpr int kRemove = 1217;
inline constexpr int kShown = 1156;
inline constexpr int kReturnTypeLabel = 1081;
inline constexpr int kReturnType = 1039;
inline constexpr int kClassOperation = 1036;
inline constexpr int kAbstract = 1159;
inline constexpr int kParameterLabel = 1183;
inline constexpr int kParameters = 1167;
inline constexpr int kAddParameter = 1112;
inline constexpr int kRemoveParameter = 1173;
inline constexpr int kDescriptionLabel = 1104;
inline constexpr int kDescription = 1009;
inline constexpr int kImplementationLabel = 1106;
inline constexpr int kImplementation = 1013;
}  // namespace operationpage

extern const char* const kMsgOperationStereotypeRefused;

class CDlgEditClassOperation : public CDlgEditClassMemberPage<COperation> {
 public:
  static constexpr int kTemplateId = 128;
  CDlgEditClassOperation();
  QIcon TabIcon() const override;

  // Replaces the destination's operations by copies of the source's (with
  // normalise 1 every operation but the constructors named as identifiers).
  static bool CopyOperations(const CClass& source, CClass& destination, int normalise);
  static void RelinkTwins(const CClass& a, CClass& b);

  // The constructors of the class copy follow the class's new name.
  void OnClassRenamed(const std::string& from, const std::string& to) override;

  int GetSelectedParameter() const { return m_parameters.Selected(); }

 protected:
  void DoDataExchange(CDataExchange& dx) override;
  void OnInitDialog() override;
  void LoadFields(const COperation& op) override;
  void UpdateControls(int withSelection) override;
  bool RunNewMemberDialog() override;
  void AfterSelection() override;

 private:
  void StereotypeRule();
  bool IsConstructor(const COperation* op) const;

  int m_visibility = -1;
  int m_stereotypeLine = 0;
  int m_shown = 0;
  std::string m_name;
  std::string m_returnType;
  int m_classOperation = 0;
  int m_abstract = 0;
  std::string m_description;
  std::string m_implementation;
  CParameterListPart m_parameters;
};

DialogTemplate EditClassOperationTemplate();
