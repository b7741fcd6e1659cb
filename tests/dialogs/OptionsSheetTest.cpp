// The options sheet "Einstellungen" on a real project document: the general
// page with its 3D colours and "Rücksetzen", the fonts page with its face
// list and size range, the lines page with its styles and widths, which
// pages apply, the previews as pictures, and the options as the project
// file keeps them.
#include <gtest/gtest.h>

#include <QImage>
#include <QPushButton>
#include <set>

#include "ProjectDialogsSupport.h"
#include "dialogs/options/DlgOptionsSheet.h"
#include "dialogs/options/OptionsSheetRequest.h"
#include "platform/qt/WidgetPng.h"
#include "workbench/DocProjectFakes.h"

namespace {

// Deliberately unsorted input: the page lists the faces alphabetically, so an index in the list is
// not an index in here. Plain "Arial" is absent although two names begin with it, which the
// matching test depends on.
const std::vector<std::string> kFaces = {"Times New Roman", "Arial Black", "Courier New", "Arial Narrow"};

// Each test prepares the document, drives the sheet in a step given to Run, and checks the
// document afterwards. The step works while the sheet is open and must end it with OK or Cancel.
class OptionsSheet : public ::testing::Test, public OpenProject {
 protected:
  // Runs the sheet with the step; the face list is kFaces unless given.
  int Run(std::function<void(CDlgOptionsSheet&)> step, std::vector<std::string> faces = kFaces) {
    CDlgOptionsSheet sheet(doc);
    // Must be set before DoModal, so that the fonts page lists these faces and not those of the
    // machine. The function holds its own copy of the list.
    sheet.FontsPage().SetFaceSource([faces] { return faces; });
    ModalScript script;
    // The step runs inside DoModal, so everything it captures by reference is still alive.
    script.Then([&](CDlgModal& m) { step(dynamic_cast<CDlgOptionsSheet&>(m)); });
    const int code = sheet.DoModal();
    // The sheet is gone when Run returns, so its working copy and the created flags are saved
    // here. They are taken after Cancel too, which lets a test compare the discarded copy with the
    // document.
    working.CopyFrom(sheet.GetOptions());
    generalCreated = sheet.GeneralPage().IsCreated();
    fontsCreated = sheet.FontsPage().IsCreated();
    linesCreated = sheet.LinesPage().IsCreated();
    return code;
  }
  // A failed ASSERT leaves only this function; the step that called it goes on.
  static void Show(CDlgOptionsSheet& s, int page) { ASSERT_TRUE(s.SetActivePage(page)); }

