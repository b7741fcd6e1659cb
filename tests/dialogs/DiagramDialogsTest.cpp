// The dialogs about one diagram: "Neues Diagramm" with its kind table per
// model and parent, "Diagrammeigenschaften" and "Neue Bezeichnung", run
// headless on a real project document.
#include <gtest/gtest.h>

#include "ProjectDialogsSupport.h"
#include "dialogs/project/DlgDiagramProperties.h"
#include "dialogs/project/DlgNewDiagram.h"
#include "dialogs/project/DlgRename.h"
#include "dialogs/project/ProjectDialogRequests.h"
#include "dialogs/project/ProjectDialogSupport.h"
#include "model/DiagramKindNames.h"
#include "model/Strings.h"
#include "views/ViewFactory.h"

namespace {

// Checks the project's diagram dialogs from both ends: what their controls show while open, and
// what they return or write once closed. A test queues its steps on a ModalScript before it calls
// DoModal or RunModalDialog. Each dialog that opens takes the next step, which reads and edits
// controls by id and then ends the dialog. The assertions after the call look at the dialog's
// getters, the request's fields, the document or the recorded messages. Tests that go through a
// request call RegisterProjectDialogs first. The fixtures build a fresh project per test, so names
// taken in one test are free in the next.
const std::string kTaken = "Es existiert bereits ein Diagramm unter diesem Namen.\nBitte ändern sie ihre Eingabe.";

// Keeps the order of the kinds, so comparing the result with a list box's texts checks the order
// of the entries as well as their presence.
std::vector<std::string> KindNames(const std::vector<int>& kinds) {
  std::vector<std::string> out;
  for (int k : kinds) out.push_back(GetDiagramKindName(k, 0));
  return out;
}

// Filter for the dialog's third constructor argument. It accepts every kind, so the list shows
// what model and parent alone allow.
bool AllKinds(int) { return true; }

// ---- the kind table

TEST(NewDiagramKinds, PerModelAndParent) {
  // Two rules combine here: a diagram below a parent can't be a class diagram, and the design
  // model has no use case diagram. Analysis at the top level therefore offers five kinds, design
  // below a parent only three.
  struct Case {
    // 1 stands for the analysis model (OOA), 0 for the design model (OOD).
    int analysis;
    bool below;
    std::vector<int> kinds;
  } cases[] = {
      {1, false, {kDiagramClasses, kDiagramUseCase, kDiagramObject, kDiagramSequence, kDiagramState}},
      {1, true, {kDiagramUseCase, kDiagramObject, kDiagramSequence, kDiagramState}},
      {0, false, {kDiagramClasses, kDiagramObject, kDiagramSequence, kDiagramState}},
      {0, true, {kDiagramObject, kDiagramSequence, kDiagramState}},
  };
  // The values streamed after the check identify the failing row, for example "0 1" for design
  // below a parent.
  for (const auto& c : cases)
    EXPECT_EQ(OfferedDiagramKinds(c.analysis, c.below), c.kinds) << c.analysis << " " << c.below;
}

// Starts each test with exactly one diagram, a class diagram in the analysis model. The design
// model is empty, and so is the set of numbered names such as "Objektdiagramm Nr.1".
class NewDiagram : public ::testing::Test, public OpenProject {
 protected:
  NewDiagram() { general = AddClasses("Allgemeines OOA Klassendiagramm", 1); }
  // Kept so that tests can compare the chosen parent by pointer rather than by name.
  CDiagramClasses* general;
};

TEST_F(NewDiagram, TabsParentsKindsAndProposedNamesFollowEachOther) {
  CDiagramClasses* lager = AddClasses("Lager", 1);
  // It also occupies the name "Objektdiagramm Nr.1", which pushes the proposal further down to
  // Nr.2.
  Add(kDiagramObject, "Objektdiagramm Nr.1", 1, lager);  // a child is no parent
  CDlgNewDiagram dlg(&doc, nullptr, AllKinds);
  ModalScript script;
  script.Then([&](CDlgModal& m) {
    auto& d = dynamic_cast<CDlgNewDiagram&>(m);
    EXPECT_EQ(ControlText(m, newdiagram::kModelTabs), "OOA - Modell");
    // The first class diagram is the proposed parent: no class diagram below it.
    EXPECT_EQ(ListTexts(m, newdiagram::kParent),
              (std::vector<std::string>{"Alleinstehend", "Allgemeines OOA Klassendiagramm", "Lager"}));
    EXPECT_EQ(ControlText(m, newdiagram::kParent), "Allgemeines OOA Klassendiagramm");
    EXPECT_EQ(ListTexts(m, newdiagram::kKinds),
              KindNames({kDiagramUseCase, kDiagramObject, kDiagramSequence, kDiagramState}));
    EXPECT_EQ(ControlText(m, newdiagram::kKinds), "Geschäftprozeßdiagramm");
    // The number is the first free one for that kind; no use case diagram exists yet, so it is 1.
    EXPECT_EQ(ControlText(m, newdiagram::kName), "Geschäftprozeßdiagramm Nr.1");
    auto* kinds = Control<QListWidget>(m, newdiagram::kKinds);
    for (int i = 0; i < kinds->count(); ++i) EXPECT_FALSE(kinds->item(i)->icon().isNull()) << i;

    // A kind proposes its own name, replacing what was typed.
    TypeText(m, newdiagram::kName, "Eigener Name");
    // Index 1 is the object diagram here, because the list below a parent starts with the use case
    // diagram.
    SelectIndex(m, newdiagram::kKinds, 1);
    EXPECT_EQ(ControlText(m, newdiagram::kName), "Objektdiagramm Nr.2") << "Nr.1 is taken";

    // Standalone: the class diagram comes first.
    SelectIndex(m, newdiagram::kParent, 0);
    EXPECT_EQ(ListTexts(m, newdiagram::kKinds),
              KindNames({kDiagramClasses, kDiagramUseCase, kDiagramObject, kDiagramSequence, kDiagramState}));
    // Changing the parent refills the kinds, selects the first one and proposes its name again.
    // The analysis model already has its general class diagram, so the numbered form is used.
    EXPECT_EQ(ControlText(m, newdiagram::kName), "Klassendiagramm Nr.1");

    // The design model has no class diagram yet and no business processes.
    SelectIndex(m, newdiagram::kModelTabs, 1);
    EXPECT_EQ(ListTexts(m, newdiagram::kParent), std::vector<std::string>{"Alleinstehend"});
    EXPECT_EQ(ListTexts(m, newdiagram::kKinds),
              KindNames({kDiagramClasses, kDiagramObject, kDiagramSequence, kDiagramState}));
    // The first class diagram of the design model is proposed under the general name instead of
    // "Klassendiagramm Nr.1".
    EXPECT_EQ(ControlText(m, newdiagram::kName), "Allgemeines OOD Klassendiagramm");

    // Back in the analysis model, below "Lager".
    SelectIndex(m, newdiagram::kModelTabs, 0);
    // The order of tab, parent and kind matters, since each choice refills what depends on it.
    // Parent 2 is "Lager" after "Alleinstehend" and the general diagram. Kind 2 in the list below
    // a parent is the sequence diagram, after use case and object.
    SelectIndex(m, newdiagram::kParent, 2);
    SelectIndex(m, newdiagram::kKinds, 2);
    PressButton(m, kIdOk);
    EXPECT_TRUE(d.IsEnded());
  });
  ASSERT_EQ(dlg.DoModal(), kIdOk);
  EXPECT_EQ(dlg.IsAnalysis(), 1);
  EXPECT_EQ(dlg.GetDiagramKind(), kDiagramSequence);
  EXPECT_EQ(dlg.GetName(), "Sequenzdiagramm Nr.1");
  EXPECT_EQ(dlg.GetParentDiagram(), lager);
  EXPECT_EQ(script.captions, std::vector<std::string>{"Neues Diagramm"});
}

// Passes no filter, so the dialog's own default decides which kinds can be edited.
TEST_F(NewDiagram, OffersOnlyKindsThatCanBeEdited) {
  // Every kind has its view now: below a class diagram all but the class
  // diagram are offered.
  const std::vector<int> below = {kDiagramUseCase, kDiagramObject, kDiagramSequence, kDiagramState};
  std::vector<int> alone = {kDiagramClasses};
  // The class diagram goes first, then the same kinds in the same order as below a parent.
  alone.insert(alone.end(), below.begin(), below.end());
  CDlgNewDiagram dlg(&doc);
  ModalScript script;
  script.Then([&](CDlgModal& m) {
    EXPECT_EQ(ControlText(m, newdiagram::kParent), "Allgemeines OOA Klassendiagramm");
    EXPECT_EQ(ListTexts(m, newdiagram::kKinds), KindNames(below));
    SelectIndex(m, newdiagram::kParent, 0);
    EXPECT_EQ(ListTexts(m, newdiagram::kKinds), KindNames(alone));
    SelectIndex(m, newdiagram::kParent, 1);
    // Index 1 is the object diagram. This project holds none yet, so the proposed name ends in
    // Nr.1.
    SelectIndex(m, newdiagram::kKinds, 1);
    PressButton(m, kIdOk);
  });
  ASSERT_EQ(dlg.DoModal(), kIdOk);
  EXPECT_EQ(dlg.GetDiagramKind(), kDiagramObject);
  EXPECT_EQ(dlg.GetName(), "Objektdiagramm Nr.1");
  EXPECT_EQ(dlg.GetParentDiagram(), general);
}

TEST_F(NewDiagram, NothingToOfferBelowAParentDisablesOk) {
  // The filter leaves only the class diagram, which is not offered below a parent. With the
  // general diagram proposed as parent, the two conditions leave an empty list.
  CDlgNewDiagram dlg(&doc, nullptr, [](int kind) { return kind == kDiagramClasses; });
  ModalScript script;
  script.Then([&](CDlgModal& m) {
    EXPECT_EQ(ControlText(m, newdiagram::kParent), "Allgemeines OOA Klassendiagramm");
    EXPECT_TRUE(ListTexts(m, newdiagram::kKinds).empty());
    EXPECT_FALSE(IsEnabled(m, kIdOk));
    m.OnOK();  // Return does what the disabled button would
    EXPECT_FALSE(m.IsEnded());
    // Standing alone, the class diagram becomes available again, and OK is enabled with it.
    SelectIndex(m, newdiagram::kParent, 0);
    EXPECT_EQ(ListTexts(m, newdiagram::kKinds), KindNames({kDiagramClasses}));
    EXPECT_TRUE(IsEnabled(m, kIdOk));
    PressButton(m, kIdOk);
  });
  ASSERT_EQ(dlg.DoModal(), kIdOk);
  EXPECT_EQ(dlg.GetDiagramKind(), kDiagramClasses);
  EXPECT_EQ(dlg.GetName(), "Klassendiagramm Nr.1");
  EXPECT_EQ(dlg.GetParentDiagram(), nullptr);

  // Without any editable kind below a parent, nothing can be confirmed.
  CDlgNewDiagram none(&doc, nullptr, [](int kind) { return kind == kDiagramClasses; });
  ModalScript again;
  again.Then([&](CDlgModal& m) {
    EXPECT_TRUE(ListTexts(m, newdiagram::kKinds).empty());
    EXPECT_FALSE(IsEnabled(m, kIdOk));
    m.OnOK();  // Return does what the disabled button would
    EXPECT_FALSE(m.IsEnded());
    // OK can't end this dialog, so the step has to cancel for DoModal to return.
    m.OnCancel();
  });
  EXPECT_EQ(none.DoModal(), kIdCancel);
}

TEST_F(NewDiagram, AnEmptyNameDisablesOkAndATakenOneIsRefused) {
  CDlgNewDiagram dlg(&doc);
  ModalScript script;
  script.Then([&](CDlgModal& m) {
    // The parent is chosen before the name is typed, because a change of parent proposes a new
    // name over the typed one.
    SelectIndex(m, newdiagram::kParent, 0);
    TypeText(m, newdiagram::kName, "");
    EXPECT_FALSE(IsEnabled(m, kIdOk));
    m.OnOK();
    EXPECT_FALSE(m.IsEnded());
    // An empty name is turned down silently; the message box is kept for a name that is already
    // taken.
    EXPECT_TRUE(messages.asked.empty());

    TypeText(m, newdiagram::kName, "Allgemeines OOA Klassendiagramm");
    EXPECT_TRUE(IsEnabled(m, kIdOk));
    PressButton(m, kIdOk);
    // After the message the dialog stays open with the refused text still in the field, so the
    // user can correct it.
    EXPECT_FALSE(m.IsEnded());
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{kTaken});
    EXPECT_EQ(messages.asked[0].buttons, MsgButtons::Ok);
    EXPECT_EQ(ControlText(m, newdiagram::kName), "Allgemeines OOA Klassendiagramm");

    // This name is free here, since the fixture adds only the general class diagram.
    TypeText(m, newdiagram::kName, "Lager");
    PressButton(m, kIdOk);
  });
  ASSERT_EQ(dlg.DoModal(), kIdOk);
  EXPECT_EQ(dlg.GetName(), "Lager");
}

