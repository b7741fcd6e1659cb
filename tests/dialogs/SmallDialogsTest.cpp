// The small dialogs that ask one question each: search, design transfer,
// class choice, directory choice, page setup and the class choice of the
// class-information printout, run headless as a user would.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QListView>
#include <QListWidget>
#include <QTest>

#include "SmallDialogsSupport.h"
#include "dialogs/ControlWidgets.h"
#include "dialogs/DirectoryDialog.h"
#include "dialogs/class/DlgChooseClass.h"
#include "dialogs/class/DlgDesignTransfer.h"
#include "dialogs/DlgPageSetup.h"
#include "dialogs/class/DlgPrintClassInfo.h"
#include "dialogs/class/DlgSearch.h"
#include "dialogs/SmallDialogRequests.h"
#include "platform/core/Profile.h"
#include "support/Fakes.h"

namespace {

// ---- search

TEST(Search, SelectingAnEntryChoosesItsClassDespiteGapsInTheList) {
  CClass konto, kunde;
  konto.SetName("Konto");
  kunde.SetName("Kunde");
  // The null entry in the middle makes list row and vector position differ: "Kunde" is row 1 but
  // position 2.
  const std::vector<CClass*> list = {&konto, nullptr, &kunde};
  CDlgSearch dlg;
  dlg.SetElementList(&list);
  ModalScript script;
  script.Then([](CDlgModal& m) {
    auto* box = Control<QListWidget>(m, 1023);
    // The null entry gets no row, so an entry has to lead to its class other than by its row
    // number.
    ASSERT_EQ(box->count(), 2);
    EXPECT_EQ(box->item(0)->text(), "Konto");
    EXPECT_EQ(box->item(1)->text(), "Kunde");
    ASSERT_TRUE(SelectIndex(m, 1023, 1));
    // Clearing the selection keeps the class chosen last.
    ASSERT_TRUE(SelectIndex(m, 1023, -1));
    PressButton(m, kIdOk);
  });
  EXPECT_EQ(dlg.DoModal(), kIdOk);
  // Taking row 1 as a position would give the null entry. The selection cleared before OK does not
  // reset the choice either.
  EXPECT_EQ(dlg.GetSelectedElement(), &kunde);
  EXPECT_EQ(script.captions, std::vector<std::string>{"Suche"});
}

TEST(Search, DoubleClickClosesLikeOk) {
  CClass konto;
  konto.SetName("Konto");
  const std::vector<CClass*> list = {&konto};
  CDlgSearch dlg;
  dlg.SetElementList(&list);
  ModalScript script;
  script.Then([](CDlgModal& m) {
    auto* box = Control<QListWidget>(m, 1023);
    ASSERT_TRUE(SelectIndex(m, 1023, 0));
    // The signal is emitted directly instead of simulating mouse events, so the test needs no item
    // position on the screen.
    emit box->itemDoubleClicked(box->item(0));
    EXPECT_TRUE(m.IsEnded());
  });
  EXPECT_EQ(dlg.DoModal(), kIdOk);
  EXPECT_EQ(dlg.GetSelectedElement(), &konto);
}

TEST(Search, EmptyOrMissingListGivesNoClass) {
  const std::vector<CClass*> empty;
  // The cast gives both entries one pointer type; with a bare nullptr the braced list would have
  // no common type to loop over.
  for (const std::vector<CClass*>* list : {&empty, static_cast<const std::vector<CClass*>*>(nullptr)}) {
    CDlgSearch dlg;
    dlg.SetElementList(list);
    ModalScript script;
    script.Then([](CDlgModal& m) {
      EXPECT_EQ(Control<QListWidget>(m, 1023)->count(), 0);
      PressButton(m, kIdOk);
    });
    EXPECT_EQ(dlg.DoModal(), kIdOk);
    // OK still closes the dialog when there is nothing to choose, so callers have to expect a null
    // class.
    EXPECT_EQ(dlg.GetSelectedElement(), nullptr);
  }
}

// ---- design transfer

TEST(DesignTransfer, OkTransfersEveryClassWithOneFramePerClass) {
  CDiagramClasses diagram;
  for (const char* n : {"Konto", "Kunde", "Bank"}) AddClass(diagram, n);
  FakeClassView view;
  view.diagram = &diagram;
  // Null for the class stands for the whole diagram, which the label checked below says in words.
  CDlgDesignTransfer dlg(nullptr, &view);
  std::vector<int> frames;
  bool playingDuringTransfer = true;
  // Runs after each transferred class. The dialog's own callback has been called by then, so the
  // frame read here already includes the step for this class.
  view.onEach = [&] {
    frames.push_back(dlg.Animation()->CurrentFrame());
    // Joined with the earlier results, so a single class transferred with a still clip turns it
    // false for good.
    playingDuringTransfer = playingDuringTransfer && dlg.Animation()->IsPlaying();
  };
  ModalScript script;
  script.Then([](CDlgModal& m) {
    auto& d = dynamic_cast<CDlgDesignTransfer&>(m);
    EXPECT_EQ(ControlText(m, 1017), "Gesamtes Diagramm");
    // The clip sits in the placeholder, at its first frame and still.
    ASSERT_NE(d.Animation(), nullptr);
    EXPECT_EQ(d.Animation()->parentWidget(), FindControl(&m, 1108));
    EXPECT_EQ(d.Animation()->objectName(), "107");
    EXPECT_EQ(d.Animation()->CurrentFrame(), 0);
    EXPECT_FALSE(d.Animation()->IsPlaying());
    PressButton(m, kIdOk);
  });
  EXPECT_EQ(dlg.DoModal(), kIdOk);
  EXPECT_EQ(view.transferred, (std::vector<std::string>{"Konto", "Kunde", "Bank"}));
  // The clip starts at frame 0 and moves once before each class, so the three classes see frames
  // 1, 2 and 3.
  EXPECT_EQ(frames, (std::vector<int>{1, 2, 3}));
  EXPECT_TRUE(playingDuringTransfer);
  // The animation can still be reached after DoModal has returned, and the end of the transfer has
  // stopped it.
  EXPECT_FALSE(dlg.Animation()->IsPlaying());
  EXPECT_EQ(script.captions, std::vector<std::string>{"Entwurfs- Transferierung"});
}

TEST(DesignTransfer, TheClipRepeatsWithoutEnd) {
  CDiagramClasses diagram;
  // One frame per class: kFrameCount + 2 classes carry the clip once round and on to frame 2.
  for (int i = 0; i < CTransferAnimation::kFrameCount + 2; ++i) AddClass(diagram, std::string("K").append(std::to_string(i)));
  FakeClassView view;
  view.diagram = &diagram;
  CDlgDesignTransfer dlg(nullptr, &view);
  ModalScript script;
  script.ThenOk();
  EXPECT_EQ(dlg.DoModal(), kIdOk);
  EXPECT_EQ(view.transferred.size(), std::size_t(CTransferAnimation::kFrameCount + 2));
  EXPECT_EQ(dlg.Animation()->CurrentFrame(), 2);
}

TEST(DesignTransfer, OneClassNamesItAndCancelTransfersNothing) {
  CDiagramClasses diagram;
  CClass* konto = AddClass(diagram, "Konto");
  FakeClassView view;
  view.diagram = &diagram;
  // The fake goes by its own selected class. TransferClasses receives only the callback, so the
  // class given to the dialog does not reach it.
  view.selected = konto;
  {
    CDlgDesignTransfer dlg(konto, &view);
    ModalScript script;
    script.Then([](CDlgModal& m) {
      EXPECT_EQ(ControlText(m, 1017), "Klasse : Konto");
      PressButton(m, kIdCancel);
    });
    EXPECT_EQ(dlg.DoModal(), kIdCancel);
    // Counts the calls, so it also rules out a transfer that was started but found no class.
    EXPECT_EQ(view.transferRuns, 0);
  }
  CDlgDesignTransfer dlg(konto, &view);
  ModalScript script;
  script.ThenOk();
  EXPECT_EQ(dlg.DoModal(), kIdOk);
  EXPECT_EQ(view.transferred, std::vector<std::string>{"Konto"});
}

TEST(DesignTransfer, RendersTheClipMidwayToPng) {
  // The view has neither diagram nor class, since this test is about the picture and not about a
  // transfer.
  FakeClassView view;
  CDlgDesignTransfer dlg(nullptr, &view);
  ModalScript script;
  QString path;
  script.Then([&](CDlgModal& m) {
    auto& d = dynamic_cast<CDlgDesignTransfer&>(m);
    d.Animation()->Play();
    // Moved on by hand, so the picture shows the same frame in each run.
    for (int i = 0; i < 17; ++i) d.Animation()->Step();
    path = RenderToTestOutput(m, "small-design-transfer");
  });
  dlg.DoModal();
  ASSERT_FALSE(path.isEmpty());
  EXPECT_TRUE(IsVariedPicture(path));
}

// ---- class chooser

TEST(ChooseClass, OffersTheClassesSortedAndTakesWhatTheFieldSays) {
  CDiagramClasses diagram;
  // Added unsorted on purpose: the list must show Auto, Konto, Kunde, so index 1 means "Konto" and
  // index 2 "Kunde".
  for (const char* n : {"Kunde", "Auto", "Konto"}) AddClass(diagram, n);
  struct Case {
    std::function<void(QWidget&)> user;
    std::string expected;
  };
  // Each case is one way to fill the field. A typed name is taken even when no class has it, and
  // an untouched field gives an empty name.
  const Case cases[] = {
      {[](QWidget& m) { ASSERT_TRUE(SelectIndex(m, 1225, 1)); }, "Konto"},
      {[](QWidget& m) { ASSERT_TRUE(TypeText(m, 1225, "Niemand")); }, "Niemand"},
      {[](QWidget&) {}, ""},
      // A click into the open list below the field.
      {[](QWidget& m) {
         QListView* list = Control<CSimpleComboBox>(m, 1225)->List();
         // visualRect is in viewport coordinates, so the click goes to the viewport and not to the
         // list itself. Row 2 is the third sorted name.
         QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(2, 0)).center());
       },
       "Kunde"},
  };
  for (const Case& c : cases) {
    CDlgChooseClass dlg(&diagram);
    ModalScript script;
    script.Then([&](CDlgModal& m) {
      // A simple combo box: the edit field with its list always shown below.
      auto* combo = Control<CSimpleComboBox>(m, 1225);
      ASSERT_NE(combo, nullptr);
      EXPECT_FALSE(combo->List()->isHidden());
      // The list has to begin at or below the lower edge of the edit row, so it doesn't cover the
      // field.
      EXPECT_GE(combo->List()->geometry().top(), combo->EditRow().bottom());
      ASSERT_EQ(combo->count(), 3);
      EXPECT_EQ(combo->itemText(0), "Auto");
      EXPECT_EQ(combo->itemText(2), "Kunde");
      // Nothing is preselected; that is why the case without any input ends with an empty name.
      EXPECT_EQ(combo->currentText(), "");
      c.user(m);
      PressButton(m, kIdOk);
    });
    EXPECT_EQ(dlg.DoModal(), kIdOk);
    EXPECT_EQ(dlg.GetClassName(), c.expected);
    EXPECT_EQ(script.captions, std::vector<std::string>{"Klasse auswählen"});
  }
}

