// The dialogs of state diagrams run headless through their requests: the
// state dialog with its activities, the pseudo-state dialog with its
// symbol, the transition dialog and the event sheet with their argument
// lists, and the operations they offer from the class that the diagram
// belongs to.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QImage>
#include <QPushButton>
#include <functional>
#include <memory>

#include "ControlReaders.h"
#include "dialogs/DialogKit.h"
#include "dialogs/state/DlgEditSmallState.h"
#include "dialogs/state/DlgEditState.h"
#include "dialogs/state/DlgEditTransition.h"
#include "dialogs/state/DlgEventSheet.h"
#include "dialogs/state/StateDialogs.h"
#include "model/Class.h"
#include "model/DiagramClasses.h"
#include "model/DiagramState.h"
#include "model/ElementEvent.h"
#include "model/ElementState.h"
#include "model/Operation.h"
#include "platform/qt/WidgetPng.h"
#include "support/Fakes.h"
#include "views/StateViewRequests.h"

namespace {

// Returns the item texts in the order of the combo box. A missing control gives the same empty
// list as a combo box without items, so an empty result alone does not prove that the control is
// there.
std::vector<std::string> ComboEntries(QWidget& root, int id) {
  std::vector<std::string> out;
  if (auto* combo = FindControlAs<QComboBox>(&root, id))
    for (int i = 0; i < combo->count(); ++i) out.push_back(combo->itemText(i).toStdString());
  return out;
}

// The reference cast throws std::bad_cast when the running dialog is no event sheet, so a script
// step that meets the wrong dialog cannot go on unnoticed.
CDlgEventSheet& Sheet(CDlgModal& m) { return dynamic_cast<CDlgEventSheet&>(m); }
// The index has to be one of the sheet's pages, since the result of GetPage is dereferenced
// unchecked.
QWidget& Page(CDlgModal& m, int index) { return *Sheet(m).GetPage(index); }

// Each TEST_F gets a fresh instance, so a test may change the diagram or the current project
// without affecting the next. A test queues its handlers in the script first and then runs the
// request, because the modal call returns only when the dialog has ended.
class StateDialogs : public ::testing::Test {
 protected:
  // The members are declared further down but are already constructed when this body runs, so
  // their addresses can be registered here.
  StateDialogs() {
    SetCurrentProject(&project);
    SetDialogService(&registry);
    RegisterStateDialogs(registry);
    // A class whose name begins like the owner's comes first: only the
    // exact name counts.
    AddClass("Lampenschirm", {"falten"});
    // The operation named like its class stands for the constructor, which the dialogs must not
    // offer. The other two are added out of alphabetical order, so that the expected list
    // "dimmen", "schalten" also proves the sorting.
    lampe = AddClass("Lampe", {"Lampe", "schalten", "dimmen"});
    // With its stereotype line set, this entry is a heading among the operations and must not turn
    // up in the lists of actions.
    auto* line = new COperation;
    line->SetName("<<Ereignisse>>");
    line->SetStereotypeLine(1);
    lampe->GetOperations().push_back(line);
    // With 0 the dialogs allow arguments; WhatTheOwnerDiagramOffersAndAllows sets 1 to see them
    // disabled.
    diagram.SetAnalysis(0);
    // Parent and owner name work together: the name is looked up among the classes of the parent
    // diagram. If either is missing, no operations are offered.
    diagram.SetParent(&classes);
    diagram.SetOwnerClassName("Lampe");
  }
  // This body runs before any member is destroyed, so the globals let go of the registry and the
  // project while both still exist.
  ~StateDialogs() override {
    SetDialogService(nullptr);
    SetCurrentProject(nullptr);
  }
  // Creates the class with one operation for each name and appends it to the class diagram. The
  // returned pointer is the one in the list, so the caller can go on adding operations; the
  // fixture itself deletes neither the class nor its operations.
  CClass* AddClass(const std::string& name, std::vector<std::string> operations) {
    auto* c = new CClass;
    c->SetName(name);
    for (const std::string& o : operations) {
      auto* op = new COperation;
      op->SetName(o);
      c->GetOperations().push_back(op);
    }
    classes.GetClasses().push_back(c);
    return c;
  }

