// "Header-Dateien" (Alt+P) of the class view: offered only while the
// diagram holds no class, in either model; the dialog gets the diagram, and
// the project is marked modified only when it imported a class.
#include "views/ImportHeadersRequest.h"
#include "views/ViewClassesSupport.h"

namespace {

class ClassViewImportHeaders : public ClassViewTest {
 protected:
  // Runs the command; the dialog "imports" `count` classes and ends with `result`.
  void Import(int count, int result) {
    dialogs.Then([=, this](DialogRequest& r) {
      auto& q = dynamic_cast<ImportHeadersRequest&>(r);
      seen.push_back(q.diagram);
      for (int i = 0; i < count; ++i) {
        auto* c = new CClass;
        c->SetName("K" + std::to_string(i));
        q.diagram->GetClasses().push_back(c);
      }
      q.imported = count;
      return result;
    });
    Run(classcmd::ImportHeaders);
  }
  bool Offered() { return view.GetCommandRoute().Query(classcmd::ImportHeaders).enabled; }

  std::vector<CDiagramClasses*> seen;
};

TEST_F(ClassViewImportHeaders, OfferedInAnEmptyDiagramOfEitherModelWhenTheDialogExists) {
  for (int analysis : {1, 0}) {
    diagram.SetAnalysis(analysis);
    EXPECT_TRUE(Offered()) << analysis;
  }
  AddClass("Konto", {1500, -1500});
  for (int analysis : {1, 0}) {
    diagram.SetAnalysis(analysis);
    EXPECT_FALSE(Offered()) << analysis;
  }
  Run(classcmd::ImportHeaders);
  EXPECT_TRUE(dialogs.templates.empty());

  CDiagramClasses empty;
  view.SetDiagram(&empty);
  SetDialogService(nullptr);
  EXPECT_FALSE(Offered());
  SetDialogService(&dialogs);
  EXPECT_TRUE(Offered());
}

TEST_F(ClassViewImportHeaders, ImportedClassesMarkTheProjectModified) {
  diagram.SetAnalysis(0);
  struct Case {
    int count, result;
    bool modified;
  };
  for (const Case c : {Case{0, kIdOk, false}, Case{2, kIdCancel, false}, Case{3, kIdOk, true}}) {
    project.modified = false;
    const std::size_t redraws = window.invalidations.size();
    Import(c.count, c.result);
    EXPECT_EQ(project.modified, c.modified) << c.count;
    EXPECT_EQ(window.invalidations.size() > redraws, c.result == kIdOk) << c.count;
    for (CClass* k : diagram.GetClasses()) delete k;
    diagram.GetClasses().clear();
  }
  EXPECT_EQ(dialogs.templates, (std::vector<int>{168, 168, 168}));
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[0], &diagram);
}

}  // namespace
