#pragma once
// "Typenliste bearbeiten": the type list as a tree (standard types,
// enumerations with their entries, elementary classes with their attributes
// and operations), its directory, loading, saving and generating its files,
// and the editors of its enumerations and elementary classes.  Every change
// goes straight into the list; "Abbrechen" only closes the dialog.
#include <string>

#include "dialogs/DialogKit.h"

class CTypeList;
class QTreeWidgetItem;

namespace edittypelist {
enum : int {
  kTree = 1234,
  kPath = 1006,
  kSave = 1248,
  kLoad = 1249,
  kGenerate = 1251,
  kNewClass = 1236,
  kNewEnum = 1239,
  kEdit = 1241,
  kRemove = 1005,
  kChoosePath = 1007,
};

// The image of a tree item, which also tells what the item stands for.
enum TreeImage : int {
  kImageRoot = 0,
  kImageStandardType = 2,
  kImageEnum = 3,
  kImageEnumEntry = 4,
  kImageClass = 5,
  kImageAttribute = 6,
  kImageOperation = 7,
};
// The item roles that carry the image and the entry an item belongs to.
constexpr int kRoleImage = Qt::UserRole;
constexpr int kRoleEntry = Qt::UserRole + 1;
}  // namespace edittypelist

class CDlgEditTypeList : public CDlgBase {
 public:
  static constexpr int kTemplateId = 103;
  static constexpr const char* kChoosePathTitle =
      "Bitte wählen sie zuerst einen Pfad an dem die Typenliste abgespeichert werden soll!";
  static const char* const kMsgNoPath;
  static const char* const kAskLoadExisting;
  static const char* const kAskRemoveEnum;   // %1: the name
  static const char* const kAskRemoveClass;  // %1: the name

  explicit CDlgEditTypeList(CTypeList& typeList, QWidget* parent = nullptr);

  // Fills the tree from the list.
  void RebuildTree();
  // The folder choice for the list's directory; when the chosen folder
  // holds a list already, asks whether to load it.
  void ChoosePath();

 protected:
  void OnInitDialog() override;
  void DoDataExchange(CDataExchange& dx) override;

 private:
  // The enumeration or elementary class that the selected item stands for.
  struct Selected {
    int image = -1;
    void* entry = nullptr;
  };
  Selected SelectedEntry() const;
  // "Laden": the list from its folder, shown in the tree.
  void OnLoad();
  void OnEdit();
  void OnRemove();
  void OnNewClass();
  void OnNewEnum();
  void OnGenerate();

  std::string m_path;
  CTypeList& m_typeList;
};

DialogTemplate EditTypeListTemplate();