  TestProject project;
  DialogRegistry registry;
  CDiagramClasses classes;
  // Points into the list of classes and owns nothing.
  CClass* lampe = nullptr;
  // Declared after the class diagram and so destroyed before it, which keeps the parent pointer
  // valid for the diagram's whole life.
  CDiagramState diagram;
  // Collects the texts of the message boxes, so a test can check what the user was told.
  ScriptedMessages messages;
  // Holds the handlers in the order of the dialogs that will open; each dialog takes the next one,
  // including a dialog opened from within another handler.
  ModalScript script;
};

// ---------------------------------------------------------------- transition

TEST_F(StateDialogs, TheTransitionDialogShowsItsLabelAndWritesANamedTrigger) {
  CElementEvent label(&diagram, kEventNamed, false);
  label.SetName("klick");
  label.GetArguments() = {"x", "y"};
  label.SetCondition("aktiv");
  label.SetAction("zeichne");
  // The request carries its own copy of the event in "working". The dialog writes there, and the
  // caller decides what happens to the original.
  EditTransitionRequest request(label);
  using namespace transitiondialog;
  // The handler captures by reference and runs inside RunModalDialog below, so the request and the
  // label must still exist at that point.
  script.Then([&](CDlgModal& m) {
    EXPECT_EQ(m.windowTitle().toStdString(), "Transition");
    SaveImageToTestOutput(m.grab().toImage(), "dlg-transition");
    EXPECT_EQ(ControlText(m, kEvent), "klick");
    EXPECT_EQ(ControlText(m, kCondition), "aktiv");
    EXPECT_EQ(ControlText(m, kAction), "zeichne");
    EXPECT_EQ(Entries(m, kArguments), (std::vector<std::string>{"x", "y"}));
    // The first argument is selected on opening, which is why the input field already shows "x".
    EXPECT_EQ(SelectedEntry(m, kArguments), 0);
    EXPECT_EQ(ControlText(m, kArgument), "x");
    // The operations of "Lampe" without its constructor and stereotype line, sorted.
    EXPECT_EQ(ComboEntries(m, kAction), (std::vector<std::string>{"dimmen", "schalten"}));
    EXPECT_TRUE(Enabled(m, kArgument));
    TypeText(m, kEvent, "tasten");
    TypeText(m, kAction, "blinken");  // not an operation: taken as typed
    PressButton(m, kIdOk);
  });
  ASSERT_EQ(RunModalDialog(request), kIdOk);
  const CElementEvent& w = request.working;
  EXPECT_EQ(w.GetKind(), kEventNamed);
  EXPECT_EQ(w.GetName(), "tasten");
  EXPECT_EQ(w.GetAction(), "blinken");
  EXPECT_EQ(w.GetCondition(), "aktiv");
  EXPECT_EQ(w.GetArguments(), (std::vector<std::string>{"x", "y"}));
  // The label is put together from name, arguments in parentheses, condition in brackets and
  // action after the slash. The arguments and the condition were not touched in the dialog and
  // must come through unchanged.
  EXPECT_EQ(w.GetLabelText(), "tasten (x, y) [aktiv] / blinken");
  EXPECT_EQ(label.GetName(), "klick") << "the dialog works on a copy";
}

TEST_F(StateDialogs, ArgumentsAreAddedTypedAndRemoved) {
  using namespace transitiondialog;
  CElementEvent label(&diagram, kEventNamed, false);
  EditTransitionRequest request(label);
  script.Then([&](CDlgModal& m) {
    EXPECT_TRUE(Entries(m, kArguments).empty());
    EXPECT_FALSE(Enabled(m, kRemove));
    ASSERT_TRUE(PressButton(m, kAdd));
    // Adding creates an empty entry and selects it. Typing then writes straight into that entry,
    // with no separate step to confirm it.
    EXPECT_EQ(Entries(m, kArguments), std::vector<std::string>{""});
    EXPECT_TRUE(Enabled(m, kRemove));
    TypeText(m, kArgument, "x");
    PressButton(m, kAdd);
    EXPECT_EQ(ControlText(m, kArgument), "");
    TypeText(m, kArgument, "y");
    PressButton(m, kAdd);
    TypeText(m, kArgument, "z");
    EXPECT_EQ(Entries(m, kArguments), (std::vector<std::string>{"x", "y", "z"}));
    // Selecting shows the entry; typing replaces it.
    SelectIndex(m, kArguments, 1);
    EXPECT_EQ(ControlText(m, kArgument), "y");
    TypeText(m, kArgument, "dy");
    EXPECT_EQ(Entries(m, kArguments), (std::vector<std::string>{"x", "dy", "z"}));
    // Removing selects the first entry again.
    PressButton(m, kRemove);
    // Entry 1 of "x", "dy", "z" is removed, so "z" moves up from index 2 to 1.
    EXPECT_EQ(Entries(m, kArguments), (std::vector<std::string>{"x", "z"}));
    EXPECT_EQ(SelectedEntry(m, kArguments), 0);
    EXPECT_EQ(ControlText(m, kArgument), "x");
    // Starts with "x" and "z": the first press removes "x" and leaves "z" selected, so the second
    // press needs no new selection.
    PressButton(m, kRemove);
    PressButton(m, kRemove);
    // The last one gone: nothing to remove, the field empty.
    EXPECT_TRUE(Entries(m, kArguments).empty());
    EXPECT_FALSE(Enabled(m, kRemove));
    EXPECT_EQ(ControlText(m, kArgument), "");
    // Adding has to work again on the emptied list, and the result "t" shows that none of the
    // removed entries reaches the event.
    PressButton(m, kAdd);
    TypeText(m, kArgument, "t");
    PressButton(m, kIdOk);
  });
  ASSERT_EQ(RunModalDialog(request), kIdOk);
  EXPECT_EQ(request.working.GetArguments(), std::vector<std::string>{"t"});
}

// An argument typed before the current one is no longer in the input field;
// OK still refuses it when a project file cannot hold it, since the project
// could not be saved afterwards.
TEST_F(StateDialogs, AnArgumentThatCannotBeSavedKeepsTheDialogOpen) {
  // Two bytes of UTF-8 for one character. The expected message has to quote the character whole,
  // not a single byte of it.
  const std::string omega = "\xCE\xA9";
  const std::string refused =
      "Das Zeichen \"" + omega + "\" kann nicht gespeichert werden.\nBitte verwenden Sie ein anderes Zeichen.";
  // The three forms share one scenario and differ just in the dialog, the page and the control
  // ids.
  struct Case {
    const char* name;
    int kind;          // of the edited event
    bool sheet;        // the event sheet, else the transition dialog
    int page;          // the sheet's page
    int list, input, add;
  } cases[] = {
      {"transition", kEventNamed, false, 0, transitiondialog::kArguments, transitiondialog::kArgument,
       transitiondialog::kAdd},
      {"do page", kEventDo, true, eventsheet::kPageDo, eventsheet::kDoArguments, eventsheet::kDoArgument,
       eventsheet::kDoAdd},
      {"trigger page", kEventNamed, true, eventsheet::kPageNamed, eventsheet::kNamedArguments,
       eventsheet::kNamedArgument, eventsheet::kNamedAdd},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The fixture's message list outlives a pass of the loop. Without clearing, the second form
    // would see the refusal of the first one as well.
    messages.asked.clear();
    CElementEvent event(&diagram, c.kind, false);
    // Two unrelated kinds of request are run through their common base. The same flag c.sheet
    // later picks the matching cast, so the two places must stay in step.
    std::unique_ptr<DialogRequest> request;
    if (c.sheet) request = std::make_unique<EventSheetRequest>(event, "Ereignis", 0);
    else request = std::make_unique<EditTransitionRequest>(event);
    // Starts as true so that the check below also fails if the handler never gets as far as the
    // first OK.
    bool endedAfterFirstOk = true;
    script.Then([&](CDlgModal& m) {
      // On the sheet the argument controls are searched for on their page; the transition dialog
      // is itself the form.
      QWidget& form = c.sheet ? Page(m, c.page) : static_cast<QWidget&>(m);
      auto ok = [&] {
        if (c.sheet) m.OnOK();
        else PressButton(m, kIdOk);
      };
      PressButton(form, c.add);
      TypeText(form, c.input, "x" + omega);
      // The next argument empties the field: the refused one is only in the list.
      PressButton(form, c.add);
      TypeText(form, c.input, "y");
      ok();
      // Noted before the early return: a dialog that has wrongly accepted the argument is already
      // over, and the remaining steps would make no sense on it.
      endedAfterFirstOk = m.IsEnded();
      if (m.IsEnded()) return;
      EXPECT_EQ(SelectedEntry(form, c.list), 1) << "the field still shows the argument being typed";
      // Selecting loads the refused text into the field and typing replaces it whole, so the list
      // becomes "x", "y" and the second OK is accepted.
      SelectIndex(form, c.list, 0);
      TypeText(form, c.input, "x");
      ok();
    });
    ASSERT_EQ(RunModalDialog(*request), kIdOk);
    EXPECT_FALSE(endedAfterFirstOk);
    // Exactly one message: the first OK reports the character, the second has nothing left to
    // report.
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{refused});
    const CElementEvent& working = c.sheet ? static_cast<EventSheetRequest&>(*request).working
                                           : static_cast<EditTransitionRequest&>(*request).working;
    EXPECT_EQ(working.GetArguments(), (std::vector<std::string>{"x", "y"}));
  }
}

