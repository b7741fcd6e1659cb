// The dialog framework on a small sample dialog that uses every kind of
// exchange, run headless through ModalScript.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTreeWidget>

#include "dialogs/DataExchange.h"
#include "dialogs/DialogRegistration.h"
#include "dialogs/DlgForm.h"
#include "dialogs/ModalScript.h"
#include "platform/qt/WidgetPng.h"
#include "support/Fakes.h"

namespace {

// Checks template building, data exchange, notifications, nested runs, registration and rendering
// against one dialog whose values live in a SampleData. A typical test prepares the data, puts a
// dialog on top of it, queues a step on a ModalScript and calls DoModal, which runs the step on
// the open dialog. Steps work the controls as a user would or look at the widgets; the result code
// and the data written back are checked once DoModal has returned. The script has to exist and
// hold its steps before DoModal is called. A step that leaves the dialog open makes the run end as
// cancelled.
DialogTemplate SampleTemplate() {
  using K = ControlKind;
  // The order of the entries matters. A label with a mnemonic becomes the buddy of the control
  // that follows it, and the radio buttons of group 1105 are counted in this order, so 1136, 1144
  // and 1151 stand for 0, 1 and 2.
  return {900,
          "Beispiel",
          {
              {kIdStatic, K::Label, "&Name"},
              {1148, K::Edit},
              {kIdStatic, K::Label, "&Anzahl"},
              {1050, K::Edit},
              {1076, K::CheckBox, "Abstrakt"},
              {1105, K::GroupBox, "&Sichtbarkeit"},
              {1136, K::RadioButton, "Public", 1105},
              {1144, K::RadioButton, "Protected", 1105},
              {1151, K::RadioButton, "Private", 1105},
              {kIdStatic, K::Label, "&Typ"},
              {1039, K::ComboBox, "", 0, kSorted},
              {kIdStatic, K::Label, "Ar&t"},
              {1187, K::DropDownList},
              {kIdStatic, K::Label, "&Klassen", 0, kNewColumn},
              {1023, K::ListBox},
              {1086, K::ListBox, "", 0, kMultiSelect},
              {kIdStatic, K::Label, "&Beschreibung"},
              {1009, K::MultiLineEdit},
              {kIdStatic, K::Label, "S&eiten"},
              {1200, K::Spin},
              {kIdStatic, K::Label, "Verbunden mit:"},
              {1016, K::Edit, "", 0, kReadOnly},
              {kIdStatic, K::Label, "A&&B GmbH"},
              {1300, K::Tree, "", 0, kNewColumn},
              {1167, K::ListView},
              {1108, K::Picture},
              {1, K::PushButton, "OK"},
              {2, K::PushButton, "Abbrechen"},
              {1111, K::PushButton, "Anwenden", 0, kButtonRow},
          }};
}

// The model behind the sample dialog. A visibility or kindIndex of -1 means nothing chosen, while
// count and pages start at 1, inside the accepted range 1 to 10, so a test that leaves them alone
// can still close with OK.
struct SampleData {
  std::string name, type, kind, klass, description, linked;
  int count = 1, abstract = 0, visibility = -1, kindIndex = -1, pages = 1;
  std::vector<int> selection;
};

// Keeps a reference to the caller's data, not a copy, so the data must outlive the dialog and
// tests can read the results from their own variable.
class CDlgSample : public CDlgBase {
 public:
  explicit CDlgSample(SampleData& d, bool kindByIndex = false)
      : CDlgBase(SampleTemplate()), data(d), byIndex(kindByIndex) {}
  SampleData& data;
  // Chooses how list 1187 is exchanged: as a position in kindIndex when true, as the entry's text
  // in kind when false. The other of the two members is then left alone.
  bool byIndex;