TEST(ChooseClass, RequestGetsTheNameOnlyOnOk) {
  RegisterSmallDialogs();
  CDiagramClasses diagram;
  AddClass(diagram, "Konto");
  ModalScript script;
  // The steps are used up in the order of the dialogs: this one for the cancelled request, the
  // next for the accepted one.
  script.Then([](CDlgModal& m) {
    TypeText(m, 1225, "Konto");
    PressButton(m, kIdCancel);
  });
  script.Then([](CDlgModal& m) {
    TypeText(m, 1225, "Konto");
    PressButton(m, kIdOk);
  });
  ChooseClassRequest cancelled(&diagram);
  EXPECT_EQ(RunModalDialog(cancelled), kIdCancel);
  // The name was typed before Cancel, yet the request stays empty.
  EXPECT_EQ(cancelled.className, "");
  ChooseClassRequest chosen(&diagram);
  EXPECT_EQ(RunModalDialog(chosen), kIdOk);
  EXPECT_EQ(chosen.className, "Konto");
  // One template number is recorded for each dialog opened, so both requests led to the same
  // dialog.
  EXPECT_EQ(script.templates, (std::vector<int>{181, 181}));
}

// ---- window selection

// The list shows every caption as it stands, the active window selected; OK
// and a double click give the chosen window, Cancel keeps the one given.
TEST(SelectWindow, OffersAllWindowsAndGivesTheChosenOneOnOkOrDoubleClick) {
  RegisterSmallDialogs();
  ModalScript script;
  script.Then([](CDlgModal& m) {
    auto* box = Control<QListWidget>(m, 1000);
    ASSERT_EQ(box->count(), 3);
    // The ampersand must stay visible; it is not to be read as the mark of a shortcut key.
    EXPECT_EQ(box->item(1)->text(), "Ein- & Verkauf");
    // Row 2 comes from the selected value that the request brings along.
    EXPECT_EQ(box->currentRow(), 2);
    ASSERT_TRUE(SelectIndex(m, 1000, 0));
    PressButton(m, kIdOk);
  });
  script.Then([](CDlgModal& m) {
    auto* box = Control<QListWidget>(m, 1000);
    ASSERT_TRUE(SelectIndex(m, 1000, 1));
    emit box->itemDoubleClicked(box->item(1));
    EXPECT_TRUE(m.IsEnded());
  });
  script.Then([](CDlgModal& m) {
    // Moves the selection away from the given window first, so that Cancel has something to
    // discard.
    ASSERT_TRUE(SelectIndex(m, 1000, 0));
    PressButton(m, kIdCancel);
  });
  struct Case {
    int end;
    int selected;
  };
  // The cases follow the three steps queued above: OK with row 0, double click on row 1, and
  // Cancel, which keeps the given 2.
  for (const Case c : {Case{kIdOk, 0}, Case{kIdOk, 1}, Case{kIdCancel, 2}}) {
    SelectWindowRequest request;
    request.captions = {"Allgemeines OOA Klassendiagramm", "Ein- & Verkauf", "Zustandsdiagramm Nr.1"};
    request.selected = 2;
    EXPECT_EQ(RunModalDialog(request), c.end);
    EXPECT_EQ(request.selected, c.selected);
  }
  EXPECT_EQ(script.captions, std::vector<std::string>(3, "Fenster auswählen"));
}

