// The dialogs on objects, notes and text bubbles, run headless through the
// elements' own edit operations as the views open them: what each dialog
// shows, how the object dialog's entry list, class combo, attribute list and
// "<<" work, and what is written back on OK (and not on Cancel).
#include <gtest/gtest.h>

#include <QComboBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <functional>
#include <memory>

#include "ControlReaders.h"
#include "dialogs/DialogKit.h"
#include "dialogs/elements/DlgEditActivation.h"
#include "dialogs/elements/DlgEditInfoBox.h"
#include "dialogs/elements/DlgEditObject.h"
#include "dialogs/elements/DlgEditSequenceObject.h"
#include "dialogs/elements/DlgEditText.h"
#include "dialogs/elements/ElementDialogs.h"
#include "model/Attribut.h"
#include "model/Class.h"
#include "model/Connection.h"
#include "model/DiagramClasses.h"
#include "model/DiagramObject.h"
#include "model/ElementInfoBox.h"
#include "model/ElementObject.h"
#include "model/ElementUseCase.h"
#include "model/Operation.h"
#include "support/SequenceFixture.h"
#include "support/Fakes.h"

namespace {

namespace eo = editobject;
using Strings = std::vector<std::string>;

// Gives the entries in the order shown. A control that is missing or is no combo box yields the
// same empty list as an empty box.
Strings ComboTexts(QWidget& root, int id) {
  Strings out;
  if (auto* cb = FindControlAs<QComboBox>(&root, id))
    for (int i = 0; i < cb->count(); ++i) out.push_back(cb->itemText(i).toStdString());
  return out;
}

// Chooses several entries of a multiple-selection list box, as a user
// does with Ctrl held.
void ChooseEntries(QWidget& root, int id, std::initializer_list<int> rows) {
  // The old selection is cleared first, so exactly the given rows end up chosen. Every row must
  // exist, since item() returns null beyond the end and the result is used unchecked.
  auto* lb = FindControlAs<QListWidget>(&root, id);
  ASSERT_NE(lb, nullptr);
  lb->clearSelection();
  for (int r : rows) lb->item(r)->setSelected(true);
}

// A stereotype is stored as an attribute whose stereotype line is 1, placed ahead of the real
// ones. For the first "Kunde" the list is therefore persistent, Name, Wert, Farbe, and the dialog
// must leave out the first.
CClass* AddClass(CDiagramClasses& d, const std::string& name, const Strings& attributes,
                 const std::string& stereotype = {}) {
  auto* c = new CClass;
  c->SetName(name);
  auto add = [&](const std::string& n, int line) {
    auto* a = new CAttribut;
    a->SetName(n);
    a->SetStereotypeLine(line);
    c->GetAttributes().push_back(a);
  };
  if (!stereotype.empty()) add(stereotype, 1);
  for (const auto& a : attributes) add(a, 0);
  d.GetClasses().push_back(c);
  return c;
}

class ObjectDialog : public ::testing::Test {
 protected:
  ObjectDialog() {
    RegisterElementDialogs();
    AddClass(classes, "Kunde", {"Name", "Wert", "Farbe"}, "persistent");
    AddClass(classes, "Auto", {"Marke"});
    AddClass(classes, "Kunde", {"Doppelt"});  // the first of a name counts
    diagram.SetParent(&classes);
    auto o = std::make_unique<CElementObject>(&diagram);
    o->SetObjectName("k1");
    o->SetClassName("Kunde");
    // Each line stands for one form of entry: spaces around the equals sign, none, an empty line,
    // a second equals sign, and a label without a value.
    o->SetValues("Werte = 3\nFarbe=rot\n\na = b = c\nName\n");
    o->SetRect(2000, -2000, 2000, -2000);
    // The diagram takes over the object. The plain pointer kept here stays good as long as the
    // diagram holds the element.
    object = static_cast<CElementObject*>(diagram.AddElement(std::move(o)));
  }
  // Runs the object's edit with one scripted step; its result.
  int Edit(std::function<void(CDlgModal&)> step) {
    // The layout flag is cleared first, so a set flag after the call comes from the edit itself.
    // The result is 1 after OK and 0 after Cancel.
    object->SetNeedsLayout(false);
    ModalScript script;
    script.Then(std::move(step));
    const int result = object->Edit();
    captions = script.captions;
    return result;
  }

