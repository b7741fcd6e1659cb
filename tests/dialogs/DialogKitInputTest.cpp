// The dialog framework under the user's hands: the field that has the focus
// when a dialog or sheet opens, reading the fields while the user works,
// spin fields and the simple combo box under keys and clicks, read-only
// edits, and the sizes controls have when the dialog fills them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLayout>
#include <QLineEdit>
#include <QListView>
#include <QTest>
#include <QTreeWidget>

#include "dialogs/ControlWidgets.h"
#include "dialogs/DataExchange.h"
#include "dialogs/DlgForm.h"
#include "dialogs/ModalScript.h"
#include "dialogs/PropertySheet.h"
#include "platform/qt/WidgetPng.h"
#include "support/Fakes.h"

namespace {

constexpr int kName = 1148, kCount = 1050, kAbstract = 1076, kPages = 1200, kClass = 1225, kLinked = 1016,
              kParameters = 1167;

DialogTemplate WorkTemplate() {
  using K = ControlKind;
  return {910,
          "Arbeit",
          {
              {kIdStatic, K::Label, "&Name"},
              {kName, K::Edit},
              {kIdStatic, K::Label, "&Anzahl"},
              {kCount, K::Edit},
              {kAbstract, K::CheckBox, "Abstrakt"},
              {kIdStatic, K::Label, "S&eiten"},
              {kPages, K::Spin},
              {kIdStatic, K::Label, "&Klasse"},
              {kClass, K::SimpleComboBox, "", 0, kSorted},
              {kIdStatic, K::Label, "Verbunden mit:"},
              {kLinked, K::Edit, "", 0, kReadOnly},
              {kParameters, K::ListView, "", 0, 0, 300},
              {kIdOk, K::PushButton, "OK"},
              {kIdCancel, K::PushButton, "Abbrechen"},
          }};
}

struct WorkData {
  std::string name = "Klasse1", klass, linked = "KontoD";
  int count = 1, abstract = 0, pages = 3;
};

class CDlgWork : public CDlgBase {
 public:
  explicit CDlgWork(WorkData& d, bool nameDisabled = false)
      : CDlgBase(WorkTemplate()), data(d), m_nameDisabled(nameDisabled) {
    // A click the dialog reacts to reads the fields, as the dialogs' rules do.
    OnClicked(kAbstract, [this] {
      ReadControls();
      ++reads;
    });
    OnChanged(kClass, [this] { ++classChanges; });
  }
  WorkData& data;
  int reads = 0;
  int classChanges = 0;
  int listWidthAtInit = -1;

 protected:
  void OnInitDialog() override {
    for (const char* s : {"Kunde", "Konto", "Bank"}) AddString(kClass, s);
    if (auto* list = GetItem<QTreeWidget>(kParameters)) listWidthAtInit = list->viewport()->width();
    if (m_nameDisabled) EnableItem(kName, false);
    CDlgBase::OnInitDialog();
  }
  void DoDataExchange(CDataExchange& dx) override {
    dx.Text(kName, data.name);
    dx.Int(kCount, data.count);
    dx.Check(kAbstract, data.abstract);
    dx.Int(kPages, data.pages, 3, 25);
    dx.Text(kClass, data.klass);
    dx.Text(kLinked, data.linked);
  }