// ---- directory

TEST(DirectoryDialog, GivesTheChosenDirectoryWithoutTrailingSeparator) {
  struct Case {
    // Without a value it stands for a file dialog that was left without a choice.
    std::optional<std::string> answer;
    int code;
    std::string directory;
  };
  // A trailing separator is cut off, except for "/" alone, where nothing would remain. An empty
  // answer counts as cancelled, just like none.
  const Case cases[] = {
      {"/home/anna/quellen/", kIdOk, "/home/anna/quellen"},
      {"/home/anna/quellen", kIdOk, "/home/anna/quellen"},
      {"/", kIdOk, "/"},
      {std::nullopt, kIdCancel, ""},
      {"", kIdCancel, ""},
  };
  for (const Case& c : cases) {
    // New for each case, so the single question expected below is the one of this dialog.
    ScriptedFileDialogs files;
    files.Answer(c.answer);
    CDirectoryDialog dlg("/home/anna");
    EXPECT_EQ(dlg.DoModal(), c.code) << c.answer.value_or("(none)");
    EXPECT_EQ(dlg.GetDirectory(), c.directory);
    // Fatal, because the next lines read the first entry.
    ASSERT_EQ(files.asked.size(), 1u);
    EXPECT_EQ(files.asked[0].kind, "dir");
    EXPECT_EQ(files.asked[0].title, "Zielverzeichnis auswählen");
  }
}