 protected:
  // Adds the strings ahead of the base class step, because a stored text or index can select an
  // entry only once that entry exists.
  void OnInitDialog() override {
    // Deliberately out of order and in mixed case: 1039 is sorted and shows alpha, Beta, Zeta,
    // whereas 1187 is unsorted and keeps Eins, Zwei, Drei as added.
    for (const char* s : {"Zeta", "alpha", "Beta"}) AddString(1039, s);
    for (const char* s : {"Eins", "Zwei", "Drei"}) AddString(1187, s);
    for (const char* s : {"Konto", "Kunde"}) AddString(1023, s);
    for (const char* s : {"A", "B", "C", "D"}) AddString(1086, s);
    CDlgBase::OnInitDialog();
  }
  // One list of calls serves both directions, filling the controls and reading them. The order
  // counts when reading: a refused value ends the exchange, so members above it already have their
  // new values and those below keep the old ones.
  void DoDataExchange(CDataExchange& dx) override {
    // The 10 limits what can be typed and is checked again on reading. It counts characters, so
    // ten umlauts fit although they take twenty bytes in UTF-8.
    dx.Text(1148, data.name, 10);
    dx.Int(1050, data.count, 1, 10);
    dx.Check(1076, data.abstract);
    // Names the first button of the group; the member holds the position of the checked one. With
    // 1151 checked it is 2, with none checked -1.
    dx.Radio(1136, data.visibility);
    dx.Text(1039, data.type);
    if (byIndex)
      dx.Index(1187, data.kindIndex);
    else
      dx.Text(1187, data.kind);
    dx.Text(1023, data.klass);
    // Yields the selected rows in ascending order, whatever order they were selected in.
    dx.Selection(1086, data.selection);
    // The limit applies to the text as the model stores it, where a line end is CR LF and takes
    // two of the 20 characters.
    dx.Text(1009, data.description, 20);
    dx.Int(1200, data.pages, 1, 10);
    dx.Text(1016, data.linked);
  }
};

// Gives a step access to the sample's own members. The cast is to a reference, so a dialog of
// another class throws std::bad_cast instead of giving a null pointer.
CDlgSample& Sample(CDlgModal& m) { return dynamic_cast<CDlgSample&>(m); }

template <class T>
T* Get(QWidget& root, int id) {
  return FindControlAs<T>(&root, id);
}

}  // namespace

TEST(DialogBuilder, NamesEveryControlAfterItsIdAndLaysOutGroupsAndButtons) {
  SampleData data;
  CDlgSample dlg(data);
  ModalScript script;
  script.Then([](CDlgModal& m) {
    struct Expect {
      int id;
      const char* type;
    };
    const Expect table[] = {
        {1148, "QLineEdit"},   {1076, "QCheckBox"},      {1136, "QRadioButton"}, {1039, "QComboBox"},
        {1187, "QComboBox"},   {1023, "QListWidget"},    {1009, "QPlainTextEdit"}, {1200, "QSpinBox"},
        {1300, "QTreeWidget"}, {1167, "QTreeWidget"},    {1108, "QLabel"},       {1105, "QGroupBox"},
        {1, "QPushButton"},    {2, "QPushButton"},       {1111, "QPushButton"},
    };
    for (const auto& e : table) {
      QWidget* w = FindControl(&m, e.id);
      // A failed ASSERT returns from the lambda alone; DoModal still finishes and the checks after
      // it still run.
      ASSERT_NE(w, nullptr) << e.id;
      // inherits also accepts derived classes, so the builder may use its own subclass of a Qt
      // widget, as it does for spin fields.
      EXPECT_TRUE(w->inherits(e.type)) << e.id << " is " << w->metaObject()->className();
      EXPECT_EQ(w->objectName(), QString::number(e.id));
    }
    // An id that the template does not contain gives null, not some other control.
    EXPECT_EQ(FindControl(&m, 4711), nullptr);
    EXPECT_TRUE(Get<QComboBox>(m, 1039)->isEditable());
    EXPECT_FALSE(Get<QComboBox>(m, 1187)->isEditable());
    EXPECT_TRUE(Get<QLineEdit>(m, 1016)->isReadOnly());
    EXPECT_EQ(Get<QListWidget>(m, 1086)->selectionMode(), QAbstractItemView::ExtendedSelection);
    // Radio buttons sit in their group box; OK is the default button.
    EXPECT_EQ(FindControl(&m, 1144)->parentWidget(), FindControl(&m, 1105));
    EXPECT_TRUE(Get<QPushButton>(m, 1)->isDefault());
    // Sorted strings go in order, case aside; adding selects nothing.
    auto* type = Get<QComboBox>(m, 1039);
    ASSERT_EQ(type->count(), 3);
    EXPECT_EQ(type->itemText(0), "alpha");
    EXPECT_EQ(type->itemText(2), "Zeta");
    EXPECT_EQ(Get<QComboBox>(m, 1187)->itemText(0), "Eins");
  });
  dlg.DoModal();
  EXPECT_EQ(script.captions, std::vector<std::string>{"Beispiel"});
  // The script records the template id, 900 here, for a dialog that opens.
  EXPECT_EQ(script.templates, std::vector<int>{900});
}

