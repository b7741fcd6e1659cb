// Property sheets: which pages apply, in which order, and what a refusing
// page does to the rest.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTabWidget>

#include "dialogs/DataExchange.h"
#include "dialogs/ModalScript.h"
#include "dialogs/PropertySheet.h"
#include "platform/qt/WidgetPng.h"
#include "support/Fakes.h"

namespace {

// The number goes into the template id and the caption, but the control ids are the same on every
// page. A control must therefore be looked up within its page, not in the whole sheet.
DialogTemplate PageTemplate(int number) {
  using K = ControlKind;
  return {920 + number,
          "Seite " + std::to_string(number),
          {
              {kIdStatic, K::Label, "&Anzahl"},
              {1050, K::Edit},
              {1076, K::CheckBox, "Abstrakt"},
          }};
}

// A page that records when it is applied. The order of the numbers in the shared log is what the
// tests compare, so the log must outlive the page that refers to it.
class CPageLog : public CDlgPropertyPage {
 public:
  CPageLog(int number, std::vector<std::string>& log) : CDlgPropertyPage(PageTemplate(number)), m_number(number), m_log(log) {
    // Only a change by the user is meant to mark the page; the Apply test relies on opening and
    // filling a page not doing so.
    OnChanged(1050, [this] { SetModified(); });
    OnChanged(1076, [this] { SetModified(); });
  }
  int count = 1;
  int flag = 0;
  bool refuse = false;

 protected:
  void DoDataExchange(CDataExchange& dx) override {
    // Values outside 1 to 5 are refused with a message, which stops the page before OnApply is
    // reached.
    dx.Int(1050, count, 1, 5);
    dx.Check(1076, flag);
  }
  bool OnApply() override {
    // Logged before the decision, so a refusing page still appears in the log as the last one
    // asked.
    m_log.push_back(std::to_string(m_number));
    if (refuse) ShowMessage("Seite " + std::to_string(m_number) + " lehnt ab");
    return !refuse;
  }

 private:
  int m_number;
  std::vector<std::string>& m_log;
};

// The pages are members and are added by reference, in the constructor body where they are already
// constructed. The order of the AddPage calls sets the page indices 0 to 2.
class CSheetSample : public CDlgPropertySheet {
 public:
  explicit CSheetSample(int start = 0) : CDlgPropertySheet("Beispiel", nullptr, start) {
    AddPage(p0);
    AddPage(p1);
    AddPage(p2);
  }
  // Declared before the pages that keep a reference to it, so it is constructed before them and
  // destroyed after them.
  std::vector<std::string> log;
  CPageLog p0{0, log}, p1{1, log}, p2{2, log};
};

// The cast to a reference throws when the dialog is no CSheetSample, so a wrong dialog can't go
// unnoticed.
CSheetSample& Sheet(CDlgModal& m) { return dynamic_cast<CSheetSample&>(m); }

}  // namespace