// ---- page setup

class PageSetup : public ::testing::Test {
 protected:
  void SetUp() override {
    // The profile is global. The previous one is kept and put back in TearDown, since the test's
    // profile is a member and is destroyed with the fixture.
    m_previous = &AppProfile();
    SetAppProfile(&profile);
    RegisterSmallDialogs();
  }
  void TearDown() override { SetAppProfile(m_previous); }
  // A missing key gives -1, which can't be mistaken for the stored 0 or 1.
  int Setting(const char* key) const { return profile.GetInt(printsettings::kSection, key, -1); }

  MemoryProfile profile;
  CDiagramClasses diagram;

 private:
  Profile* m_previous = nullptr;
};

TEST_F(PageSetup, OpensWithTheDiagramSizeAndTheProfileAndWritesBoth) {
  ASSERT_EQ(diagram.GetHeightInPages(), 5);
  // Only this key is written before the dialog opens, as off; the other boxes have to fall back to
  // their default.
  profile.WriteInt(printsettings::kSection, printsettings::kShowNavigator, 0);
  CDlgPageSetup dlg(diagram);
  ModalScript script;
  script.Then([](CDlgModal& m) {
    auto* height = Control<QComboBox>(m, 1187);
    auto* width = Control<QComboBox>(m, 1114);
    ASSERT_EQ(height->count(), 10);
    EXPECT_EQ(height->itemText(0), "1");
    EXPECT_EQ(height->itemText(9), "10");
    // The index is one less than the page count: 5 pages are index 4.
    EXPECT_EQ(height->currentIndex(), 4);
    EXPECT_EQ(width->currentIndex(), 4);
    // Keys missing from the profile are on.
    for (int id : {1041, 1075, 1097, 1063}) EXPECT_TRUE(IsChecked(m, id)) << id;
    EXPECT_FALSE(IsChecked(m, 1072));
    SetChecked(m, 1075, false);
    SetChecked(m, 1072, true);
    // Index 2 stands for 3 pages and index 9 for 10, the values expected in the diagram after OK.
    SelectIndex(m, 1187, 2);
    SelectIndex(m, 1114, 9);
    PressButton(m, kIdOk);
  });
  EXPECT_EQ(dlg.DoModal(), kIdOk);
  EXPECT_EQ(diagram.GetHeightInPages(), 3);
  EXPECT_EQ(diagram.GetWidthInPages(), 10);
  EXPECT_TRUE(dlg.ChangedStoredData());
  using namespace printsettings;
  EXPECT_EQ(Setting(kShowDate), 0);
  EXPECT_EQ(Setting(kShowNavigator), 1);
  // These boxes were not touched and their keys were missing before; OK writes them all the same.
  for (const char* key : {kShowCutLines, kShowPageNumber, kShowHeadLine}) EXPECT_EQ(Setting(key), 1) << key;
  EXPECT_EQ(script.captions, std::vector<std::string>{"Seite einrichten"});
}