  // Stands in for the colour dialog. Each button press uses up one answer, where nullopt means
  // Cancel, and started records the colour with which the dialog was opened.
  ScriptedColors colors;
  // Holds the options of the last sheet and is meaningful only after Run.
  COptions working;
  bool generalCreated = false, fontsCreated = false, linesCreated = false;
};

// Renders the preview control directly and also saves the picture under the name for looking at.
// Without such a control the image is null, and CountColor finds no pixels in it.
QImage PreviewPicture(CDlgPropertyPage& page, int id, const char* name) {
  auto* preview = page.GetItem<CPreviewArea>(id);
  if (!preview) return {};
  const QImage image = preview->Render();
  SaveImageToTestOutput(image, name);
  return image;
}

// How many pixels of the picture have the colour.
int CountColor(const QImage& image, COLORREF c) {
  // A COLORREF has red in its lowest byte, a QRgb has blue there, so the channels are converted
  // one by one. The comparison below masks the alpha byte and is otherwise exact, so blended edge
  // pixels do not count.
  const QRgb wanted = qRgb(GetRValue(c), GetGValue(c), GetBValue(c));
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if ((image.pixel(x, y) & 0xFFFFFF) == (wanted & 0xFFFFFF)) ++n;
  return n;
}

// ---- general page

TEST_F(OptionsSheet, GeneralPageShowsTheProjectsSettingsAndResetsTheColours) {
  doc.SetDoBackBuffering(0);
  doc.GetOptions().SetVisibilityAsSymbol(1);
  doc.Set3DColor(0, RGB(1, 2, 3));
  // Preparing the document may mark it as modified; clearing the flag last makes sure that a later
  // mark comes from the sheet.
  doc.SetModifiedFlag(false);
  Run([](CDlgOptionsSheet& s) {
    CDlgOptionsGeneral& g = s.GeneralPage();
    EXPECT_FALSE(IsChecked(g, optionsgeneral::kBackBuffering));
    EXPECT_TRUE(IsChecked(g, optionsgeneral::kVisibilityAsSymbol));
    EXPECT_TRUE(IsChecked(g, optionsgeneral::k3DView));
    EXPECT_EQ(g.GetColor(0), RGB(1, 2, 3));
    // Resets all four colours of the page, not only colour 0, which was changed above.
    PressButton(g, optionsgeneral::kReset);
    const COLORREF expected[4] = {RGB(183, 176, 255), RGB(210, 210, 255), RGB(240, 255, 220), RGB(150, 150, 150)};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(g.GetColor(i), expected[i]) << i;
    EXPECT_FALSE(g.IsModified()) << "a reset alone does not mark the page";
    EXPECT_FALSE(IsEnabled(s, CDlgPropertySheet::kIdApplyNow));
    PressButton(s, kIdCancel);
  });
  EXPECT_EQ(doc.Get3DColor(0), RGB(1, 2, 3)) << "Cancel keeps the project's colours";
  EXPECT_FALSE(doc.IsModified());
}

TEST_F(OptionsSheet, ColourButtonsChooseFromThePagesColourAndOkStoresThem) {
  // Ties each button to the index of the colour it must change, in the page and in the document
  // alike.
  struct Case {
    int button, index;
  } cases[] = {{optionsgeneral::kFace, 0},
               {optionsgeneral::kBackground, 1},
               {optionsgeneral::kBorder, 2},
               {optionsgeneral::kShadow, 3}};
  for (const auto& c : cases) {
    doc.SetModifiedFlag(false);
    // Read for each case, since this colour must be both the one the dialog starts with and the
    // one left after its Cancel.
    const COLORREF before = doc.Get3DColor(c.index);
    colors.started.clear();
    colors.Answer(std::nullopt);  // Cancel first
    // The index makes the colours differ, from RGB(10, 20, 30) to RGB(10, 20, 33), so a button
    // that wrote to the wrong index would be noticed.
    colors.Answer(RGB(10, 20, 30 + c.index));
    Run([&](CDlgOptionsSheet& s) {
      CDlgOptionsGeneral& g = s.GeneralPage();
      PressButton(g, c.button);
      // The first press was cancelled: the colour is unchanged and the page is not marked.
      EXPECT_EQ(g.GetColor(c.index), before);
      EXPECT_FALSE(g.IsModified());
      PressButton(g, c.button);
      EXPECT_EQ(g.GetColor(c.index), RGB(10, 20, 30 + c.index));
      EXPECT_TRUE(g.IsModified());
      PressButton(s, kIdOk);
    });
    // Both presses must start from the same colour, because the cancelled first one changed
    // nothing.
    EXPECT_EQ(colors.started, (std::vector<COLORREF>{before, before})) << c.index;
    EXPECT_EQ(doc.Get3DColor(c.index), RGB(10, 20, 30 + c.index)) << c.index;
    // The pen has to follow the colour; it is checked on its own because it is a second place that
    // holds the value.
    EXPECT_EQ(doc.Get3DPen(c.index)->color, RGB(10, 20, 30 + c.index));
    EXPECT_TRUE(doc.IsModified()) << c.index;
  }
}

TEST_F(OptionsSheet, OkWritesTheViewFlagsAndTheVisibilityAndNothingElseWhenUnchanged) {
  doc.SetModifiedFlag(false);
  // OK without any change must not mark the document as modified.
  Run([](CDlgOptionsSheet& s) { PressButton(s, kIdOk); });
  EXPECT_FALSE(doc.IsModified()) << "nothing changed";

  Run([](CDlgOptionsSheet& s) {
    CDlgOptionsGeneral& g = s.GeneralPage();
    SetChecked(g, optionsgeneral::kBackBuffering, false);
    SetChecked(g, optionsgeneral::k3DView, false);
    SetChecked(g, optionsgeneral::kVisibilityAsSymbol, true);
    PressButton(s, kIdOk);
  });
  // Back buffering and the 3D view are read from the document itself, the visibility from its
  // options, so OK has to write to both places.
  EXPECT_EQ(doc.GetDoBackBuffering(), 0);
  EXPECT_EQ(doc.GetDo3DShow(), 0);
  EXPECT_EQ(doc.GetOptions().GetVisibilityAsSymbol(), 1);
  EXPECT_TRUE(doc.IsModified()) << "the visibility is project data";
}

// ---- fonts page

TEST_F(OptionsSheet, FacesAreMatchedExactlyWithoutRegardToCase) {
  // Stored in lower case on purpose: the page must find "Courier New" for it and show the spelling
  // of the list.
  doc.GetOptions().SetFont(kTextNormalClasses, "courier new", 12, 1, 0, 1, RGB(0, 0, 255));
  Run([](CDlgOptionsSheet& s) {
    Show(s, 1);
    CDlgOptionsFonts& f = s.FontsPage();
    EXPECT_EQ(ListTexts(f, optionsfonts::kFaces),
              (std::vector<std::string>{"Arial Black", "Arial Narrow", "Courier New", "Times New Roman"}));
    // Entry 0 has "Arial", which is not installed: no face is taken for it
    // (not "Arial Black"), and it shows as stored.
    EXPECT_EQ(ControlText(f, optionsfonts::kCategories), "Abstrakte Klassen");
    EXPECT_EQ(f.GetCurSel(optionsfonts::kFaces), -1);
    EXPECT_EQ(ControlText(f, optionsfonts::kFaces), "Arial");
    EXPECT_EQ(ControlText(f, optionsfonts::kSize), "10");

    SelectIndex(f, optionsfonts::kCategories, kTextNormalClasses);
    EXPECT_EQ(ControlText(f, optionsfonts::kFaces), "Courier New");
    // Position 2 of the sorted list: Arial Black 0, Arial Narrow 1, Courier New 2, Times New Roman
    // 3.
    EXPECT_EQ(f.GetCurSel(optionsfonts::kFaces), 2);
    EXPECT_EQ(ControlText(f, optionsfonts::kSize), "12");
    EXPECT_TRUE(IsChecked(f, optionsfonts::kBold));
    EXPECT_TRUE(IsChecked(f, optionsfonts::kUnderline));
    EXPECT_FALSE(IsChecked(f, optionsfonts::kItalic));
    PressButton(s, kIdCancel);
  });
  // A face that is not installed must survive a visit to the page; it is not replaced by a similar
  // one.
  EXPECT_EQ(doc.GetOptions().GetFontEntry(0)->GetFaceName(), "Arial");
}

TEST_F(OptionsSheet, FontFieldsGoIntoTheWorkingCopyAndOkHandsItToTheProject) {
  doc.SetModifiedFlag(false);
  // The one answer for the press of kColor in the step.
  colors.Answer(RGB(200, 0, 0));
  Run([](CDlgOptionsSheet& s) {
    Show(s, 1);
    CDlgOptionsFonts& f = s.FontsPage();
    SelectIndex(f, optionsfonts::kCategories, kTextStereotypes);
    // Item 3 of the sorted list is "Times New Roman"; in kFaces the same index would be "Arial
    // Narrow".
    SelectIndex(f, optionsfonts::kFaces, 3);
    TypeText(f, optionsfonts::kSize, "14");
    SetChecked(f, optionsfonts::kItalic, true);
    PressButton(f, optionsfonts::kColor);
    EXPECT_TRUE(f.IsModified());
    // Read before OK: the fields go into the working copy of the sheet as soon as they change, and
    // OK then hands the copy to the project.
    const FontEntry* e = s.GetOptions().GetFontEntry(kTextStereotypes);
    EXPECT_EQ(e->GetFaceName(), "Times New Roman");
    EXPECT_EQ(e->size, 14);
    EXPECT_EQ(e->italic, 1);
    EXPECT_EQ(e->color, RGB(200, 0, 0));
    PressButton(s, kIdOk);
  });
  const FontEntry* e = doc.GetOptions().GetFontEntry(kTextStereotypes);
  EXPECT_EQ(e->GetFaceName(), "Times New Roman");
  EXPECT_EQ(e->size, 14);
  EXPECT_EQ(e->italic, 1);
  EXPECT_EQ(e->color, RGB(200, 0, 0));
  EXPECT_TRUE(doc.IsModified());
}

TEST_F(OptionsSheet, ASizeOutsideThreeToTwentyFiveIsRefusedOnApply) {
  Run([&](CDlgOptionsSheet& s) {
    Show(s, 1);
    CDlgOptionsFonts& f = s.FontsPage();
    // Counts the messages expected so far. The comparison uses the old value and then raises it: 0
    // while "30" is typed, 1 while "2" is typed, as the first refused OK has shown one message by
    // then.
    std::size_t shown = 0;
    for (const char* bad : {"30", "2"}) {
      TypeText(f, optionsfonts::kSize, bad);
      EXPECT_EQ(messages.asked.size(), shown++) << "typing asks nothing";
      EXPECT_EQ(s.GetOptions().GetFontEntry(0)->size, 10) << "an invalid size stays out of the entry";
      PressButton(s, kIdOk);
      // A refused OK keeps the sheet open on the page with the wrong value.
      EXPECT_FALSE(s.IsEnded());
      EXPECT_EQ(s.GetActivePage(), &f);
      EXPECT_EQ(messages.Texts().back(), "Geben Sie bitte eine ganze Zahl zwischen 3 und 25 ein.");
    }
    // The upper limit itself is accepted, so no third message appears.
    TypeText(f, optionsfonts::kSize, "25");
    PressButton(s, kIdOk);
    EXPECT_TRUE(s.IsEnded());
  });
  EXPECT_EQ(messages.asked.size(), 2u);
  EXPECT_EQ(doc.GetOptions().GetFontEntry(0)->size, 25);
}

TEST_F(OptionsSheet, ResetGivesTheEntryItsDefaultAtOnceAndCancelDiscardsIt) {
  // Every field differs from its default here, so that a reset which skipped one would show.
  doc.GetOptions().SetFont(kTextInfo, "Courier New", 20, 1, 1, 1, RGB(9, 9, 9));
  doc.GetOptions().SetLine(kLineInfoBox, 7, penstyle::Dash, RGB(9, 9, 9));
  // A snapshot made with CopyFrom inside a lambda, so that it can be const although it is filled
  // after its construction.
  const COptions before = [&] {
    COptions o;
    o.CopyFrom(doc.GetOptions());
    return o;
  }();
  // A newly constructed object holds the defaults, so the checks below need no numbers of their
  // own.
  COptions defaults;
  Run([&](CDlgOptionsSheet& s) {
    Show(s, 1);
    CDlgOptionsFonts& f = s.FontsPage();
    SelectIndex(f, optionsfonts::kCategories, kTextInfo);
    // Reset acts on the selected category, which is why kTextInfo is selected first.
    PressButton(f, optionsfonts::kReset);
    EXPECT_EQ(ControlText(f, optionsfonts::kSize), std::to_string(defaults.GetFontEntry(kTextInfo)->size));
    EXPECT_EQ(ControlText(f, optionsfonts::kFaces), "Arial");
    EXPECT_FALSE(IsChecked(f, optionsfonts::kBold));
    Show(s, 2);
    CDlgOptionsLines& l = s.LinesPage();
    SelectIndex(l, optionslines::kCategories, kLineInfoBox);
    PressButton(l, optionslines::kReset);
    EXPECT_EQ(ControlText(l, optionslines::kWidth), std::to_string(defaults.GetLineEntry(kLineInfoBox)->width));
    PressButton(s, kIdCancel);
  });
  // Read from the sheet after Cancel: the working copy did take the defaults at once, while the
  // document stayed as it was.
  EXPECT_TRUE(working.GetFontEntry(kTextInfo)->size == defaults.GetFontEntry(kTextInfo)->size);
  EXPECT_TRUE(working.GetLineEntry(kLineInfoBox)->width == defaults.GetLineEntry(kLineInfoBox)->width);
  EXPECT_TRUE(doc.GetOptions() == before) << "Cancel discards the working copy";
}

// ---- lines page

TEST_F(OptionsSheet, LineStylesAndWidthsFollowTheList) {
  // DashDotDot has no item in the list. It must show as an empty text instead of being passed off
  // as one of the four styles.
  struct Case {
    int style;
    const char* item;
  } cases[] = {{penstyle::Solid, "Durchgehend"},
               {penstyle::Dot, "Punkte"},
               {penstyle::Dash, "Striche"},
               {penstyle::DashDot, "Strichpunkt"},
               {penstyle::DashDotDot, ""}};
  for (const auto& c : cases) {
    // The style goes straight into the project's options, since the list itself could not choose
    // DashDotDot.
    doc.GetOptions().SetLine(kLineRole, 2, c.style, RGB(0, 0, 0));
    Run([&](CDlgOptionsSheet& s) {
      Show(s, 2);
      CDlgOptionsLines& l = s.LinesPage();
      EXPECT_EQ(ListTexts(l, optionslines::kStyle),
                (std::vector<std::string>{"Durchgehend", "Punkte", "Striche", "Strichpunkt"}));
      SelectIndex(l, optionslines::kCategories, kLineRole);
      EXPECT_EQ(ControlText(l, optionslines::kStyle), c.item);
      EXPECT_EQ(ControlText(l, optionslines::kWidth), "2");
      PressButton(s, kIdCancel);
    });
  }
  // Each item stands for its pen style; the width goes from 0 to 20.
  const int styles[4] = {penstyle::Solid, penstyle::Dot, penstyle::Dash, penstyle::DashDot};
  // The widths are item * 5, so the four runs store 0, 5, 10 and 15, the lower limit among them.
  for (int item = 0; item < 4; ++item) {
    Run([&](CDlgOptionsSheet& s) {
      Show(s, 2);
      CDlgOptionsLines& l = s.LinesPage();
      SelectIndex(l, optionslines::kCategories, kLineClasses);
      SelectIndex(l, optionslines::kStyle, item);
      // One above the limit of 20: OK is refused and the sheet stays open, and the next OK with a
      // valid width closes it.
      TypeText(l, optionslines::kWidth, "21");
      PressButton(s, kIdOk);
      EXPECT_FALSE(s.IsEnded());
      TypeText(l, optionslines::kWidth, std::to_string(item * 5));
      PressButton(s, kIdOk);
    });
    EXPECT_EQ(doc.GetOptions().GetLineEntry(kLineClasses)->style, styles[item]) << item;
    EXPECT_EQ(doc.GetOptions().GetLineEntry(kLineClasses)->width, item * 5) << item;
  }
  EXPECT_EQ(messages.Texts().back(), "Geben Sie bitte eine ganze Zahl zwischen 0 und 20 ein.");
}

TEST_F(OptionsSheet, OnlyALineColourChangedReachesTheProjectOnOk) {
  doc.SetModifiedFlag(false);
  colors.Answer(RGB(0, 128, 0));
  Run([](CDlgOptionsSheet& s) {
    Show(s, 2);
    CDlgOptionsLines& l = s.LinesPage();
    SelectIndex(l, optionslines::kCategories, kLineConnections);
    // The colour is the only change of this run. It has to mark the page by itself, or OK would
    // pass the lines page over.
    PressButton(l, optionslines::kColor);
    PressButton(s, kIdOk);
  });
  EXPECT_EQ(doc.GetOptions().GetLineEntry(kLineConnections)->color, RGB(0, 128, 0));
  EXPECT_TRUE(doc.IsModified());
  // Nothing showed the general page by request; it is the page the sheet opens on, so it exists in
  // every run.
  EXPECT_TRUE(generalCreated);
  EXPECT_FALSE(fontsCreated) << "a page never shown is never created nor applied";
}

// ---- the sheet as a whole

TEST_F(OptionsSheet, ApplyWritesAtOnceAndCancelKeepsWhatWasApplied) {
  doc.SetModifiedFlag(false);
  Run([](CDlgOptionsSheet& s) {
    Show(s, 1);
    CDlgOptionsFonts& f = s.FontsPage();
    // Showing a page fills its controls, which must not count as a change.
    EXPECT_FALSE(IsEnabled(s, CDlgPropertySheet::kIdApplyNow));
    SelectIndex(f, optionsfonts::kCategories, kTextInfo);
    EXPECT_FALSE(IsEnabled(s, CDlgPropertySheet::kIdApplyNow)) << "choosing a category changes nothing";
    SetChecked(f, optionsfonts::kBold, true);
    ASSERT_TRUE(IsEnabled(s, CDlgPropertySheet::kIdApplyNow));
    // Writes the bold flag to the document and disables the button again until the next change.
    PressButton(s, CDlgPropertySheet::kIdApplyNow);
    EXPECT_FALSE(IsEnabled(s, CDlgPropertySheet::kIdApplyNow));
    // Made after Apply, so Cancel drops it while the bold flag stays.
    SetChecked(f, optionsfonts::kItalic, true);
    PressButton(s, kIdCancel);
  });
  EXPECT_EQ(doc.GetOptions().GetFontEntry(kTextInfo)->bold, 1);
  EXPECT_EQ(doc.GetOptions().GetFontEntry(kTextInfo)->italic, 0) << "after Apply: cancelled";
  EXPECT_TRUE(doc.IsModified());
}

TEST_F(OptionsSheet, PreviewsShowTheColoursTheFontAndTheLine) {
  doc.Set3DColor(0, RGB(183, 176, 255));
  doc.Set3DColor(1, RGB(210, 230, 210));
  doc.GetOptions().SetFont(kTextAbstractClasses, "Arial", 18, 1, 0, 0, RGB(200, 0, 0));
  // The two entries share width and colour and differ only in the style, so the pixel counts below
  // compare the styles alone.
  doc.GetOptions().SetLine(kLineStates, 3, penstyle::Dot, RGB(0, 0, 200));
  doc.GetOptions().SetLine(kLineSubStates, 3, penstyle::Solid, RGB(0, 0, 200));
  Run([](CDlgOptionsSheet& s) {
    const QImage general = PreviewPicture(s.GeneralPage(), optionsgeneral::kPreview, "options-general-preview");
    ASSERT_FALSE(general.isNull());
    // Counts the two colours set above, which differ from each other so that face and background
    // can be told apart.
    const int face = CountColor(general, RGB(183, 176, 255)), background = CountColor(general, RGB(210, 230, 210));
    EXPECT_GT(face, 100);
    EXPECT_GT(background, face) << "the face lies inside the larger background";

    Show(s, 1);
    const QImage font = PreviewPicture(s.FontsPage(), optionsfonts::kPreview, "options-fonts-preview");
    EXPECT_GT(CountColor(font, RGB(200, 0, 0)), 20) << "the category name in its colour";

    Show(s, 2);
    CDlgOptionsLines& l = s.LinesPage();
    // Taken without choosing a category, so it shows the entry on which the page opens; the solid
    // one is selected before the next picture.
    const QImage dotted = PreviewPicture(l, optionslines::kPreview, "options-lines-dotted");
    SelectIndex(l, optionslines::kCategories, kLineSubStates);
    const QImage solid = PreviewPicture(l, optionslines::kPreview, "options-lines-solid");
    const int dots = CountColor(dotted, RGB(0, 0, 200)), line = CountColor(solid, RGB(0, 0, 200));
    EXPECT_GT(dots, 10);
    EXPECT_LT(dots, line) << "a dotted thin line covers less than a solid wide one";
    PressButton(s, kIdCancel);
  });
}

TEST_F(OptionsSheet, TheDocumentsSettingsRunTheSheetAndTheOptionsSurviveTheFile) {
  // Needed before the document can run the sheet: here OnSettings opens it, not Run, and
  // CanRunDialog confirms that the template id is known.
  RegisterOptionsSheet();
  FakeWindows windows;
  // The document keeps a pointer to this local object and outlives it, so the pointer is taken
  // back by SetWindows(nullptr) before the test ends.
  doc.SetWindows(&windows);
  EXPECT_TRUE(CanRunDialog(OptionsSheetRequest::kTemplateId));
  AddClasses("Allgemeines OOA Klassendiagramm", 1);
  ModalScript script;
  colors.Answer(RGB(1, 99, 1));
  script.Then([](CDlgModal& m) {
    auto& s = dynamic_cast<CDlgOptionsSheet&>(m);
    EXPECT_EQ(m.windowTitle(), "Einstellungen");
    SetChecked(s.GeneralPage(), optionsgeneral::kVisibilityAsSymbol, true);
    s.SetActivePage(1);
    SelectIndex(s.FontsPage(), optionsfonts::kCategories, kTextObjectBody);
    TypeText(s.FontsPage(), optionsfonts::kSize, "17");
    s.SetActivePage(2);
    SelectIndex(s.LinesPage(), optionslines::kCategories, kLineObjects);
    // Item 2 is "Striche", which must arrive in the document as penstyle::Dash.
    SelectIndex(s.LinesPage(), optionslines::kStyle, 2);
    PressButton(s.LinesPage(), optionslines::kColor);
    PressButton(m, kIdOk);
  });
  // Read just before the sheet runs, so that only updates caused by OnSettings count.
  const int updates = windows.viewUpdates;
  // Blocks until the queued step has pressed OK; the checks below see the finished result.
  doc.OnSettings();
  EXPECT_GT(windows.viewUpdates, updates);
  EXPECT_EQ(doc.GetOptions().GetFontEntry(kTextObjectBody)->size, 17);
  EXPECT_EQ(doc.GetOptions().GetLineEntry(kLineObjects)->style, penstyle::Dash);
  EXPECT_EQ(doc.GetOptions().GetLineEntry(kLineObjects)->color, RGB(1, 99, 1));
  doc.SetWindows(nullptr);

  // The project file keeps the options record as it was set.
  const std::string path = ::testing::TempDir() + "/einstellungen.txp";
  ASSERT_TRUE(doc.OnSaveDocument(path));
  CDocProject reread;
  ASSERT_TRUE(reread.OnOpenDocument(path));
  // Both options are written to archives in memory and compared byte by byte, in addition to the
  // comparison with ==.
  Archive mine(nullptr), theirs(nullptr);
  doc.GetOptions().Serialize(mine);
  reread.GetOptions().Serialize(theirs);
  EXPECT_EQ(mine.GetBytes(), theirs.GetBytes());
  EXPECT_TRUE(reread.GetOptions() == doc.GetOptions());
  // Checks one value that the step changed, so that two sets of untouched defaults could not pass
  // as equal.
  EXPECT_EQ(reread.GetOptions().GetVisibilityAsSymbol(), 1);
}

}  // namespace

namespace {

// Pictures of every page and of the diagram and project dialogs, for looking at.
TEST_F(OptionsSheet, Screenshots) {
  Run([](CDlgOptionsSheet& s) {
    for (int page = 0; page < 3; ++page) {
      // The page has to be active before the sheet is rendered, and the page number in the file
      // name keeps the three pictures apart.
      Show(s, page);
      const QString path = RenderToTestOutput(s, QString("dlg-options-%1").arg(page));
      ASSERT_FALSE(path.isEmpty());
      EXPECT_GT(QImage(path).width(), 300);
    }
    PressButton(s, kIdCancel);
  });
}

}  // namespace
