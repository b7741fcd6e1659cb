#pragma once
// What the attribute-page and operation-page tests share: an analysis class
// "Konto" with its design twin "KontoD", each in its own diagram, the class
// sheet run headless with its real pages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ControlReaders.h"
#include "dialogs/class/ClassDialogs.h"
#include "dialogs/DialogKit.h"
#include "dialogs/class/DlgEditClassSheet.h"
#include "model/Attribut.h"
#include "model/Class.h"
#include "model/DiagramClasses.h"
#include "model/Operation.h"
#include "support/Fakes.h"

class MemberPageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetCurrentProject(&project);
    SetDialogService(&registry);
    RegisterClassDialogs(registry);
    analysis.SetAnalysis(1);
    design.SetAnalysis(0);
    BuildPair();
  }
  // A fresh pair: the analysis class "Konto" and its design twin "KontoD",
  // alone in their diagrams.
  void BuildPair() {
    for (CDiagramClasses* d : {&analysis, &design}) {
      for (CClass* c : d->GetClasses()) delete c;
      d->GetClasses().clear();
    }
    konto = AddClass(analysis, "Konto");
    kontoD = AddClass(design, "KontoD");
    konto->SetTwin(kontoD);
  }
  void TearDown() override {
    SetDialogService(nullptr);
    SetCurrentProject(nullptr);
  }

  static CClass* AddClass(CDiagramClasses& d, const std::string& name) {
    auto* c = new CClass;
    c->SetName(name);
    d.GetClasses().push_back(c);
    return c;
  }
  static CAttribut* AddAttribute(CClass& c, const std::string& name, const std::string& type = "int") {
    auto* a = new CAttribut;
    a->SetName(name);
    a->SetType(type);
    c.AddAttribute(a);
    return a;
  }
  static COperation* AddOperation(CClass& c, const std::string& name, const std::string& type = "void") {
    auto* op = new COperation;
    op->SetName(name);
    op->SetType(type);
    c.AddOperation(op);
    return op;
  }
  // Members of both models that belong together.
  static void Link(CAttribut* a, CAttribut* b) { a->SetTwin(b); }
  static void Link(COperation* a, COperation* b) { a->SetTwin(b); }

  // Runs the sheet on the class with the page `page` opened; the step plays
  // the user on that page and ends the sheet, the nested steps play the
  // dialogs it opens.  Returns the sheet's report.
  int RunSheetOn(CClass& c, int page, const std::function<void(CDlgPropertySheet&, CDlgPropertyPage&)>& step,
                 std::vector<ModalScript::Step> nested = {}) {
    bool ran = false;
    script.Then([page, step, &ran](CDlgModal& m) {
      auto& sheet = dynamic_cast<CDlgPropertySheet&>(m);
      ran = true;
      ASSERT_TRUE(sheet.SetActivePage(page));
      step(sheet, *sheet.GetPage(page));
    });
    for (auto& n : nested) script.Then(std::move(n));
    CDiagramClasses& d = &c == konto ? analysis : design;
    const int changed = RunClassSheet(d, c, "Klasse editieren ...", 0, nullptr, nullptr);
    EXPECT_TRUE(ran) << "the sheet took another step";
    EXPECT_EQ(script.Pending(), 0u) << "a dialog did not open";
    return changed;
  }

  template <class Member>
  static std::vector<std::string> Names(const std::vector<Member*>& list) {
    std::vector<std::string> out;
    for (const Member* m : list) out.push_back(m->GetName());
    return out;
  }

  TestProject project;
  DialogRegistry registry;
  CDiagramClasses analysis;
  CDiagramClasses design;
  CClass* konto = nullptr;
  CClass* kontoD = nullptr;
  ScriptedMessages messages;
  ModalScript script;
};
