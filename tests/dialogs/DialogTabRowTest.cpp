// The tab row of the dialog framework: tabs with pictures that the dialog
// fills and follows, run headless through ModalScript.
#include <gtest/gtest.h>

#include <QTabBar>

#include "dialogs/DialogKit.h"
#include "res/Icons.h"

namespace {

constexpr int kTabs = 1142;

class CDlgTabs : public CDlgBase {
 public:
  CDlgTabs()
      : CDlgBase({904,
                  "Reiter",
                  {
                      {kTabs, ControlKind::Tab},
                      {kIdOk, ControlKind::PushButton, "OK"},
                  }}) {
    OnChanged(kTabs, [this] { chosen.push_back(GetCurSel(kTabs)); });
  }
  void OnInitDialog() override {
    AddTab(kTabs, "OOA - Modell", TreeIcon(6));
    AddTab(kTabs, "OOD - Modell", TreeIcon(8));
  }
  std::vector<int> chosen;
};

}  // namespace

TEST(DialogTabRow, TabsCarryTheirPicturesAndReportTheUsersChoiceOnly) {
  CDlgTabs dlg;
  ModalScript script;
  script.Then([](CDlgModal& m) {
    auto& d = dynamic_cast<CDlgTabs&>(m);
    auto* tabs = d.GetItem<QTabBar>(kTabs);
    ASSERT_NE(tabs, nullptr);
    ASSERT_EQ(d.GetCount(kTabs), 2);
    EXPECT_EQ(d.GetCurSel(kTabs), 0);  // the first tab added is shown
    EXPECT_FALSE(tabs->tabIcon(0).isNull());
    EXPECT_FALSE(tabs->tabIcon(1).isNull());
    EXPECT_TRUE(d.chosen.empty());  // filling is the dialog's own doing

    EXPECT_TRUE(SelectIndex(m, kTabs, 1));
    EXPECT_EQ(ControlText(m, kTabs), "OOD - Modell");
    d.SetCurSel(kTabs, 0);  // the dialog's own choice notifies nothing
    EXPECT_EQ(d.GetCurSel(kTabs), 0);
    EXPECT_FALSE(SelectIndex(m, kTabs, 2));
    EXPECT_EQ(d.chosen, std::vector<int>{1});

    d.ResetContent(kTabs);
    EXPECT_EQ(d.GetCount(kTabs), 0);
    EXPECT_EQ(d.AddString(kTabs, "Neu"), 0);
    EXPECT_EQ(d.GetCurSel(kTabs), 0);
    PressButton(m, kIdOk);
  });
  EXPECT_EQ(dlg.DoModal(), kIdOk);
}