TEST_F(NewDiagram, RunsThroughItsRequest) {
  // RunModalDialog gets only the request, so the dialogs must be registered before it is called.
  RegisterProjectDialogs();
  NewDiagramRequest request(&doc);
  ModalScript script;
  script.Then([](CDlgModal& m) {
    // Switching to the design model is enough to fix the result: its only parent entry is
    // "Alleinstehend" and its first kind is the class diagram, hence the null parent and the
    // general OOD name.
    SelectIndex(m, newdiagram::kModelTabs, 1);
    PressButton(m, kIdOk);
  });
  ASSERT_EQ(RunModalDialog(request), kIdOk);
  EXPECT_EQ(request.analysis, 0);
  EXPECT_EQ(request.kind, kDiagramClasses);
  EXPECT_EQ(request.name, "Allgemeines OOD Klassendiagramm");
  EXPECT_EQ(request.parent, nullptr);

  NewDiagramRequest cancelled(&doc);
  // The same script serves a second dialog; its step simply cancels.
  script.ThenCancel();
  EXPECT_EQ(RunModalDialog(cancelled), kIdCancel);
  // A cancelled request carries no result: the kind is -1 and the name is empty, although the
  // dialog had proposed both.
  EXPECT_EQ(cancelled.kind, -1);
  EXPECT_TRUE(cancelled.name.empty());
}

