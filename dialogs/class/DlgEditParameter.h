#pragma once
// The parameter dialog: edits one parameter of an operation, or adds a new
// one to it ("Name", "NULL" and no type proposed).  Cancel changes nothing.
#include <string>

#include "dialogs/DialogKit.h"

class COperation;
class CParameter;
class CTypeList;
struct EditParameterRequest;

namespace parameterdialog {
enum : int {
  kName = 1000,
  kInitialValue = 1175,
  kType = 1182,
};
}  // namespace parameterdialog

class CDlgEditParameter : public CDlgBase {
 public:
  static constexpr int kTemplateId = 142;
  explicit CDlgEditParameter(QWidget* parent = nullptr);
  // For the dialog registry: the request's operation, index and type list.
  explicit CDlgEditParameter(EditParameterRequest& request);

  // The operation; index -1 adds a new parameter, another index edits the
  // parameter there.
  void SetOperation(COperation* op, int index);
  void SetTypeList(const CTypeList* types) { m_types = types; }

  void OnOK() override;

 protected:
  void DoDataExchange(CDataExchange& dx) override;
  void OnInitDialog() override;

 private:
  std::string m_name = "Name";
  std::string m_initialValue = "NULL";
  std::string m_type;
  COperation* m_operation = nullptr;
  CParameter* m_parameter = nullptr;
  bool m_adding = true;  // an index that names no parameter adds nothing either
  const CTypeList* m_types = nullptr;
};

DialogTemplate EditParameterTemplate();
