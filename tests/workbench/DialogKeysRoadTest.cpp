// Dialogs of the real program under the keyboard: "Diagramm hinzufügen"
// from the project menu shows the whole name of every class diagram in its
// box, Enter on the focused "Abbrechen" adds nothing, and Enter in the name
// field adds the diagram.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>

#include "DesignRoad.h"
#include "dialogs/AllDialogs.h"
#include "dialogs/DialogKit.h"
#include "dialogs/project/DlgNewDiagram.h"
#include "support/Fakes.h"

namespace {

bool ShowsEveryEntryWhole(QComboBox& box) {
  QStyleOptionComboBox option;
  option.initFrom(&box);
  const QRect field = box.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &box);
  for (int i = 0; i < box.count(); ++i)
    if (box.fontMetrics().horizontalAdvance(box.itemText(i)) > field.width()) return false;
  return box.count() > 0;
}

TEST(DialogKeysRoad, EnterOnAbbrechenAddsNoDiagramEnterInTheNameAddsIt) {
  RegisterAllDialogs();
  ScriptedMessages messages;
  DesignRoad road;
  ASSERT_TRUE(road.started);
  CMainFrame* frame = road.Frame();
  NewProjectAsProposed(*frame);
  CDocProject* doc = CurrentDoc(road.app);
  ASSERT_NE(doc, nullptr);
  ASSERT_TRUE(road.Project()->CreateDiagram(0, "Klassendiagramm der Lagerverwaltung mit Inventur", 1, nullptr));
  ProcessEvents();
  const std::size_t before = doc->GetDiagrams().size();

  struct Case {
    int focused;
    std::size_t added;
  } cases[] = {{kIdCancel, 0}, {newdiagram::kName, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.focused);
    ModalScript script;
    bool whole = false;
    script.Then([&](CDlgModal& m) {
      m.show();
      SelectIndex(m, newdiagram::kParent, 0);
      if (auto* box = FindControlAs<QComboBox>(&m, newdiagram::kParent)) whole = ShowsEveryEntryWhole(*box);
      QWidget* target = FindControl(&m, c.focused);
      ASSERT_NE(target, nullptr);
      target->setFocus(Qt::TabFocusReason);
      QTest::keyClick(target, Qt::Key_Return);
    });
    frame->Action(cmd::kAddDiagram)->trigger();
    ProcessEvents();
    EXPECT_EQ(script.Pending(), 0u);
    EXPECT_TRUE(whole) << "a class diagram's name is cut in the box";
    EXPECT_EQ(doc->GetDiagrams().size(), before + c.added);
  }
}

}  // namespace
