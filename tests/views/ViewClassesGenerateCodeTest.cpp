// "Quellcode (C++/Java)..." and "Java Anwendung generieren" of the class
// view: where they are offered, the save question for a project that was
// never saved, what the dialogs are given, and the start of the generated
// application after the dialog.
#include "model/TypeList.h"
#include "views/GeneratorRequests.h"
#include "views/ViewClassesSupport.h"

namespace {

// The document side: the project file and "Speichern".
struct SavingDocument : CViewDocumentHooks {
  // Returns no diagram, as these tests never transfer classes to the design.
  CDiagramClasses* CreateGeneralClassDiagram(int) override { return nullptr; }
  std::string GetProjectPath() const override { return path; }
  // An empty pathAfterSave plays a cancelled save: the path stays empty and the result is false.
  // Any other value becomes the project path and reports success.
  bool SaveProject() override {
    ++saves;
    path = pathAfterSave;
    return !path.empty();
  }
  std::string path;
  std::string pathAfterSave;
  int saves = 0;
};

class ClassViewGenerateCode : public ClassViewTest {
 protected:
  // Code generation is offered only in design diagrams, so the fixture's diagram is switched to
  // design before anything else.
  ClassViewGenerateCode() {
    diagram.SetAnalysis(0);
    konto = AddClass("Konto", {1500, -1500});
    view.SetDocumentHooks(&document);
    Paint();
  }
  // Runs the command; the dialog records its request.
  void Generate() {
    // The dialog ends with Cancel after noting its request, so only what it was given is tested
    // and nothing is generated.
    dialogs.Then([this](DialogRequest& r) {
      auto& q = dynamic_cast<CodeGenerationRequest&>(r);
      seen.push_back({q.diagram, q.klass, q.types, q.projectPath});
      return kIdCancel;
    });
    Run(classcmd::GenerateCode);
  }
  // Copies the fields that matter, so they can be compared after the dialog has closed.
  struct Seen {
    const CDiagramClasses* diagram;
    const CClass* klass;
    const CTypeList* types;
    std::string path;
  };

  CClass* konto;
  SavingDocument document;
  std::vector<Seen> seen;
};

const char kSaveQuestion[] =
    "Bevor Sie die Generierung starten,\nmüssen Sie das Projekt speichern.\nWollen Sie das Projekt jetzt speichern?";

TEST_F(ClassViewGenerateCode, OfferedInDesignDiagramsWhenTheDialogExists) {
  EXPECT_TRUE(view.GetCommandRoute().Query(classcmd::GenerateCode).enabled);
  diagram.SetAnalysis(1);
  EXPECT_FALSE(view.GetCommandRoute().Query(classcmd::GenerateCode).enabled);
  // Run in an analysis diagram the command must stop before its first step: the project has no
  // path, yet not even the save question appears.
  Run(classcmd::GenerateCode);
  EXPECT_TRUE(dialogs.templates.empty());
  EXPECT_TRUE(messages.asked.empty());

  // Without the dialog the command stays off.
  diagram.SetAnalysis(0);
  // Without a dialog service no dialog can run, and the command must then be disabled even in a
  // design diagram. The service is put back for the rest of the fixture.
  SetDialogService(nullptr);
  EXPECT_FALSE(CanRunDialog(CodeGenerationRequest::kTemplateId));
  EXPECT_FALSE(view.GetCommandRoute().Query(classcmd::GenerateCode).enabled);
  SetDialogService(&dialogs);
}

TEST_F(ClassViewGenerateCode, TheDialogGetsTheDiagramTheSelectedClassAndTheProjectFile) {
  CTypeList types;
  // The type list is set for the class view as a whole, not for one object, so it is taken back
  // before the local list ends.
  CViewClasses::SetTypeList(&types);
  // A project with a path counts as saved, so both runs go straight to the dialog.
  document.path = "/home/u/bank.txp";
  Generate();
  view.SelectClass(konto);
  Generate();
  CViewClasses::SetTypeList(nullptr);
  EXPECT_TRUE(messages.asked.empty());
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].diagram, &diagram);
  EXPECT_EQ(seen[0].klass, nullptr);
  EXPECT_EQ(seen[0].types, &types);
  EXPECT_EQ(seen[0].path, "/home/u/bank.txp");
  EXPECT_EQ(seen[1].klass, konto);
}

