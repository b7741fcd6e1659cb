// The framework's list helpers, up-down control and preview area on a small
// sample dialog, run headless through ModalScript.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QImage>
#include <QListWidget>

#include "dialogs/DialogKit.h"
#include "dialogs/PreviewArea.h"
#include "dialogs/UpDownControl.h"
#include "platform/qt/WidgetPng.h"
#include "support/Fakes.h"

namespace {

// Exercises the dialog framework itself on a dialog that has one control of each sort under test.
// Its handlers record what the framework reports, and the tests compare those records with what a
// script step did. Code in a step may call the dialog's own helpers, which must stay unreported,
// or act like a user through functions such as PressUpDown. Results needed after DoModal are kept
// in the dialog or in locals that outlive the step.
constexpr int kList = 1171, kCombo = 1039, kDropDown = 1187, kUpDown = 1155, kPreview = 1019;

// Holds a list box, an editable combo box and a drop-down list, so the same list helpers can be
// run against all three. The labels share one id, since no test addresses them.
DialogTemplate ControlsTemplate() {
  using K = ControlKind;
  return {903,
          "Steuerelemente",
          {
              {kIdStatic, K::Label, "Reihenfolge :"},
              {kList, K::ListBox},
              {kUpDown, K::UpDown},
              {kIdStatic, K::Label, "&Typ"},
              {kCombo, K::ComboBox},
              {kIdStatic, K::Label, "Ar&t"},
              {kDropDown, K::DropDownList},
              {kPreview, K::Preview, "", 0, 0, 200, 100},
              {kIdOk, K::PushButton, "OK"},
              {kIdCancel, K::PushButton, "Abbrechen"},
          }};
}

class CDlgControls : public CDlgBase {
 public:
  CDlgControls() : CDlgBase(ControlsTemplate()) {
    // The id is captured by value because the loop variable is gone by the time a handler runs.
    for (int id : {kList, kCombo, kDropDown}) OnChanged(id, [this, id] { notified.push_back(id); });
    OnStep(kUpDown, [this](int step) { steps.push_back(step); });
  }
  // Ids of lists that reported a change, in order. It stays empty as long as only the dialog's own
  // code touches the lists.
  std::vector<int> notified;
  // Steps reported by the up-down control, -1 for up and +1 for down.
  std::vector<int> steps;
};

// Gives a step access to the sample dialog's members. The cast to a reference throws if another
// dialog is running.
CDlgControls& Controls(CDlgModal& m) { return dynamic_cast<CDlgControls&>(m); }

// Reads the entries from the Qt widget and not through the helpers under test, so an error in
// GetString or GetCount can't hide itself. An id without a list gives an empty result.
std::vector<std::string> Entries(const CDlgForm& form, int id) {
  std::vector<std::string> out;
  QWidget* w = form.GetDlgItem(id);
  if (auto* lb = dynamic_cast<QListWidget*>(w))
    for (int i = 0; i < lb->count(); ++i) out.push_back(lb->item(i)->text().toStdString());
  // Covers the editable combo box and the drop-down list alike.
  if (auto* cb = dynamic_cast<QComboBox*>(w))
    for (int i = 0; i < cb->count(); ++i) out.push_back(cb->itemText(i).toStdString());
  return out;
}

}  // namespace

