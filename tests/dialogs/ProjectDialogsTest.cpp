// The dialogs about the project as a whole: "Neues Projekt" with its
// animation and the length of the authors, and "Projekteigenschaften" with
// its tree of diagrams and their properties, run headless.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>

#include "ProjectDialogsSupport.h"
#include "dialogs/project/DlgDiagramProperties.h"
#include "dialogs/project/DlgNewDiagram.h"
#include "platform/qt/WidgetPng.h"
#include <QImage>
#include "dialogs/project/DlgNewProject.h"
#include "dialogs/project/DlgProjectProperties.h"
#include "dialogs/project/ProjectDialogRequests.h"

namespace {

// Sends one left press to the middle of the widget and no release, so the widget has to react to
// the press itself. sendEvent delivers it before returning, so the caller can check the new state
// on its next line.
void ClickInto(QWidget* w) {
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(w->width() / 2, w->height() / 2),
                    w->mapToGlobal(QPointF(w->width() / 2, w->height() / 2)), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QApplication::sendEvent(w, &press);
}

// ---- new project

TEST(NewProject, ProposesUntitledAndReturnsTheTexts) {
  // The dialog is reached through its request here, so the registration comes first. The tests
  // below that construct a dialog themselves do without it.
  RegisterProjectDialogs();
  NewProjectRequest request;
  ModalScript script;
  script.Then([](CDlgModal& m) {
    EXPECT_EQ(ControlText(m, newproject::kName), "Unbenannt");
    EXPECT_EQ(ControlText(m, newproject::kVersion), "");
    TypeText(m, newproject::kVersion, "0.1");
    TypeText(m, newproject::kAuthors, "Eva\nUdo");
    TypeText(m, newproject::kDescription, "Lagerhaltung");
    PressButton(m, kIdOk);
  });
  ASSERT_EQ(RunModalDialog(request), kIdOk);
  // The texts stand in the order name, description, authors, version, which is not the order of
  // typing. The line feed typed between the authors comes back as carriage return and line feed.
  EXPECT_EQ(request.texts, (ProjectTexts{"Unbenannt", "Lagerhaltung", "Eva\r\nUdo", "0.1"}));
  EXPECT_EQ(script.captions, std::vector<std::string>{"Neues Projekt"});

  NewProjectRequest cancelled;
  script.Then([](CDlgModal& m) {
    TypeText(m, newproject::kName, "Lager");
    PressButton(m, kIdCancel);
  });
  EXPECT_EQ(RunModalDialog(cancelled), kIdCancel);
  // Cancel leaves the request's texts as an empty-constructed ProjectTexts; the typed "Lager" does
  // not reach it.
  EXPECT_EQ(cancelled.texts, ProjectTexts{});
}

TEST(NewProject, AuthorsTakeAtMostSixtyCharactersALineBreakCountingTwo) {
  struct Case {
    std::string authors;  // as typed, line feeds for line breaks
    bool accepted;
  } cases[] = {
      {std::string(60, 'a'), true},
      {std::string(61, 'a'), false},
      {std::string(29, 'a') + "\n" + std::string(29, 'b'), true},   // 29 + 2 + 29
      {std::string(29, 'a') + "\n" + std::string(30, 'b'), false},  // 61
      {"Jürgen Müller", true},  // umlauts are one character each
  };
  for (const auto& c : cases) {
    // A fresh recorder for each case, so the comparison below sees the messages of this case
    // alone.
    ScriptedMessages messages;
    CDlgNewProject dlg;
    ModalScript script;
    script.Then([&](CDlgModal& m) {
      TypeText(m, newproject::kAuthors, c.authors);
      PressButton(m, kIdOk);
      // A refused text leaves the dialog open after OK. Cancel then ends it, and its code is what
      // the refused cases expect from DoModal.
      if (!m.IsEnded()) PressButton(m, kIdCancel);
    });
    EXPECT_EQ(dlg.DoModal(), c.accepted ? kIdOk : kIdCancel) << c.authors;
    if (c.accepted) {
      EXPECT_TRUE(messages.asked.empty()) << c.authors;
    } else {
      EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Geben Sie bitte nicht mehr als 60 Zeichen ein."});
    }
  }
}

TEST(NewProject, TheAnimationPlaysAndAClickStopsOrRestartsIt) {
  CDlgNewProject dlg;
  ModalScript script;
  script.Then([](CDlgModal& m) {
    auto& d = dynamic_cast<CDlgNewProject&>(m);
    CProjectAnimation* clip = d.Animation();
    // A fatal assertion inside a step leaves only the lambda; the test function itself runs on
    // after DoModal.
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->parentWidget(), FindControl(&m, newproject::kFrame));
    EXPECT_EQ(clip->objectName(), "107");
    EXPECT_TRUE(clip->IsPlaying());
    EXPECT_EQ(d.IsPlaying(), 1);
    EXPECT_EQ(clip->CurrentFrame(), 0);
    // The frames are moved by hand, one per Step, so five steps from frame 0 must give exactly 5.
    for (int i = 0; i < 5; ++i) clip->Step();
    EXPECT_EQ(clip->CurrentFrame(), 5);

    ClickInto(clip);
    EXPECT_FALSE(clip->IsPlaying());
    EXPECT_EQ(d.IsPlaying(), 0);
    EXPECT_EQ(clip->CurrentFrame(), 5) << "stopped where it was";

    ClickInto(clip);
    EXPECT_TRUE(clip->IsPlaying());
    EXPECT_EQ(clip->CurrentFrame(), 0) << "started again from its first frame";
    // It repeats without end.
    for (int i = 0; i < CProjectAnimation::kFrameCount + 2; ++i) clip->Step();
    // From frame 0, kFrameCount steps lead back to frame 0 and the two further ones to frame 2.
    EXPECT_EQ(clip->CurrentFrame(), 2);
    PressButton(m, kIdOk);
  });
  EXPECT_EQ(dlg.DoModal(), kIdOk);
}

