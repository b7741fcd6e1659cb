#pragma once
// "Neue Bezeichnung": asks for one name, proposing the current one.  The
// caller applies it (a diagram's new name, an actor's or a boundary's).
#include <string>

#include "dialogs/DialogKit.h"

namespace renamedlg {
enum : int { kName = 1190 };
}  // namespace renamedlg

class CDlgRename : public CDlgBase {
 public:
  static constexpr int kTemplateId = 193;
  explicit CDlgRename(std::string proposed, QWidget* parent = nullptr);

  // Replaces the name before the dialog is shown again.
  void SetName(const std::string& name) { m_name = name; }
  const std::string& GetName() const { return m_name; }

 protected:
  void DoDataExchange(CDataExchange& dx) override;

 private:
  std::string m_name;
};