  // The classes are declared before the diagram that points to them as its parent, so they are
  // destroyed after it.
  CDiagramClasses classes;
  CDiagramObject diagram;
  CElementObject* object = nullptr;
  Strings captions;
};

TEST_F(ObjectDialog, OpensWithTheObjectAndTheClassesOfTheParentDiagram) {
  Edit([](CDlgModal& m) {
    EXPECT_EQ(ControlText(m, eo::kName), "k1");
    EXPECT_EQ(ControlText(m, eo::kClass), "Kunde");
    // The classes were added as Kunde, Auto, Kunde. The combo sorts them but keeps the duplicate
    // name.
    EXPECT_EQ(ComboTexts(m, eo::kClass), (Strings{"Auto", "Kunde", "Kunde"})) << "sorted";
    // The first class of the name, without its stereotype line.
    EXPECT_EQ(Entries(m, eo::kAttributes), (Strings{"Name", "Wert", "Farbe"}));
    // A final newline opens no entry, an empty line in between is one.
    EXPECT_EQ(Entries(m, eo::kEntries), (Strings{"Werte = 3", "Farbe=rot", "", "a = b = c", "Name"}));
    EXPECT_EQ(SelectedEntry(m, eo::kEntries), -1);
    // Remove follows whether there are entries at all, not whether one is selected.
    EXPECT_TRUE(Enabled(m, eo::kRemove));
    EXPECT_EQ(ControlText(m, eo::kLabel), "");
  });
  EXPECT_EQ(captions, Strings{"Objekt bearbeiten"});
}

TEST_F(ObjectDialog, ShowsAnEntrySplitAtItsFirstEqualsSignWithoutRewritingIt) {
  // The blanks around the first equals sign belong to neither part, so "Werte = 3" gives "Werte"
  // and "3". Everything behind that sign is value, including further equals signs: "a = b = c"
  // gives "a" and "b = c".
  struct Case {
    int row;
    std::string label, value;
  } cases[] = {{0, "Werte", "3"}, {1, "Farbe", "rot"}, {2, "", ""}, {3, "a", "b = c"}, {4, "Name", ""}};
  Edit([&](CDlgModal& m) {
    for (const auto& c : cases) {
      SelectIndex(m, eo::kEntries, c.row);
      EXPECT_EQ(ControlText(m, eo::kLabel), c.label) << c.row;
      EXPECT_EQ(ControlText(m, eo::kValue), c.value) << c.row;
    }
    SelectIndex(m, eo::kEntries, -1);
    EXPECT_EQ(ControlText(m, eo::kLabel), "");
    // Filling the two fields from an entry must not count as typing. Otherwise merely selecting
    // "Farbe=rot" would rewrite it as "Farbe = rot".
    EXPECT_EQ(Entries(m, eo::kEntries), (Strings{"Werte = 3", "Farbe=rot", "", "a = b = c", "Name"}));
  });
}

TEST_F(ObjectDialog, TypingRewritesTheSelectedEntry) {
  Edit([](CDlgModal& m) {
    SelectIndex(m, eo::kEntries, 1);
    TypeText(m, eo::kValue, "blau");
    // An edit rebuilds the whole entry from both fields with " = " between them, so the form
    // without blanks is lost at the first change.
    EXPECT_EQ(Entries(m, eo::kEntries)[1], "Farbe = blau");
    TypeText(m, eo::kLabel, "Lack");
    EXPECT_EQ(Entries(m, eo::kEntries)[1], "Lack = blau");
    TypeText(m, eo::kValue, "");
    // With an empty value the equals sign goes too, and the entry is the bare label.
    EXPECT_EQ(Entries(m, eo::kEntries)[1], "Lack");
    EXPECT_EQ(SelectedEntry(m, eo::kEntries), 1);
    // Without a selection typing changes no entry.
    SelectIndex(m, eo::kEntries, -1);
    TypeText(m, eo::kLabel, "frei");
    EXPECT_EQ(Entries(m, eo::kEntries), (Strings{"Werte = 3", "Lack", "", "a = b = c", "Name"}));
  });
}

TEST_F(ObjectDialog, TheClassNamedChoosesTheAttributesOffered) {
  Edit([](CDlgModal& m) {
    TypeText(m, eo::kClass, "Kund");
    EXPECT_TRUE(Entries(m, eo::kAttributes).empty()) << "names are compared exactly";
    TypeText(m, eo::kClass, "Auto");
    EXPECT_EQ(Entries(m, eo::kAttributes), Strings{"Marke"});
    // Index 1 refers to the sorted list Auto, Kunde, Kunde. The attributes are looked up by name,
    // so the first class called "Kunde" supplies them.
    SelectIndex(m, eo::kClass, 1);  // "Kunde" from the list
    EXPECT_EQ(Entries(m, eo::kAttributes), (Strings{"Name", "Wert", "Farbe"}));
    TypeText(m, eo::kClass, "");
    EXPECT_TRUE(Entries(m, eo::kAttributes).empty());
  });
}

// An attribute is copied if no entry has exactly its name as label. Rows 0 to 2 are Name, Wert and
// Farbe; the entries already hold Name and Farbe, so Wert alone is added, as sixth entry, and
// selected for typing its value.
TEST_F(ObjectDialog, CopyAddsAnEntryForEachChosenAttributeWithoutOne) {
  ASSERT_EQ(Edit([](CDlgModal& m) {
              PressButton(m, eo::kCopyAttributes);  // nothing chosen: nothing happens
              EXPECT_EQ(Entries(m, eo::kEntries).size(), 5u);
              // "Wert" has no entry ("Werte" is another label), "Farbe" and
              // "Name" have one.
              ChooseEntries(m, eo::kAttributes, {0, 1, 2});
              PressButton(m, eo::kCopyAttributes);
              EXPECT_EQ(Entries(m, eo::kEntries),
                        (Strings{"Werte = 3", "Farbe=rot", "", "a = b = c", "Name", "Wert"}));
              EXPECT_EQ(SelectedEntry(m, eo::kEntries), 5);
              EXPECT_EQ(ControlText(m, eo::kLabel), "Wert");
              EXPECT_EQ(ControlText(m, eo::kValue), "");
              PressButton(m, eo::kCopyAttributes);  // a second time adds nothing
              EXPECT_EQ(Entries(m, eo::kEntries).size(), 6u);
              TypeText(m, eo::kValue, "7");
              PressButton(m, kIdOk);
            }),
            1);
  // OK drops the empty entry between "Farbe=rot" and "a = b = c" and ends each remaining one with
  // a newline. Entries nobody typed in keep their spelling, so "Farbe=rot" comes back without
  // blanks.
  EXPECT_EQ(object->GetValues(), "Werte = 3\nFarbe=rot\na = b = c\nName\nWert = 7\n");
}

TEST_F(ObjectDialog, AddAndRemoveEntriesBlankOnesAreDroppedOnOk) {
  object->SetValues("");
  ASSERT_EQ(Edit([](CDlgModal& m) {
              EXPECT_FALSE(Enabled(m, eo::kRemove)) << "no entries";
              PressButton(m, eo::kAdd);
              EXPECT_TRUE(Enabled(m, eo::kRemove));
              EXPECT_EQ(SelectedEntry(m, eo::kEntries), 0);
              TypeText(m, eo::kLabel, "x");
              TypeText(m, eo::kValue, "1");
              // Adding selects the new entry and empties the fields, so the next typing goes to
              // the new entry and leaves "x = 1" alone.
              PressButton(m, eo::kAdd);
              EXPECT_EQ(ControlText(m, eo::kLabel), "");
              TypeText(m, eo::kLabel, "y");
              PressButton(m, eo::kAdd);  // left as it is
              PressButton(m, eo::kAdd);
              TypeText(m, eo::kLabel, "weg");
              // The list is now "x = 1", "y", a blank entry and "weg". The selected last one goes,
              // and the selection jumps to index 0 and not to a neighbour.
              PressButton(m, eo::kRemove);
              // The first entry is shown after a removal.
              EXPECT_EQ(SelectedEntry(m, eo::kEntries), 0);
              EXPECT_EQ(ControlText(m, eo::kLabel), "x");
              EXPECT_EQ(Entries(m, eo::kEntries), (Strings{"x = 1", "y", " "}));
              TypeText(m, eo::kName, "neu");
              TypeText(m, eo::kClass, "Auto");
              PressButton(m, kIdOk);
            }),
            1);
  // The blank entry, listed as a single space, is not stored.
  EXPECT_EQ(object->GetValues(), "x = 1\ny\n");
  EXPECT_EQ(object->GetObjectName(), "neu");
  EXPECT_EQ(object->GetClassName(), "Auto");
  EXPECT_TRUE(object->NeedsLayout());
  EXPECT_EQ(object->GetRect().left, 2000) << "the object stays where it is";
}

TEST_F(ObjectDialog, RemovingTheLastEntryEmptiesTheFields) {
  object->SetValues("x = 1\n");
  Edit([](CDlgModal& m) {
    SelectIndex(m, eo::kEntries, 0);
    // No entry is left to select, so the fields must be emptied or they would go on showing the
    // removed "x = 1".
    PressButton(m, eo::kRemove);
    EXPECT_TRUE(Entries(m, eo::kEntries).empty());
    EXPECT_FALSE(Enabled(m, eo::kRemove));
    EXPECT_EQ(ControlText(m, eo::kLabel), "");
    EXPECT_EQ(ControlText(m, eo::kValue), "");
  });
}

TEST_F(ObjectDialog, CancelChangesNothing) {
  const std::string before = object->GetValues();
  EXPECT_EQ(Edit([](CDlgModal& m) {
              TypeText(m, eo::kName, "anders");
              PressButton(m, eo::kAdd);
              TypeText(m, eo::kLabel, "neu");
              PressButton(m, kIdCancel);
            }),
            0);
  EXPECT_EQ(object->GetObjectName(), "k1");
  EXPECT_EQ(object->GetValues(), before);
  // Edit cleared the flag before opening the dialog, so Cancel did not ask for a new layout
  // either.
  EXPECT_FALSE(object->NeedsLayout());
}

TEST_F(ObjectDialog, WithoutAParentDiagramFreeNamesAreTaken) {
  // The classes offered come from the parent diagram. Without one the lists are empty, but the
  // class field still takes any name.
  diagram.SetParent(nullptr);
  object->SetValues("x = 1\r\ny\r\n");  // CR LF from elsewhere reads the same
  ASSERT_EQ(Edit([](CDlgModal& m) {
              EXPECT_TRUE(ComboTexts(m, eo::kClass).empty());
              EXPECT_TRUE(Entries(m, eo::kAttributes).empty());
              EXPECT_EQ(Entries(m, eo::kEntries), (Strings{"x = 1", "y"}));
              TypeText(m, eo::kClass, "Irgendwas");
              PressButton(m, kIdOk);
            }),
            1);
  EXPECT_EQ(object->GetClassName(), "Irgendwas");
  // What was read with CR LF is written back with a bare newline.
  EXPECT_EQ(object->GetValues(), "x = 1\ny\n");
}

// OK checks that every entry can be stored before it writes any. The first entry passes and the
// second does not, so one message appears, the dialog stays open and the object keeps its empty
// values.
TEST(ObjectDialogRefusal, AnUnstorableEntryKeepsTheDialogOpen) {
  RegisterElementDialogs();
  CDiagramObject diagram;
  CElementObject object(&diagram);
  ModalScript script;
  script.Then([](CDlgModal& m) {
    PressButton(m, eo::kAdd);
    TypeText(m, eo::kLabel, "Preis €");  // storable
    PressButton(m, eo::kAdd);
    TypeText(m, eo::kLabel, "Ω");
    PressButton(m, kIdOk);
    EXPECT_FALSE(m.IsEnded());
    // The refused OK did not end the dialog, so the step has to cancel it for Edit to return.
    PressButton(m, kIdCancel);
  });
  // This must exist before Edit, so that the refusal's message is recorded here and can be
  // counted.
  ScriptedMessages messages;
  EXPECT_EQ(object.Edit(), 0);
  ASSERT_EQ(messages.asked.size(), 1u);
  EXPECT_EQ(object.GetValues(), "");
}

// ---- the note and the text bubble

TEST(InfoBoxDialog, ShowsAndTakesTextAndFrame) {
  RegisterElementDialogs();
  CElementInfoBox box;
  ModalScript first;
  first.Then([](CDlgModal& m) {
    EXPECT_EQ(ControlText(m, editinfobox::kText), "");
    EXPECT_TRUE(Checked(m, editinfobox::kShowFrame)) << "a new note shows its frame";
    TypeText(m, editinfobox::kText, "Zeile 1\nZeile 2");
    SetChecked(m, editinfobox::kShowFrame, false);
    PressButton(m, kIdOk);
  });
  ASSERT_EQ(box.Edit(), 1);
  EXPECT_EQ(first.captions, Strings{"Information"});
  // The edit control works with bare newlines and the model keeps CR LF. The dialog converts both
  // ways, as the second opening shows.
  EXPECT_EQ(box.GetText(), "Zeile 1\r\nZeile 2");
  EXPECT_EQ(box.HasFrame(), 0);
  EXPECT_TRUE(box.NeedsLayout());

  ModalScript second;
  second.Then([](CDlgModal& m) {
    EXPECT_EQ(ControlText(m, editinfobox::kText), "Zeile 1\nZeile 2");
    EXPECT_FALSE(Checked(m, editinfobox::kShowFrame));
    TypeText(m, editinfobox::kText, "verworfen");
    PressButton(m, kIdCancel);
  });
  EXPECT_EQ(box.Edit(), 0);
  EXPECT_EQ(box.GetText(), "Zeile 1\r\nZeile 2");

  // Without a note the dialog starts empty and without a frame.
  CDlgEditInfoBox empty;
  ModalScript third;
  third.Then([](CDlgModal& m) {
    EXPECT_FALSE(Checked(m, editinfobox::kShowFrame));
    PressButton(m, kIdOk);
  });
  ASSERT_EQ(empty.DoModal(), kIdOk);
  EXPECT_EQ(empty.HasFrame(), 0);
  EXPECT_EQ(empty.GetText(), "");
}

TEST(TextDialog, ShowsTheBubbleTextCentredAndTakesIt) {
  RegisterElementDialogs();
  CElementTextBubble bubble;
  bubble.SetText("Bestellung\r\nannehmen");
  ModalScript script;
  script.Then([](CDlgModal& m) {
    EXPECT_EQ(ControlText(m, edittext::kText), "Bestellung\nannehmen");
    auto* edit = FindControlAs<QPlainTextEdit>(&m, edittext::kText);
    ASSERT_NE(edit, nullptr);
    // The alignment value holds horizontal and vertical flags together, so the mask picks out the
    // horizontal part before comparing.
    EXPECT_EQ(edit->document()->defaultTextOption().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    TypeText(m, edittext::kText, "Ware\nprüfen");
    PressButton(m, kIdOk);
  });
  // SetText may have touched the flag, so it is cleared here and a set flag later comes from the
  // dialog's OK.
  bubble.SetNeedsLayout(false);
  ASSERT_EQ(bubble.Edit(), 1);
  EXPECT_EQ(script.captions, Strings{"Text"});
  EXPECT_EQ(bubble.GetText(), "Ware\r\nprüfen");
  EXPECT_TRUE(bubble.NeedsLayout());

  ModalScript cancel;
  cancel.ThenCancel();
  EXPECT_EQ(bubble.Edit(), 0);
  EXPECT_EQ(bubble.GetText(), "Ware\r\nprüfen");
}

// ---- the role and the activation of a sequence diagram

class SequenceDialogs : public ::testing::Test {
 protected:
  SequenceDialogs() {
    RegisterElementDialogs();
    AddClass(classes, "Lager", {});
    AddClass(classes, "B", {});
    // Classes are appended, so the last one is "B", the class that the scene's object b names.
    CClass* b = classes.GetClasses().back();
    auto op = [&](const std::string& name, int stereotype) {
      auto* o = new COperation;
      o->SetName(name);
      o->SetStereotypeLine(stereotype);
      b->GetOperations().push_back(o);
    };
    op("zugriff", 1);  // a stereotype line
    op("pruefen", 0);
    op("B", 0);        // the constructor
    op("buchen", 0);
    scene.diagram.SetParent(&classes);
  }
  // The scene's diagram points to these classes, so they are declared first and destroyed last.
  CDiagramClasses classes;
  seqtest::Scene scene;
};

TEST_F(SequenceDialogs, TheRoleDialogOffersTheClassesAndTakesBothNames) {
  ModalScript script;
  script.Then([](CDlgModal& m) {
    EXPECT_EQ(ControlText(m, editrole::kName), "b");
    EXPECT_EQ(ControlText(m, editrole::kClass), "B");
    EXPECT_EQ(ComboTexts(m, editrole::kClass), (Strings{"B", "Lager"}));
    TypeText(m, editrole::kName, "l1");
    // The combo is sorted, so index 1 is "Lager" although it was added first.
    SelectIndex(m, editrole::kClass, 1);
    PressButton(m, kIdOk);
  });
  ASSERT_EQ(scene.b->Edit(), 1);
  EXPECT_EQ(script.captions, Strings{"Objekt"});
  EXPECT_EQ(scene.b->GetObjectName(), "l1");
  EXPECT_EQ(scene.b->GetClassName(), "Lager");

  // Without a class diagram no names are offered and any is taken.
  scene.diagram.SetParent(nullptr);
  ModalScript free;
  free.Then([](CDlgModal& m) {
    EXPECT_TRUE(ComboTexts(m, editrole::kClass).empty());
    TypeText(m, editrole::kClass, "Irgendwas");
    PressButton(m, kIdOk);
  });
  ASSERT_EQ(scene.b->Edit(), 1);
  EXPECT_EQ(scene.b->GetClassName(), "Irgendwas");
  ModalScript cancel;
  cancel.Then([](CDlgModal& m) {
    TypeText(m, editrole::kName, "weg");
    PressButton(m, kIdCancel);
  });
  EXPECT_EQ(scene.b->Edit(), 0);
  // The name is still the one taken by the first OK, not the one typed before Cancel.
  EXPECT_EQ(scene.b->GetObjectName(), "l1");
}

TEST_F(SequenceDialogs, TheActivationDialogOffersTheReceiversOperationsButNoConstructor) {
  ASSERT_NE(scene.CallB(), nullptr);
  CActivation* sender = seqtest::Nth(scene.ActorStretch(), 1);
  ASSERT_NE(sender->GetCallee(), nullptr);
  sender->SetMessage("pruefen");
  sender->SetCondition("bestand > 0");
  sender->SetIsCondition(0);  // an iteration
  ModalScript script;
  script.Then([](CDlgModal& m) {
    // Of the four operations of B, "zugriff" is left out as a stereotype line and "B" because it
    // bears the class's name. The other two come sorted, so index 0 is "buchen".
    EXPECT_EQ(ComboTexts(m, editactivation::kMessage), (Strings{"buchen", "pruefen"}));
    EXPECT_EQ(ControlText(m, editactivation::kMessage), "pruefen");
    EXPECT_EQ(ControlText(m, editactivation::kConditionText), "bestand > 0");
    EXPECT_FALSE(Checked(m, editactivation::kCondition));
    EXPECT_TRUE(Checked(m, editactivation::kIteration));
    SelectIndex(m, editactivation::kMessage, 0);
    // Condition and iteration exclude each other: the stored 0 opens with iteration checked, and
    // choosing the condition writes 1.
    SetChecked(m, editactivation::kCondition, true);
    TypeText(m, editactivation::kConditionText, "neu");
    PressButton(m, kIdOk);
  });
  ASSERT_EQ(sender->Edit(), 1);
  EXPECT_EQ(script.captions, Strings{"Aktivierung"});
  EXPECT_EQ(sender->GetMessage(), "buchen");
  EXPECT_EQ(sender->IsCondition(), 1);
  EXPECT_EQ(sender->GetCondition(), "neu");
}

TEST_F(SequenceDialogs, AnActivationThatSendsNothingOpensEmptyWithConditionChosen) {
  // No call has been made in this scene, so the stretch has no callee and there is no class whose
  // operations could be offered.
  CActivation* quiet = scene.ActorStretch();
  ASSERT_EQ(quiet->GetCallee(), nullptr);
  ModalScript script;
  script.Then([](CDlgModal& m) {
    EXPECT_EQ(ControlText(m, editactivation::kMessage), "");
    EXPECT_EQ(ControlText(m, editactivation::kConditionText), "");
    EXPECT_TRUE(Checked(m, editactivation::kCondition));
    EXPECT_TRUE(ComboTexts(m, editactivation::kMessage).empty()) << "no receiver, no operations";
    TypeText(m, editactivation::kMessage, "frei()");
    PressButton(m, kIdOk);
  });
  ASSERT_EQ(quiet->Edit(), 1);
  // The message is free text, so it is taken although the combo has no entries.
  EXPECT_EQ(quiet->GetMessage(), "frei()");
  EXPECT_EQ(quiet->IsCondition(), 1);
}

}  // namespace