TEST_F(ClassViewGenerateCode, AProjectNeverSavedIsSavedFirst) {
  struct Case {
    MsgAnswer answer;
    const char* pathAfterSave;
    int saves;
    bool opened;
  };
  const Case cases[] = {
      {MsgAnswer::No, "", 0, false},                   // no: nothing happens
      {MsgAnswer::Yes, "", 1, false},                  // the save was cancelled
      {MsgAnswer::Yes, "/home/u/neu.txp", 1, true},    // saved: the dialog opens
  };
  for (const Case& c : cases) {
    // The path is emptied in each round, because a successful save fills it and the question would
    // then not be asked again.
    document.path.clear();
    document.pathAfterSave = c.pathAfterSave;
    document.saves = 0;
    seen.clear();
    messages.asked.clear();
    messages.Answer(c.answer);
    Generate();
    ASSERT_EQ(messages.Texts(), std::vector<std::string>{kSaveQuestion});
    EXPECT_EQ(messages.asked[0].buttons, MsgButtons::YesNo);
    // Only a Yes leads to a save, and the dialog needs the save to succeed as well: one save with
    // an empty path still opens nothing.
    EXPECT_EQ(document.saves, c.saves);
    ASSERT_EQ(seen.size(), c.opened ? 1u : 0u);
    // The dialog must be given the path that the save has just produced, not the empty one from
    // before.
    if (c.opened) EXPECT_EQ(seen[0].path, c.pathAfterSave);
  }
}

TEST_F(ClassViewGenerateCode, TheJavaApplicationIsOfferedInDesignDiagramsWhenItsDialogExists) {
  EXPECT_TRUE(view.GetCommandRoute().Query(classcmd::GenerateJavaApplication).enabled);
  diagram.SetAnalysis(1);
  EXPECT_FALSE(view.GetCommandRoute().Query(classcmd::GenerateJavaApplication).enabled);
  Run(classcmd::GenerateJavaApplication);
  EXPECT_TRUE(dialogs.templates.empty());
  diagram.SetAnalysis(0);
  // Only this one dialog is made unavailable, while the dialog service itself stays in place.
  dialogs.unavailable.insert(ApplicationGenerationRequest::kTemplateId);
  EXPECT_FALSE(view.GetCommandRoute().Query(classcmd::GenerateJavaApplication).enabled);
}

TEST_F(ClassViewGenerateCode, TheJavaApplicationStartsAfterTheDialogWhenItAsks) {
  // dialogs and runs are the expected counts. A run needs all of it: a saved project, a dialog
  // ended with OK and the request to run.
  struct Case {
    MsgAnswer answer;  // to the save question
    const char* pathAfterSave;
    int end;           // how the dialog ends
    bool asksToRun;
    int dialogs, runs;
  };
  const Case cases[] = {
      {MsgAnswer::No, "", kIdOk, true, 0, 0},
      {MsgAnswer::Yes, "", kIdOk, true, 0, 0},
      {MsgAnswer::Yes, "/home/u/neu.txp", kIdOk, true, 1, 1},
      {MsgAnswer::Yes, "/home/u/neu.txp", kIdOk, false, 1, 0},
      {MsgAnswer::Yes, "/home/u/neu.txp", kIdCancel, true, 1, 0},
  };
  for (const Case& c : cases) {
    document.path.clear();
    document.pathAfterSave = c.pathAfterSave;
    messages.Answer(c.answer);
    dialogs.templates.clear();
    int runs = 0;
    std::string path;
    // A dialog is scripted only for rows that reach it. One left unused would wait for a later
    // row, with references to variables of a round that is over.
    if (c.dialogs)
      dialogs.Then([&](DialogRequest& r) {
        auto& q = dynamic_cast<ApplicationGenerationRequest&>(r);
        EXPECT_EQ(q.diagram, &diagram);
        path = q.projectPath;
        // The dialog only leaves the start function in the request; the command calls it after the
        // dialog has closed. In the last row it is set but the dialog is cancelled, so the count
        // stays at 0.
        if (c.asksToRun) q.runApplication = [&] { ++runs; };
        return c.end;
      });
    Run(classcmd::GenerateJavaApplication);
    EXPECT_EQ(messages.Texts().back(), kSaveQuestion);
    EXPECT_EQ(int(dialogs.templates.size()), c.dialogs) << c.pathAfterSave;
    if (c.dialogs) EXPECT_EQ(path, c.pathAfterSave);
    EXPECT_EQ(runs, c.runs);
  }
}

}  // namespace