 private:
  bool m_nameDisabled;
};

CDlgWork& Work(CDlgModal& m) { return dynamic_cast<CDlgWork&>(m); }

template <class T>
T* Get(QWidget& root, int id) {
  return FindControlAs<T>(&root, id);
}

void SelectAllAndType(QWidget* control, const QString& keys) {
  QTest::keyClick(control, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(control, keys);
}

}  // namespace

TEST(DialogOpening, TheFirstFieldTakesTheFocusWithItsWholeTextSelected) {
  struct Case {
    bool nameDisabled;
    int focused;
    const char* selected;
  };
  const Case cases[] = {{false, kName, "Klasse1"}, {true, kCount, "1"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.focused);
    WorkData data;
    CDlgWork dlg(data, c.nameDisabled);
    ModalScript script;
    script.Then([&](CDlgModal& m) {
      QWidget* field = FindControl(&m, c.focused);
      EXPECT_EQ(m.focusWidget(), field);
      auto* edit = dynamic_cast<QLineEdit*>(field);
      ASSERT_NE(edit, nullptr);
      EXPECT_EQ(edit->selectedText(), c.selected);
      // Typing replaces the proposal instead of adding to it.
      QTest::keyClicks(edit, "7");
      EXPECT_EQ(edit->text(), "7");
      m.OnCancel();
    });
    dlg.DoModal();
  }
}

TEST(DialogOpening, ControlsHaveTheirLaidOutSizesWhenTheDialogFillsThem) {
  WorkData data;
  CDlgWork dlg(data);
  ModalScript script;
  script.ThenCancel();
  dlg.DoModal();
  EXPECT_GE(dlg.listWidthAtInit, 250);
}

TEST(DialogReading, WhileTheUserWorksNothingIsValidatedOrWrittenBack) {
  const std::string omega = "a\xCE\xA9";  // no Windows-1252 form
  WorkData data;
  CDlgWork dlg(data);
  ScriptedMessages messages;
  ModalScript script;
  script.Then([&](CDlgModal& m) {
    ASSERT_TRUE(TypeText(m, kName, omega));
    ASSERT_TRUE(TypeText(m, kCount, "abc"));
    ASSERT_TRUE(TypeText(m, kPages, "30"));
    ASSERT_TRUE(SetChecked(m, kAbstract, true));
    EXPECT_EQ(Work(m).reads, 1);
    EXPECT_TRUE(messages.asked.empty());
    // The fields stand as the user left them, the click too.
    EXPECT_EQ(ControlText(m, kName), omega);
    EXPECT_EQ(ControlText(m, kCount), "abc");
    EXPECT_EQ(Get<QSpinBox>(m, kPages)->text(), "30");
    EXPECT_TRUE(Get<QCheckBox>(m, kAbstract)->isChecked());
    // What could be read was read; what could not kept its value.
    EXPECT_EQ(data.name, omega);
    EXPECT_EQ(data.count, 1);
    EXPECT_EQ(data.pages, 30);
    EXPECT_EQ(data.abstract, 1);
    // OK validates.
    PressButton(m, kIdOk);
    EXPECT_FALSE(m.IsEnded());
    ASSERT_EQ(messages.asked.size(), 1u);
    EXPECT_NE(messages.asked[0].text.find("\xCE\xA9"), std::string::npos);
    m.OnCancel();
  });
  dlg.DoModal();
}

TEST(SpinField, KeepsWhatIsTypedAndStepsWithinItsBounds) {
  WorkData data;
  data.pages = 40;  // stored outside 3..25
  CDlgWork dlg(data);
  ScriptedMessages messages;
  ModalScript script;
  script.Then([&](CDlgModal& m) {
    auto* spin = Get<CSpinField>(m, kPages);
    ASSERT_NE(spin, nullptr);
    EXPECT_EQ(spin->text(), "40");  // shown as stored, not clamped
    // Typed out of range: the field keeps it and OK names the range.
    SelectAllAndType(spin, "30");
    EXPECT_EQ(spin->text(), "30");
    PressButton(m, kIdOk);
    EXPECT_FALSE(m.IsEnded());
    EXPECT_EQ(messages.Texts(),
              std::vector<std::string>{"Geben Sie bitte eine ganze Zahl zwischen 3 und 25 ein."});
    EXPECT_EQ(data.pages, 40);
    // The arrow keys go into the range and stop at its ends.
    QTest::keyClick(spin, Qt::Key_Up);
    EXPECT_EQ(spin->value(), 25);
    QTest::keyClick(spin, Qt::Key_Up);
    EXPECT_EQ(spin->value(), 25);
    SelectAllAndType(spin, "4");
    QTest::keyClick(spin, Qt::Key_Down);
    QTest::keyClick(spin, Qt::Key_Down);
    EXPECT_EQ(spin->value(), 3);
    SelectAllAndType(spin, "12");
    PressButton(m, kIdOk);
  });
  EXPECT_EQ(dlg.DoModal(), kIdOk);
  EXPECT_EQ(data.pages, 12);
}

TEST(SimpleComboBox, AnEditWithItsListAlwaysShownBelow) {
  WorkData data;
  CDlgWork dlg(data);
  ModalScript script;
  script.Then([&](CDlgModal& m) {
    auto* box = Get<CSimpleComboBox>(m, kClass);
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isEditable());
    QListView* list = box->List();
    EXPECT_FALSE(list->isHidden());
    EXPECT_GE(list->geometry().top(), box->EditRow().bottom());
    EXPECT_GE(list->height(), 3 * box->fontMetrics().height());
    ASSERT_EQ(box->count(), 3);
    EXPECT_EQ(box->itemText(0), "Bank");  // sorted
    // The drop-down never opens: the list is there already.
    box->showPopup();
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);

    // A click on an entry chooses it.
    const QModelIndex kunde = list->model()->index(2, 0);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(kunde).center());
    EXPECT_EQ(box->currentText(), "Kunde");
    EXPECT_EQ(list->currentIndex().row(), 2);
    EXPECT_GE(Work(m).classChanges, 1);

