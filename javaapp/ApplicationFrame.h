#pragma once
// The application of one generation: its name, the entry and list dialogs
// of its classes, and its frame class, whose menu bar opens an entry dialog
// ("Erfassen") and a list dialog ("Listen") for every non-abstract class.
// The table controls find the entry dialog of their far end here.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "javaapp/GuiModel.h"

namespace javaapp {

class CJavaApplication {
 public:
  // Without a name (or with one of which no identifier is left) the
  // application is called this.
  static constexpr const char* kUnnamed = "UnnamedApp";

  std::string GetName() const { return m_name; }
  void SetName(const std::string& name) { m_name = name; }
  // The identifier of the name, which names the frame class, its file and
  // the program that is started.
  std::string GetIdentifier() const;

  // Appends the dialog and makes this its application.
  CJavaEntryDialog* AddEntryDialog(std::unique_ptr<CJavaEntryDialog> dialog);
  CJavaListDialog* AddListDialog(std::unique_ptr<CJavaListDialog> dialog);
  const std::vector<std::unique_ptr<CJavaEntryDialog>>& GetEntryDialogs() const { return m_entryDialogs; }
  const std::vector<std::unique_ptr<CJavaListDialog>>& GetListDialogs() const { return m_listDialogs; }
  // The last entry dialog of that class name, or null.
  CJavaEntryDialog* FindEntryDialog(const std::string& className) const;

  // The file names of the dialogs, each after `prefix`: the entry dialogs,
  // then the list dialogs.
  std::vector<std::string> GetDialogFileList(const std::string& prefix) const;

  // "Id.java" and the frame class's text.
  std::string GetFileName() const;
  std::string BuildFile() const;

 private:
  void WriteDefaultConstructor(CTextWriter& out, const std::string& id) const;
  void WriteInitControls(CTextWriter& out) const;
  void WriteInitMenus(CTextWriter& out) const;
  void WriteEntryMenu(CTextWriter& out) const;
  void WriteListMenu(CTextWriter& out) const;
  void WriteRegisterListeners(CTextWriter& out) const;
  void WriteTitleConstructor(CTextWriter& out, const std::string& id) const;
  void WriteMain(CTextWriter& out, const std::string& id) const;
  void WriteDeclareControls(CTextWriter& out) const;
  void WriteDeclareMenus(CTextWriter& out) const;
  void WriteSymWindow(CTextWriter& out, const std::string& id) const;
  void WriteWindowClosing(CTextWriter& out, const std::string& id) const;
  void WriteSymAction(CTextWriter& out) const;
  void WriteMenuHandlers(CTextWriter& out) const;

  std::string m_name;
  std::vector<std::unique_ptr<CJavaListDialog>> m_listDialogs;
  std::vector<std::unique_ptr<CJavaEntryDialog>> m_entryDialogs;
  std::map<std::string, CJavaEntryDialog*> m_entryByClass;  // the last of each name
};

}  // namespace javaapp