TEST(DialogBuilder, LabelsWithMnemonicsHaveTheNextControlAsBuddy) {
  SampleData data;
  CDlgSample dlg(data);
  ModalScript script;
  script.Then([](CDlgModal& m) {
    // Keyed by the text the label holds, in which a mnemonic's ampersand is still present. Labels
    // with equal texts would overwrite one another.
    std::map<QString, QLabel*> labels;
    for (QLabel* l : m.findChildren<QLabel*>()) labels[l->text()] = l;
    // Looking up a missing key with [] would insert a null label, so its presence is asserted
    // before the pointer is used.
    ASSERT_TRUE(labels.count("&Name"));
    EXPECT_EQ(labels["&Name"]->buddy(), FindControl(&m, 1148));
    EXPECT_EQ(labels["Ar&t"]->buddy(), FindControl(&m, 1187));
    EXPECT_EQ(labels["&Beschreibung"]->buddy(), FindControl(&m, 1009));
    // Without a mnemonic the text reads as written, "&&" as one ampersand.
    ASSERT_TRUE(labels.count("Verbunden mit:"));
    EXPECT_EQ(labels["Verbunden mit:"]->buddy(), nullptr);
    EXPECT_TRUE(labels.count("A&B GmbH"));
  });
  dlg.DoModal();
}

TEST(DataExchange, FillsEveryKindOfControlFromTheMembers) {
  SampleData data;
  data.name = "Konto";
  data.count = 7;
  data.abstract = 1;
  data.visibility = 2;
  data.type = "Beta";
  data.kind = "Zwei";
  data.klass = "Kunde";
  data.selection = {1, 3};
  // Stored with CR LF; the widget is expected to show the same break as a single LF.
  data.description = "Zeile 1\r\nZeile 2";
  data.pages = 5;
  data.linked = "KontoD";
  CDlgSample dlg(data);
  ModalScript script;
  script.Then([](CDlgModal& m) {
    EXPECT_EQ(Get<QLineEdit>(m, 1148)->text(), "Konto");
    EXPECT_EQ(Get<QLineEdit>(m, 1050)->text(), "7");
    EXPECT_TRUE(Get<QCheckBox>(m, 1076)->isChecked());
    EXPECT_FALSE(Get<QRadioButton>(m, 1136)->isChecked());
    EXPECT_TRUE(Get<QRadioButton>(m, 1151)->isChecked());
    // Beta was added last but stands second after sorting, hence index 1.
    EXPECT_EQ(Get<QComboBox>(m, 1039)->currentIndex(), 1);
    EXPECT_EQ(Get<QComboBox>(m, 1187)->currentText(), "Zwei");
    EXPECT_EQ(Get<QListWidget>(m, 1023)->currentItem()->text(), "Kunde");
    auto* multi = Get<QListWidget>(m, 1086);
    EXPECT_TRUE(multi->item(1)->isSelected() && multi->item(3)->isSelected());
    EXPECT_FALSE(multi->item(0)->isSelected());
    EXPECT_EQ(Get<QPlainTextEdit>(m, 1009)->toPlainText(), "Zeile 1\nZeile 2");
    EXPECT_EQ(Get<QSpinBox>(m, 1200)->value(), 5);
    EXPECT_EQ(Get<QLineEdit>(m, 1016)->text(), "KontoD");
    m.OnCancel();
  });
  EXPECT_EQ(dlg.DoModal(), kIdCancel);
}

