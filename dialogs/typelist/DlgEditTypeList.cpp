/*
 * Shows the type list as a tree and lets the user edit, load, save and generate it. Changes go
 * straight into m_typeList, and RebuildTree then draws the tree anew from it. Each enumeration or
 * class item carries a plain pointer to its model object, which SelectedEntry hands to OnEdit and
 * OnRemove. Those pointers are good only while the objects live, so whatever removes or reloads
 * entries has to rebuild the tree before the selection is used again.
 */
#include "dialogs/typelist/DlgEditTypeList.h"

#include <QTreeWidget>
#include <memory>

#include "dialogs/DirectoryDialog.h"
#include "model/Strings.h"
#include "model/TypeList.h"
#include "platform/core/FileIo.h"
#include "res/Icons.h"

using namespace edittypelist;

const char* const CDlgEditTypeList::kMsgNoPath =
    "Die Typdateien können erst erzeugt werden, wenn ein Pfad für die Typenliste gewählt ist.\n"
    "Bitte wählen Sie ihn mit \"Pfad\".";
const char* const CDlgEditTypeList::kAskLoadExisting =
    "Im gewählten Verzeichnis gibt es bereits eine Typenliste.\nSoll sie geladen werden?";
// FormatMessage puts the entry's name in place of %1 here and in the next text.
const char* const CDlgEditTypeList::kAskRemoveEnum = "Den Aufzählungstyp \"%1\" wirklich entfernen?";
const char* const CDlgEditTypeList::kAskRemoveClass = "Die elementare Klasse \"%1\" wirklich entfernen?";

namespace {
constexpr int kIdsUntitled = 61443;
// The folder browser starts at the top of the file system, where the
// computer's drives are.
const char kBrowseRoot[] = "/";

// Stores the kind of the item as its image number, and the model object as an integer, since the
// item does not own it. Items without an object of their own, such as roots, values and
// attributes, hold null. A non-null parent takes the new item as its last child and owns it.
QTreeWidgetItem* AddItem(QTreeWidgetItem* parent, const std::string& text, int image, void* entry = nullptr) {
  auto* item = new QTreeWidgetItem(parent);
  item->setText(0, QString::fromStdString(text));
  item->setIcon(0, TypeTreeIcon(image));
  item->setData(0, kRoleImage, image);
  item->setData(0, kRoleEntry, QVariant::fromValue(reinterpret_cast<quintptr>(entry)));
  return item;
}

// Made without a parent, so the item belongs to nobody until addTopLevelItem gives it to the tree.
QTreeWidgetItem* AddRoot(QTreeWidget* tree, const std::string& text) {
  auto* item = AddItem(nullptr, text, kImageRoot);
  tree->addTopLevelItem(item);
  return item;
}
}  // namespace

DialogTemplate EditTypeListTemplate() {
  using K = ControlKind;
  return {CDlgEditTypeList::kTemplateId,
          "Typenliste bearbeiten",
          {
              {kIdStatic, K::Label, "Vorhandene Typen"},
              {kTree, K::Tree, "", 0, 0, 420, 320},
              {kNewClass, K::PushButton, "Neue Klasse"},
              {kNewEnum, K::PushButton, "Neuer Enum"},
              {kEdit, K::PushButton, "Bearbeiten"},
              {kRemove, K::PushButton, "Entfernen"},
              {kIdStatic, K::Label, "Verzeichnis"},
              {kPath, K::Edit, "", 0, kReadOnly},
              {kChoosePath, K::PushButton, "Pfad"},
              {kLoad, K::PushButton, "Laden"},
              {kSave, K::PushButton, "Speichern"},
              {kGenerate, K::PushButton, "Generieren"},
              {kIdOk, K::PushButton, "OK"},
              {kIdCancel, K::PushButton, "Abbrechen"},
          }};
}

CDlgEditTypeList::CDlgEditTypeList(CTypeList& typeList, QWidget* parent)
    : CDlgBase(EditTypeListTemplate(), parent), m_typeList(typeList) {
  OnClicked(kEdit, [this] { OnEdit(); });
  OnDoubleClicked(kTree, [this] { OnEdit(); });
  OnClicked(kRemove, [this] { OnRemove(); });
  OnClicked(kNewClass, [this] { OnNewClass(); });
  OnClicked(kNewEnum, [this] { OnNewEnum(); });
  OnClicked(kChoosePath, [this] { ChoosePath(); });
  OnClicked(kLoad, [this] { OnLoad(); });
  OnClicked(kSave, [this] { m_typeList.Save(); });
  OnClicked(kGenerate, [this] { OnGenerate(); });
}

void CDlgEditTypeList::DoDataExchange(CDataExchange& dx) { dx.Text(kPath, m_path); }

void CDlgEditTypeList::OnInitDialog() {
  m_path = m_typeList.GetPath();
  UpdateData(false);
  // A list without a folder asks for one right away. The rebuild below is still needed, because
  // ChoosePath fills the tree only when it loads an existing list.
  if (!m_typeList.HasPath()) ChoosePath();
  RebuildTree();
}