TEST_F(StateDialogs, WhatTheOwnerDiagramOffersAndAllows) {
  using namespace transitiondialog;
  // The name "Lamp" is only a beginning of "Lampe" and must find nothing, the counterpart to
  // "Lampenschirm" in the fixture, which begins with the whole name.
  struct Case {
    const char* name;
    int analysis;
    bool parent;
    std::string ownerClass;
    std::vector<std::string> actions;
    bool arguments;
  } cases[] = {
      {"design below its class", 0, true, "Lampe", {"dimmen", "schalten"}, true},
      {"analysis: no arguments", 1, true, "Lampe", {"dimmen", "schalten"}, false},
      {"a class that is not there", 0, true, "Lamp", {}, true},
      {"no parent", 0, false, "Lampe", {}, true},
      {"no class chosen", 0, true, "", {}, true},
  };
  for (const Case& c : cases) {
    // One diagram serves all rows, so each row sets all three properties and inherits nothing from
    // the row before.
    diagram.SetAnalysis(c.analysis);
    diagram.SetParent(c.parent ? &classes : nullptr);
    diagram.SetOwnerClassName(c.ownerClass);
    CElementEvent label(&diagram, kEventNamed, false);
    EditTransitionRequest request(label);
    script.Then([&](CDlgModal& m) {
      EXPECT_EQ(ComboEntries(m, kAction), c.actions) << c.name;
      // The field, the list and the add button are enabled or disabled together; the id in the
      // message tells which one differs.
      for (int id : {kArgument, kArguments, kAdd}) EXPECT_EQ(Enabled(m, id), c.arguments) << c.name << " " << id;
      EXPECT_FALSE(Enabled(m, kRemove)) << c.name << ": nothing to remove yet";
      EXPECT_TRUE(Enabled(m, kEvent)) << c.name;
      EXPECT_TRUE(Enabled(m, kCondition)) << c.name;
      // Free text is accepted as an action in every row, even where the combo box has no entries
      // to offer.
      TypeText(m, kAction, "frei");
      PressButton(m, kIdOk);
    });
    ASSERT_EQ(RunModalDialog(request), kIdOk) << c.name;
    EXPECT_EQ(request.working.GetAction(), "frei") << c.name;
  }
  // Without any owner there are no arguments either.
  CElementEvent loose(nullptr, kEventNamed, false);
  // This event has no diagram at all, so there is neither a class to take operations from nor a
  // diagram that would allow arguments.
  EditTransitionRequest request(loose);
  script.Then([&](CDlgModal& m) {
    EXPECT_FALSE(Enabled(m, kArgument));
    EXPECT_TRUE(ComboEntries(m, kAction).empty());
    m.OnCancel();
  });
  EXPECT_EQ(RunModalDialog(request), kIdCancel);
}

