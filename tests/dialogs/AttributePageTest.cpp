// The attribute page of the class sheet, run headless with its real sheet:
// what it shows and enables, moving, adding and deleting attributes of a
// class whose twin lives in the other model, the stereotype-line switch, and
// that only OK or Apply reach the class and its twin.
#include <QImage>

#include "MemberPageSupport.h"
#include "dialogs/class/DlgEditClassAttribut.h"
#include "platform/qt/WidgetPng.h"

namespace {

using namespace attributepage;
constexpr int kAttributePage = 1;

class AttributePage : public MemberPageTest {
 protected:
  // The base class has to be set up first, since Build adds its classes to models that the base
  // provides.
  void SetUp() override {
    MemberPageTest::SetUp();
    Build();
  }
  // Can be called again within a test: it builds a new pair and points konto, kontoD and the
  // attribute members at it. Pointers to the earlier pair no longer describe the current one.
  void Build() {
    BuildPair();
    // Konto {saldo, <<Daten>>, nummer} in the analysis, KontoD {nummer, saldo}
    // in design; saldo and nummer are linked.
    saldo = AddAttribute(*konto, "saldo");
    // A stereotype line has no type, so it is passed as empty. Left out, the type is "int", as for
    // saldo.
    daten = AddAttribute(*konto, "Daten", "");
    daten->SetStereotypeLine(1);
    nummer = AddAttribute(*konto, "nummer", "long");
    // The design lists the two attributes the other way round. saldo is entry 0 here and 1 there,
    // nummer is 2 here and 0 there, so code that matched twins by place would be caught.
    nummerD = AddAttribute(*kontoD, "nummer", "long");
    saldoD = AddAttribute(*kontoD, "saldo");
    Link(saldo, saldoD);
    Link(nummer, nummerD);
  }