TEST(DialogListHelpers, InsertDeleteAndReplaceKeepTheSelectedEntry) {
  enum Op { Insert, Delete, Replace };
  struct Case {
    const char* what;
    int selected;  // before
    Op op;
    // For an insert, -1 means the end of the list; for a replacement it names no entry and is
    // refused.
    int index;
    std::vector<std::string> entries;  // after
    int selectedAfter;
    // Whether the helper reports success. A refused call must leave entries and selection as they
    // were.
    bool done;
  };
  // Each row starts from A, B, C. The selection follows the entry and not the index: with B
  // selected at 1, an insert at 0 moves it to 2, and deleting A with C selected at 2 moves that to
  // 1. Deleting the selected entry leaves no selection, while replacing it keeps its index.
  const Case cases[] = {
      {"insert before the selection", 1, Insert, 0, {"X", "A", "B", "C"}, 2, true},
      {"insert at the selection", 1, Insert, 1, {"A", "X", "B", "C"}, 2, true},
      {"insert after the selection", 1, Insert, 2, {"A", "B", "X", "C"}, 1, true},
      {"insert at the end", 2, Insert, -1, {"A", "B", "C", "X"}, 2, true},
      {"insert without selection", -1, Insert, 0, {"X", "A", "B", "C"}, -1, true},
      {"insert beyond the end", 0, Insert, 7, {"A", "B", "C"}, 0, false},
      {"delete before the selection", 2, Delete, 0, {"B", "C"}, 1, true},
      {"delete the selection", 1, Delete, 1, {"A", "C"}, -1, true},
      {"delete after the selection", 0, Delete, 2, {"A", "B"}, 0, true},
      {"delete nothing", 0, Delete, 3, {"A", "B", "C"}, 0, false},
      {"replace the selection", 1, Replace, 1, {"A", "X", "C"}, 1, true},
      {"replace another entry", 0, Replace, 2, {"A", "B", "X"}, 0, true},
      {"replace without selection", -1, Replace, 0, {"X", "B", "C"}, -1, true},
      {"replace nothing", 2, Replace, -1, {"A", "B", "C"}, 2, false},
  };
  // Fourteen rows on three controls make 42 runs, each with a new dialog whose lists and records
  // start empty.
  for (int id : {kList, kCombo, kDropDown}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.what) + " in " + std::to_string(id));
      CDlgControls dlg;
      ModalScript script;
      script.Then([&](CDlgModal& m) {
        CDlgControls& d = Controls(m);
        for (const char* s : {"A", "B", "C"}) d.AddString(id, s);
        d.SetCurSel(id, c.selected);
        // Checked first, because the expected selection afterwards means nothing if the starting
        // one was not reached.
        ASSERT_EQ(d.GetCurSel(id), c.selected);
        bool done = false;
        switch (c.op) {
          // InsertString returns the new entry's index, negative on failure, while the other two
          // return a bool.
          case Insert: done = d.InsertString(id, c.index, "X") >= 0; break;
          case Delete: done = d.DeleteString(id, c.index); break;
          case Replace: done = d.ReplaceString(id, c.index, "X"); break;
        }
        EXPECT_EQ(done, c.done);
        EXPECT_EQ(Entries(d, id), c.entries);
        EXPECT_EQ(d.GetCurSel(id), c.selectedAfter);
        EXPECT_EQ(d.GetCount(id), int(c.entries.size()));
        for (std::size_t i = 0; i < c.entries.size(); ++i) EXPECT_EQ(d.GetString(id, int(i)), c.entries[i]);
        // An index just outside either end yields an empty string.
        EXPECT_EQ(d.GetString(id, -1), "");
        EXPECT_EQ(d.GetString(id, int(c.entries.size())), "");
        // What the dialog does to its own lists is no user action.
        EXPECT_TRUE(d.notified.empty());
        m.OnCancel();
      });
      dlg.DoModal();
    }
  }
}