// ---------------------------------------------------------------- event sheet

TEST_F(StateDialogs, TheEventSheetOpensOnThePageOfTheKindWithoutApply) {
  // Entry and exit share one page, so four kinds lead to three pages.
  struct Case {
    int kind;
    int page;
  } cases[] = {{kEventNamed, eventsheet::kPageNamed},
               {kEventEntry, eventsheet::kPageEntryExit},
               {kEventExit, eventsheet::kPageEntryExit},
               {kEventDo, eventsheet::kPageDo}};
  for (const Case& c : cases) {
    CElementEvent e(&diagram, c.kind, false);
    e.SetAction("init");
    EventSheetRequest request(e, "Ereignis", 0);
    script.Then([&](CDlgModal& m) {
      EXPECT_EQ(Sheet(m).GetActiveIndex(), c.page) << c.kind;
      EXPECT_EQ(m.windowTitle().toStdString(), "Ereignis");
      auto* apply = FindControlAs<QPushButton>(&m, CDlgPropertySheet::kIdApplyNow);
      ASSERT_NE(apply, nullptr);
      // isVisibleTo asks whether the button would show if the dialog were shown, so the answer
      // does not depend on a window being on screen.
      EXPECT_FALSE(apply->isVisibleTo(&m));
      m.OnCancel();
    });
    EXPECT_EQ(RunModalDialog(request), kIdCancel);
  }
}

