// Large projects through the project document and the views: elements with
// very many connections, very many diagrams, a whole diagram transferred to
// design and saved with its twins, a new class among very many.  Each step
// takes time that grows about linearly with the project (timed on a size
// and on ten times that size); a search per element or a one-by-one
// detaching would take a hundred times as long on the larger.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "dialogs/class/ClassDialogs.h"
#include "dialogs/DialogKit.h"
#include "model/Class.h"
#include "model/Connection.h"
#include "model/DiagramClasses.h"
#include "model/DiagramObject.h"
#include "model/DiagramState.h"
#include "model/ElementObject.h"
#include "model/ElementState.h"
#include "platform/core/Archive.h"
#include "support/Fakes.h"
#include "support/TimeBounds.h"
#include "views/ViewClasses.h"
#include "workbench/ClassDiagramFixtures.h"
#include "workbench/DocProject.h"

namespace {

using namespace fixtures;
using namespace timebounds;

// Only the call itself lies between the two clock readings, so set-up placed outside the lambda is
// not timed. The return value of f is dropped; results leave through the lambda's captures.
template <class F>
Seconds Took(F&& f) {
  const auto start = Clock::now();
  f();
  return Since(start);
}

// A document writes its view settings to the profile when it is destroyed, so the profile has to
// outlive every document. As a fixture member it does: the documents are locals of the test bodies
// and are gone before the fixture is.
class DocLarge : public ::testing::Test {
 protected:
  // Returns the path even if saving failed, since EXPECT_TRUE records the failure and goes on. The
  // small and the large run of a test pass the same name and therefore use the same path in the
  // fixture's directory.
  std::string Save(CDocProject& doc, const std::string& name) {
    const std::string path = dir.File(name);
    EXPECT_TRUE(doc.OnSaveDocument(path));
    return path;
  }

