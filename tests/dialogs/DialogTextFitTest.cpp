// Texts that a dialog shows in its drop-down boxes fit their boxes: the
// dialog is as wide as the longest entry asks for, whether the entries were
// there when the box was made or came with the dialog's initialisation.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QStyle>
#include <QStyleOptionComboBox>

#include "ProjectDialogsSupport.h"
#include "dialogs/project/DlgNewDiagram.h"

namespace {

// The entries of the box that the shown text area would cut.
std::vector<std::string> CutEntries(QComboBox& box) {
  QStyleOptionComboBox option;
  option.initFrom(&box);
  option.editable = box.isEditable();
  option.frame = box.hasFrame();
  const QRect field = box.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &box);
  std::vector<std::string> cut;
  for (int i = 0; i < box.count(); ++i)
    if (box.fontMetrics().horizontalAdvance(box.itemText(i)) > field.width()) cut.push_back(box.itemText(i).toStdString());
  return cut;
}

class DialogTextFit : public OpenProject, public ::testing::Test {};

TEST_F(DialogTextFit, TheNewDiagramDialogShowsTheWholeNameOfEveryClassDiagram) {
  AddClasses("Allgemeines OOA Klassendiagramm", 1);
  AddClasses("Allgemeines OOD Klassendiagramm", 0);
  AddClasses("Klassendiagramm der Lagerverwaltung mit Inventur", 1);
  ModalScript script;
  std::vector<std::string> cut;
  int entries = 0;
  script.Then([&](CDlgModal& m) {
    auto* box = FindControlAs<QComboBox>(&m, newdiagram::kParent);
    ASSERT_NE(box, nullptr);
    entries = box->count();
    cut = CutEntries(*box);
  });
  CDlgNewDiagram(&doc).DoModal();
  EXPECT_GE(entries, 3);
  EXPECT_EQ(cut, std::vector<std::string>{});
}

}  // namespace
