#pragma once
// "Objekt bearbeiten": the name, the class and the attribute values of an
// object of an object diagram.  The dialog edits a copy of the object that
// the caller takes back on OK.
//
// The entry list is the working list of attribute values ("Farbe = rot" or
// "Farbe"); the two fields of "Aktueller Eintrag" show the selected entry
// split at its first "=" and rewrite it as the user types.  The class combo
// offers the classes of the diagram's parent class diagram; the attribute
// list shows the attributes of the class named, and "<<" adds an entry for
// each chosen attribute that has none yet.  OK writes every entry that is
// not blank, each followed by a newline.
#include <string>

#include "dialogs/DialogKit.h"
#include "dialogs/typelist/TypeListDialogSupport.h"
#include "model/ElementObject.h"

class CDiagramClasses;

namespace editobject {
enum : int {
  kEntries = 1230,
  kAttributes = 1228,
  kLabel = 1229,
  kName = 1246,
  kValue = 1232,
  kClass = 1185,
  kAdd = 1240,
  kRemove = 1231,
  kCopyAttributes = 1233,
  // The frames have no number of their own that anyone addresses.
  kGroupEntries = 1901,
  kGroupCurrent = 1902,
  kGroupClass = 1903,
};
}  // namespace editobject

class CDlgEditObject : public CDlgBase {
 public:
  static constexpr int kTemplateId = EditObjectRequest::kTemplateId;
  // A copy of the object; `diagram` is the object diagram that holds it,
  // whose parent class diagram offers class and attribute names.
  CDlgEditObject(const CElementObject& object, const CDiagramObject* diagram, QWidget* parent = nullptr);
  // For the dialog registry: on OK the request's working object takes the result.
  explicit CDlgEditObject(EditObjectRequest& request);

  // After OK: the edited copy.
  const CElementObject& GetWorkingObject() const { return m_working; }

  void OnOK() override;

 protected:
  void OnInitDialog() override;
  void DoDataExchange(CDataExchange& dx) override;

 private:
  void OnClassChanged();
  void FillAttributes();
  void OnCopyAttributes();
  void OnAdd();
  void OnRemove();

  CElementObject m_working;
  const CDiagramClasses* m_classes;
  EditObjectRequest* m_request = nullptr;
  CEntryListEditor m_entries;
  std::string m_name;
  std::string m_className;
};

DialogTemplate EditObjectTemplate();