  CAttribut *saldo = nullptr, *daten = nullptr, *nummer = nullptr, *saldoD = nullptr, *nummerD = nullptr;
};

TEST_F(AttributePage, ShowsTheAttributesInOrderWithTheFirstSelected) {
  saldo->SetInitialValue("0");
  // The analysis attribute does get a visibility, which shows that the controls are disabled
  // because of the model and not because the value is missing.
  saldo->SetVisibility(kVisibilityPrivate);
  saldo->SetKey(1);
  std::vector<std::string> entries;
  int selected = -1;
  std::string name, type, start;
  bool key = false, visibilityEnabled = true;
  // The callback runs while the sheet is open and has to end it with OnOK or OnCancel. Values are
  // copied out into locals, because the page is gone when RunSheetOn returns.
  RunSheetOn(*konto, kAttributePage, [&](CDlgPropertySheet& sheet, CDlgPropertyPage& p) {
    entries = Entries(p, kList);
    selected = SelectedEntry(p, kList);
    name = ControlText(p, kName);
    type = ControlText(p, kType);
    start = ControlText(p, kStartValue);
    key = Checked(p, kKey);
    // One enabled control is enough to make this true, so the expectation below demands that all
    // three are disabled.
    visibilityEnabled = Enabled(p, kPublic) || Enabled(p, kPrivate) || Enabled(p, kVisibilityGroup);
    sheet.OnCancel();
  });
  EXPECT_EQ(entries, (std::vector<std::string>{"saldo", "<<Daten>>", "nummer"}));
  EXPECT_EQ(selected, 0);
  EXPECT_EQ(name, "saldo");
  EXPECT_EQ(type, "int");
  EXPECT_EQ(start, "0");
  EXPECT_TRUE(key);
  EXPECT_FALSE(visibilityEnabled) << "analysis attributes have no visibility";
}

TEST_F(AttributePage, WhatIsEnabledFollowsTheSelectionTheLineAndTheModel) {
  struct Case {
    const char* what;
    // Points to the fixture's member rather than to the class, so the class is looked up when the
    // case runs.
    CClass** klass;
    int select;  // -1: a class without attributes
    bool detail, visibility;
  };
  const Case cases[] = {
      {"analysis attribute", &konto, 0, true, false},
      {"analysis stereotype line", &konto, 1, false, false},
      {"design attribute", &kontoD, 0, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    RunSheetOn(**c.klass, kAttributePage, [&](CDlgPropertySheet& sheet, CDlgPropertyPage& p) {
      SelectIndex(p, kList, c.select);
      // These depend only on there being a selected attribute. The next group also needs it not to
      // be a stereotype line, and the visibility group needs the design model on top.
      for (int id : {kList, kName, kStereotypeLine, kRemove, kUpDown, kAdd}) EXPECT_TRUE(Enabled(p, id)) << id;
      for (int id : {kShown, kClassScope, kDerived, kDescription, kReadonly, kMandatory, kKey, kPersistent, kAlias,
                     kUnit, kRestriction, kStartValue, kType, kPropertiesGroup, kDisplayGroup})
        EXPECT_EQ(Enabled(p, id), c.detail) << id;
      for (int id : {kVisibilityGroup, kPublic, kProtected, kPrivate, kFriendly})
        EXPECT_EQ(Enabled(p, id), c.visibility) << id;
      sheet.OnCancel();
    });
  }
  // Without attributes only "Hinzufügen" works.
  CClass* leer = AddClass(analysis, "Leer");
  RunSheetOn(*leer, kAttributePage, [&](CDlgPropertySheet& sheet, CDlgPropertyPage& p) {
    EXPECT_TRUE(Entries(p, kList).empty());
    // Without a selection even the list, the name and the stereotype box are disabled, unlike in
    // the cases above.
    EXPECT_TRUE(Enabled(p, kAdd));
    for (int id : {kList, kName, kStereotypeLine, kRemove, kUpDown, kShown, kType, kStartValue, kDescription, kKey})
      EXPECT_FALSE(Enabled(p, id)) << id;
    sheet.OnCancel();
  });
}

TEST_F(AttributePage, MovingChangesTheOrderOnlyOnOk) {
  std::vector<std::string> afterMoves;
  int selected = -1;
  RunSheetOn(*konto, kAttributePage, [&](CDlgPropertySheet& sheet, CDlgPropertyPage& p) {
    EXPECT_TRUE(PressUpDown(p, kUpDown, -1));  // the first entry stays first
    EXPECT_TRUE(PressUpDown(p, kUpDown, +1));  // saldo below <<Daten>>
    EXPECT_TRUE(PressUpDown(p, kUpDown, +1));  // and below nummer
    EXPECT_TRUE(PressUpDown(p, kUpDown, +1));  // the last entry stays last
    afterMoves = Entries(p, kList);
    // The selection moves along with the attribute: saldo starts at 0 and is still selected at 2.
    // Otherwise the repeated presses would move different entries.
    selected = SelectedEntry(p, kList);
    sheet.OnCancel();
  });
  EXPECT_EQ(afterMoves, (std::vector<std::string>{"<<Daten>>", "nummer", "saldo"}));
  EXPECT_EQ(selected, 2);
  // The sheet works on copies, so after Cancel the class has both its old order and the same
  // objects.
  EXPECT_EQ(Names(konto->GetAttributes()), (std::vector<std::string>{"saldo", "Daten", "nummer"}));
  EXPECT_EQ(konto->GetAttribute(0), saldo) << "Cancel keeps the very attributes";

  EXPECT_EQ(RunSheetOn(*konto, kAttributePage,
                       [&](CDlgPropertySheet& sheet, CDlgPropertyPage& p) {
                         SelectIndex(p, kList, 2);
                         // From {saldo, <<Daten>>, nummer}, one step up for entry 2 gives {saldo,
                         // nummer, <<Daten>>}. nummer is then entry 1 here but still entry 0 in
                         // the design.
                         PressUpDown(p, kUpDown, -1);
                         sheet.OnOK();
                       }),
            1);
  EXPECT_EQ(Names(konto->GetAttributes()), (std::vector<std::string>{"saldo", "nummer", "Daten"}));
  // The twins follow the attributes, not their places.
  EXPECT_EQ(konto->GetAttribute(1)->GetTwin(), kontoD->GetAttribute(0));
  EXPECT_EQ(kontoD->GetAttribute(0)->GetTwin(), konto->GetAttribute(1));
  EXPECT_EQ(konto->GetAttribute(0)->GetTwin(), kontoD->GetAttribute(1));
  EXPECT_EQ(Names(kontoD->GetAttributes()), (std::vector<std::string>{"nummer", "saldo"}));
}

TEST_F(AttributePage, DeletingAsksAboutTheTwinAndReachesBothClassesOnOk) {
  // One deletion: the entry selected, the answers in the order of the questions, and what both
  // classes hold after OK. A "No" to the first question ends it, so the question about the twin is
  // not asked.
  struct Case {
    const char* what;
    bool inDesign;
    int select;
    std::vector<MsgAnswer> answers;
    std::vector<std::string> questions;
    std::vector<std::string> analysisAfter, designAfter;
    // Looked at only if the design still has a nummer; in the first case it is deleted and the
    // value has no effect.
    bool nummerLinked;  // design nummer still linked afterwards
  };
  // Deleting in the analysis can take the twin along after a second question. Deleting in the
  // design asks once and leaves the analysis attribute in place. In both directions a twin that
  // survives loses its link.
  const Case cases[] = {
      {"analysis, twin too",
       false,
       2,
       {MsgAnswer::Yes, MsgAnswer::Yes},
       {"Attribut 'nummer' löschen ?\n\nDas Attribut hat eine Verbindung zum Entwurf !",
        "Verbundenes Attribut 'nummer' ebenfalls löschen ?"},
       {"saldo", "Daten"},
       {"saldo"},
       false},
      {"analysis, twin stays",
       false,
       2,
       {MsgAnswer::Yes, MsgAnswer::No},
       {"Attribut 'nummer' löschen ?\n\nDas Attribut hat eine Verbindung zum Entwurf !",
        "Verbundenes Attribut 'nummer' ebenfalls löschen ?"},
       {"saldo", "Daten"},
       {"nummer", "saldo"},
       false},
      {"analysis, no",
       false,
       2,
       {MsgAnswer::No},
       {"Attribut 'nummer' löschen ?\n\nDas Attribut hat eine Verbindung zum Entwurf !"},
       {"saldo", "Daten", "nummer"},
       {"nummer", "saldo"},
       true},
      {"analysis, unlinked",
       false,
       1,
       {MsgAnswer::Yes},
       {"Attribut 'Daten' löschen ?"},
       {"saldo", "nummer"},
       {"nummer", "saldo"},
       true},
      {"design, made in the analysis",
       true,
       0,
       {MsgAnswer::Yes},
       {"Attribut 'nummer' löschen ?\n\nDas Attribut wurde in der Analyse erstellt !!\n\nDas Löschen des "
        "Attributes bewirkt keine Änderung zum Analyse - Diagramm"},
       {"saldo", "Daten", "nummer"},
       {"saldo"},
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Build();  // a fresh pair of classes
    // The messages object serves all cases, so the texts of the previous case must go before the
    // questions are compared.
    messages.asked.clear();
    for (MsgAnswer a : c.answers) messages.Answer(a);
    // -2 is neither an index nor the -1 for no selection, so a callback that never ran cannot
    // pass.
    int selectedAfter = -2;
    RunSheetOn(c.inDesign ? *kontoD : *konto, kAttributePage, [&](CDlgPropertySheet& sheet, CDlgPropertyPage& p) {
      SelectIndex(p, kList, c.select);
      EXPECT_TRUE(PressButton(p, kRemove));
      selectedAfter = SelectedEntry(p, kList);
      // The page's current attribute and the selection have to agree: one without the other would
      // mean editing an attribute that was just deleted.
      EXPECT_EQ(dynamic_cast<CDlgEditClassAttribut&>(p).GetCurrent() != nullptr, selectedAfter >= 0);
      sheet.OnOK();
    });
    EXPECT_EQ(messages.Texts(), c.questions);
    for (const auto& asked : messages.asked) EXPECT_EQ(asked.buttons, MsgButtons::YesNo);
    // Only the first answer decides. After a deletion the first entry is selected: with entry 2
    // chosen, "Yes" gives 0 and "No" leaves 2.
    EXPECT_EQ(selectedAfter, c.answers.front() == MsgAnswer::Yes ? 0 : c.select);
    EXPECT_EQ(Names(konto->GetAttributes()), c.analysisAfter);
    EXPECT_EQ(Names(kontoD->GetAttributes()), c.designAfter);
    for (const CAttribut* a : kontoD->GetAttributes())
      if (a->GetName() == "nummer") {
        EXPECT_EQ(a->GetTwin() != nullptr, c.nummerLinked);
      }
    // Whatever stays linked points back.
    for (const CAttribut* a : konto->GetAttributes())
      if (a->GetTwin()) {
        // A link has two ends, and deleting or writing back a list must keep both in step.
        EXPECT_EQ(a->GetTwin()->GetTwin(), a);
      }
  }
}

TEST_F(AttributePage, DeletingTheLastAttributeLeavesNothingCurrent) {
  CClass* einzeln = AddClass(analysis, "Einzeln");
  AddAttribute(*einzeln, "wert");
  messages.Answer(MsgAnswer::Yes);
  RunSheetOn(*einzeln, kAttributePage, [&](CDlgPropertySheet& sheet, CDlgPropertyPage& p) {
    // The cast to a reference throws if the sheet shows another page, so a wrong page index does
    // not go unnoticed.
    auto& page = dynamic_cast<CDlgEditClassAttribut&>(p);
    ASSERT_NE(page.GetCurrent(), nullptr);
    PressButton(p, kRemove);
    EXPECT_EQ(page.GetCurrent(), nullptr);
    EXPECT_TRUE(Entries(p, kList).empty());
    // Nothing is left to edit but adding.
    EXPECT_FALSE(Enabled(p, kName));
    EXPECT_FALSE(Enabled(p, kStereotypeLine));
    EXPECT_TRUE(Enabled(p, kAdd));
    sheet.OnOK();
  });
  // The page was already empty before OK; this checks that an empty list is written back as well
  // and not taken for "no change".
  EXPECT_EQ(einzeln->GetAttributeCount(), 0);
}

TEST_F(AttributePage, CancelLeavesClassTwinAndBothListsExactlyAsTheyWere) {
  // These are lists of pointers, so the comparison after Cancel demands the same objects in the
  // same order, not just equal names.
  const std::vector<CAttribut*> before = konto->GetAttributes();
  const std::vector<CAttribut*> beforeD = kontoD->GetAttributes();
  // Deleting nummer asks twice, about the attribute and about its twin, and both questions get
  // this answer.
  messages.SetFallback(MsgAnswer::Yes);
  const int changed = RunSheetOn(
      *konto, kAttributePage,
      [&](CDlgPropertySheet& sheet, CDlgPropertyPage& p) {
        TypeText(p, kName, "guthaben");
        TypeText(p, kType, "double");
        // Moves the renamed saldo to entry 1, which gives {<<Daten>>, guthaben, nummer}. Entry 2
        // is then deleted, and the new attribute takes that place as "Attribut3".
        PressUpDown(p, kUpDown, +1);
        SelectIndex(p, kList, 2);
        PressButton(p, kRemove);  // nummer and its twin
        PressButton(p, kAdd);
        EXPECT_EQ(Entries(p, kList), (std::vector<std::string>{"<<Daten>>", "guthaben", "Attribut3"}));
        sheet.OnCancel();
      },
      {[](CDlgModal& m) { m.OnOK(); }});  // the new-attribute dialog
  EXPECT_EQ(konto->GetAttributes(), before);
  EXPECT_EQ(kontoD->GetAttributes(), beforeD);
  EXPECT_EQ(Names(konto->GetAttributes()), (std::vector<std::string>{"saldo", "Daten", "nummer"}));
  EXPECT_EQ(saldo->GetType(), "int");
  EXPECT_EQ(saldo->GetTwin(), saldoD);
  EXPECT_EQ(nummer->GetTwin(), nummerD);
  EXPECT_EQ(changed, 1) << "the added attribute counts as a change, as the sheet reports it";
}

TEST_F(AttributePage, AddingRunsTheNewAttributeDialogOnTheCopy) {
  bool applyEnabled = true;
  std::vector<std::string> entries;
  std::string selectedName;
  // The callbacks in the last argument answer the dialogs opened from within the page. They must
  // be queued up front, because PressButton on "Hinzufügen" returns only once the inner dialog has
  // closed.
  RunSheetOn(
      *kontoD, kAttributePage,
      [&](CDlgPropertySheet& sheet, CDlgPropertyPage& p) {
        PressButton(p, kAdd);
        entries = Entries(p, kList);
        selectedName = ControlText(p, kName);
        EXPECT_EQ(kontoD->GetAttributeCount(), 2) << "not before OK";
        sheet.OnOK();
      },
      {[&](CDlgModal& m) {
        applyEnabled = Enabled(m, 1111);
        // In a design class the name becomes an identifier: the space goes and the letter after it
        // is capitalised, so "zins satz" turns into "zinsSatz".
        TypeText(m, 1128, "zins satz");
        SetChecked(m, 1028, true);  // a stereotype line
        m.OnOK();
      }});
  EXPECT_EQ(script.templates, (std::vector<int>{0, 127}));
  EXPECT_FALSE(applyEnabled);
  EXPECT_EQ(entries, (std::vector<std::string>{"nummer", "saldo", "<<zinsSatz>>"}));
  // The new attribute is appended, but the selection stays on the first entry.
  EXPECT_EQ(selectedName, "nummer");
  EXPECT_EQ(Names(kontoD->GetAttributes()), (std::vector<std::string>{"nummer", "saldo", "zinsSatz"}));
  // An attribute added in the design gets no counterpart in the analysis.
  EXPECT_EQ(kontoD->GetAttribute(2)->GetTwin(), nullptr);
}

TEST_F(AttributePage, FieldEditsReachTheAttributeOnOkAndDesignNamesAreIdentifiers) {
  bool applyEnabled = false;
  std::vector<std::string> entries;
  RunSheetOn(*kontoD, kAttributePage, [&](CDlgPropertySheet& sheet, CDlgPropertyPage& p) {
    SelectIndex(p, kList, 1);
    TypeText(p, kName, "Kontonummer alt");
    // While typing, the list shows the name exactly as entered. It becomes the identifier
    // "KontonummerAlt" by the time OK has stored it.
    entries = Entries(p, kList);
    applyEnabled = Enabled(sheet, CDlgPropertySheet::kIdApplyNow);
    TypeText(p, kStartValue, "42");
    TypeText(p, kType, "double");
    TypeText(p, kDescription, "Zeile 1\nZeile 2");
    TypeText(p, kRestriction, "> 0");
    TypeText(p, kAlias, "Saldo");
    TypeText(p, kUnit, "EUR");
    SetChecked(p, kShown, false);
    SetChecked(p, kClassScope, true);
    SetChecked(p, kDerived, true);
    SetChecked(p, kKey, true);
    SetChecked(p, kMandatory, true);
    SetChecked(p, kPersistent, true);
    SetChecked(p, kReadonly, true);
    SetChecked(p, kFriendly, true);
    sheet.OnOK();
  });
  EXPECT_EQ(entries, (std::vector<std::string>{"nummer", "Kontonummer alt"}));
  EXPECT_TRUE(applyEnabled);
  // Fetched from the class again, because OK puts new objects into the lists of both classes. The
  // fixture's saldo and saldoD must not be used from here on.
  const CAttribut* a = kontoD->GetAttribute(1);
  EXPECT_EQ(a->GetName(), "KontonummerAlt");
  EXPECT_EQ(a->GetInitialValue(), "42");
  EXPECT_EQ(a->GetType(), "double");
  // The edit field works with \n, the model stores line ends as \r\n.
  EXPECT_EQ(a->GetDescription(), "Zeile 1\r\nZeile 2");
  EXPECT_EQ(a->GetRestriction(), "> 0");
  EXPECT_EQ(a->GetAlias(), "Saldo");
  EXPECT_EQ(a->GetUnit(), "EUR");
  EXPECT_EQ(a->IsShown(), 0);
  EXPECT_EQ(a->IsClassScope(), 1);
  EXPECT_EQ(a->IsDerived(), 1);
  EXPECT_EQ(a->IsKey(), 1);
  EXPECT_EQ(a->IsMandatory(), 1);
  EXPECT_EQ(a->IsPersistent(), 1);
  EXPECT_EQ(a->IsReadOnly(), 1);
  EXPECT_EQ(a->GetVisibility(), kVisibilityFriendly);
  // The twin's list was written back too: new objects, linked as before.
  const CAttribut* analysisSaldo = konto->GetAttribute(0);
  EXPECT_EQ(a->GetTwin(), analysisSaldo);
  EXPECT_EQ(analysisSaldo->GetTwin(), a);
  EXPECT_EQ(analysisSaldo->GetName(), "saldo") << "the analysis side keeps its name";
}

TEST_F(AttributePage, TheStereotypeLineEmptiesTheAttributeAndLinkedOnesRefuseIt) {
  // Appended after the three attributes of Build, so it is entry 3. It has no twin, which is why
  // it may become a stereotype line.
  CAttribut* frei = AddAttribute(*konto, "frei");
  frei->SetInitialValue("0");
  frei->SetRestriction("r");
  // The start values here and in the next line are the opposite of what is expected, so they fail
  // the test if the callback does not run.
  std::string typeShown = "x", entry;
  bool detailAfter = true, refusedBox = true;
  RunSheetOn(*konto, kAttributePage, [&](CDlgPropertySheet& sheet, CDlgPropertyPage& p) {
    SelectIndex(p, kList, 3);
    SetChecked(p, kStereotypeLine, true);
    entry = Entries(p, kList)[3];
    typeShown = ControlText(p, kType);
    detailAfter = Enabled(p, kType);
    // Switching the line off again enables the fields but does not restore what switching it on
    // had emptied.
    SetChecked(p, kStereotypeLine, false);
    // A linked attribute refuses.
    SelectIndex(p, kList, 0);
    // Pressed like a user would, since the box is expected to end up unchecked again.
    PressButton(p, kStereotypeLine);
    refusedBox = Checked(p, kStereotypeLine);
    sheet.OnOK();
  });
  EXPECT_EQ(entry, "<<frei>>");
  EXPECT_EQ(typeShown, "");
  EXPECT_FALSE(detailAfter);
  EXPECT_FALSE(refusedBox);
  // Exactly one message: the linked saldo is refused, while the free attribute changed twice
  // without a word.
  EXPECT_EQ(messages.Texts(), std::vector<std::string>{kMsgAttributeStereotypeRefused});
  const CAttribut* f = konto->GetAttribute(3);
  EXPECT_EQ(f->IsStereotypeLine(), 0);
  EXPECT_EQ(f->GetType(), "") << "cleared by the line and not brought back";
  EXPECT_EQ(f->GetInitialValue(), "");
  // The line empties type and initial value but not the restriction.
  EXPECT_EQ(f->GetRestriction(), "r");
  EXPECT_EQ(konto->GetAttribute(0)->IsStereotypeLine(), 0);
  EXPECT_EQ(konto->GetAttribute(0)->GetType(), "int");
}

TEST_F(AttributePage, Screenshot) {
  QString path;
  RunSheetOn(*kontoD, kAttributePage, [&](CDlgPropertySheet& sheet, CDlgPropertyPage&) {
    // Rendered before OnCancel, while the sheet still exists.
    path = RenderToTestOutput(sheet, "dlg-class-attributes");
    sheet.OnCancel();
  });
  ASSERT_FALSE(path.isEmpty());
  // An image that cannot be loaded has width 0, so this also checks that the file is readable.
  EXPECT_GT(QImage(path).width(), 300);
}

}  // namespace