// ---- project properties

// The tree as lines: two blanks per level and the item's image.
std::vector<std::string> TreeLines(QWidget& root) {
  // "Bestand" below "Lager" below the model item has depth 2 and so gets four blanks. A missing
  // tree gives an empty list, so the caller's comparison fails instead of the walk crashing.
  std::vector<std::string> lines;
  auto* tree = Control<QTreeWidget>(root, projectprops::kDiagrams);
  // A std::function, because the lambda calls itself and needs a type that is known before its
  // body.
  std::function<void(QTreeWidgetItem*, int)> walk = [&](QTreeWidgetItem* item, int depth) {
    lines.push_back(std::string(2 * depth, ' ') + item->text(0).toStdString());
    // Icon and expansion are checked while walking, so each test that compares the lines checks
    // them too. An item without children need not be expanded.
    EXPECT_FALSE(item->icon(0).isNull()) << lines.back();
    EXPECT_TRUE(item->isExpanded() || item->childCount() == 0) << lines.back();
    for (int i = 0; i < item->childCount(); ++i) walk(item->child(i), depth + 1);
  };
  for (int i = 0; tree && i < tree->topLevelItemCount(); ++i) walk(tree->topLevelItem(i), 0);
  return lines;
}

// Searches all levels for the exact text. With several matches the first one found is given, with
// none null.
QTreeWidgetItem* ItemNamed(QWidget& root, const std::string& text) {
  auto* tree = Control<QTreeWidget>(root, projectprops::kDiagrams);
  const auto found = tree->findItems(QString::fromStdString(text), Qt::MatchExactly | Qt::MatchRecursive);
  return found.isEmpty() ? nullptr : found.front();
}

// The fixture is itself the open project: its OpenProject base makes doc the current project
// before the test body runs and clears it afterwards. Each test works on its own document.
class ProjectProperties : public ::testing::Test, public OpenProject {
 protected:
  // Handed to the dialogs beside the document: the dialogs show and return these texts, not
  // something read from doc.
  ProjectTexts texts{"Bank", "Konten", "Eva", "2.0"};
};

TEST_F(ProjectProperties, TheTreeShowsTheModelsAndEachDiagramBelowItsParent) {
  // Add marks the first class diagram of each analysis value as general: "Lager" for 1 and
  // "Entwurf" for 0. "Versand" finds one already there and stays ordinary.
  CDiagramClasses* lager = AddClasses("Lager", 1);  // the general analysis diagram
  CDiagramClasses* versand = AddClasses("Versand", 1);
  Add(kDiagramObject, "Bestand", 1, lager);
  Add(kDiagramObject, "Pakete", 1, versand);
  // Without a parent the diagram stands directly below its model item, at the level of the class
  // diagrams.
  Add(kDiagramObject, "Übersicht", 1);
  AddClasses("Entwurf", 0);
  CDlgProjectProperties dlg(&doc, texts);
  ModalScript script;
  script.Then([](CDlgModal& m) {
    EXPECT_EQ(TreeLines(m), (std::vector<std::string>{"OOA - Modell", "  Lager", "    Bestand", "  Versand",
                                                      "    Pakete", "  Übersicht", "OOD - Modell", "  Entwurf"}));
    EXPECT_EQ(ControlText(m, projectprops::kName), "Bank");
    EXPECT_EQ(ControlText(m, projectprops::kAuthors), "Eva");
    PressButton(m, kIdCancel);
  });
  EXPECT_EQ(dlg.DoModal(), kIdCancel);
  // Compared before the script is used again, because captions grows by one entry with each dialog
  // run.
  EXPECT_EQ(script.captions, std::vector<std::string>{"Projekteigenschaften"});

  // Only analysis diagrams: no design model item.
  OpenProject analysisOnly;
  // Constructing analysisOnly has already made its document the current project in place of the
  // fixture's.
  analysisOnly.AddClasses("Lager", 1);
  CDlgProjectProperties second(&analysisOnly.doc, texts);
  script.Then([](CDlgModal& m) {
    EXPECT_EQ(TreeLines(m), (std::vector<std::string>{"OOA - Modell", "  Lager"}));
    PressButton(m, kIdCancel);
  });
  second.DoModal();
}