// Builds the three groups from scratch. clear deletes the old items, so item pointers and the
// selection from before the call are lost.
void CDlgEditTypeList::RebuildTree() {
  auto* tree = GetItem<QTreeWidget>(kTree);
  if (!tree) return;
  Filling filling(*this);
  tree->clear();
  QTreeWidgetItem* standard = AddRoot(tree, "Standardtypen");
  for (int i = 0; i < CTypeList::kBuiltinTypeCount; ++i)
    AddItem(standard, m_typeList.GetBuiltinTypeName(i), kImageStandardType);

  QTreeWidgetItem* enums = AddRoot(tree, "Aufzählungstypen");
  QTreeWidgetItem* lastEnum = nullptr;
  for (const auto& e : m_typeList.GetEnums()) {
    lastEnum = AddItem(enums, e->GetName(), kImageEnum, e.get());
    for (const auto& value : e->GetValues()) AddItem(lastEnum, value, kImageEnumEntry);
  }
  // Scrolling to an item also opens its parent, so a group with entries is shown expanded. The
  // class group scrolls last and therefore decides the final position when both have entries.
  if (lastEnum) tree->scrollToItem(lastEnum);

  QTreeWidgetItem* classes = AddRoot(tree, "Elementare Klassen");
  QTreeWidgetItem* lastClass = nullptr;
  for (const auto& c : m_typeList.GetElementaryClasses()) {
    lastClass = AddItem(classes, c->GetName(), kImageClass, c.get());
    for (const auto& a : c->GetAttributes()) AddItem(lastClass, a, kImageAttribute);
    for (const auto& o : c->GetOperations()) AddItem(lastClass, o->GetDeclaration(), kImageOperation);
  }
  if (lastClass) tree->scrollToItem(lastClass);
}

// A cancelled or empty choice changes nothing. Otherwise m_path and the path of the list are set
// together, which OnGenerate relies on, and SetPath comes before GetFilePath so that the file is
// looked for in the new folder.
void CDlgEditTypeList::ChoosePath() {
  const std::optional<std::string> chosen = FileDialogs().GetDirectory(kChoosePathTitle, kBrowseRoot);
  if (!chosen || chosen->empty()) return;
  m_path = CDirectoryDialog::TrimDirectory(*chosen);
  m_typeList.SetPath(m_path);
  UpdateData(false);
  // The list in memory is saved there when the program ends: a list that
  // the folder holds already would be lost unless the user wants it.
  if (FileExists(m_typeList.GetFilePath()) &&
      ShowMessage(kAskLoadExisting, MsgButtons::YesNo) == MsgAnswer::Yes)
    OnLoad();
}

// The tree still points to the entries from before the load, so it is rebuilt at once.
void CDlgEditTypeList::OnLoad() {
  m_typeList.Load();
  RebuildTree();
}

// Finds the enumeration or class that the selection stands for, or returns an empty result. With
// an attribute selected, the item is swapped for its parent, so the result is kImageClass with the
// pointer of the class.
CDlgEditTypeList::Selected CDlgEditTypeList::SelectedEntry() const {
  auto* tree = GetItem<QTreeWidget>(kTree);
  QTreeWidgetItem* item = tree ? tree->currentItem() : nullptr;
  // The current item of a Qt tree need not be selected, so both are required.
  if (!item || !item->isSelected()) return {};
  int image = item->data(0, kRoleImage).toInt();
  // Leaves out the kinds numbered below kImageEnum; the test depends on the order of the image
  // constants.
  if (image < kImageEnum) return {};
  // An entry, attribute or operation stands for its enumeration or class.
  if ((image == kImageEnumEntry || image == kImageAttribute || image == kImageOperation) && item->parent()) {
    item = item->parent();
    image = item->data(0, kRoleImage).toInt();
  }
  if (image != kImageEnum && image != kImageClass) return {};
  return {image, reinterpret_cast<void*>(item->data(0, kRoleEntry).value<quintptr>())};
}

void CDlgEditTypeList::OnEdit() {
  const Selected s = SelectedEntry();
  if (s.image == kImageEnum) {
    // An enumeration is written only on OK, so a cancelled editor needs no rebuild.
    if (static_cast<CEnum*>(s.entry)->Edit()) RebuildTree();
  } else if (s.image == kImageClass) {
    // Operations and the name reach the class also when its editor is cancelled.
    static_cast<CElementaryClass*>(s.entry)->Edit(&m_typeList);
    RebuildTree();
  }
}

// Asks before removing, and reads the name for the question while the object still exists. Any
// answer but Yes leaves the list and the tree alone.
void CDlgEditTypeList::OnRemove() {
  const Selected s = SelectedEntry();
  if (s.image == kImageEnum) {
    auto* e = static_cast<CEnum*>(s.entry);
    if (ShowMessage(FormatMessage(kAskRemoveEnum, e->GetName()), MsgButtons::YesNo) != MsgAnswer::Yes) return;
    m_typeList.RemoveEnum(e);
  } else if (s.image == kImageClass) {
    auto* c = static_cast<CElementaryClass*>(s.entry);
    if (ShowMessage(FormatMessage(kAskRemoveClass, c->GetName()), MsgButtons::YesNo) != MsgAnswer::Yes) return;
    m_typeList.RemoveElementaryClass(c);
  } else {
    return;
  }
  RebuildTree();
}

// The placeholder name is set before Edit, because the class editor copies the name when it opens.
// The class joins the list only after OK; on Cancel the unique_ptr deletes it, together with any
// operations added in the editor.
void CDlgEditTypeList::OnNewClass() {
  auto c = std::make_unique<CElementaryClass>();
  c->SetName(LoadString(kIdsUntitled));
  if (!c->Edit(&m_typeList)) return;
  m_typeList.AddElementaryClass(std::move(c));
  RebuildTree();
}

// As with a new class, the enumeration reaches the list only after OK and is deleted otherwise.
void CDlgEditTypeList::OnNewEnum() {
  auto e = std::make_unique<CEnum>();
  if (!e->Edit()) return;
  m_typeList.AddEnum(std::move(e));
  RebuildTree();
}

// Stops with a message when the list has no folder. Past that check m_path equals the folder of
// the list, as OnInitDialog and ChoosePath keep the two in step.
void CDlgEditTypeList::OnGenerate() {
  if (!m_typeList.HasPath()) {
    ShowMessage(kMsgNoPath);
    return;
  }
  m_typeList.GenerateTypeFiles(m_path);
}