TEST(PropertySheet, OkAppliesTheOpenedPagesInPageOrder) {
  struct Case {
    int start;
    std::vector<int> opened;  // pages the user opens, in this order
    std::vector<std::string> applied;
  };
  // A page counts as opened when it is the start page or was activated later. With start 2 and
  // page 0 opened, pages 0 and 2 are applied and page 1 is left out.
  const Case cases[] = {
      {0, {}, {"0"}},
      {0, {2}, {"0", "2"}},
      {2, {0}, {"0", "2"}},  // page order, not the order of opening
      {1, {2, 0, 1}, {"0", "1", "2"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.start);
    CSheetSample sheet(c.start);
    ModalScript script;
    script.Then([&](CDlgModal& m) {
      CSheetSample& s = Sheet(m);
      EXPECT_EQ(s.GetActiveIndex(), c.start);
      for (int i : c.opened) ASSERT_TRUE(s.SetActivePage(i));
      // A page never shown has no controls.
      for (int i = 0; i < 3; ++i) {
        bool opened = i == c.start || std::count(c.opened.begin(), c.opened.end(), i);
        EXPECT_EQ(s.GetPage(i)->IsCreated(), opened) << i;
        // Searched from the page, since the other opened pages have an edit field with the same
        // id.
        EXPECT_EQ(FindControl(s.GetPage(i), 1050) != nullptr, opened) << i;
      }
      PressButton(m, kIdOk);
    });
    EXPECT_EQ(sheet.DoModal(), kIdOk);
    EXPECT_EQ(sheet.log, c.applied);
  }
}

TEST(PropertySheet, ARefusingPageStopsTheRestAndIsShown) {
  CSheetSample sheet;
  sheet.p1.refuse = true;
  ScriptedMessages messages;
  ModalScript script;
  script.Then([&](CDlgModal& m) {
    CSheetSample& s = Sheet(m);
    // Pages 1 and 2 must be opened first, because unopened pages take no part in OK. Page 2 is
    // then the active one when OK is pressed.
    s.SetActivePage(1);
    s.SetActivePage(2);
    PressButton(m, kIdOk);
    EXPECT_FALSE(m.IsEnded());
    // Page 0 was applied, page 1 logged itself and refused, and page 2 was not asked. The sheet
    // goes back from page 2 to the refusing page 1.
    EXPECT_EQ(s.log, (std::vector<std::string>{"0", "1"}));
    EXPECT_EQ(s.GetActiveIndex(), 1);

    // A value the exchange refuses stops the pages the same way, before
    // the page's own apply.
    s.p1.refuse = false;
    s.SetActivePage(2);
    TypeText(*s.GetPage(2), 1050, "9");
    // Each OK starts again from page 0, so the log is cleared to see this run alone.
    s.log.clear();
    PressButton(m, kIdOk);
    EXPECT_FALSE(m.IsEnded());
    // "2" is missing although page 2 is the one that refuses: 9 fails in the exchange, before
    // OnApply could log it.
    EXPECT_EQ(s.log, (std::vector<std::string>{"0", "1"}));
    EXPECT_EQ(s.GetActiveIndex(), 2);

    TypeText(*s.GetPage(2), 1050, "4");
    s.log.clear();
    PressButton(m, kIdOk);
  });
  EXPECT_EQ(sheet.DoModal(), kIdOk);
  EXPECT_EQ(sheet.log, (std::vector<std::string>{"0", "1", "2"}));
  EXPECT_EQ(sheet.p2.count, 4);
  // One message for each refused OK, in that order; the third OK adds none.
  EXPECT_EQ(messages.Texts(), (std::vector<std::string>{"Seite 1 lehnt ab",
                                                        "Geben Sie bitte eine ganze Zahl zwischen 1 und 5 ein."}));
}

TEST(PropertySheet, ApplyKeepsTheSheetOpenAndCancelAppliesNothing) {
  CSheetSample sheet;
  ModalScript script;
  script.Then([&](CDlgModal& m) {
    CSheetSample& s = Sheet(m);
    auto* apply = FindControlAs<QPushButton>(&m, CDlgPropertySheet::kIdApplyNow);
    ASSERT_NE(apply, nullptr);
    // The literal is split because a hex escape would otherwise take the following b and e as
    // further hex digits.
    EXPECT_EQ(apply->text().toStdString(), "\xC3\x9C" "bernehmen");
    EXPECT_EQ(FindControlAs<QPushButton>(&m, kIdCancel)->text(), "Abbrechen");
    // Opening and filling a page is no change.
    s.SetActivePage(1);
    EXPECT_FALSE(apply->isEnabled());
    // The change reaches SetModified through the page's OnChanged handler, and that enables the
    // Apply button.
    SetChecked(*s.GetPage(1), 1076, true);
    EXPECT_TRUE(s.GetPage(1)->IsModified());
    EXPECT_TRUE(apply->isEnabled());
    PressButton(m, CDlgPropertySheet::kIdApplyNow);
    EXPECT_FALSE(m.IsEnded());
    EXPECT_EQ(s.p1.flag, 1);
    // After a successful Apply no page counts as modified, so the button is disabled until the
    // next edit.
    EXPECT_FALSE(apply->isEnabled());
    // Later edits are dropped by Cancel.
    SetChecked(*s.GetPage(1), 1076, false);
    TypeText(*s.GetPage(0), 1050, "3");
    PressButton(m, kIdCancel);
  });
  EXPECT_EQ(sheet.DoModal(), kIdCancel);
  // Both entries come from Apply. Cancel added none, so the flag keeps the applied 1 and the count
  // its initial 1 in spite of the typed 3.
  EXPECT_EQ(sheet.log, (std::vector<std::string>{"0", "1"}));
  EXPECT_EQ(sheet.p1.flag, 1);
  EXPECT_EQ(sheet.p0.count, 1);
}

TEST(PropertySheet, PagesOwnedBySheetOrMembersGoWithIt) {
  // A page made with new belongs to the sheet; member pages go first.
  std::vector<std::string> log;
  QString path;
  {
    CSheetSample sheet(1);
    sheet.SetCaption("Klasse Konto editieren...");
    // Never deleted here: ownership passes to the sheet. The outer log is declared outside the
    // block so that it outlives this page.
    auto* extra = new CPageLog(3, log);
    sheet.AddPage(*extra);
    ModalScript script;
    script.Then([&](CDlgModal& m) {
      // The added page has index 3. It is opened so that OK applies it, and page 0 is then brought
      // to the front for the picture.
      Sheet(m).SetActivePage(3);
      Sheet(m).SetActivePage(0);
      path = RenderToTestOutput(m, "dialogkit-sheet");
      PressButton(m, kIdOk);
    });
    EXPECT_EQ(sheet.DoModal(), kIdOk);
    EXPECT_EQ(script.captions, std::vector<std::string>{"Klasse Konto editieren..."});
    // Page 3 writes to the outer log, so the sheet's own log shows the start page 1 and the
    // reopened page 0 only.
    EXPECT_EQ(sheet.log, (std::vector<std::string>{"0", "1"}));
  }
  EXPECT_EQ(log, std::vector<std::string>{"3"});
  EXPECT_FALSE(path.isEmpty());
}

namespace {
// A sheet with work of its own after all pages, as the class sheet renames
// constructors once every page has written the class.
class CSheetAfterAll : public CSheetSample {
 protected:
  // Writes to the same log as the pages, so its place in the log proves that it ran after them.
  void OnPagesApplied() override { log.push_back("alle"); }
};
}  // namespace

TEST(PropertySheet, TheSheetsOwnStepRunsOnceAfterEveryPageApplied) {
  CSheetAfterAll sheet;
  sheet.p1.refuse = true;
  ScriptedMessages messages;
  ModalScript script;
  script.Then([&](CDlgModal& m) {
    CSheetSample& s = Sheet(m);
    s.SetActivePage(1);
    s.SetActivePage(2);
    // A refusing page: no step after all.
    PressButton(m, kIdOk);
    EXPECT_EQ(s.log, (std::vector<std::string>{"0", "1"}));
    // Apply: the pages, then the step.
    s.p1.refuse = false;
    s.log.clear();
    // An edit is needed here, because the Apply button is enabled only once a page is modified.
    SetChecked(*s.GetPage(2), 1076, true);
    PressButton(m, CDlgPropertySheet::kIdApplyNow);
    EXPECT_EQ(s.log, (std::vector<std::string>{"0", "1", "2", "alle"}));
    s.log.clear();
    PressButton(m, kIdOk);
  });
  EXPECT_EQ(sheet.DoModal(), kIdOk);
  // OK right after Apply runs all opened pages and the step once more, although nothing was edited
  // in between.
  EXPECT_EQ(sheet.log, (std::vector<std::string>{"0", "1", "2", "alle"}));

  // Cancel runs nothing.
  sheet.log.clear();
  // The same sheet object is run a second time, with its log emptied first.
  script.Then([](CDlgModal& m) { PressButton(m, kIdCancel); });
  EXPECT_EQ(sheet.DoModal(), kIdCancel);
  EXPECT_TRUE(sheet.log.empty());
}