TEST(DataExchange, ReadsWhatTheUserEnteredOnOk) {
  SampleData data;
  CDlgSample dlg(data);
  ModalScript script;
  script.Then([](CDlgModal& m) {
    EXPECT_TRUE(TypeText(m, 1148, "Kunde"));
    // Blanks around a number are tolerated: " 3 " is read as 3.
    EXPECT_TRUE(TypeText(m, 1050, " 3 "));
    EXPECT_TRUE(SetChecked(m, 1076, true));
    EXPECT_TRUE(SetChecked(m, 1144, true));
    // Matches none of the added strings; an editable combo box hands back the typed text all the
    // same.
    EXPECT_TRUE(TypeText(m, 1039, "eigener Typ"));
    EXPECT_TRUE(SelectIndex(m, 1187, 2));
    EXPECT_TRUE(SelectIndex(m, 1023, 0));
    // Row 2 is selected before row 0 to show that the result comes back sorted, as {0, 2}.
    Get<QListWidget>(m, 1086)->item(2)->setSelected(true);
    Get<QListWidget>(m, 1086)->item(0)->setSelected(true);
    EXPECT_TRUE(TypeText(m, 1009, "a\nb"));
    EXPECT_TRUE(TypeText(m, 1200, "9"));
    EXPECT_FALSE(TypeText(m, 1016, "gesperrt"));  // read-only
    EXPECT_TRUE(PressButton(m, kIdOk));
  });
  EXPECT_EQ(dlg.DoModal(), kIdOk);
  EXPECT_EQ(data.name, "Kunde");
  EXPECT_EQ(data.count, 3);
  EXPECT_EQ(data.abstract, 1);
  EXPECT_EQ(data.visibility, 1);
  EXPECT_EQ(data.type, "eigener Typ");
  EXPECT_EQ(data.kind, "Drei");
  EXPECT_EQ(data.klass, "Konto");
  EXPECT_EQ(data.selection, (std::vector<int>{0, 2}));
  EXPECT_EQ(data.description, "a\r\nb");
  EXPECT_EQ(data.pages, 9);
}

TEST(DataExchange, NothingChosenIsMinusOneOrEmpty) {
  // Stored values that match no entry select nothing and come back as
  // "nothing chosen"; an editable combo box keeps a text of its own.
  SampleData data;
  // The group has positions 0 to 2, so 7 checks no button and OK replaces it with -1. The 12 for
  // the three entries of 1187 goes the same way.
  data.visibility = 7;
  data.kindIndex = 12;
  data.type = "Bet";  // a prefix of "Beta" is not "Beta"
  data.klass = "Niemand";
  CDlgSample dlg(data, /*kindByIndex=*/true);
  ModalScript script;
  script.Then([](CDlgModal& m) {
    for (int id : {1136, 1144, 1151}) EXPECT_FALSE(Get<QRadioButton>(m, id)->isChecked()) << id;
    EXPECT_EQ(Get<QComboBox>(m, 1039)->currentText(), "Bet");
    EXPECT_EQ(Get<QComboBox>(m, 1039)->currentIndex(), -1);
    EXPECT_EQ(Get<QComboBox>(m, 1187)->currentIndex(), -1);
    EXPECT_TRUE(Get<QListWidget>(m, 1023)->selectedItems().isEmpty());
    m.OnOK();
  });
  EXPECT_EQ(dlg.DoModal(), kIdOk);
  EXPECT_EQ(data.visibility, -1);
  EXPECT_EQ(data.kindIndex, -1);
  EXPECT_EQ(data.type, "Bet");
  // Unlike the editable combo box, a list box cannot hold a text of its own, so the unmatched name
  // is replaced by an empty string.
  EXPECT_EQ(data.klass, "");
}