TEST_F(PageSetup, PageCountsStayWithinTheLists) {
  struct Case {
    int height, width;
    int heightIndex, widthIndex;  // shown
    int storedHeight, storedWidth;  // after OK without a change
  };
  // Page counts are limited to 1 to 10 and shown at the index one lower. A height of -7 becomes 1
  // at index 0, a width of 5000 becomes 10 at index 9.
  const Case cases[] = {
      {1, 10, 0, 9, 1, 10},
      {0, 11, 0, 9, 1, 10},
      {-7, 5000, 0, 9, 1, 10},
      {7, 2, 6, 1, 7, 2},
  };
  for (const Case& c : cases) {
    diagram.SetHeightInPages(c.height);
    diagram.SetWidthInPages(c.width);
    PageSetupRequest request(&diagram);
    ModalScript script;
    script.Then([&](CDlgModal& m) {
      EXPECT_EQ(Control<QComboBox>(m, 1187)->currentIndex(), c.heightIndex);
      EXPECT_EQ(Control<QComboBox>(m, 1114)->currentIndex(), c.widthIndex);
      PressButton(m, kIdOk);
    });
    EXPECT_EQ(RunModalDialog(request), kIdOk);
    EXPECT_EQ(diagram.GetHeightInPages(), c.storedHeight) << c.height;
    EXPECT_EQ(diagram.GetWidthInPages(), c.storedWidth) << c.width;
    // Only a real change asks for the project to be saved.
    EXPECT_EQ(request.diagramChanged, c.height != c.storedHeight || c.width != c.storedWidth) << c.height;
  }
}