TEST_F(StateDialogs, EachPageShowsItsFormOfTheEvent) {
  using namespace eventsheet;
  CElementEvent todo(&diagram, kEventDo, false);
  todo.SetDoActivity("warten");
  todo.GetArguments() = {"t"};
  EventSheetRequest doRequest(todo, "Aktivität", 0);
  script.Then([&](CDlgModal& m) {
    QWidget& page = Page(m, kPageDo);
    SaveImageToTestOutput(m.grab().toImage(), "dlg-event-do");
    EXPECT_EQ(ControlText(page, kDoActivity), "warten");
    EXPECT_EQ(Entries(page, kDoArguments), std::vector<std::string>{"t"});
    // The do page offers the same operations for its activity as the transition dialog does for
    // its action.
    EXPECT_EQ(ComboEntries(page, kDoActivity), (std::vector<std::string>{"dimmen", "schalten"}));
    m.OnCancel();
  });
  RunModalDialog(doRequest);

  CElementEvent exit(&diagram, kEventExit, false);
  exit.SetAction("ausschalten");
  EventSheetRequest exitRequest(exit, "Aktivität", 0);
  script.Then([&](CDlgModal& m) {
    QWidget& page = Page(m, kPageEntryExit);
    // The page serves both kinds, and just the checked button tells which of them the event has.
    EXPECT_TRUE(Checked(page, kExit));
    EXPECT_FALSE(Checked(page, kEntry));
    EXPECT_EQ(ControlText(page, kEntryExitAction), "ausschalten");
    // The trigger page shows no activity keyword as a name.
    Sheet(m).SetActivePage(kPageNamed);
    EXPECT_EQ(ControlText(Page(m, kPageNamed), kNamedName), "");
    // The action text belongs to the event rather than to one page, so the trigger page shows what
    // was set for the exit activity.
    EXPECT_EQ(ControlText(Page(m, kPageNamed), kNamedAction), "ausschalten");
    m.OnCancel();
  });
  RunModalDialog(exitRequest);
  EXPECT_EQ(exit.GetKind(), kEventExit) << "Cancel changes nothing";
}

