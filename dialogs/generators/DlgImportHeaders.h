#pragma once
// "Header-Dateien": fills an empty design class diagram from the C++
// headers of one folder.  On opening it warns that the reading is not
// complete and asks for the folder; "Pfad" asks again.  The list shows the
// folder's "*.h" files; OK imports every one of them in list order (into a
// design diagram only) and ends the dialog.
#include <string>
#include <vector>

#include "dialogs/DialogKit.h"

class CDiagramClasses;

namespace importheaders {
enum : int { kFiles = 1079, kPath = 1078 };
constexpr const char* kWarning =
    "Falls Sie zufällig auf diese Hintertür stoßen, müssen wir Sie darauf hinweisen,\n"
    "daß der Quellcode nicht bei jeder Klasse zu 100% eingelesen wird !!";
}  // namespace importheaders

class CDlgImportHeaders : public CDlgBase {
 public:
  static constexpr int kTemplateId = 168;
  explicit CDlgImportHeaders(CDiagramClasses* diagram, QWidget* parent = nullptr);

  void OnPath();
  void OnOK() override;

  // Classes imported by this dialog.
  int ImportedCount() const { return m_count; }
  const std::string& GetFolder() const { return m_folder; }

 protected:
  void OnInitDialog() override;

 private:
  int m_count = 0;
  CDiagramClasses* m_diagram;
  std::string m_folder;
  std::vector<std::string> m_files;  // as listed, in list order
};