TEST_F(PageSetup, CancelWritesNothing) {
  PageSetupRequest request(&diagram);
  ModalScript script;
  script.Then([](CDlgModal& m) {
    SelectIndex(m, 1187, 0);
    SetChecked(m, 1041, false);
    PressButton(m, kIdCancel);
  });
  EXPECT_EQ(RunModalDialog(request), kIdCancel);
  EXPECT_EQ(diagram.GetHeightInPages(), 5);
  EXPECT_FALSE(request.diagramChanged);
  // Asks whether the key exists at all, since writing even an unchanged setting would break the
  // promise of Cancel.
  EXPECT_FALSE(profile.Has(printsettings::kSection, printsettings::kShowCutLines));
  // A request without a diagram opens nothing.
  PageSetupRequest none;
  EXPECT_EQ(RunModalDialog(none), kIdCancel);
  // A single template was recorded, so the request without a diagram ended with Cancel before any
  // dialog came up.
  EXPECT_EQ(script.templates, std::vector<int>{164});
}

TEST_F(PageSetup, RendersToPng) {
  CDlgPageSetup dlg(diagram);
  ModalScript script;
  QString path;
  // The step only draws the dialog and presses no button, so the result of DoModal is not looked
  // at.
  script.Then([&](CDlgModal& m) { path = RenderToTestOutput(m, "small-page-setup"); });
  dlg.DoModal();
  ASSERT_FALSE(path.isEmpty());
  EXPECT_TRUE(IsVariedPicture(path));
}

// ---- class choice of the class-information printout

TEST(PrintClassInfo, GivesThePositionsOfTheChosenClasses) {
  CDiagramClasses diagram;
  for (const char* n : {"Konto", "Kunde", "Bank", "Auto"}) AddClass(diagram, n);
  CDlgPrintClassInfo dlg(&diagram, {3});
  EXPECT_EQ(dlg.GetSelectionCount(), 0);
  // Before the dialog runs, the indices given to the constructor come back as they are, while the
  // selection count is still 0.
  EXPECT_EQ(dlg.GetSelectedIndices(), std::vector<int>{3});
  ModalScript script;
  script.Then([](CDlgModal& m) {
    auto* box = Control<QListWidget>(m, 1086);
    ASSERT_EQ(box->count(), 4);
    // The classes keep the order of the diagram, unsorted, because the result consists of
    // positions in that order.
    EXPECT_EQ(box->item(0)->text(), "Konto");
    EXPECT_EQ(box->item(3)->text(), "Auto");
    // Selected in descending order on purpose: the result must be ascending all the same.
    box->item(2)->setSelected(true);
    box->item(0)->setSelected(true);
    PressButton(m, kIdOk);
  });
  EXPECT_EQ(dlg.DoModal(), kIdOk);
  EXPECT_EQ(dlg.GetSelectionCount(), 2);
  // The 3 given at the start is gone, so OK replaces the old indices by the selection in the list
  // instead of adding to them.
  EXPECT_EQ(dlg.GetSelectedIndices(), (std::vector<int>{0, 2}));
}

TEST(PrintClassInfo, SelectAllAndNothing) {
  struct Case {
    int classes;
    bool selectAll;
    std::vector<int> expected;
  };
  // With nothing selected OK gives an empty list, not the initial index 1. Selecting all in a
  // diagram without classes ends the same way.
  const Case cases[] = {{3, true, {0, 1, 2}}, {3, false, {}}, {0, true, {}}};
  for (const Case& c : cases) {
    CDiagramClasses diagram;
    for (int i = 0; i < c.classes; ++i) AddClass(diagram, std::string("K").append(std::to_string(i)));
    CDlgPrintClassInfo dlg(&diagram, {1});
    ModalScript script;
    script.Then([&](CDlgModal& m) {
      if (c.selectAll) {
        // This button only selects the rows; the dialog stays open until OK takes the selection
        // over.
        ASSERT_TRUE(PressButton(m, 1084));
      }
      PressButton(m, kIdOk);
    });
    EXPECT_EQ(dlg.DoModal(), kIdOk);
    EXPECT_EQ(dlg.GetSelectedIndices(), c.expected);
    EXPECT_EQ(dlg.GetSelectionCount(), int(c.expected.size()));
    EXPECT_EQ(script.captions, std::vector<std::string>{"Klasseninformation drucken"});
  }
}

}  // namespace