TEST_F(StateDialogs, OnlyTheShownPageWritesTheEvent) {
  using namespace eventsheet;
  // Each row gives the kind at the start, what the user does before OK, and the label and kind
  // expected in the working copy.
  struct Case {
    const char* name;
    int kind;
    std::function<void(CDlgModal&)> user;
    std::string label;
    int writtenKind;
  } cases[] = {
      {"do", kEventDo,
       [](CDlgModal& m) {
         TypeText(Page(m, kPageDo), kDoActivity, "blinken");
         // The entry has to be added before typing, since the argument field writes into the
         // selected entry.
         PressButton(Page(m, kPageDo), kDoAdd);
         TypeText(Page(m, kPageDo), kDoArgument, "takt");
       },
       "do / blinken (takt) ", kEventDo},
      {"exit", kEventEntry,
       [](CDlgModal& m) {
         // Turns the entry event into an exit event; without this step the label would begin with
         // "entry".
         SetChecked(Page(m, kPageEntryExit), kExit, true);
         TypeText(Page(m, kPageEntryExit), kEntryExitAction, "aus");
       },
       "exit / aus", kEventExit},
      // Edited on "do", then switched to "Auslöser": the trigger page decides.
      {"switched", kEventDo,
       [](CDlgModal& m) {
         // This text is typed on a page that is left before OK, so it must not appear in the
         // result.
         TypeText(Page(m, kPageDo), kDoActivity, "verloren");
         Sheet(m).SetActivePage(kPageNamed);
         TypeText(Page(m, kPageNamed), kNamedName, "tick");
         TypeText(Page(m, kPageNamed), kNamedCondition, "an");
       },
       "tick [an] / init", kEventNamed},
      // An entry turned into a trigger starts with an empty name.
      {"entry to trigger", kEventEntry, [](CDlgModal& m) { Sheet(m).SetActivePage(kPageNamed); }, " / init",
       kEventNamed},
  };
  for (const Case& c : cases) {
    CElementEvent e(&diagram, c.kind, false);
    // Given to every row as a marker: it returns in the labels of the two rows that end on the
    // trigger page, while the "do" row, whose label is built from its activity, does not show it.
    e.SetAction("init");
    EventSheetRequest request(e, "Ereignis", 0);
    script.Then([&](CDlgModal& m) {
      c.user(m);
      m.OnOK();
    });
    ASSERT_EQ(RunModalDialog(request), kIdOk) << c.name;
    EXPECT_EQ(request.working.GetKind(), c.writtenKind) << c.name;
    EXPECT_EQ(request.working.GetLabelText(), c.label) << c.name;
  }
  // A switched-from page leaves nothing of its own behind.
  CElementEvent e(&diagram, kEventDo, false);
  // The activity must be gone once the entry and exit page writes the event. As the event was
  // neither entry nor exit, that page falls back to entry, and with no action the label is just
  // "entry ".
  e.SetDoActivity("alt");
  EventSheetRequest request(e, "Ereignis", 0);
  script.Then([&](CDlgModal& m) {
    Sheet(m).SetActivePage(kPageEntryExit);
    m.OnOK();
  });
  ASSERT_EQ(RunModalDialog(request), kIdOk);
  EXPECT_EQ(request.working.GetDoActivity(), "");
  EXPECT_EQ(request.working.GetLabelText(), "entry ");
}

// ---------------------------------------------------------------- state