TEST(DialogListHelpers, AnEditableComboKeepsItsTextUnlessItsEntryChanges) {
  CDlgControls dlg;
  ModalScript script;
  script.Then([&](CDlgModal& m) {
    CDlgControls& d = Controls(m);
    for (const char* s : {"int", "long"}) d.AddString(kCombo, s);
    // Matches no entry, so none of the three list changes that follow may touch it. The list goes
    // from int, long to char, int, long, then char, short, long, and ends as char, short.
    d.SetItemText(kCombo, "eigener Typ");
    d.InsertString(kCombo, 0, "char");
    d.ReplaceString(kCombo, 1, "short");
    d.DeleteString(kCombo, 2);
    EXPECT_EQ(ControlText(m, kCombo), "eigener Typ");
    EXPECT_EQ(Entries(d, kCombo), (std::vector<std::string>{"char", "short"}));
    // The shown entry renamed: the box shows the new text.
    d.SetCurSel(kCombo, 1);
    // This time the replaced entry is the one selected, so the text in the box changes with it.
    d.ReplaceString(kCombo, 1, "double");
    EXPECT_EQ(ControlText(m, kCombo), "double");
    m.OnCancel();
  });
  dlg.DoModal();
}

TEST(DialogUpDown, ArrowsReportStepsOnlyWhileEnabled) {
  CDlgControls dlg;
  ModalScript script;
  script.Then([&](CDlgModal& m) {
    EXPECT_TRUE(PressUpDown(m, kUpDown, -1));  // up
    EXPECT_TRUE(PressUpDown(m, kUpDown, +1));  // down
    EXPECT_TRUE(PressUpDown(m, kUpDown, +1));
    // A disabled control refuses the press and reports no step, which is why only three steps are
    // recorded.
    Controls(m).EnableItem(kUpDown, false);
    EXPECT_FALSE(PressUpDown(m, kUpDown, -1));
    EXPECT_FALSE(PressUpDown(m, kList, -1)) << "no up-down control";
    m.OnCancel();
  });
  dlg.DoModal();
  EXPECT_EQ(dlg.steps, (std::vector<int>{-1, +1, +1}));
}

TEST(DialogPreview, DrawsInTwipsWithYUpwardFromTheTopLeftCorner) {
  CDlgControls dlg;
  Rect area;
  QImage image;
  ModalScript script;
  script.Then([&](CDlgModal& m) {
    auto* preview = Controls(m).GetItem<CPreviewArea>(kPreview);
    ASSERT_NE(preview, nullptr);
    // Fixes the size in pixels, on which the expected image size and drawing area depend.
    preview->resize(200, 100);
    // Render calls the painter with the drawing area in twips. The area is copied out to be
    // checked after the dialog has closed.
    preview->SetPainter([&](DrawContext& dc, const Rect& a) {
      area = a;
      dc.SelectBrush(LogBrush{brushstyle::Solid, RGB(0, 0, 0)});
      // 10 pixels in and down, 90 wide and 40 high at 96 dots per inch.
      dc.Rectangle(150, -150, 1500, -750);
    });
    // Rendered while the dialog is still open; the image is kept for the checks below.
    image = preview->Render();
    m.OnCancel();
  });
  dlg.DoModal();
  ASSERT_EQ(image.size(), QSize(200, 100));
  // The bottom is negative because y grows upward from the top left corner. At 96 dots per inch a
  // pixel is 15 twips, which gives 3000 by -1500.
  EXPECT_EQ(area, Rect(0, 0, 200 * 1440 / image.logicalDpiX(), -100 * 1440 / image.logicalDpiY()));
  // Twips to pixels at the device's resolution (96 dots per inch offscreen).
  auto px = [&](int twips) { return twips * image.logicalDpiX() / 1440; };
  // At 96 dots per inch the rectangle spans pixels 10 to 100 across and 10 to 50 down. The three
  // probes fall at (50, 30) inside it, (50, 70) below it and (5, 5) outside its corner. A drawing
  // with y flipped would miss the first.
  EXPECT_EQ(QColor(image.pixel(px(750), px(450))), QColor(Qt::black));
  EXPECT_NE(QColor(image.pixel(px(750), px(1050))), QColor(Qt::black)) << "below the rectangle";
  EXPECT_NE(QColor(image.pixel(px(75), px(75))), QColor(Qt::black)) << "above and left of it";
  EXPECT_FALSE(SaveImageToTestOutput(image, "dialogkit-preview").isEmpty());
}