// ---- diagram properties

class DiagramProperties : public ::testing::Test, public OpenProject {
 protected:
  // Gives "Lager" a distinct value in each field, so a control filled from the wrong field shows
  // up.
  DiagramProperties() {
    general = AddClasses("Allgemeines OOA Klassendiagramm", 1);
    lager = AddClasses("Lager", 1);
    lager->SetVersion("1.0");
    // The model stores line breaks as CR LF, while the controls show and take a plain LF. The
    // tests below check the conversion in both directions.
    lager->SetAuthors("Eva\r\nUdo");
    lager->SetDescription("Wareneingang");
    lager->SetCreated("1.2.1999");
    lager->SetLastChange("2.2.1999");
    lager->SetShowInfo(1);
    // Comes last, so that a modified flag seen later was set by the dialog and not by this setup.
    doc.SetModifiedFlag(false);
  }
  // Its name is the taken one in the test of refused names.
  CDiagramClasses* general;
  CDiagramClasses* lager;
};

TEST_F(DiagramProperties, ShowsTheDiagramAndItsType) {
  CDlgDiagramProperties dlg(*lager);
  ModalScript script;
  script.Then([](CDlgModal& m) {
    EXPECT_EQ(ControlText(m, diagramprops::kName), "Lager");
    EXPECT_EQ(ControlText(m, diagramprops::kType), "Klassendiagramm (OOA - Modell)");
    EXPECT_EQ(ControlText(m, diagramprops::kVersion), "1.0");
    EXPECT_EQ(ControlText(m, diagramprops::kAuthors), "Eva\nUdo");
    EXPECT_EQ(ControlText(m, diagramprops::kDescription), "Wareneingang");
    EXPECT_EQ(ControlText(m, diagramprops::kCreated), "1.2.1999");
    EXPECT_EQ(ControlText(m, diagramprops::kLastChange), "2.2.1999");
    EXPECT_TRUE(IsChecked(m, diagramprops::kInfoShown));
    EXPECT_FALSE(IsEnabled(m, diagramprops::kParent)) << "a top-level diagram";
    PressButton(m, kIdCancel);
  });
  EXPECT_EQ(dlg.DoModal(), kIdCancel);
  EXPECT_EQ(script.captions, std::vector<std::string>{"Diagrammeigenschaften"});

  struct Case {
    int kind, analysis;
    const char* text;
  } cases[] = {
      {kDiagramClasses, 0, "Klassendiagramm (OOD - Modell)"},
      {kDiagramObject, 1, "Objektdiagramm (OOA - Modell)"},
      {kDiagramObject, 0, "Objektdiagramm (OOD - Modell)"},
  };
  for (const auto& c : cases) {
    // The type text needs only the kind and the model flag, so these diagrams are not added to the
    // project.
    auto d = CreateDiagramOfKind(c.kind);
    d->SetAnalysis(c.analysis);
    EXPECT_EQ(DiagramTypeText(*d), c.text);
  }
}