// Runs one typed value per case through OK. Refused values are corrected and confirmed again, so
// both kinds of case end with kIdOk and are told apart by the state after the first OK.
TEST(DataExchange, RefusedValuesShowTheMessageAndKeepTheDialogOpen) {
  struct Case {
    int id;
    std::string typed;
    std::string message;  // empty: accepted
  };
  const std::string range = "Geben Sie bitte eine ganze Zahl zwischen 1 und 10 ein.";
  // Worked lengths for field 1009 with its limit of 20: "Zeile eins", CR LF and "Zeile zwei" make
  // 10 + 2 + 10 = 22 and are refused, while "Zeile 2" as second line makes 10 + 2 + 7 = 19 and
  // passes. A number too large for an int, such as 99999999999, gets the message for a non-number,
  // not the one for the range.
  const Case cases[] = {
      {1050, "0", range},
      {1050, "11", range},
      {1050, "-3", range},
      {1050, "10", ""},
      {1050, "abc", "Geben Sie bitte eine ganze Zahl ein."},
      {1050, "4x", "Geben Sie bitte eine ganze Zahl ein."},
      {1050, "", "Geben Sie bitte eine ganze Zahl ein."},
      {1050, "99999999999", "Geben Sie bitte eine ganze Zahl ein."},
      // A spin field takes any typed text and judges it on OK, as an edit does.
      {1200, "30", range},
      {1200, "0", range},
      {1200, "abc", "Geben Sie bitte eine ganze Zahl ein."},
      {1200, "", "Geben Sie bitte eine ganze Zahl ein."},
      {1200, "10", ""},
      {1148, "Abcdefghijk", ""},  // the field takes no more than 10
      {1009, "Zeile eins\nZeile zwei", "Geben Sie bitte nicht mehr als 20 Zeichen ein."},  // CR LF counts two
      {1009, "Zeile eins\nZeile 2", ""},
      {1148, "\xC3\x84\xC3\xA4\xC3\xB6\xC3\xBC\xC3\x9F\xC3\x84\xC3\xA4\xC3\xB6\xC3\xBC\xC3\x9F", ""},  // 10 umlauts
      {1148, "5 \xE2\x82\xAC", ""},                                                                   // euro sign
      {1148, "a\xCE\xA9", "Das Zeichen \"\xCE\xA9\" kann nicht gespeichert werden.\nBitte verwenden Sie ein anderes Zeichen."},
      {1039, "T\xF0\x9F\x98\x80", "Das Zeichen \"\xF0\x9F\x98\x80\" kann nicht gespeichert werden.\nBitte verwenden Sie ein anderes Zeichen."},
      {1009, "a\n\xE2\x86\x92 b", "Das Zeichen \"\xE2\x86\x92\" kann nicht gespeichert werden.\nBitte verwenden Sie ein anderes Zeichen."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.id) + " <" + c.typed + ">");
    // Fresh data and a fresh dialog per case, so nothing typed or refused earlier carries over.
    SampleData data;
    data.name = "alt";
    CDlgSample dlg(data);
    ScriptedMessages messages;
    ModalScript script;
    bool endedAfterFirstOk = false;
    script.Then([&](CDlgModal& m) {
      ASSERT_TRUE(TypeText(m, c.id, c.typed));
      PressButton(m, kIdOk);
      // Noted here because the correction below closes the dialog too, after which the first
      // outcome could no longer be seen.
      endedAfterFirstOk = m.IsEnded();
      if (!m.IsEnded()) {
        // The user mends the value and the dialog closes.
        TypeText(m, c.id, c.id == 1050 || c.id == 1200 ? "5" : "neu");
        PressButton(m, kIdOk);
      }
    });
    EXPECT_EQ(dlg.DoModal(), kIdOk);
    if (c.message.empty()) {
      EXPECT_TRUE(endedAfterFirstOk);
      EXPECT_TRUE(messages.asked.empty());
    } else {
      EXPECT_FALSE(endedAfterFirstOk);
      // Exactly one message: the first OK was refused, and the corrected value passed without
      // another.
      ASSERT_EQ(messages.asked.size(), 1u);
      EXPECT_EQ(messages.asked[0].text, c.message);
      EXPECT_EQ(messages.asked[0].buttons, MsgButtons::Ok);
    }
  }
}