  ScopedProfile profile;
  ScriptedMessages messages;
  TempDir dir{"kavor-large"};
};

TEST_F(DocLarge, AnObjectWithVeryManyLinksOpensLosesThemAndClosesInLinearTime) {
  // Does the whole scenario for one size and returns the named times of its steps. Building the
  // data and checking it stay outside Took, so only the operations under test count.
  auto work = [&](int links) -> StepTimes {
    SCOPED_TRACE(std::to_string(links) + " links");
    std::string path;
    {
      // The building document lives in a scope of its own and is destroyed before the first timed
      // step; only the file carries the data over.
      CDocProject doc;
      auto objects = std::make_unique<CDiagramObject>();
      objects->SetName("Lager");
      objects->SetAnalysis(1);
      // Moves the new object into the diagram and hands back the plain pointer, which the links
      // below use as their ends.
      auto object = [&](const char* name, int x) {
        auto o = std::make_unique<CElementObject>(objects.get());
        o->SetObjectName(name);
        o->SetRect(x, -1000, 0, 0);
        return objects->AddElement(std::move(o));
      };
      CElementBase* a = object("a", 1000);
      CElementBase* b = object("b", 6000);
      // Every link joins the same two objects, so each of them ends up with all the links. That is
      // the worst case for code that searches an object's connections once per link.
      for (int i = 0; i < links; ++i) {
        auto link = std::make_unique<CConnection>();
        link->SetKind(kConnectionLinkOrTransition);
        link->SetEnd1(a);
        link->SetEnd2(b);
        objects->AddElement(std::move(link));
      }
      // On success the document takes over the diagram, hence release().
      EXPECT_TRUE(doc.InsertDiagram(objects.release()));
      path = Save(doc, "Lager.txp");
    }
    StepTimes times;
    CDocProject opened;
    times.emplace_back("opening", Took([&] { EXPECT_TRUE(opened.OnOpenDocument(path)); }));
    // Without this return, front() on an empty list would be undefined behaviour after a failed
    // opening.
    if (opened.GetDiagrams().size() != 1) return times;
    auto* loaded = static_cast<CDiagramObject*>(opened.GetDiagrams().front());
    EXPECT_EQ(loaded->GetElements().GetCount(), links + 2);
    // The objects are read ahead of the links, the one added last at index 0. Mixing up a and b
    // would not matter here, as both carry every link.
    CElementBase* b = loaded->GetElements().GetAt(0);
    CElementBase* a = loaded->GetElements().GetAt(1);
    EXPECT_EQ(a->GetConnectionCount(), links);
    // Deleting one object takes every link with it; the other keeps none.
    times.emplace_back("deleting", Took([&] { EXPECT_NE(loaded->RemoveElement(a), nullptr); }));
    // Of links + 2 elements, one object and all the links are gone, which leaves 1.
    EXPECT_EQ(loaded->GetElements().GetCount(), 1);
    EXPECT_EQ(b->GetConnectionCount(), 0);
    // The deletion emptied the diagram almost completely, so the file is loaded again, untimed, to
    // give closing the full number of links to take down.
    EXPECT_TRUE(opened.OnOpenDocument(path));
    // Called directly rather than left to the destructor, so that it can be timed.
    times.emplace_back("closing", Took([&] { opened.DeleteContents(); }));
    EXPECT_TRUE(messages.asked.empty());
    return times;
  };
  ExpectAboutLinear(work, 15000);
}

TEST_F(DocLarge, AStateWithVeryManyTransitionsOpensLosesThemAndClosesInLinearTime) {
  auto work = [&](int transitions) -> StepTimes {
    SCOPED_TRACE(std::to_string(transitions) + " transitions");
    std::string path;
    {
      CDocProject doc;
      // The argument orders differ: CreateDiagram takes the model first (1 is analysis) and the
      // kind third, while MakeDiagramName takes the kind first and then the model. Kind 0 is the
      // class diagram.
      auto* general = static_cast<CDiagramClasses*>(doc.CreateDiagram(1, doc.MakeDiagramName(0, 1), 0, nullptr));
      // Built by hand because CreateDiagram would open the class chooser for a state diagram below
      // a class diagram.
      auto state = std::make_unique<CDiagramState>();
      state->SetName("Zustaende");
      state->SetAnalysis(1);
      state->SetParent(general);
      // The plain pointer stays valid after release() further down, since only the ownership
      // changes hands.
      CDiagramState* s = state.get();
      auto make = [&](const char* name, int x) {
        auto e = std::make_unique<CElementState>(s);
        e->SetName(name);
        e->SetRect(x, -1000, 0, 0);
        return s->InsertElement(std::move(e));
      };
      CElementBase* busy = make("Offen", 1000);
      CElementBase* quiet = make("Zu", 6000);
      for (int i = 0; i < transitions; ++i) {
        auto t = std::make_unique<CConnection>();
        t->SetKind(kConnectionLinkOrTransition);
        t->SetEnd1(busy);
        // Odd turns loop back to the busy state, even ones lead to the quiet one. With 15000
        // transitions that makes 7500 of each, so busy is attached 15000 + 7500 = 22500 times and
        // quiet 7500 times.
        t->SetEnd2(i % 2 ? busy : quiet);
        s->AddTransition(std::move(t));
      }
      EXPECT_TRUE(doc.InsertDiagram(state.release()));
      path = Save(doc, "Zustaende.txp");
    }
    StepTimes times;
    CDocProject opened;
    times.emplace_back("opening", Took([&] { EXPECT_TRUE(opened.OnOpenDocument(path)); }));
    CDiagramState* loaded = nullptr;
    // The list also holds the general class diagram, so the state diagram is looked up by its
    // kind.
    for (CDiagramBase* d : opened.GetDiagrams())
      if (d->GetKind() == kDiagramState) loaded = static_cast<CDiagramState*>(d);
    if (!loaded) {
      ADD_FAILURE() << "no state diagram";
      return times;
    }
    EXPECT_EQ(loaded->GetTransitions().size(), std::size_t(transitions));
    // The states come back with the one added last first. The connection count below would expose
    // a swap.
    CElementBase* busy = loaded->GetAt(1);
    CElementBase* quiet = loaded->GetAt(0);
    // A self-transition is attached twice.
    EXPECT_EQ(busy->GetConnectionCount(), transitions + transitions / 2);
    times.emplace_back("deleting", Took([&] { EXPECT_NE(loaded->RemoveElement(busy), nullptr); }));
    // Every transition starts at the busy state, so removing it leaves none.
    EXPECT_TRUE(loaded->GetTransitions().empty());
    EXPECT_EQ(quiet->GetConnectionCount(), 0);
    EXPECT_TRUE(opened.OnOpenDocument(path));
    times.emplace_back("closing", Took([&] { opened.DeleteContents(); }));
    EXPECT_TRUE(messages.asked.empty());
    return times;
  };
  ExpectAboutLinear(work, 15000);
}

TEST_F(DocLarge, VeryManyDiagramsWhoseClassesNameTwinsOpenSaveAndCloseInLinearTime) {
  // One general analysis class diagram, then child class diagrams of one
  // class each whose record names a twin: every class record asks for the
  // general design diagram (there is none).
  auto work = [&](int children) -> StepTimes {
    SCOPED_TRACE(std::to_string(children) + " diagrams");
    StepTimes times;
    Bytes file;
    {
      CDocProject doc;
      Archive empty(&doc);
      doc.Serialize(empty);
      // An empty project's record ends with its four-byte diagram count. The offset still holds
      // once diagrams follow, because they are appended behind the count.
      const std::size_t countAt = empty.GetBytes().size() - 4;
      auto* general = static_cast<CDiagramClasses*>(doc.CreateDiagram(1, doc.MakeDiagramName(0, 1), 0, nullptr));
      AddClassAt(*general, "Kunde", 1000, -1000);
      Archive withGeneral(&doc);
      doc.Serialize(withGeneral);
      file = withGeneral.GetBytes();

      // Never inserted into the document: it is serialized alone, and its bytes serve as the
      // pattern for all the children.
      CDiagramClasses child;
      child.SetName("Teil");
      child.SetAnalysis(1);
      AddClassAt(child, "Konto", 1000, -1000);
      Archive childRecord;
      child.Serialize(childRecord);
      Bytes record = childRecord.GetBytes();
      // The class record ends with its twin index and two empty member
      // lists; the diagram record with no connections.
      const std::size_t twinAt = record.size() - 4 - 12;
      // Checks the assumed layout before it is patched: a twin index of -1 (none), then three zero
      // counts of four bytes each. If the record format changes, this fails instead of the patch
      // landing on other bytes.
      EXPECT_EQ(Bytes(record.begin() + std::ptrdiff_t(twinAt), record.end()),
                (Bytes{0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
      // Turns the twin index from -1 into 0, so that the record names a twin.
      std::fill(record.begin() + std::ptrdiff_t(twinAt), record.begin() + std::ptrdiff_t(twinAt) + 4, 0);
      const Bytes kindAndChild{0, 0, 0, 0, 0, 0, 0, 0};
      file.reserve(file.size() + std::size_t(children) * (record.size() + 8));
      for (int i = 0; i < children; ++i) {
        file.insert(file.end(), kindAndChild.begin(), kindAndChild.end());
        file.insert(file.end(), record.begin(), record.end());
      }
      // The count covers the general diagram too and is written low byte first: 15000 children
      // give 15001 = 0x3A99, stored as 99 3A 00 00.
      const std::uint32_t count = 1 + std::uint32_t(children);
      for (int i = 0; i < 4; ++i) file[countAt + std::size_t(i)] = std::uint8_t(count >> (8 * i));
    }
    const std::string path = dir.File("Teile.txp");
    WriteBytes(path, file);

    CDocProject opened;
    times.emplace_back("opening", Took([&] { EXPECT_TRUE(opened.OnOpenDocument(path)); }));
    if (opened.GetDiagrams().size() != std::size_t(1 + children)) {
      ADD_FAILURE() << "the diagrams did not open";
      return times;
    }
    EXPECT_EQ(opened.GetDiagrams().back()->GetParent(), opened.FindGeneralClassDiagram(1));
    std::string saved;
    times.emplace_back("saving", Took([&] { saved = Save(opened, "Gespeichert.txp"); }));
    // Without a design model the twin indices are written as none.
    EXPECT_EQ(ReadBytes(saved).size(), file.size());
    times.emplace_back("closing", Took([&] { opened.DeleteContents(); }));
    EXPECT_TRUE(opened.GetDiagrams().empty());
    return times;
  };
  ExpectAboutLinear(work, 15000);
}

TEST_F(DocLarge, AWholeDiagramGoesToDesignAndIsSavedWithItsTwinsInLinearTime) {
  auto work = [&](int classes) -> StepTimes {
    SCOPED_TRACE(std::to_string(classes) + " classes");
    StepTimes times;
    CDocProject doc;
    auto* analysis = static_cast<CDiagramClasses*>(doc.CreateDiagram(1, doc.MakeDiagramName(0, 1), 0, nullptr));
    doc.CreateDiagram(0, doc.MakeDiagramName(0, 0), 0, nullptr);
    for (int i = 0; i < classes; ++i) AddClassAt(*analysis, "Klasse" + std::to_string(i + 1), 1000, -1000);
    // Links each class to the next, which makes a chain of classes - 1 associations.
    for (int i = 0; i + 1 < classes; ++i)
      Connect(*analysis, kConnectionAssociation, analysis->GetClass(i), analysis->GetClass(i + 1));
    SetCurrentProject(&doc);
    {
      // The view is destroyed before the project is saved, so saving works on the document alone.
      CViewClasses view;
      view.SetProject(&doc);
      view.SetDiagram(analysis);
      times.emplace_back("transferring", Took([&] { view.TransferClasses(); }));
    }
    CDiagramClasses* design = doc.FindGeneralClassDiagram(0);
    EXPECT_EQ(design->GetClassCount(), classes);
    EXPECT_EQ(design->GetConnectionCount(), classes - 1);
    std::string path;
    times.emplace_back("saving", Took([&] { path = Save(doc, "Entwurf.txp"); }));
    SetCurrentProject(nullptr);

    CDocProject opened;
    EXPECT_TRUE(opened.OnOpenDocument(path));
    CDiagramClasses* loadedAnalysis = opened.FindGeneralClassDiagram(1);
    CDiagramClasses* loadedDesign = opened.FindGeneralClassDiagram(0);
    if (!loadedAnalysis || !loadedDesign || loadedDesign->GetClassCount() != classes) {
      ADD_FAILURE() << "the design model did not come back";
      return times;
    }
    // The twins come back pair by pair.
    for (int i : {0, classes / 2, classes - 2}) {
      // The indices tried are the first, the middle and the last that still has a connection: 0,
      // 5000 and 9998 for 10000 classes. Classes are followed from analysis to design.
      EXPECT_EQ(loadedAnalysis->GetClass(i)->GetTwin(), loadedDesign->GetClass(i));
      // Connections are followed the other way, from design to analysis, so both directions of the
      // twin link are covered.
      EXPECT_EQ(loadedDesign->GetConnection(i)->GetTwin(), loadedAnalysis->GetConnection(i));
    }
    EXPECT_TRUE(messages.asked.empty());
    return times;
  };
  ExpectAboutLinear(work, 10000);
}

TEST_F(DocLarge, TheNewClassDialogProposesItsNameAndPlaceAmongVeryManyClassesQuickly) {
  // "Klasse1" to "KlasseN", their corners on a grid over the window's width
  // down to the bottom of the diagram area, so that every place tried is
  // taken.
  auto work = [&](int classes) -> StepTimes {
    SCOPED_TRACE(std::to_string(classes) + " classes");
    TestProject project;
    SetCurrentProject(&project);
    CDiagramClasses diagram;
    // The grid has 60 columns and 120 rows, 7200 places in all, with corners from (200, -200) to
    // (14950, -29950). From the 7201st class on the places repeat.
    for (int i = 0; i < classes; ++i) {
      const int x = 200 + (i % 60) * 250, y = -200 - (i / 60 % 120) * 250;
      AddClassAt(diagram, "Klasse" + std::to_string(i + 1), x, y);
    }
    ModalScript script;
    std::string proposed;
    // Runs while the dialog is up. The name has to be read before OnOK, because the proposal is
    // only visible in the control.
    script.Then([&](CDlgModal& m) {
      proposed = ControlText(m, 1148);
      m.OnOK();
    });
    const Rect window(0, 0, 12000, -9000);
    StepTimes times;
    times.emplace_back("proposing", Took([&] { EXPECT_EQ(RunNewClassDialog(diagram, window), 1); }));
    EXPECT_EQ(proposed, "Klasse" + std::to_string(classes + 1));
    EXPECT_EQ(diagram.GetClassCount(), classes + 1);
    // No free place: the class goes where the search started.
    const Rect r = diagram.GetClass(classes)->GetRect();
    EXPECT_EQ(Point(r.left, r.top), Point(200, -200));
    // The current project is a local of this run, so it is withdrawn before it goes out of scope.
    SetCurrentProject(nullptr);
    return times;
  };
  // The starting size must stay above 7200, or the grid would keep free places and the check on
  // the fallback position would fail.
  ExpectAboutLinear(work, 10000);
}

}  // namespace