TEST_F(DiagramProperties, OkWritesEveryFieldRenamesAndMarksTheProject) {
  // Stands in for the current time while the refresh button is pressed. The date 5 March 1999 is
  // written without leading zeros, as "5.3.1999".
  FixedClock clock({1999, 3, 5, 10, 0, 0});
  CDlgDiagramProperties dlg(*lager);
  ModalScript script;
  script.Then([](CDlgModal& m) {
    TypeText(m, diagramprops::kName, "Lager Süd");
    TypeText(m, diagramprops::kVersion, "1.1");
    TypeText(m, diagramprops::kAuthors, "Eva\nUdo\nIda");
    TypeText(m, diagramprops::kDescription, "Wareneingang\nund Ausgang");
    TypeText(m, diagramprops::kCreated, "9.9.1999");  // read-only: refused
    SetChecked(m, diagramprops::kInfoShown, false);
    // Puts the clock's date into the last change field; the diagram itself gets it with OK.
    PressButton(m, diagramprops::kRefresh);
    EXPECT_EQ(ControlText(m, diagramprops::kLastChange), "5.3.1999");
    EXPECT_EQ(ControlText(m, diagramprops::kName), "Lager Süd") << "typed fields stay";
    PressButton(m, kIdOk);
  });
  ASSERT_EQ(dlg.DoModal(), kIdOk);
  EXPECT_TRUE(dlg.ChangedDiagram());
  EXPECT_EQ(lager->GetName(), "Lager Süd");
  // The document finds the diagram under its new name, and it is still the same object.
  EXPECT_EQ(doc.FindDiagramByName("Lager Süd"), lager);
  EXPECT_EQ(lager->GetVersion(), "1.1");
  EXPECT_EQ(lager->GetAuthors(), "Eva\r\nUdo\r\nIda");
  EXPECT_EQ(lager->GetDescription(), "Wareneingang\r\nund Ausgang");
  // The date typed into the read-only field did not reach the diagram.
  EXPECT_EQ(lager->GetCreated(), "1.2.1999");
  EXPECT_EQ(lager->GetLastChange(), "5.3.1999");
  EXPECT_EQ(lager->GetShowInfo(), 0);
  EXPECT_TRUE(doc.IsModified());
}