TEST(DataExchange, ARefusedValueStopsTheRestOfTheExchange) {
  SampleData data;
  data.name = "alt";
  data.abstract = 0;
  CDlgSample dlg(data);
  ScriptedMessages messages;
  ModalScript script;
  script.Then([&](CDlgModal& m) {
    TypeText(m, 1148, "neu");
    // 42 lies outside 1 to 10. The field sits between name and abstract in the exchange, which
    // lets the test see both sides of the stop.
    TypeText(m, 1050, "42");
    SetChecked(m, 1076, true);
    EXPECT_FALSE(Sample(m).UpdateData(true));
  });
  // The step presses no button, so the run ends as cancelled. The name read before the refusal
  // stays changed all the same: cancelling does not undo what was already written.
  EXPECT_EQ(dlg.DoModal(), kIdCancel);
  EXPECT_EQ(data.name, "neu");   // read before the refused field
  EXPECT_EQ(data.count, 1);      // refused
  EXPECT_EQ(data.abstract, 0);   // after it: not read
  EXPECT_EQ(messages.asked.size(), 1u);
}

TEST(DataExchange, AStoredTextLongerThanTheLimitIsShownWhole) {
  // The limit keeps the user from typing more; it never cuts what the model
  // already holds, and reading it back asks for a shorter text.
  SampleData data;
  // Twelve characters against a limit of 10.
  data.name = "Zwoelf Zeich";
  CDlgSample dlg(data);
  ScriptedMessages messages;
  ModalScript script;
  script.Then([](CDlgModal& m) {
    EXPECT_EQ(Get<QLineEdit>(m, 1148)->text(), "Zwoelf Zeich");
    m.OnOK();
  });
  // OK is refused and the dialog stays open; with the step finished, the run is then cancelled.
  EXPECT_EQ(dlg.DoModal(), kIdCancel);
  EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Geben Sie bitte nicht mehr als 10 Zeichen ein."});
  EXPECT_EQ(data.name, "Zwoelf Zeich");
}