TEST_F(StateDialogs, TheStateDialogEditsNameAndActivitiesOnItsCopy) {
  using namespace statedialog;
  CElementState state(&diagram);
  state.SetName("Aus");
  // The state takes over ownership of the activity with the move, so the local pointer is empty
  // afterwards.
  auto entry = std::make_unique<CElementEvent>(&diagram, kEventEntry, false);
  entry->SetAction("init");
  state.AddActivity(std::move(entry));

  // "N&eu" through the sheet (OK, then a cancelled one), "&Bearbeiten",
  // "E&ntfernen", a new name, OK.
  script.Then([&](CDlgModal& m) {
    EXPECT_EQ(m.windowTitle().toStdString(), "Zustand");
    EXPECT_EQ(ControlText(m, kName), "Aus");
    EXPECT_EQ(Entries(m, kActivities), std::vector<std::string>{"entry / init"});
    EXPECT_EQ(SelectedEntry(m, kActivities), 0);
    EXPECT_TRUE(Enabled(m, kEdit));
    EXPECT_TRUE(Enabled(m, kRemove));
    // Each press opens a nested sheet that takes the next handler of the script. The first adds
    // "do / warten ", the second is cancelled and adds nothing, which leaves two entries with the
    // new one selected.
    PressButton(m, kNew);
    PressButton(m, kNew);
    EXPECT_EQ(Entries(m, kActivities), (std::vector<std::string>{"entry / init", "do / warten "}));
    EXPECT_EQ(SelectedEntry(m, kActivities), 1);
    SelectIndex(m, kActivities, 0);
    // Editing replaces the entry in its place, so the order of the activities stays as it was.
    PressButton(m, kEdit);
    EXPECT_EQ(Entries(m, kActivities), (std::vector<std::string>{"entry / hell", "do / warten "}));
    SelectIndex(m, kActivities, 1);
    PressButton(m, kRemove);
    EXPECT_EQ(Entries(m, kActivities), std::vector<std::string>{"entry / hell"});
    // No entry is chosen beforehand: this relies on the remaining entry being selected after the
    // removal above.
    PressButton(m, kRemove);
    EXPECT_TRUE(Entries(m, kActivities).empty());
    EXPECT_FALSE(Enabled(m, kEdit));
    EXPECT_FALSE(Enabled(m, kRemove));
    // Creating needs no selection, so it still works on the empty list. This is the fourth and
    // last nested sheet.
    PressButton(m, kNew);
    TypeText(m, kName, "An");
    PressButton(m, kIdOk);
  });
  // From here on the handlers must stand in the order in which the buttons above open the sheets:
  // new, new cancelled, edit, new. A new activity starts on the do page.
  script.Then([&](CDlgModal& m) {
    EXPECT_EQ(m.windowTitle().toStdString(), "Ereignis");
    EXPECT_EQ(Sheet(m).GetActiveIndex(), eventsheet::kPageDo);
    TypeText(Page(m, eventsheet::kPageDo), eventsheet::kDoActivity, "warten");
    m.OnOK();
  });
  script.ThenCancel();
  script.Then([&](CDlgModal& m) {
    // Editing an existing activity uses another window title than creating one, and the sheet
    // opens on the page of the activity's kind.
    EXPECT_EQ(m.windowTitle().toStdString(), "Aktivität");
    EXPECT_EQ(Sheet(m).GetActiveIndex(), eventsheet::kPageEntryExit);
    TypeText(Page(m, eventsheet::kPageEntryExit), eventsheet::kEntryExitAction, "hell");
    m.OnOK();
  });
  script.Then([&](CDlgModal& m) {
    TypeText(Page(m, eventsheet::kPageDo), eventsheet::kDoActivity, "leuchten");
    m.OnOK();
  });
  ASSERT_EQ(state.Edit(), 1);
  // Nothing left over means that each expected sheet really opened and took its handler.
  EXPECT_EQ(script.Pending(), 0u);
  EXPECT_EQ(state.GetName(), "An");
  ASSERT_EQ(state.GetActivities().size(), 1u);
  EXPECT_EQ(state.GetActivities()[0]->GetLabelText(), "do / leuchten ");
  // The activity was created while the dialog worked on a copy of the state, yet its owner has to
  // be the real state once the result is taken over.
  EXPECT_EQ(state.GetActivities()[0]->GetOwnerState(), &state);

  // Cancel drops what "N&eu" added.
  script.Then([&](CDlgModal& m) {
    PressButton(m, kNew);
    EXPECT_EQ(Entries(m, kActivities).size(), 2u);
    m.OnCancel();
  });
  // The nested sheet is confirmed, so the new activity does reach the dialog's copy. Only the
  // Cancel of the state dialog then discards it, hence 0 from Edit and still one activity.
  script.Then([&](CDlgModal& m) { m.OnOK(); });
  EXPECT_EQ(state.Edit(), 0);
  EXPECT_EQ(state.GetActivities().size(), 1u);
}

TEST_F(StateDialogs, TheStateSymbolIsPainted) {
  CElementState state(&diagram);
  EditStateRequest request(state);
  // Filled inside the handler but examined after the dialog has ended, so it has to live out here.
  QImage picture;
  script.Then([&](CDlgModal& m) {
    auto* symbol = FindControlAs<CPreviewArea>(&m, statedialog::kSymbol);
    ASSERT_NE(symbol, nullptr);
    picture = symbol->Render();
    SaveImageToTestOutput(m.grab().toImage(), "dlg-state");
    m.OnCancel();
  });
  RunModalDialog(request);
  ASSERT_FALSE(picture.isNull());
  // The frame's filling in the middle.
  EXPECT_EQ(picture.pixelColor(picture.width() / 2, picture.height() / 2), QColor(212, 208, 200));
}