TEST_F(DiagramProperties, EachChangedFieldMarksTheProjectAndOkWithoutChangeDoesNot) {
  // Each row makes one edit and presses OK. Only an edit that differs from the stored value may
  // count as a change.
  struct Case {
    const char* what;
    std::function<void(CDlgModal&)> edit;
  } cases[] = {
      {"nothing", [](CDlgModal&) {}},
      {"version", [](CDlgModal& m) { TypeText(m, diagramprops::kVersion, "2"); }},
      {"authors", [](CDlgModal& m) { TypeText(m, diagramprops::kAuthors, "Ida"); }},
      {"description", [](CDlgModal& m) { TypeText(m, diagramprops::kDescription, "x"); }},
      {"last change", [](CDlgModal& m) { TypeText(m, diagramprops::kLastChange, "3.3.2003"); }},
      {"info block", [](CDlgModal& m) { SetChecked(m, diagramprops::kInfoShown, false); }},
      {"own name again", [](CDlgModal& m) { TypeText(m, diagramprops::kName, "Lager"); }},
  };
  for (const auto& c : cases) {
    // The rows share one diagram and keep what earlier rows wrote, so the flag and the info
    // setting are reset before each. Otherwise the info row's unchecked box would carry over to
    // the row after it.
    doc.SetModifiedFlag(false);
    lager->SetShowInfo(1);
    CDlgDiagramProperties dlg(*lager);
    ModalScript script;
    script.Then([&](CDlgModal& m) {
      c.edit(m);
      PressButton(m, kIdOk);
    });
    ASSERT_EQ(dlg.DoModal(), kIdOk) << c.what;
    // Typing the diagram's own name again is neither a change nor a duplicate: OK accepts it and
    // the project stays unmodified.
    const bool expected = std::string(c.what) != "nothing" && std::string(c.what) != "own name again";
    EXPECT_EQ(doc.IsModified(), expected) << c.what;
    EXPECT_EQ(dlg.ChangedDiagram(), expected) << c.what;
  }
}