// Takes each case through the conversion functions alone and then through a real dialog. The way
// back writes CR LF for any line end, so a lone CR or LF in the model does not survive a round
// trip unchanged.
TEST(DataExchange, LineEndsChangeAtTheWidget) {
  struct Case {
    const char* model;
    const char* widget;
    const char* back;
  };
  const Case cases[] = {
      {"a\r\nb", "a\nb", "a\r\nb"},
      {"a\r\n\r\nb\r\n", "a\n\nb\n", "a\r\n\r\nb\r\n"},
      {"a\rb", "a\nb", "a\r\nb"},  // a lone CR from a foreign file
      {"a\nb", "a\nb", "a\r\nb"},
      {"", "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.model);
    EXPECT_EQ(ToWidgetLineEnds(c.model), c.widget);
    EXPECT_EQ(ToModelLineEnds(ToWidgetLineEnds(c.model)), c.back);

    SampleData data;
    data.description = c.model;
    CDlgSample dlg(data);
    ModalScript script;
    script.Then([&](CDlgModal& m) {
      EXPECT_EQ(Get<QPlainTextEdit>(m, 1009)->toPlainText().toStdString(), c.widget);
      m.OnOK();
    });
    ASSERT_EQ(dlg.DoModal(), kIdOk);
    EXPECT_EQ(data.description, c.back);
  }
}

TEST(DialogNotifications, FireOnUserEditsOnly) {
  SampleData data;
  // These values differ from empty controls, so opening the dialog really changes widgets and a
  // notification sent by mistake would show up. Visibility 0 also puts 1136 on, which lets the
  // later choice of 1144 switch it off.
  data.name = "Konto";
  data.description = "x";
  data.visibility = 0;
  data.klass = "Konto";
  CDlgSample dlg(data);
  // Counts calls per control and event. An entry appears with the first call, so an empty map
  // proves that no handler ran.
  std::map<std::pair<int, ControlEvent>, int> fired;
  for (int id : {1148, 1050, 1076, 1136, 1144, 1039, 1187, 1023, 1086, 1009, 1200})
    for (ControlEvent e : {ControlEvent::Changed, ControlEvent::Clicked, ControlEvent::DoubleClicked})
      dlg.On(id, e, [&fired, id, e] { ++fired[{id, e}]; });
  // Reading a missing entry with [] inserts a zero, so this is called only after the run, when the
  // checks for an empty map are done.
  auto count = [&](int id, ControlEvent e = ControlEvent::Changed) { return fired[{id, e}]; };

  ModalScript script;
  script.Then([&](CDlgModal& m) {
    // Initialisation filled every control: nothing fired.
    EXPECT_TRUE(fired.empty());
    // The dialog's own filling later on does not fire either.
    Sample(m).UpdateData(false);
    Sample(m).SetItemText(1148, "anders");
    Sample(m).AddString(1023, "Bank");
    {
      // Silences notifications for as long as it lives. The inner braces end it before the user's
      // edits begin; otherwise those would go uncounted.
      CDlgForm::Filling filling(Sample(m));
      Get<QCheckBox>(m, 1076)->setChecked(true);
    }
    EXPECT_TRUE(fired.empty());

    TypeText(m, 1148, "Kunde");
    TypeText(m, 1009, "neu");
    // The box was checked just above while filling, so unchecking it is a real change.
    SetChecked(m, 1076, false);
    SetChecked(m, 1144, true);
    TypeText(m, 1039, "int");
    SelectIndex(m, 1187, 1);
    // Konto at row 0 is the stored choice, so row 1 changes the selection. Bank was appended
    // behind it and does not shift the rows.
    SelectIndex(m, 1023, 1);
    TypeText(m, 1200, "4");
    // Emits the widget's signal directly in place of a mouse double click, so the selection stays
    // as it is and the Changed count remains 1.
    emit Get<QListWidget>(m, 1023)->itemDoubleClicked(Get<QListWidget>(m, 1023)->item(1));
    m.OnCancel();
  });
  dlg.DoModal();
  // TypeText enters the whole text as one change, not one per character.
  EXPECT_EQ(count(1148), 1);
  EXPECT_EQ(count(1009), 1);
  // Toggling a check box reports both Changed and Clicked, once each.
  EXPECT_EQ(count(1076), 1);
  EXPECT_EQ(count(1076, ControlEvent::Clicked), 1);
  EXPECT_EQ(count(1144), 1);   // the chosen radio reports, once
  EXPECT_EQ(count(1136), 0);   // the one that went off does not
  EXPECT_EQ(count(1039), 1);
  EXPECT_EQ(count(1187), 1);
  EXPECT_EQ(count(1023), 1);
  EXPECT_EQ(count(1023, ControlEvent::DoubleClicked), 1);
  EXPECT_EQ(count(1200), 1);
  EXPECT_EQ(count(1086), 0);
}

TEST(ModalScript, NestedDialogsTakeTheNextStepsInTheOrderTheyOpen) {
  SampleData outer, inner;
  CDlgSample dlg(outer);
  int innerResult = 0;
  // Opens the second dialog from inside a click handler, while the outer dialog's step is still
  // running.
  dlg.OnClicked(1111, [&] {
    CDlgSample nested(inner);
    // A caption of its own tells the two runs apart in script.captions, since both use the same
    // template.
    nested.SetCaption("Innen");
    innerResult = nested.DoModal();
  });
  ModalScript script;
  script.Then([](CDlgModal& m) {
    TypeText(m, 1148, "aussen");
    // Returns once the nested dialog has closed. The second step has run in the meantime, and the
    // OK that follows belongs to the outer dialog.
    PressButton(m, 1111);
    PressButton(m, kIdOk);
  });
  script.Then([](CDlgModal& m) {
    TypeText(m, 1148, "innen");
    PressButton(m, kIdOk);
  });
  EXPECT_EQ(dlg.DoModal(), kIdOk);
  EXPECT_EQ(innerResult, kIdOk);
  EXPECT_EQ(outer.name, "aussen");
  EXPECT_EQ(inner.name, "innen");
  EXPECT_EQ(script.captions, (std::vector<std::string>{"Beispiel", "Innen"}));
  // Both steps are used up, which sets up the last check: opening the dialog again finds none.
  EXPECT_EQ(script.Pending(), 0u);
  // A run with no step left is cancelled.
  EXPECT_EQ(dlg.DoModal(), kIdCancel);
}

namespace {
// Carries the dialog's data along with the id. The 901 is the key for registration and is separate
// from the template's id 900.
struct SampleRequest : DialogRequest {
  SampleRequest() : DialogRequest(901) {}
  SampleData data;
};
// Shares id 901 with SampleRequest, so the two differ by type alone.
struct OtherRequest : DialogRequest {
  OtherRequest() : DialogRequest(901) {}
};
class CDlgSampleFromRequest : public CDlgSample {
 public:
  // Hands on a reference to the request's own data, so the caller finds the entered values in the
  // request afterwards.
  explicit CDlgSampleFromRequest(SampleRequest& r) : CDlgSample(r.data) {}
};
}  // namespace

TEST(DialogRegistration, RunModalDialogOpensTheRegisteredDialog) {
  RegisterDialogClass<CDlgSampleFromRequest, SampleRequest>(901);
  ModalScript script;
  script.Then([](CDlgModal& m) {
    TypeText(m, 1148, "Konto");
    PressButton(m, kIdOk);
  });
  SampleRequest request;
  EXPECT_EQ(RunModalDialog(request), kIdOk);
  EXPECT_EQ(request.data.name, "Konto");
  // Shows the template's id, not the 901 under which the class was registered.
  EXPECT_EQ(script.templates, std::vector<int>{900});

  // A request of another kind opens nothing.
  OtherRequest other;
  // The id is registered, yet the request's type does not fit the dialog's. The result is the same
  // as for a cancelled dialog, and the unchanged count below shows that none was opened.
  EXPECT_EQ(RunModalDialog(other), kIdCancel);
  EXPECT_EQ(script.templates.size(), 1u);
}

TEST(DialogRender, WritesAPngOfThePreparedDialog) {
  SampleData data;
  data.name = "Konto";
  data.description = "Eine Zeile\r\nNoch eine";
  CDlgSample dlg(data);
  ModalScript script;
  QString path;
  // The picture has to be taken within the step, while the dialog is open. The path is kept
  // outside so that the file can be checked after the run.
  script.Then([&](CDlgModal& m) { path = RenderToTestOutput(m, "dialogkit-sample"); });
  dlg.DoModal();
  // Also catches a step that never ran, since the path would then still be empty.
  ASSERT_FALSE(path.isEmpty());
  QImage image(path);
  ASSERT_FALSE(image.isNull());
  // Loose lower bounds, as the exact size depends on fonts and style.
  EXPECT_GT(image.width(), 150);
  EXPECT_GT(image.height(), 200);
  // Not a blank picture.
  bool varied = false;
  const QRgb first = image.pixel(0, 0);
  // Samples every third pixel in both directions and leaves both loops at the first one that
  // differs from the top left corner.
  for (int y = 0; y < image.height() && !varied; y += 3)
    for (int x = 0; x < image.width() && !varied; x += 3) varied = image.pixel(x, y) != first;
  EXPECT_TRUE(varied);
}