    // Typing keeps the typed text and shows the first entry that starts with it.
    SelectAllAndType(box, "ko");
    EXPECT_EQ(box->currentText(), "ko");
    EXPECT_EQ(list->currentIndex().row(), 1);
    EXPECT_TRUE(list->selectionModel()->isSelected(list->currentIndex()));
    PressButton(m, kIdOk);
  });
  EXPECT_EQ(dlg.DoModal(), kIdOk);
  EXPECT_EQ(data.klass, "ko");
}

TEST(ReadOnlyEdit, ShowsOnTheWindowColour) {
  WorkData data;
  CDlgWork dlg(data);
  ModalScript script;
  script.Then([&](CDlgModal& m) {
    QWidget* linked = FindControl(&m, kLinked);
    QWidget* name = FindControl(&m, kName);
    EXPECT_EQ(linked->palette().color(QPalette::Base), m.palette().color(QPalette::Window));
    EXPECT_EQ(name->palette().color(QPalette::Base), m.palette().color(QPalette::Base));
    EXPECT_NE(m.palette().color(QPalette::Base), m.palette().color(QPalette::Window));
    EXPECT_FALSE(RenderToTestOutput(m, "dialogkit-work").isEmpty());
    m.OnCancel();
  });
  dlg.DoModal();
}

namespace {
DialogTemplate SheetPage(int number, int width) {
  using K = ControlKind;
  return {930 + number,
          "Seite " + std::to_string(number),
          {
              {kIdStatic, K::Label, "&Name"},
              {kName, K::Edit, "", 0, 0, width},
              {kAbstract, K::CheckBox, "Abstrakt"},
          }};
}

class CNamePage : public CDlgPropertyPage {
 public:
  CNamePage(int number, int width) : CDlgPropertyPage(SheetPage(number, width)) {}
  std::string name = "Konto";

 protected:
  void DoDataExchange(CDataExchange& dx) override { dx.Text(kName, name); }
};

class CWideSheet : public CDlgPropertySheet {
 public:
  CWideSheet() : CDlgPropertySheet("Klasse Konto editieren...") {
    AddPage(narrow);
    AddPage(wide);
  }
  CNamePage narrow{0, 200}, wide{1, 700};
};
}  // namespace

TEST(PropertySheetOpening, FocusOnTheFirstFieldAndSizedFromEveryPage) {
  CWideSheet sheet;
  ModalScript script;
  script.Then([&](CDlgModal& m) {
    auto* field = FindControlAs<QLineEdit>(&sheet.narrow, kName);
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(m.focusWidget(), field);
    EXPECT_EQ(field->selectedText(), "Konto");
    // The wide page has not been opened, yet the sheet has room for it.
    EXPECT_FALSE(sheet.wide.IsCreated());
    const QSize opened = m.size();
    ASSERT_TRUE(sheet.SetActivePage(1));
    m.layout()->activate();
    EXPECT_EQ(m.size(), opened);
    EXPECT_LE(sheet.wide.sizeHint().width(), sheet.wide.width());
    m.OnCancel();
  });
  sheet.DoModal();
}

TEST(DialogKeys, EnterPressesTheFocusedButtonElseTheDefaultOneAndEscCancels) {
  struct Case {
    int focused;  // the control that has the focus when the key comes
    Qt::Key key;
    int endCode;
    const char* nameAfter;  // what the dialog wrote back
  };
  const Case cases[] = {
      {kName, Qt::Key_Return, kIdOk, "Kunde"},
      {kName, Qt::Key_Enter, kIdOk, "Kunde"},
      {kAbstract, Qt::Key_Return, kIdOk, "Kunde"},
      {kIdCancel, Qt::Key_Return, kIdCancel, "Klasse1"},
      {kIdCancel, Qt::Key_Space, kIdCancel, "Klasse1"},
      {kName, Qt::Key_Escape, kIdCancel, "Klasse1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.focused << " " << c.key);
    WorkData data;
    CDlgWork dlg(data);
    ModalScript script;
    bool ended = false;
    script.Then([&](CDlgModal& m) {
      m.show();  // the dialog's keys work on the shown window, as on the screen
      TypeText(m, kName, "Kunde");
      QWidget* target = FindControl(&m, c.focused);
      ASSERT_NE(target, nullptr);
      target->setFocus(Qt::TabFocusReason);
      QTest::keyClick(target, c.key);
      ended = m.result() != 0 || !m.isVisible();
    });
    EXPECT_EQ(dlg.DoModal(), c.endCode);
    EXPECT_TRUE(ended) << "the key ended the dialog";
    EXPECT_EQ(data.name, c.nameAfter);
  }
}