// ---------------------------------------------------------------- pseudo-states

TEST_F(StateDialogs, PseudoStatesAreNamedUnderTheTitleOfTheirKind) {
  struct Case {
    int kind;
    const char* title;
  } cases[] = {{kSmallHistory, "'History' Zustand"},
               {kSmallDeepHistory, "'Deep History' Zustand"},
               {kSmallStart, "Startzustand"},
               {kSmallEnd, "Endzustand"},
               {kSmallGroup, "Gruppenzustand"}};
  for (const Case& c : cases) {
    // The request takes just a kind and a name and no model element; the result is read from its
    // "name" member.
    EditSmallStateRequest request(c.kind, "alt");
    script.Then([&](CDlgModal& m) {
      EXPECT_EQ(m.windowTitle().toStdString(), c.title);
      EXPECT_EQ(ControlText(m, smallstatedialog::kName), "alt");
      TypeText(m, smallstatedialog::kName, "neu");
      PressButton(m, kIdOk);
    });
    ASSERT_EQ(RunModalDialog(request), kIdOk);
    EXPECT_EQ(request.name, "neu") << c.title;
  }
  // After Cancel the typed text must not reach the request.
  EditSmallStateRequest kept(kSmallStart, "alt");
  script.Then([](CDlgModal& m) {
    TypeText(m, smallstatedialog::kName, "neu");
    m.OnCancel();
  });
  EXPECT_EQ(RunModalDialog(kept), kIdCancel);
  EXPECT_EQ(kept.name, "alt");
}

TEST_F(StateDialogs, ThePseudoStateSymbolShowsOnlyWhileAProjectIsOpen) {
  // Counts the pixels with a lightness below 60 on the scale from 0 to 255. The frame's filling
  // (212, 208, 200) has (212 + 200) / 2 = 206 and does not count, so the number measures just the
  // dark drawing. A null image gives 0.
  auto dark = [](const QImage& image) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if (image.pixelColor(x, y).lightness() < 60) ++n;
    return n;
  };
  // Runs the dialog once for the given kind and returns what its preview area paints. The group
  // state has a control of its own, so the id depends on the kind.
  auto render = [&](int kind) {
    QImage picture;
    EditSmallStateRequest request(kind, "");
    script.Then([&](CDlgModal& m) {
      const int id = kind == kSmallGroup ? smallstatedialog::kGroup : smallstatedialog::kSymbol;
      auto* area = FindControlAs<CPreviewArea>(&m, id);
      EXPECT_TRUE(area && area->isVisibleTo(&m));
      if (area) picture = area->Render();
      SaveImageToTestOutput(m.grab().toImage(), QString("dlg-small-state-%1").arg(kind));
      m.OnCancel();
    });
    RunModalDialog(request);
    return picture;
  };
  // A filled start state is darker than an end state's dot, which is darker
  // than the ring of a history with its letter.
  const int start = dark(render(kSmallStart));
  const int end = dark(render(kSmallEnd));
  const int history = dark(render(kSmallHistory));
  // Comparing the counts avoids fixed pixel numbers, which would depend on the size of the preview
  // and on smoothed edges.
  EXPECT_GT(start, end);
  EXPECT_GT(end, 0);
  EXPECT_GT(history, 0);
  const QImage group = render(kSmallGroup);
  EXPECT_EQ(group.pixelColor(group.width() / 2, group.height() / 2), QColor(212, 208, 200));

  // Has to come after the pictures above, which need an open project. The fixture's destructor
  // clears the project again, which changes nothing by then.
  SetCurrentProject(nullptr);
  EXPECT_EQ(dark(render(kSmallStart)), 0);
  EXPECT_NE(render(kSmallGroup).pixelColor(group.width() / 2, group.height() / 2), QColor(212, 208, 200));
}

}  // namespace