TEST_F(ProjectProperties, DiagramInfoFollowsTheSelectionAndShowsANewNameAtOnce) {
  CDiagramClasses* lager = AddClasses("Lager", 1);
  // Cleared after the set-up, so that the modified flag checked at the end can only come from the
  // renaming.
  doc.SetModifiedFlag(false);
  CDlgProjectProperties dlg(&doc, texts);
  ModalScript script;
  // Two steps for two nested dialogs: this one serves the project dialog, the next one the diagram
  // dialog that the button below opens. Both must be queued before DoModal starts.
  script.Then([&](CDlgModal& m) {
    auto& d = dynamic_cast<CDlgProjectProperties&>(m);
    auto* tree = Control<QTreeWidget>(m, projectprops::kDiagrams);
    EXPECT_FALSE(IsEnabled(m, projectprops::kDiagramInfo));
    tree->setCurrentItem(ItemNamed(m, "Lager"));
    EXPECT_EQ(d.GetSelectedDiagram(), lager);
    EXPECT_TRUE(IsEnabled(m, projectprops::kDiagramInfo));
    // A model item stands for no diagram, so selecting it gives null and disables the button
    // again.
    tree->setCurrentItem(ItemNamed(m, "OOA - Modell"));
    EXPECT_EQ(d.GetSelectedDiagram(), nullptr);
    EXPECT_FALSE(IsEnabled(m, projectprops::kDiagramInfo));

    tree->setCurrentItem(ItemNamed(m, "Lager"));
    PressButton(m, projectprops::kDiagramInfo);
    // PressButton returns once the nested dialog has closed, so the new name can be looked for
    // while the project dialog is still open.
    EXPECT_EQ(TreeLines(m), (std::vector<std::string>{"OOA - Modell", "  Lager Nord"}));
    PressButton(m, kIdCancel);
  });
  script.Then([](CDlgModal& m) {
    EXPECT_EQ(ControlText(m, diagramprops::kName), "Lager");
    TypeText(m, diagramprops::kName, "Lager Nord");
    PressButton(m, kIdOk);
  });
  EXPECT_EQ(dlg.DoModal(), kIdCancel);
  // Written at once, and kept when the project dialog is cancelled.
  EXPECT_EQ(lager->GetName(), "Lager Nord");
  EXPECT_TRUE(doc.IsModified());
}

TEST_F(ProjectProperties, OkReturnsTheEditedTexts) {
  RegisterProjectDialogs();
  ProjectPropertiesRequest request(&doc, texts);
  ModalScript script;
  script.Then([](CDlgModal& m) {
    TypeText(m, projectprops::kName, "Sparkasse");
    TypeText(m, projectprops::kDescription, "Konten\nund Kunden");
    TypeText(m, projectprops::kVersion, "2.1");
    PressButton(m, kIdOk);
  });
  ASSERT_EQ(RunModalDialog(request), kIdOk);
  // The authors were not touched and come back as given; the line feed in the description becomes
  // carriage return and line feed.
  EXPECT_EQ(request.texts, (ProjectTexts{"Sparkasse", "Konten\r\nund Kunden", "Eva", "2.1"}));
  EXPECT_FALSE(doc.IsModified()) << "the caller writes the texts";
}

}  // namespace

namespace {

TEST_F(ProjectProperties, Screenshots) {
  CDiagramClasses* lager = AddClasses("Lager", 1);
  Add(kDiagramObject, "Bestand", 1, lager);
  AddClasses("Allgemeines OOD Klassendiagramm", 0);
  struct Shot {
    // Each function builds its dialog as a temporary and runs it, so the dialogs exist one at a
    // time and only for their own DoModal.
    std::function<int()> run;
    const char* name;
  } shots[] = {
      {[&] { return CDlgProjectProperties(&doc, texts).DoModal(); }, "dlg-project-properties"},
      {[&] { return CDlgNewProject().DoModal(); }, "dlg-new-project"},
      {[&] { return CDlgNewDiagram(&doc).DoModal(); }, "dlg-new-diagram"},
      {[&] { return CDlgDiagramProperties(*lager).DoModal(); }, "dlg-diagram-properties"},
  };
  for (const auto& shot : shots) {
    ModalScript script;
    QString path;
    script.Then([&](CDlgModal& m) {
      // The result is ignored because the same step serves all four dialogs.
      SelectIndex(m, newdiagram::kParent, 0);  // the new-diagram dialog shows its kinds
      path = RenderToTestOutput(m, shot.name);
    });
    shot.run();
    // The path is set only inside the step, so an empty one also reveals a dialog whose step never
    // ran.
    ASSERT_FALSE(path.isEmpty()) << shot.name;
    // Reading the file back proves that it is a picture: an unreadable file gives a null image of
    // width 0.
    EXPECT_GT(QImage(path).width(), 200) << shot.name;
  }
}

}  // namespace
