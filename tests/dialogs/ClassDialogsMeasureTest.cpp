// What the class dialogs leave to be measured when they apply: the class
// they changed and its twin in the other model, which the class's pages
// change with it; the views measure nothing else.
#include <gtest/gtest.h>

#include "dialogs/class/ClassDialogs.h"
#include "dialogs/DialogKit.h"
#include "dialogs/class/DlgEditClassSheet.h"
#include "model/Class.h"
#include "model/DiagramClasses.h"
#include "support/Fakes.h"

namespace {

// The dialogs for new members have an apply button of their own, 1111; the class sheet uses the
// one of the property sheet.
constexpr int kName = 1148, kMemberName = 1128, kMemberApply = 1111, kSheetApply = CDlgPropertySheet::kIdApplyNow;

// Two models with the same two names. Only the Konto classes are linked as twins; the Kunde
// classes share nothing but the name and show whether a dialog marks more than it should.
class ClassDialogsMeasure : public ::testing::Test {
 protected:
  void SetUp() override {
    SetCurrentProject(&project);
    analysis.SetAnalysis(1);
    konto = Add(analysis, "Konto");
    kunde = Add(analysis, "Kunde");
    twin = Add(design, "Konto");
    konto->SetTwin(twin);
    other = Add(design, "Kunde");
    for (CClass* c : {konto, kunde, twin, other}) c->SetNeedsLayout(false);  // as drawn
  }
  void TearDown() override { SetCurrentProject(nullptr); }
  static CClass* Add(CDiagramClasses& d, const char* name) {
    auto* c = new CClass;
    c->SetName(name);
    d.GetClasses().push_back(c);
    return c;
  }
  // Which classes wait to be measured, in the order konto, kunde, twin, other.
  std::vector<bool> Waiting() const {
    return {konto->NeedsLayout(), kunde->NeedsLayout(), twin->NeedsLayout(), other->NeedsLayout()};
  }

  TestProject project;
  CDiagramClasses analysis;
  CDiagramClasses design;
  CClass* konto = nullptr;
  CClass* kunde = nullptr;
  CClass* twin = nullptr;
  CClass* other = nullptr;
  ScriptedMessages messages;
  ModalScript script;
};

// Each case applies in a different way, through a member's apply button, through OK and through
// the sheet's apply button, and must leave the same two classes waiting.
TEST_F(ClassDialogsMeasure, AnAppliedDialogMeasuresItsClassAndTheTwinAgainAndNothingElse) {
  struct Case {
    const char* what;
    std::function<int()> run;
  };
  const std::vector<Case> cases = {
      {"new attribute, Anwenden",
       [&] {
         // Cancel after applying only closes the dialog; the change stays and the run still
         // reports 1.
         script.Then([](CDlgModal& m) {
           TypeText(m, kMemberName, "saldo");
           PressButton(m, kMemberApply);
           m.OnCancel();
         });
         return RunNewAttributeDialog(analysis, *konto);
       }},
      {"new operation, OK",
       [&] {
         script.Then([](CDlgModal& m) {
           TypeText(m, kMemberName, "buchen");
           m.OnOK();
         });
         return RunNewOperationDialog(analysis, *konto);
       }},
      {"class sheet, Übernehmen",
       [&] {
         script.Then([](CDlgModal& m) {
           TypeText(m, kName, "Sparkonto");
           PressButton(m, kSheetApply);
           m.OnCancel();
         });
         return RunClassSheet(analysis, *konto);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The previous case left konto and twin waiting, so all four are reset to make each result its
    // own.
    for (CClass* k : {konto, kunde, twin, other}) k->SetNeedsLayout(false);
    // The counter runs on through the cases, so only its growth is checked.
    const int updates = project.updates;
    EXPECT_EQ(c.run(), 1);
    EXPECT_GT(project.updates, updates) << "the views are updated";
    // In the order of Waiting: konto and its twin are marked, kunde and other are not.
    EXPECT_EQ(Waiting(), (std::vector<bool>{true, false, true, false}));
  }
}

}  // namespace
