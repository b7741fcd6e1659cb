// The project document's diagram list, names, settings and the commit
// protocol with the views.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>

#include "dialogs/SmallDialogRequests.h"
#include "model/DiagramClasses.h"
#include "model/DiagramState.h"
#include "platform/core/Profile.h"
#include "support/Fakes.h"
#include "workbench/DocProject.h"
#include "workbench/DocProjectFakes.h"

namespace {

// Keeps the list order and any duplicates, so one comparison checks both the contents and the
// sorting.
std::vector<std::string> Names(const CDocProject& doc) {
  std::vector<std::string> out;
  for (const CDiagramBase* d : doc.GetDiagrams()) out.push_back(d->GetName());
  return out;
}

// Inserts a diagram directly, past CreateDiagram: no window opens, no dialog asks, and the general
// flag is whatever the caller passes. The document owns the diagram after a successful insertion;
// the returned pointer is only for looking at it.
CDiagramBase* Add(CDocProject& doc, int kind, int analysis, const std::string& name,
                  CDiagramClasses* parent = nullptr, int general = 0) {
  CDiagramBase* d = kind == kDiagramClasses ? static_cast<CDiagramBase*>(new CDiagramClasses)
                                             : static_cast<CDiagramBase*>(new KindDiagram(kind));
  d->SetName(name);
  d->SetAnalysis(analysis);
  d->SetParent(parent);
  d->SetGeneral(general);
  EXPECT_TRUE(doc.InsertDiagram(d)) << name;
  return d;
}

// The document is declared last and so destroyed first, while the windows it points to and the
// profile its destructor writes to still exist. Keep that order when adding members. The fixed
// clock makes the creation dates predictable.
class DocProjectList : public ::testing::Test {
 protected:
  ScopedProfile profile;
  FakeWindows windows;
  ScriptedMessages messages;
  FixedClock clock{LocalTime{1999, 3, 7}};
  CDocProject doc{&windows};
};

TEST_F(DocProjectList, TopLevelDiagramsSortByModelGeneralKindName) {
  // The diagrams are added out of order on purpose. Model decides first, so all analysis diagrams
  // precede the design ones; then the general flag, then the kind, and the name last. That is why
  // "0 Ablauf" ends up at the very end although its name sorts first: a sequence diagram comes
  // after the class diagrams of its model.
  Add(doc, kDiagramClasses, 1, "Allgemeines OOA Klassendiagramm", nullptr, 1);
  Add(doc, kDiagramClasses, 0, "D-Entwurf");
  Add(doc, kDiagramClasses, 1, "B");
  Add(doc, kDiagramObject, 1, "A");
  Add(doc, kDiagramClasses, 1, "C");
  // A general class diagram goes first even when its name sorts later.
  Add(doc, kDiagramClasses, 0, "Z Allgemein", nullptr, 1);
  Add(doc, kDiagramSequence, 0, "0 Ablauf");
  // The same name and kind again lands after the first one.
  CDiagramBase* b2 = Add(doc, kDiagramClasses, 1, "B");
  EXPECT_EQ(Names(doc), (std::vector<std::string>{"Allgemeines OOA Klassendiagramm", "B", "B", "C", "A",
                                                  "Z Allgemein", "D-Entwurf", "0 Ablauf"}));
  // Both entries are called "B", so only the pointer can tell which of them came second.
  EXPECT_EQ(doc.GetDiagrams()[2], b2);
}

TEST_F(DocProjectList, ChildrenFollowTheirParentByKindThenName) {
  auto* general = static_cast<CDiagramClasses*>(Add(doc, kDiagramClasses, 1, "Allgemein", nullptr, 1));
  auto* other = static_cast<CDiagramClasses*>(Add(doc, kDiagramClasses, 1, "Konten"));
  // Added as Z1, O2, O1 but listed as O1, O2, Z1: object diagrams come before state diagrams, and
  // names decide within a kind. "S" stays behind its own parent "Konten" and does not mix with the
  // children of "Allgemein".
  Add(doc, kDiagramState, 1, "Z1", general);
  Add(doc, kDiagramObject, 1, "O2", general);
  Add(doc, kDiagramObject, 1, "O1", general);
  Add(doc, kDiagramSequence, 1, "S", other);
  Add(doc, kDiagramClasses, 0, "Entwurf", nullptr, 1);
  EXPECT_EQ(Names(doc), (std::vector<std::string>{"Allgemein", "O1", "O2", "Z1", "Konten", "S", "Entwurf"}));

  // A parent outside the list, or one that is itself a child, is refused.
  CDiagramClasses stray;
  // May live on the stack because a refused insertion leaves the diagram with the caller. An
  // accepted one would be deleted by the document.
  KindDiagram orphan(kDiagramObject);
  orphan.SetParent(&stray);
  EXPECT_FALSE(doc.InsertDiagram(&orphan));
  // This one is accepted, as its parent is a top-level diagram, so it has to come from the heap.
  auto* nested = new CDiagramClasses;
  nested->SetParent(general);
  ASSERT_TRUE(doc.InsertDiagram(nested));
  // Its parent is in the list but is a child itself. The tree has two levels only.
  KindDiagram grandchild(kDiagramObject);
  grandchild.SetParent(nested);
  EXPECT_FALSE(doc.InsertDiagram(&grandchild));
}

TEST_F(DocProjectList, NamesSortAsWindows1252Text) {
  Add(doc, kDiagramClasses, 1, "Allgemein", nullptr, 1);
  // In Windows-1252 "€" (0x80) comes before "Ä" (0xC4); their UTF-8 forms
  // would sort the other way round.
  Add(doc, kDiagramClasses, 1, "Äpfel");
  Add(doc, kDiagramClasses, 1, "€uro");
  Add(doc, kDiagramClasses, 1, "Zoo");
  // By first byte: "Z" is 0x5A, "€" is 0x80 and "Ä" is 0xC4. In UTF-8 they begin with 0xE2 and
  // 0xC3, which would put "Äpfel" ahead of "€uro". "Allgemein" leads because it is general.
  EXPECT_EQ(Names(doc), (std::vector<std::string>{"Allgemein", "Zoo", "€uro", "Äpfel"}));
  EXPECT_LT(CompareDiagramNames("€", "Ä"), 0);
  EXPECT_LT(CompareDiagramNames("a", "b"), 0);
  // Case counts, as the comparison goes by character code: "b" is 0x62 and "B" is 0x42.
  EXPECT_GT(CompareDiagramNames("b", "B"), 0);
}

TEST_F(DocProjectList, MakesDefaultNamesAndReusesFreedNumbers) {
  // Asking for a name reserves nothing. As long as a model has no general class diagram, the
  // general name is proposed for it.
  EXPECT_EQ(doc.MakeDiagramName(kDiagramClasses, 1), "Allgemeines OOA Klassendiagramm");
  EXPECT_EQ(doc.MakeDiagramName(kDiagramClasses, 0), "Allgemeines OOD Klassendiagramm");
  ASSERT_TRUE(doc.CreateDiagram(1, doc.MakeDiagramName(kDiagramClasses, 1), kDiagramClasses, nullptr));
  // The general diagram just created belongs to analysis; design still has none and keeps its
  // general name.
  EXPECT_EQ(doc.MakeDiagramName(kDiagramClasses, 0), "Allgemeines OOD Klassendiagramm");
  const std::string first = doc.MakeDiagramName(kDiagramClasses, 1);
  EXPECT_EQ(first, "Klassendiagramm Nr.1");
  CDiagramBase* nr1 = doc.CreateDiagram(1, first, kDiagramClasses, nullptr);
  ASSERT_TRUE(nr1);
  EXPECT_EQ(doc.MakeDiagramName(kDiagramClasses, 1), "Klassendiagramm Nr.2");
  ASSERT_TRUE(doc.CreateDiagram(1, "Klassendiagramm Nr.2", kDiagramClasses, nullptr));
  // Deleting number 1 while number 2 remains shows that the lowest free number is taken, not the
  // highest plus one.
  ASSERT_TRUE(doc.DeleteDiagram(nr1, false));
  EXPECT_EQ(doc.MakeDiagramName(kDiagramClasses, 1), "Klassendiagramm Nr.1");
  // The number counts across both models, as names are unique in the project.
  Add(doc, kDiagramSequence, 0, "Sequenzdiagramm Nr.1");
  // Asked for analysis, yet number 1 is taken by the design diagram added above, so the answer is
  // 2.
  EXPECT_EQ(doc.MakeDiagramName(kDiagramSequence, 1), "Sequenzdiagramm Nr.2");
}

TEST_F(DocProjectList, CreateDiagramFillsInAndOpensIt) {
  doc.SetAuthors("Eva");
  doc.SetVersion("2.0");
  // Setting the authors and the version marked the project as modified. The flag is cleared so
  // that the check below sees the effect of CreateDiagram alone.
  doc.SetModifiedFlag(false);
  CDiagramBase* g = doc.CreateDiagram(1, "Allgemeines OOA Klassendiagramm", kDiagramClasses, nullptr);
  ASSERT_TRUE(g);
  EXPECT_TRUE(doc.IsModified());
  // The first class diagram of a model created without a parent becomes its general one; the
  // second, "K" below, does not.
  EXPECT_EQ(g->IsGeneral(), 1);
  EXPECT_EQ(g->IsAnalysis(), 1);
  EXPECT_EQ(g->GetAuthors(), "Eva");
  EXPECT_EQ(g->GetVersion(), "2.0");
  EXPECT_EQ(g->GetCreated(), "7.3.1999");
  EXPECT_EQ(g->GetLastChange(), "7.3.1999");
  EXPECT_EQ(windows.opened, std::vector<std::string>{"Allgemeines OOA Klassendiagramm"});
  EXPECT_EQ(windows.added, std::vector<std::string>{"Allgemeines OOA Klassendiagramm"});
  CDiagramBase* second = doc.CreateDiagram(1, "K", kDiagramClasses, nullptr);
  ASSERT_TRUE(second);
  EXPECT_EQ(second->IsGeneral(), 0);
  CDiagramBase* design = doc.CreateDiagram(0, "E", kDiagramClasses, nullptr);
  ASSERT_TRUE(design);
  // Generality is counted per model, so the first design diagram is general although analysis
  // already has one.
  EXPECT_EQ(design->IsGeneral(), 1);
  EXPECT_EQ(doc.FindGeneralClassDiagram(1), g);
  EXPECT_EQ(doc.FindGeneralClassDiagram(0), design);
  EXPECT_EQ(doc.FindDiagramByName("K"), second);
  // The search tells upper from lower case.
  EXPECT_EQ(doc.FindDiagramByName("k"), nullptr);
}

// A state diagram below a class diagram shows one of its classes: the
// class chooser names it, and Cancel creates nothing.
TEST_F(DocProjectList, AStateDiagramBelowAClassDiagramBelongsToTheChosenClass) {
  CDiagramBase* g = doc.CreateDiagram(1, "Allgemeines OOA Klassendiagramm", kDiagramClasses, nullptr);
  ASSERT_TRUE(g);
  auto* parent = static_cast<CDiagramClasses*>(g);
  // Creating the parent set the flag; cleared, it can show that a cancelled creation leaves the
  // project unmodified.
  doc.SetModifiedFlag(false);
  ScriptedDialogs dialogs;
  dialogs.ThenCancel();
  EXPECT_EQ(doc.CreateDiagram(1, "Z", kDiagramState, parent), nullptr);
  // The list records every dialog that was asked for; 181 is the template of the class chooser.
  EXPECT_EQ(dialogs.templates, std::vector<int>{181});
  EXPECT_EQ(doc.GetDiagrams().size(), 1u);
  EXPECT_FALSE(doc.IsModified());

  const CDiagramClasses* offered = nullptr;
  // Plays the user: it notes which diagram the chooser was given, picks a class and answers OK.
  // The dynamic_cast to a reference throws if some other dialog is asked for.
  dialogs.Then([&](DialogRequest& r) {
    auto& choose = dynamic_cast<ChooseClassRequest&>(r);
    offered = choose.diagram;
    choose.className = "Lampe";
    return kIdOk;
  });
  auto* state = dynamic_cast<CDiagramState*>(doc.CreateDiagram(1, "Z", kDiagramState, parent));
  ASSERT_NE(state, nullptr);
  EXPECT_EQ(offered, parent);
  EXPECT_EQ(state->GetOwnerClassName(), "Lampe");
  EXPECT_EQ(state->GetDescription(), "Verwendete Klasse: Lampe");
  EXPECT_EQ(state->GetParent(), parent);
  EXPECT_EQ(state->GetCreated(), "7.3.1999");
  EXPECT_EQ(Names(doc), (std::vector<std::string>{"Allgemeines OOA Klassendiagramm", "Z"}));

  // Standing alone it belongs to no class and nothing is asked.
  auto* alone = dynamic_cast<CDiagramState*>(doc.CreateDiagram(0, "Y", kDiagramState, nullptr));
  ASSERT_NE(alone, nullptr);
  // Still the two requests from before, the cancelled one and the confirmed one.
  EXPECT_EQ(dialogs.templates.size(), 2u);
  EXPECT_EQ(alone->GetOwnerClassName(), "");
  EXPECT_EQ(alone->GetDescription(), "");
}

TEST_F(DocProjectList, KindsWithoutADiagramClassOrAViewCreateNothing) {
  // Such a kind gives a null pointer before anything is changed: the list, the modified flag and
  // the windows are checked to be as they were.
  for (int kind : {-1, 5}) EXPECT_EQ(doc.CreateDiagram(1, "X", kind, nullptr), nullptr) << kind;
  EXPECT_TRUE(doc.GetDiagrams().empty());
  EXPECT_FALSE(doc.IsModified());
  EXPECT_TRUE(windows.opened.empty());
}

TEST_F(DocProjectList, NewBusinessProcessAndObjectDiagramsOpenTheirWindows) {
  for (auto [kind, name] : {std::pair{kDiagramUseCase, "Verkauf"}, std::pair{kDiagramObject, "Kunden"}}) {
    CDiagramBase* d = doc.CreateDiagram(1, name, kind, nullptr);
    ASSERT_NE(d, nullptr) << kind;
    EXPECT_EQ(d->GetKind(), kind);
    // Each is the first of its kind in the model and still not general, unlike a first class
    // diagram.
    EXPECT_EQ(d->IsGeneral(), 0);
    EXPECT_EQ(windows.opened.back(), name);
  }
  EXPECT_EQ(doc.GetDiagrams().size(), 2u);
  EXPECT_TRUE(doc.IsModified());
}

TEST_F(DocProjectList, OpeningAnOpenDiagramActivatesItsWindow) {
  CDiagramBase* g = doc.CreateDiagram(1, "G", kDiagramClasses, nullptr);
  ASSERT_TRUE(g);
  // The window from CreateDiagram is still open, so it is only brought to the front and the number
  // of opened windows stays at 1.
  EXPECT_TRUE(doc.OpenDiagramView(g));
  EXPECT_EQ(windows.opened.size(), 1u);
  EXPECT_EQ(windows.activated, std::vector<std::string>{"G"});
  windows.CloseDiagramWindow("G");
  EXPECT_TRUE(doc.OpenDiagramView(g));
  EXPECT_EQ(windows.opened.size(), 2u);
  // The window has to be closed first. With it open the call would merely activate it and never
  // reach the failing open.
  windows.CloseDiagramWindow("G");
  windows.failOpen = true;
  EXPECT_FALSE(doc.OpenDiagramView(g));
}

TEST_F(DocProjectList, DeletingATopLevelClassDiagramTakesItsChildren) {
  auto* a = static_cast<CDiagramClasses*>(doc.CreateDiagram(1, "A", kDiagramClasses, nullptr));
  auto* b = static_cast<CDiagramClasses*>(doc.CreateDiagram(1, "B", kDiagramClasses, nullptr));
  ASSERT_TRUE(a && b);
  Add(doc, kDiagramObject, 1, "A1", a);
  Add(doc, kDiagramSequence, 1, "A2", a);
  Add(doc, kDiagramObject, 1, "B1", b);
  // Add opens no windows, so the fake's list is set by hand to show all five diagrams as open.
  windows.windows = {"A", "A1", "A2", "B", "B1"};

  // Asked first: anything but Yes keeps the diagram.
  messages.Answer(MsgAnswer::No);
  doc.SetModifiedFlag(false);
  EXPECT_FALSE(doc.DeleteDiagram(a, true));
  EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Soll das Diagramm wirklich gelöscht werden?"});
  EXPECT_EQ(messages.asked[0].buttons, MsgButtons::YesNo);
  EXPECT_EQ(doc.GetDiagrams().size(), 5u);
  EXPECT_FALSE(doc.IsModified());

  // A child goes alone.
  EXPECT_TRUE(doc.DeleteDiagram(doc.FindDiagramByName("A2"), false));
  EXPECT_EQ(Names(doc), (std::vector<std::string>{"A", "A1", "B", "B1"}));

  messages.Answer(MsgAnswer::Yes);
  // Noted just before the deletion, because the earlier steps have already caused rebuilds of
  // their own.
  const int rebuilds = windows.rebuilds;
  EXPECT_TRUE(doc.DeleteDiagram(a, true));
  EXPECT_EQ(Names(doc), (std::vector<std::string>{"B", "B1"}));
  // "A2" comes from the single deletion above. The second deletion then closes the parent's window
  // followed by that of its remaining child.
  EXPECT_EQ(windows.closed, (std::vector<std::string>{"A2", "A", "A1"}));
  EXPECT_EQ(windows.windows, (std::vector<std::string>{"B", "B1"}));
  EXPECT_TRUE(doc.IsModified());
  EXPECT_GT(windows.rebuilds, rebuilds);
  // The first remaining class diagram is not made general: a new one is.
  EXPECT_EQ(doc.FindGeneralClassDiagram(1), nullptr);
}

TEST_F(DocProjectList, RenameRefusesEmptyAndTakenNames) {
  CDiagramBase* a = doc.CreateDiagram(1, "A", kDiagramClasses, nullptr);
  CDiagramBase* b = doc.CreateDiagram(1, "B", kDiagramClasses, nullptr);
  doc.SetModifiedFlag(false);
  EXPECT_FALSE(doc.RenameDiagram(a, ""));
  EXPECT_FALSE(doc.RenameDiagram(a, "B"));
  // Checked before the renames that succeed, which do set the flag.
  EXPECT_FALSE(doc.IsModified());
  // A diagram may be given the name it already has; only a name held by another diagram is
  // refused.
  EXPECT_TRUE(doc.RenameDiagram(b, "B"));
  EXPECT_TRUE(doc.RenameDiagram(a, "Ä"));
  EXPECT_EQ(a->GetName(), "Ä");
  // The open window has to follow the new name, otherwise it could no longer be found under the
  // diagram's name.
  EXPECT_TRUE(windows.Has("Ä"));
  EXPECT_FALSE(windows.Has("A"));
  EXPECT_EQ(doc.FindDiagramByName("Ä"), a);
  EXPECT_TRUE(doc.IsModified());
  EXPECT_TRUE(messages.asked.empty());
}

TEST_F(DocProjectList, ProjectDataMarksModifiedTheTitleDoesNot) {
  doc.SetTitle("Bank.txp");
  EXPECT_EQ(windows.caption, "Kavor - Bank.txp");
  EXPECT_FALSE(doc.IsModified());
  // The description is empty to begin with. Setting the same text again is no change and must not
  // make closing ask about saving.
  doc.SetDescription("");
  EXPECT_FALSE(doc.IsModified()) << "unchanged text";
  doc.SetOptions(COptions());
  EXPECT_FALSE(doc.IsModified()) << "unchanged options";
  // One row per setter, with its name for the failure message. A new kind of project data that
  // should mark the document needs a row here.
  struct Change {
    const char* what;
    std::function<void(CDocProject&)> apply;
  };
  const Change changes[] = {
      {"description", [](CDocProject& d) { d.SetDescription("Konten"); }},
      {"version", [](CDocProject& d) { d.SetVersion("1.0"); }},
      {"authors", [](CDocProject& d) { d.SetAuthors("Eva"); }},
      {"options",
       [](CDocProject& d) {
         COptions o;
         o.SetLine(kLineClasses, 3, penstyle::Dot, RGB(0, 0, 255));
         d.SetOptions(o);
       }},
      {"3D colour", [](CDocProject& d) { d.Set3DColor(kColor3DShadow, RGB(1, 2, 3)); }},
  };
  for (const auto& c : changes) {
    // Cleared on every turn, so that each setter has to raise the flag itself and cannot pass on
    // the effect of the one before.
    doc.SetModifiedFlag(false);
    c.apply(doc);
    EXPECT_TRUE(doc.IsModified()) << c.what;
  }
  doc.SetModifiedFlag(false);
  // These two go to the profile and not into the project file, so they leave nothing to save.
  doc.SetDo3DShow(0);
  doc.SetDoBackBuffering(0);
  EXPECT_FALSE(doc.IsModified()) << "view flags are program settings";
}

TEST(DocProjectViews, ProfileDefaultsAndRoundTrip) {
  ScopedProfile scoped;
  MemoryProfile& profile = scoped.profile;
  {
    CDocProject doc;
    EXPECT_EQ(doc.Get3DColor(kColor3DFace), RGB(210, 210, 255));
    EXPECT_EQ(doc.Get3DColor(kColor3DBackground), RGB(210, 210, 255));
    EXPECT_EQ(doc.Get3DColor(kColor3DBorder), RGB(240, 255, 220));
    EXPECT_EQ(doc.Get3DColor(kColor3DShadow), RGB(150, 150, 150));
    EXPECT_EQ(doc.GetDoBackBuffering(), 1);
    EXPECT_EQ(doc.GetDo3DShow(), 1);
    // The colours have the indices 0 to 3; these two lie just outside. Reading there gives colour
    // 0 and null pointers.
    for (int i : {-1, 4}) {
      EXPECT_EQ(doc.Get3DColor(i), 0u);
      EXPECT_EQ(doc.Get3DPen(i), nullptr);
      EXPECT_EQ(doc.Get3DBrush(i), nullptr);
    }
    ASSERT_NE(doc.Get3DPen(kColor3DShadow), nullptr);
    EXPECT_EQ(*doc.Get3DPen(kColor3DShadow), (LogPen{penstyle::Solid, {1, 0}, RGB(150, 150, 150)}));
    EXPECT_EQ(*doc.Get3DBrush(kColor3DBorder), (LogBrush{brushstyle::Solid, RGB(240, 255, 220), 0}));
    doc.Set3DColor(kColor3DBorder, RGB(1, 2, 3));
    // An index out of range is ignored when setting too. The border set just before must be
    // unaffected by it.
    doc.Set3DColor(7, RGB(9, 9, 9));
    // The pen and the brush are derived from the colour and must follow when it changes.
    EXPECT_EQ(*doc.Get3DPen(kColor3DBorder), (LogPen{penstyle::Solid, {1, 0}, RGB(1, 2, 3)}));
    EXPECT_EQ(doc.Get3DBrush(kColor3DBorder)->color, RGB(1, 2, 3));
    doc.SetDo3DShow(0);
  }
  // The destructor wrote the section; Hi holds bits 16..31, Lo bits 0..15.
  EXPECT_EQ(profile.GetInt("Views", "Color3D0Hi", -1), 255);
  // RGB keeps red in the lowest byte, so (210, 210, 255) is 0xFFD2D2. The high half is 0xFF = 255
  // and the low half 0xD2D2 = 210 * 256 + 210 = 53970. The default of -1 would show up if a key
  // were absent.
  EXPECT_EQ(profile.GetInt("Views", "Color3D0Lo", -1), 53970);
  EXPECT_EQ(profile.GetInt("Views", "Color3D2Hi", -1), 3);
  // RGB(1, 2, 3) is 0x030201, which splits into 3 and 0x0201.
  EXPECT_EQ(profile.GetInt("Views", "Color3D2Lo", -1), 0x0201);
  EXPECT_EQ(profile.GetInt("Views", "Color3D3Lo", -1), 38550);
  EXPECT_EQ(profile.GetInt("Views", "Do3DShow", -1), 0);
  EXPECT_EQ(profile.GetInt("Views", "DoBackBuffering", -1), 1);
  {
    // A second document on the same profile reads back what the first one left there.
    CDocProject again;
    EXPECT_EQ(again.Get3DColor(kColor3DBorder), RGB(1, 2, 3));
    EXPECT_EQ(again.GetDo3DShow(), 0);
  }
}

TEST(DocProjectViews, AProjectOpenedWhileAnotherIsOpenFindsItsSettings) {
  // Opening loads into a new document before the open one is closed.
  ScopedProfile scoped;
  auto open = std::make_unique<CDocProject>();
  open->Set3DColor(kColor3DShadow, RGB(1, 2, 3));
  open->SetDo3DShow(0);
  open->SetDoBackBuffering(0);
  // Created while the first document is still open, before that one's destructor has run. Settings
  // that reached the profile only there, and were read only in the constructor, would be missing
  // in this document.
  CDocProject next;
  open.reset();
  EXPECT_EQ(next.Get3DColor(kColor3DShadow), RGB(1, 2, 3));
  EXPECT_EQ(next.GetDo3DShow(), 0);
  EXPECT_EQ(next.GetDoBackBuffering(), 0);
}

// ---- commit protocol ----

class DocProjectCommit : public DocProjectList {
 protected:
  // Two views show the same diagram, and the fake windows hold plain pointers to them while the
  // fixture owns them. The modified flag is cleared last because creating the diagram sets it.
  void SetUp() override {
    diagram = doc.CreateDiagram(1, "G", kDiagramClasses, nullptr);
    view = std::make_unique<FakeView>(diagram);
    other = std::make_unique<FakeView>(diagram);
    windows.views = {view.get(), other.get()};
    doc.SetTitle("Bank.txp");
    doc.SetModifiedFlag(false);
  }
  CDiagramBase* diagram = nullptr;
  std::unique_ptr<FakeView> view, other;
};

TEST_F(DocProjectCommit, NothingModifiedClosesWithoutAsking) {
  EXPECT_TRUE(doc.SaveModified());
  EXPECT_TRUE(messages.asked.empty());
}

TEST_F(DocProjectCommit, AModifiedViewAsksAndCancelKeepsTheProjectOpen) {
  // Only the view is modified, not the document itself. Unsaved work in a view alone must be
  // enough to make closing ask.
  other->modified = true;
  messages.Answer(MsgAnswer::Cancel);
  EXPECT_FALSE(doc.SaveModified());
  ASSERT_EQ(messages.asked.size(), 1u);
  EXPECT_EQ(messages.asked[0].text, "Änderungen in Projekt Bank.txp speichern?");
  EXPECT_EQ(messages.asked[0].buttons, MsgButtons::YesNoCancel);
  // Cancelling must not carry the view's changes into the diagram either.
  EXPECT_EQ(other->commits, 0);
}

TEST_F(DocProjectCommit, NoDropsTheViewsChanges) {
  doc.SetModifiedFlag(true);
  messages.Answer(MsgAnswer::No);
  EXPECT_TRUE(doc.SaveModified());
  // With No the changes stay in the views' working copies and never reach the diagrams.
  EXPECT_EQ(view->commits + other->commits, 0);
}

TEST_F(DocProjectCommit, YesCommitsEveryViewBeforeTheFileIsWritten) {
  // The process id in the name keeps test processes running at the same time out of each other's
  // files.
  const std::string dir = ::testing::TempDir() + "/commit-" + std::to_string(::getpid());
  std::filesystem::create_directories(dir);
  // With a path known, Yes saves straight away and no file dialog is needed.
  doc.SetPathName(dir + "/Bank.txp");
  other->modified = true;
  // Stands for a view writing its working copy back. The text is on disk only if this ran before
  // the file was written, which the reloaded project below proves.
  other->onCommit = [](CDiagramBase& d) { d.SetDescription("aus der Arbeitskopie"); };
  messages.Answer(MsgAnswer::Yes);
  EXPECT_TRUE(doc.SaveModified());
  // At least once, since the exact number of commits is left open. The unmodified view is
  // committed as well.
  EXPECT_GE(view->commits, 1);
  EXPECT_GE(other->commits, 1);
  EXPECT_FALSE(doc.IsModified());

  CDocProject loaded;
  ASSERT_TRUE(loaded.OnOpenDocument(dir + "/Bank.txp"));
  ASSERT_EQ(loaded.GetDiagrams().size(), 1u);
  EXPECT_EQ(loaded.GetDiagrams()[0]->GetDescription(), "aus der Arbeitskopie");
  std::filesystem::remove_all(dir);
}

TEST_F(DocProjectCommit, YesWithoutAPathAsksForOneAndCancelFails) {
  ScriptedFileDialogs files;
  // No value means the user cancelled the file dialog.
  files.Answer(std::nullopt);
  doc.SetModifiedFlag(true);
  messages.Answer(MsgAnswer::Yes);
  // Cancelling the file dialog counts as not saved: closing is stopped and the project stays
  // modified, so nothing is lost.
  EXPECT_FALSE(doc.SaveModified());
  ASSERT_EQ(files.asked.size(), 1u);
  EXPECT_EQ(files.asked[0].kind, "save");
  EXPECT_EQ(files.asked[0].title, "Speichern unter");
  EXPECT_EQ(files.asked[0].defaultExt, "txp");
  EXPECT_TRUE(doc.IsModified());
}

TEST_F(DocProjectCommit, ClosingOneWindowAsksOnlyItsView) {
  view->queryAnswer = false;
  // Closing a single window hands the decision to its view and shows no question about the
  // project.
  EXPECT_FALSE(doc.CanCloseFrame(view.get()));
  EXPECT_EQ(view->queries, 1);
  // A frame without a view has nobody to ask and may close.
  EXPECT_TRUE(doc.CanCloseFrame(nullptr));
  EXPECT_TRUE(messages.asked.empty());
}

}  // namespace