TEST_F(DiagramProperties, ARefusedNameWritesNothingAndCancelKeepsTheDiagram) {
  // A taken name and an empty one are refused with the same message. Unlike the dialog for a new
  // diagram, an empty name is answered with a message box here.
  for (const char* refused : {"Allgemeines OOA Klassendiagramm", ""}) {
    CDlgDiagramProperties dlg(*lager);
    ModalScript script;
    script.Then([&](CDlgModal& m) {
      // Version and info box are changed before the name, so a dialog that wrote fields one by one
      // before checking the name would be caught.
      TypeText(m, diagramprops::kVersion, "9.9");
      SetChecked(m, diagramprops::kInfoShown, false);
      TypeText(m, diagramprops::kName, refused);
      PressButton(m, kIdOk);
      EXPECT_FALSE(m.IsEnded());
      EXPECT_EQ(ControlText(m, diagramprops::kName), refused);
      PressButton(m, kIdCancel);
    });
    EXPECT_EQ(dlg.DoModal(), kIdCancel);
    EXPECT_EQ(messages.Texts().back(), kTaken) << refused;
    EXPECT_EQ(lager->GetName(), "Lager");
    EXPECT_EQ(lager->GetVersion(), "1.0") << "nothing written before the name was refused";
    EXPECT_EQ(lager->GetShowInfo(), 1);
    EXPECT_FALSE(doc.IsModified());
  }
  // One message per refused name, none for cancelling.
  EXPECT_EQ(messages.asked.size(), 2u);
}

TEST_F(DiagramProperties, TheParentButtonOpensTheParentsProperties) {
  auto* bestand = Add(kDiagramObject, "Bestand", 1, lager);
  CDlgDiagramProperties dlg(*bestand);
  ModalScript script;
  script.Then([](CDlgModal& m) {
    EXPECT_EQ(ControlText(m, diagramprops::kType), "Objektdiagramm (OOA - Modell)");
    ASSERT_TRUE(IsEnabled(m, diagramprops::kParent));
    // The press returns only when the parent's dialog has closed, so the cancel after it applies
    // to the outer dialog.
    PressButton(m, diagramprops::kParent);
    PressButton(m, kIdCancel);
  });
  // Runs inside the first step, for the nested dialog opened by the parent button.
  script.Then([](CDlgModal& m) {
    EXPECT_EQ(ControlText(m, diagramprops::kName), "Lager");
    TypeText(m, diagramprops::kVersion, "1.5");
    PressButton(m, kIdOk);
  });
  EXPECT_EQ(dlg.DoModal(), kIdCancel);
  // Both dialogs use the same template, which shows that the parent button opened a second
  // properties dialog.
  EXPECT_EQ(script.templates, (std::vector<int>{120, 120}));
  EXPECT_EQ(lager->GetVersion(), "1.5") << "the parent's own OK wrote it";
}

TEST_F(DiagramProperties, TheInfoBlocksEditOpensItThroughItsRequest) {
  RegisterProjectDialogs();
  DiagramPropertiesRequest request(lager);
  ModalScript script;
  script.Then([](CDlgModal& m) {
    TypeText(m, diagramprops::kDescription, "neu");
    PressButton(m, kIdOk);
  });
  EXPECT_EQ(RunModalDialog(request), kIdOk);
  EXPECT_EQ(lager->GetDescription(), "neu");
  // A request without a diagram comes back as cancelled. The script holds no step for it.
  DiagramPropertiesRequest none(nullptr);
  EXPECT_EQ(RunModalDialog(none), kIdCancel);
}

// ---- rename

TEST(Rename, ProposesTheNameAndReturnsTheEnteredOne) {
  RegisterProjectDialogs();
  // The name travels both ways: it fills the field at the start and holds the entered text after
  // OK.
  RenameRequest request("Lager");
  ModalScript script;
  script.Then([](CDlgModal& m) {
    EXPECT_EQ(ControlText(m, renamedlg::kName), "Lager");
    TypeText(m, renamedlg::kName, "Lager Nord");
    PressButton(m, kIdOk);
  });
  ASSERT_EQ(RunModalDialog(request), kIdOk);
  EXPECT_EQ(request.name, "Lager Nord");
  EXPECT_EQ(script.captions, std::vector<std::string>{"Neue Bezeichnung"});

  CDlgRename dlg("A");
  // A name set before DoModal replaces the one given to the constructor.
  dlg.SetName("B");
  script.Then([](CDlgModal& m) {
    EXPECT_EQ(ControlText(m, renamedlg::kName), "B");
    TypeText(m, renamedlg::kName, "C");
    PressButton(m, kIdCancel);
  });
  EXPECT_EQ(dlg.DoModal(), kIdCancel);
  // The typed "C" is dropped on cancel; only OK takes over the field.
  EXPECT_EQ(dlg.GetName(), "B");
}

}  // namespace
