// The editors of the type list, run headless through their requests as the
// program opens them: the elementary class with its attributes, accessors and
// operations, the attribute, the operation with its parameters and flags, the
// enumeration with its values, and the type-list dialog with its tree, its
// directory and its files.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QImage>
#include <QListWidget>
#include <QTreeWidget>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>

#include "dialogs/DialogKit.h"
#include "dialogs/typelist/DlgEditElementaryAttribute.h"
#include "dialogs/typelist/DlgEditElementaryClass.h"
#include "dialogs/typelist/DlgEditElementaryOperation.h"
#include "dialogs/typelist/DlgEditEnum.h"
#include "dialogs/typelist/DlgEditTypeList.h"
#include "dialogs/typelist/TypeListDialogSupport.h"
#include "dialogs/typelist/TypeListDialogs.h"
#include "model/Strings.h"
#include "model/TypeList.h"
#include "platform/core/Profile.h"
#include "platform/core/ToolRun.h"
#include "platform/qt/QtToolService.h"
#include "platform/qt/WidgetPng.h"
#include "support/Fakes.h"
#include "support/TempDir.h"

namespace {

namespace ec = elementaryclass;
namespace ea = elementaryattribute;
namespace eo = elementaryoperation;
namespace en = editenum;
namespace tl = edittypelist;

using Strings = std::vector<std::string>;
using Step = std::function<void(CDlgModal&)>;

// Tries the id as a list and then as a combo box, so one helper serves both kinds of control. If
// neither lookup finds a control the result is empty, which looks the same as a control without
// entries.
std::vector<std::string> ListTexts(QWidget& root, int id) {
  std::vector<std::string> out;
  if (auto* lb = FindControlAs<QListWidget>(&root, id))
    for (int i = 0; i < lb->count(); ++i) out.push_back(lb->item(i)->text().toStdString());
  if (auto* cb = FindControlAs<QComboBox>(&root, id))
    for (int i = 0; i < cb->count(); ++i) out.push_back(cb->itemText(i).toStdString());
  return out;
}

// Gives the index of the selected entry, or -1 when none is selected, as the enumeration editor is
// expected to show right after it opens.
int Selected(QWidget& root, int id) { return ControlSelection(FindControl(&root, id)); }

// A control that is not found, or is no button, reads as unchecked, so an expected "false" does
// not by itself prove that the box exists.
bool IsChecked(QWidget& root, int id) {
  auto* b = FindControlAs<QAbstractButton>(&root, id);
  return b && b->isChecked();
}

// Qt reports a widget as disabled when one of its parents is disabled too, so this also covers
// controls that are switched off as a group. A missing control counts as disabled.
bool IsEnabled(QWidget& root, int id) {
  QWidget* w = FindControl(&root, id);
  return w && w->isEnabled();
}

// The declarations of the class's operations, in order.
Strings Declarations(const CElementaryClass& c) {
  Strings out;
  for (const auto& o : c.GetOperations()) out.push_back(o->GetDeclaration());
  return out;
}

// A list with an enumeration "Farbe" and an elementary class "Punkt" with
// one attribute, as the type boxes and the tree see it.
std::unique_ptr<CTypeList> SampleList() {
  auto types = std::make_unique<CTypeList>();
  auto farbe = std::make_unique<CEnum>();
  farbe->SetName("Farbe");
  // One value with an explicit number and one without, so the tests see both forms of an entry.
  farbe->GetValues() = {"Rot = 1", "Gruen"};
  types->AddEnum(std::move(farbe));
  auto punkt = std::make_unique<CElementaryClass>();
  punkt->SetName("Punkt");
  // Just the attribute is given here. The constructor and destructor are not added by hand, yet
  // the tests expect "Punkt();" and "virtual ~Punkt();" as operations 0 and 1.
  punkt->GetAttributes() = {"int x"};
  types->AddElementaryClass(std::move(punkt));
  return types;
}

class TypeListEditors : public ::testing::Test {
 protected:
  // The dialogs are registered before a test can open one, and the memory profile is in place
  // before the sample list is built.
  TypeListEditors() {
    RegisterTypeListDialogs();
    SetAppProfile(&profile);
    types = SampleList();
  }
  ~TypeListEditors() override {
    // The list goes while the memory profile is still the current one. The former profile has to
    // be restored in this body, because the member that replaced it is destroyed right after it.
    types.reset();
    SetAppProfile(previous);
  }
  // Looks the class up by name on each call and dereferences the result, so it is valid only while
  // the list holds a class called "Punkt". A test that renames or removes the class must keep its
  // own reference or look it up another way.
  CElementaryClass& Punkt() { return *types->FindElementaryClass("Punkt"); }

  // Runs the class editor on `c`; the steps play the class dialog and the
  // dialogs it opens, in order.
  int EditClass(CElementaryClass& c, std::vector<Step> steps) {
    // The steps are queued before the editor starts because the run blocks until the class dialog
    // closes. A step that presses a button which opens another dialog is still running while the
    // next step plays that dialog, so the steps stand in the order of opening, not of closing.
    for (auto& s : steps) script.Then(std::move(s));
    return c.Edit(types.get()) ? kIdOk : kIdCancel;
  }

  // Initialised before the constructor body installs the memory profile, and so it holds the
  // profile that was current before the test.
  Profile* previous = &AppProfile();
  MemoryProfile profile;
  ScriptedMessages messages;
  ScriptedFileDialogs files;
  std::unique_ptr<CTypeList> types;
  ModalScript script;
};

// ---------------------------------------------------------------- class

TEST_F(TypeListEditors, ANewAttributeWithTheAccessorBoxGetsItsAccessorsOnOk) {
  // Each case types one attribute and names the operations that must result. The accessors take
  // their name from the attribute without a leading "m_": "m_nCount" leaves "nCount" and gives
  // "GetnCount" and "SetnCount", while "count" has nothing to strip and gives "Getcount". A static
  // attribute, or one without a type, gets no accessors.
  struct Case {
    const char* what;
    std::string type, name;
    bool isStatic;
    std::string attribute;  // as stored
    Strings accessors;      // declarations added after constructor and destructor
    Strings bodies;
  };
  const Case cases[] = {
      {"a member name", "int", "m_nCount", false, "int m_nCount",
       {"int GetnCount();", "void SetnCount(int Init);"}, {"return m_nCount;", "m_nCount = Init;"}},
      {"a type of two words", "unsigned int", "m_x", false, "unsigned int m_x",
       {"unsigned int Getx();", "void Setx(unsigned int Init);"}, {"return m_x;", "m_x = Init;"}},
      {"a name without m_", "int", "count", false, "int count",
       {"int Getcount();", "void Setcount(int Init);"}, {"return count;", "count = Init;"}},
      {"a static attribute", "int", "m_nMax", true, "static int m_nMax", {}, {}},
      {"no type", "", "m_leer", false, " m_leer", {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new class for each case, so accessors from one case cannot show up in the next. It is not
    // part of the type list, which just supplies the types to choose from.
    CElementaryClass zaehler;
    zaehler.SetName("Zaehler");
    Strings shown;
    const int code = EditClass(
        zaehler, {[&](CDlgModal& m) {
                    // The box has to be set before the attribute is added, since the accessors are
                    // made as part of adding it.
                    ASSERT_TRUE(SetChecked(m, ec::kAccessors, true));
                    ASSERT_TRUE(PressButton(m, ec::kAddAttribute));
                    // PressButton comes back after the attribute dialog has closed, so the
                    // operation list already shows the new accessors here, before OK in the class
                    // dialog.
                    shown = ListTexts(m, ec::kOperations);
                    m.OnOK();
                  },
                  [&](CDlgModal& m) {
                    // A new attribute opens with the prefix "m_" as its name and with no type.
                    EXPECT_EQ(ControlText(m, ea::kName), "m_");
                    EXPECT_EQ(ControlText(m, ea::kType), "");
                    TypeText(m, ea::kName, c.name);
                    TypeText(m, ea::kType, c.type);
                    SetChecked(m, ea::kStaticBox, c.isStatic);
                    m.OnOK();
                  }});
    EXPECT_EQ(code, kIdOk);
    // The constructor and destructor come first, and the accessors follow in the order Get, Set.
    Strings expected = {"Zaehler();", "virtual ~Zaehler();"};
    expected.insert(expected.end(), c.accessors.begin(), c.accessors.end());
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(Declarations(zaehler), expected);
    // Type and name are joined with one blank even if the type is empty, which is why the case
    // without a type is stored as " m_leer" with a blank in front.
    EXPECT_EQ(zaehler.GetAttributes(), Strings{c.attribute});
    // Operations 0 and 1 are the constructor and destructor, so body i belongs to operation i + 2.
    // With "m_nCount", operation 2 returns the member and operation 3 assigns Init to it. Cases
    // without accessors skip the loop.
    for (std::size_t i = 0; i < c.bodies.size(); ++i) {
      ASSERT_NE(zaehler.GetOperation(int(i) + 2), nullptr);
      EXPECT_EQ(zaehler.GetOperation(int(i) + 2)->GetBody(), c.bodies[i]);
    }
  }
}

TEST_F(TypeListEditors, CancelDropsTheNewAttributeWithItsAccessorsButKeepsOperationsAndName) {
  // The reference is taken before the rename. Once the class is called "Punkt3D", Punkt() would no
  // longer find it.
  CElementaryClass& punkt = Punkt();
  const int code = EditClass(punkt, {[&](CDlgModal& m) {
                                         TypeText(m, ec::kName, "Punkt3D");
                                         // The constructor and destructor follow the name at once.
                                         EXPECT_EQ(ListTexts(m, ec::kOperations),
                                                   (Strings{"Punkt3D();", "virtual ~Punkt3D();"}));
                                         SetChecked(m, ec::kAccessors, true);
                                         PressButton(m, ec::kAddAttribute);
                                         PressButton(m, ec::kAddOperation);
                                         // Five entries: constructor, destructor, the two
                                         // accessors of m_z, and Laenge.
                                         EXPECT_EQ(ListTexts(m, ec::kOperations).size(), 5u);
                                         m.OnCancel();
                                       },
                                       [](CDlgModal& m) {
                                         TypeText(m, ea::kName, "m_z");
                                         TypeText(m, ea::kType, "int");
                                         m.OnOK();
                                       },
                                       [](CDlgModal& m) {
                                         TypeText(m, eo::kName, "Laenge");
                                         TypeText(m, eo::kReturnType, "double");
                                         m.OnOK();
                                       }});
  EXPECT_EQ(code, kIdCancel);
  // The templates are recorded as the dialogs open: 210 is the class, 209 the attribute, 133 the
  // operation.
  EXPECT_EQ(script.templates, (std::vector<int>{210, 209, 133}));
  // Cancel is not a full undo. The attribute and its two accessors are gone, while the typed name
  // and the separately added operation remain, because the editor works on the class itself for
  // those.
  EXPECT_EQ(punkt.GetName(), "Punkt3D");
  EXPECT_EQ(punkt.GetAttributes(), Strings{"int x"});
  EXPECT_EQ(Declarations(punkt), (Strings{"Punkt3D();", "virtual ~Punkt3D();", "double Laenge();"}));
}

TEST_F(TypeListEditors, ConstructorAndDestructorAreNeverRemoved) {
  auto laenge = std::make_unique<CElementaryOperation>();
  laenge->SetName("Laenge");
  // The new operation is appended behind the constructor and destructor and therefore has index 2.
  Punkt().AddOperation(std::move(laenge));
  EditClass(Punkt(), {[&](CDlgModal& m) {
              // Pressing the remove button on either of the two leaves all three entries in place.
              for (int index : {0, 1}) {
                SelectIndex(m, ec::kOperations, index);
                PressButton(m, ec::kRemoveOperation);
                EXPECT_EQ(ListTexts(m, ec::kOperations).size(), 3u) << index;
              }
              SelectIndex(m, ec::kOperations, 2);
              PressButton(m, ec::kRemoveOperation);
              EXPECT_EQ(ListTexts(m, ec::kOperations), (Strings{"Punkt();", "virtual ~Punkt();"}));
              // After a removal the selection goes back to the first entry.
              EXPECT_EQ(Selected(m, ec::kOperations), 0);
              // Cancel does not bring the removed operation back, as the check after the run
              // shows.
              m.OnCancel();
            }});
  EXPECT_EQ(Declarations(Punkt()), (Strings{"Punkt();", "virtual ~Punkt();"}));
}

TEST_F(TypeListEditors, AnEditedAttributeMovesToTheEndAndBlankOnesAreDropped) {
  // Replaces the sample attribute with three, so that a change of order can be seen.
  Punkt().GetAttributes() = {"int a", "int b", "int c"};
  const int code = EditClass(Punkt(), {[&](CDlgModal& m) {
                                         // The first attribute is selected as the dialog opens, so
                                         // the edit button works without a selection being made.
                                         EXPECT_EQ(Selected(m, ec::kAttributes), 0);
                                         PressButton(m, ec::kEditAttribute);  // cancelled
                                         EXPECT_EQ(Selected(m, ec::kAttributes), 0);
                                         // The second press leads to the step that types "a2" and
                                         // "unsigned int". The edited entry leaves position 0 and
                                         // is appended, so "int b" and "int c" move up and the
                                         // selection follows the entry to index 2.
                                         PressButton(m, ec::kEditAttribute);
                                         EXPECT_EQ(ListTexts(m, ec::kAttributes),
                                                   (Strings{"int b", "int c", "unsigned int a2"}));
                                         EXPECT_EQ(Selected(m, ec::kAttributes), 2);
                                         // Index 0 is "int b" by now, since the edited entry has
                                         // moved away. Its removal leaves "int c" and "unsigned
                                         // int a2".
                                         SelectIndex(m, ec::kAttributes, 0);
                                         PressButton(m, ec::kRemoveAttribute);
                                         PressButton(m, ec::kAddAttribute);  // emptied: a blank entry
                                         TypeText(m, ec::kBaseClass, "Basis");
                                         m.OnOK();
                                       },
                                       [](CDlgModal& m) { m.OnCancel(); },
                                       [](CDlgModal& m) {
                                         TypeText(m, ea::kName, "a2");
                                         TypeText(m, ea::kType, "unsigned int");
                                         m.OnOK();
                                       },
                                       [](CDlgModal& m) {
                                         // The type is empty as well, so the whole attribute is
                                         // blank and OK accepts it. An empty name together with a
                                         // type is refused instead, as the test of the names shows
                                         // for "int x".
                                         TypeText(m, ea::kName, "");
                                         m.OnOK();
                                       }});
  EXPECT_EQ(code, kIdOk);
  // The blank entry existed in the dialog's list but is left out when OK stores the attributes.
  EXPECT_EQ(Punkt().GetAttributes(), (Strings{"int c", "unsigned int a2"}));
  EXPECT_EQ(Punkt().GetBaseClass(), "Basis");
}

TEST_F(TypeListEditors, TheTypeBoxesOfferTheListsTypes) {
  Strings baseClasses, attributeTypes, returnTypes, parameterTypes;
  // The first step opens the other two dialogs, and each of them just reads its boxes and cancels,
  // so nothing in the class changes.
  EditClass(Punkt(), {[&](CDlgModal& m) {
                        baseClasses = ListTexts(m, ec::kBaseClass);
                        PressButton(m, ec::kAddAttribute);
                        PressButton(m, ec::kAddOperation);
                        m.OnCancel();
                      },
                      [&](CDlgModal& m) {
                        attributeTypes = ListTexts(m, ea::kType);
                        m.OnCancel();
                      },
                      [&](CDlgModal& m) {
                        returnTypes = ListTexts(m, eo::kReturnType);
                        parameterTypes = ListTexts(m, eo::kParameterType);
                        m.OnCancel();
                      }});
  // A base class can be chosen from the elementary classes alone: no standard types and no
  // enumerations. The class being edited is offered too.
  EXPECT_EQ(baseClasses, Strings{"Punkt"});
  // The attribute's box is sorted.
  EXPECT_EQ(attributeTypes, (Strings{"boolean", "Date", "double", "Farbe", "fixed", "float", "int", "Punkt",
                                     "String", "Time", "Uint", "void"}));
  // The unsorted order is the ten standard types, then the enumerations, then the elementary
  // classes. The sorted box holds the same twelve entries, ordered without regard to case, so
  // "Date" stands between "boolean" and "double".
  const Strings inOrder = {"void",  "String", "int",  "Uint", "float", "double", "fixed",
                           "boolean", "Date", "Time", "Farbe", "Punkt"};
  EXPECT_EQ(returnTypes, inOrder);
  EXPECT_EQ(parameterTypes, inOrder);
}

// ---------------------------------------------------------------- attribute

TEST_F(TypeListEditors, AttributeDeclarationsAreSplitAtTheLastBlank) {
  // A leading "static " is taken off first and the rest is split at its last blank: "static
  // unsigned long m_n" gives the checked box, the type "unsigned long" and the name "m_n". Without
  // a blank the whole text is the name, which is why "static" alone ends up as a name and leaves
  // the box unchecked.
  struct Case {
    std::string declaration;
    bool isStatic;
    std::string type, name;
    bool usable = true;  // the name; a keyword is refused on OK
  };
  const Case cases[] = {
      {"m_", false, "", "m_"},
      {"int m_nCount", false, "int", "m_nCount"},
      {"unsigned int m_x", false, "unsigned int", "m_x"},
      {"static unsigned long m_n", true, "unsigned long", "m_n"},
      {"static", false, "", "static", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.declaration);
    // The request writes the result back into the string it was given, so each case edits a copy
    // and keeps its original for the comparison.
    std::string declaration = c.declaration;
    script.Then([&](CDlgModal& m) {
      EXPECT_EQ(IsChecked(m, ea::kStaticBox), c.isStatic);
      EXPECT_EQ(ControlText(m, ea::kType), c.type);
      EXPECT_EQ(ControlText(m, ea::kName), c.name);
      m.OnOK();
      // A refused OK leaves the dialog open. The step must then cancel, or the modal run would
      // have no end.
      EXPECT_EQ(m.IsEnded(), c.usable);
      if (!c.usable) m.OnCancel();
    });
    EditElementaryAttributeRequest request(declaration, types.get());
    EXPECT_EQ(RunModalDialog(request), c.usable ? kIdOk : kIdCancel);
    // An accepted declaration is put together again from its parts. "m_" without a type therefore
    // comes back as " m_", with the joining blank in front, even though nothing was typed.
    EXPECT_EQ(declaration, c.usable ? (c.isStatic ? "static " : "") + c.type + " " + c.name : c.declaration);
  }
  // Cancel leaves the declaration as it was.
  std::string declaration = "int m_n";
  // The name is changed before the cancel, so an unchanged string proves that the edit was dropped
  // and not merely absent.
  script.Then([](CDlgModal& m) {
    TypeText(m, ea::kName, "m_k");
    m.OnCancel();
  });
  EditElementaryAttributeRequest request(declaration, types.get());
  EXPECT_EQ(RunModalDialog(request), kIdCancel);
  EXPECT_EQ(declaration, "int m_n");
}

// ---------------------------------------------------------------- operation

TEST_F(TypeListEditors, TheFlagsOfAnOperationExcludeEachOther) {
  CElementaryOperation op;
  op.SetName("Flaeche");
  script.Then([](CDlgModal& m) {
    // One action and the state expected after it. Both arrays follow the order of the boxes below:
    // static, virtual, pure virtual.
    struct Expect {
      int set;
      bool on;
      bool checked[3];
      bool enabled[3];
    };
    const int boxes[] = {eo::kStaticBox, eo::kVirtual, eo::kPureVirtual};
    // The steps build on each other. A checked box disables the other two, so it has to be cleared
    // before another one can be set. The last box stays checked, and OK stores it.
    const Expect steps[] = {
        {eo::kVirtual, true, {false, true, false}, {false, true, false}},
        {eo::kVirtual, false, {false, false, false}, {true, true, true}},
        {eo::kStaticBox, true, {true, false, false}, {true, false, false}},
        {eo::kStaticBox, false, {false, false, false}, {true, true, true}},
        {eo::kPureVirtual, true, {false, false, true}, {false, false, true}},
    };
    for (const Expect& s : steps) {
      ASSERT_TRUE(SetChecked(m, s.set, s.on));
      for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(IsChecked(m, boxes[i]), s.checked[i]) << s.set << " " << s.on << " box " << i;
        EXPECT_EQ(IsEnabled(m, boxes[i]), s.enabled[i]) << s.set << " " << s.on << " box " << i;
      }
    }
    m.OnOK();
  });
  EXPECT_TRUE(op.Edit(types.get()));
  EXPECT_TRUE(op.IsPureVirtual());
  EXPECT_FALSE(op.IsStatic());
  // Pure virtual is a flag of its own and does not set the virtual flag, yet the declaration still
  // begins with "virtual" and ends with "= 0". No return type was given, so none appears.
  EXPECT_FALSE(op.IsVirtual());
  EXPECT_EQ(op.GetDeclaration(), "virtual Flaeche() = 0;");
}

TEST_F(TypeListEditors, ConstructorAndDestructorKeepNameTypeAndFlags) {
  struct Case {
    int index;
    bool parameters;  // whose parameter controls are usable
  };
  // Index 0 is the constructor and 1 the destructor. A C++ destructor takes no parameters, so its
  // parameter controls are off as well, while the constructor may have some.
  for (const Case& c : {Case{0, true}, Case{1, false}}) {
    SCOPED_TRACE(c.index);
    script.Then([&](CDlgModal& m) {
      for (int id : {eo::kName, eo::kReturnType, eo::kStaticBox, eo::kVirtual, eo::kPureVirtual})
        EXPECT_FALSE(IsEnabled(m, id)) << id;
      for (int id : {eo::kParameters, eo::kParameterType, eo::kParameterName, eo::kAddParameter,
                     eo::kRemoveParameter})
        EXPECT_EQ(IsEnabled(m, id), c.parameters) << id;
      // The body is the one part that can be edited for both of them.
      EXPECT_TRUE(IsEnabled(m, eo::kText));
      TypeText(m, eo::kText, "init();");
      m.OnOK();
    });
    CElementaryOperation& op = *Punkt().GetOperation(c.index);
    // Remembered before the edit, since name, type and flags must come out unchanged while the
    // body is replaced.
    const std::string before = op.GetDeclaration();
    EXPECT_TRUE(op.Edit(types.get()));
    EXPECT_EQ(op.GetDeclaration(), before);
    EXPECT_EQ(op.GetBody(), "init();");
  }
}

TEST_F(TypeListEditors, ParametersAreEditedInPlaceAndBlankOnesDropped) {
  CElementaryOperation op;
  op.SetName("Skalieren");
  op.SetReturnType("void");
  // The first parameter has a type of two words, so the editor must split it at its last blank to
  // show "unsigned int" and "n".
  op.GetParameters() = {"unsigned int n", "double d"};
  script.Then([](CDlgModal& m) {
    // Entry 0 is selected and shown as the dialog opens.
    EXPECT_EQ(Selected(m, eo::kParameters), 0);
    EXPECT_EQ(ControlText(m, eo::kParameterType), "unsigned int");
    EXPECT_EQ(ControlText(m, eo::kParameterName), "n");
    // Typing in the field changes the selected entry in the list at once, without a button to
    // confirm it.
    TypeText(m, eo::kParameterName, "anzahl");
    EXPECT_EQ(ListTexts(m, eo::kParameters), (Strings{"unsigned int anzahl", "double d"}));
    // The new parameter goes to the end, becomes the selected entry and starts with empty fields,
    // so the typing that follows fills entry 2.
    PressButton(m, eo::kAddParameter);
    EXPECT_EQ(Selected(m, eo::kParameters), 2);
    EXPECT_EQ(ControlText(m, eo::kParameterName), "");
    TypeText(m, eo::kParameterType, "Farbe");
    TypeText(m, eo::kParameterName, "f");
    // This fourth entry stays empty and must not reach the operation on OK.
    PressButton(m, eo::kAddParameter);  // left blank
    SelectIndex(m, eo::kParameters, 1);
    EXPECT_EQ(ControlText(m, eo::kParameterType), "double");
    EXPECT_EQ(ControlText(m, eo::kParameterName), "d");
    SelectIndex(m, eo::kParameters, 0);
    // Removing entry 0 moves "double d" up into its place. The selection stays at 0 and the fields
    // must be refreshed to show the entry that is there now.
    PressButton(m, eo::kRemoveParameter);
    EXPECT_EQ(Selected(m, eo::kParameters), 0);
    EXPECT_EQ(ControlText(m, eo::kParameterName), "d");
    TypeText(m, eo::kReturnType, "Punkt");
    TypeText(m, eo::kText, "x = x * f;\ny = y * f;");
    ASSERT_TRUE(SetChecked(m, eo::kStaticBox, true));
    m.OnOK();
  });
  EXPECT_TRUE(op.Edit(types.get()));
  // Of the four entries one was removed and the blank one is dropped. The two that remain keep
  // their order.
  EXPECT_EQ(op.GetParameters(), (Strings{"double d", "Farbe f"}));
  EXPECT_EQ(op.GetDeclaration(), "static Punkt Skalieren(double d, Farbe f);");
  // Line ends from the text field are stored as CR LF, so the "\n" typed above comes back as
  // "\r\n".
  EXPECT_EQ(op.GetBody(), "x = x * f;\r\ny = y * f;");

  // Cancel changes nothing.
  script.Then([](CDlgModal& m) {
    // Works on "double d", since the first parameter is selected as the dialog opens. Both this
    // removal and the new name have to be gone after the cancel.
    PressButton(m, eo::kRemoveParameter);
    TypeText(m, eo::kName, "Anders");
    m.OnCancel();
  });
  EXPECT_FALSE(op.Edit(types.get()));
  EXPECT_EQ(op.GetDeclaration(), "static Punkt Skalieren(double d, Farbe f);");
}

// ---------------------------------------------------------------- enumeration

TEST_F(TypeListEditors, EnumEntriesGetTheirValuesAndBlankOnesAreDropped) {
  CEnum ampel;
  script.Then([](CDlgModal& m) {
    TypeText(m, en::kName, "Ampel");
    PressButton(m, en::kNewEntry);
    // An entry that has neither a name nor a value is shown as a single blank.
    EXPECT_EQ(ListTexts(m, en::kEntries), Strings{" "});
    TypeText(m, en::kCurrentEntry, "Rot");
    // Name and value are joined as "name = value", which gives "Rot = 1".
    TypeText(m, en::kValue, "1");
    PressButton(m, en::kNewEntry);
    TypeText(m, en::kCurrentEntry, "Gelb");
    PressButton(m, en::kNewEntry);
    TypeText(m, en::kCurrentEntry, "Gruen");
    // A value that is typed and then cleared must take the " = " with it, so that "Gruen" is left
    // and not "Gruen = ".
    TypeText(m, en::kValue, "4");
    TypeText(m, en::kValue, "");
    PressButton(m, en::kNewEntry);  // left blank
    EXPECT_EQ(ListTexts(m, en::kEntries), (Strings{"Rot = 1", "Gelb", "Gruen", " "}));
    m.OnOK();
  });
  // Edit returns true on OK. The blank fourth entry is not stored, while "Gelb" keeps its place
  // without a value.
  EXPECT_TRUE(ampel.Edit());
  EXPECT_EQ(ampel.GetName(), "Ampel");
  EXPECT_EQ(ampel.GetValues(), (Strings{"Rot = 1", "Gelb", "Gruen"}));
}

TEST_F(TypeListEditors, SelectingAnEnumEntryShowsItsParts) {
  CEnum& farbe = *types->FindEnum("Farbe");
  // The last value is written without blanks around "=", to show that both spellings are split
  // into name and value.
  farbe.GetValues() = {"Rot = 1", "Blau", "Weiss=7"};
  script.Then([](CDlgModal& m) {
    // Unlike the parameter list, this list opens with no entry selected.
    EXPECT_EQ(Selected(m, en::kEntries), -1);
    SelectIndex(m, en::kEntries, 0);
    EXPECT_EQ(ControlText(m, en::kCurrentEntry), "Rot");
    EXPECT_EQ(ControlText(m, en::kValue), "1");
    SelectIndex(m, en::kEntries, 2);
    EXPECT_EQ(ControlText(m, en::kCurrentEntry), "Weiss");
    EXPECT_EQ(ControlText(m, en::kValue), "7");
    SelectIndex(m, en::kEntries, 1);
    EXPECT_EQ(ControlText(m, en::kCurrentEntry), "Blau");
    EXPECT_EQ(ControlText(m, en::kValue), "");
    TypeText(m, en::kValue, "3");
    // Only the entry being edited is written anew. "Weiss=7" was selected and shown in its parts
    // but keeps its own spelling.
    EXPECT_EQ(ListTexts(m, en::kEntries), (Strings{"Rot = 1", "Blau = 3", "Weiss=7"}));
    // Removes "Blau = 3" from index 1, after which the first entry is selected and its parts are
    // shown.
    PressButton(m, en::kRemove);
    EXPECT_EQ(Selected(m, en::kEntries), 0);
    EXPECT_EQ(ControlText(m, en::kCurrentEntry), "Rot");
    // The two remaining entries go one after the other, each time from index 0. With the list
    // empty, both fields must be empty as well.
    PressButton(m, en::kRemove);
    PressButton(m, en::kRemove);
    EXPECT_EQ(ControlText(m, en::kCurrentEntry), "");
    EXPECT_EQ(ControlText(m, en::kValue), "");
    m.OnCancel();
  });
  EXPECT_FALSE(farbe.Edit());
  // All the removals took place in the dialog's own list, so the enumeration still has its three
  // values after the cancel.
  EXPECT_EQ(farbe.GetValues(), (Strings{"Rot = 1", "Blau", "Weiss=7"}));
}

// ---------------------------------------------------------------- names

TEST_F(TypeListEditors, NamesThatTheGeneratedFilesCannotUseAreRefusedOnOk) {
  // Selects which of the four editors a case goes through. They share one table because they
  // refuse a name with the same messages and in the same way.
  enum Editor { kEnum, kClass, kAttribute, kOperation };
  // The step types the input but does not press OK, which the loop does for each case. The fields
  // after the refused name matter only for refused cases, and a list of 0 means that no list is
  // involved.
  struct Case {
    const char* what;
    Editor editor;
    Step type;
    std::string refusedName;  // "-": accepted; empty: no name given
    int focus = 0;            // the field that gets the focus
    int list = 0;             // a list whose refused entry is selected
    int entry = 0;            // that entry
  };
  const Case cases[] = {
      {"no enumeration name", kEnum, [](CDlgModal& m) { TypeText(m, en::kName, ""); }, "", en::kName},
      {"an enumeration name with a blank", kEnum, [](CDlgModal& m) { TypeText(m, en::kName, "Farbe neu"); },
       "Farbe neu", en::kName},
      {"a keyword", kEnum, [](CDlgModal& m) { TypeText(m, en::kName, "enum"); }, "enum", en::kName},
      {"a value name with \"=\"", kEnum,
       [](CDlgModal& m) {
         PressButton(m, en::kNewEntry);
         TypeText(m, en::kCurrentEntry, "Rot=");
         TypeText(m, en::kValue, "1");
       },
       "Rot=", en::kCurrentEntry, en::kEntries},
      {"a value not shown", kEnum,
       [](CDlgModal& m) {
         // The bad name is in entry 0 while entry 1 is the selected one when OK is pressed. The
         // editor has to check all entries and go back to the refused one.
         PressButton(m, en::kNewEntry);
         TypeText(m, en::kCurrentEntry, "1Rot");
         PressButton(m, en::kNewEntry);
         TypeText(m, en::kCurrentEntry, "Gelb");
       },
       "1Rot", en::kCurrentEntry, en::kEntries},
      {"a value without a name", kEnum,
       [](CDlgModal& m) {
         // An entry with a value but no name is not blank, so it is refused for its missing name
         // instead of being dropped.
         PressButton(m, en::kNewEntry);
         TypeText(m, en::kValue, "3");
       },
       "", en::kCurrentEntry, en::kEntries},
      {"a good enumeration", kEnum,
       [](CDlgModal& m) {
         TypeText(m, en::kName, "Ampel_2");
         PressButton(m, en::kNewEntry);
         TypeText(m, en::kCurrentEntry, "Rot");
         TypeText(m, en::kValue, "1");
         // A blank entry does not stand in the way of OK.
         PressButton(m, en::kNewEntry);  // left blank
       },
       "-"},
      {"no class name", kClass, [](CDlgModal& m) { TypeText(m, ec::kName, ""); }, "", ec::kName},
      {"an umlaut", kClass, [](CDlgModal& m) { TypeText(m, ec::kName, "Grün"); }, "Grün", ec::kName},
      {"a leading digit", kClass, [](CDlgModal& m) { TypeText(m, ec::kName, "2D"); }, "2D", ec::kName},
      {"a good class", kClass, [](CDlgModal& m) { TypeText(m, ec::kName, "Punkt3D"); }, "-"},
      {"an attribute name with a blank", kAttribute, [](CDlgModal& m) { TypeText(m, ea::kName, "m x"); }, "m x",
       ea::kName},
      {"no attribute name", kAttribute, [](CDlgModal& m) { TypeText(m, ea::kName, ""); }, "", ea::kName},
      {"a type of two words", kAttribute,
       [](CDlgModal& m) {
         // The prefix alone is a usable name, and the type is not held to the rules for names: a
         // blank and a "*" are allowed in it.
         TypeText(m, ea::kName, "m_");
         TypeText(m, ea::kType, "unsigned char*");
       },
       "-"},
      {"no operation name", kOperation, [](CDlgModal& m) { TypeText(m, eo::kName, ""); }, "", eo::kName},
      {"an operation name with an umlaut", kOperation, [](CDlgModal& m) { TypeText(m, eo::kName, "Zählen"); },
       "Zählen", eo::kName},
      {"an operator", kOperation, [](CDlgModal& m) { TypeText(m, eo::kName, "operator=="); }, "-"},
      {"a parameter name with a blank", kOperation,
       [](CDlgModal& m) {
         SelectIndex(m, eo::kParameters, 1);
         TypeText(m, eo::kParameterName, "a b");
       },
       "a b", eo::kParameterName, eo::kParameters, 1},
      {"a parameter not shown", kOperation,
       [](CDlgModal& m) {
         // A keyword is typed as the name of parameter 1 and then parameter 0 is selected, so the
         // refused name is out of sight when OK is pressed.
         SelectIndex(m, eo::kParameters, 1);
         TypeText(m, eo::kParameterName, "double");
         SelectIndex(m, eo::kParameters, 0);
       },
       "double", eo::kParameterName, eo::kParameters, 1},
      {"a parameter without a name", kOperation,
       [](CDlgModal& m) {
         // The operation starts with two parameters, so the new one has index 2. It has a type and
         // no name and therefore does not count as blank.
         PressButton(m, eo::kAddParameter);
         TypeText(m, eo::kParameterType, "char*");
       },
       "", eo::kParameterName, eo::kParameters, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The recorder lives for the whole test, so it is emptied for each case and the messages below
    // belong to this case alone.
    messages.asked.clear();
    const bool accepted = c.refusedName == "-";
    // These results are read inside the step, because the dialog's controls are looked at while it
    // is still open.
    bool ended = false, focused = false;
    int selected = -1;
    script.Then([&](CDlgModal& m) {
      c.type(m);
      m.OnOK();
      ended = m.IsEnded();
      // An accepted dialog has ended, so there is no focus and no refused entry to look at.
      if (ended) return;
      QWidget* field = FindControl(&m, c.focus);
      // QWidget::focusWidget gives the child that was last given the focus, even if the window is
      // not active, which suits a headless run.
      QWidget* focus = m.focusWidget();
      // In a composite control, such as an editable combo box, a child can hold the focus instead
      // of the control itself. Both count.
      focused = field && focus && (focus == field || field->isAncestorOf(focus));
      if (c.list) selected = Selected(m, c.list);
      m.OnCancel();
    });
    // Every case makes all four elements new but edits just the one that its editor stands for.
    CEnum enumeration;
    CElementaryClass elementary;
    CElementaryOperation operation(false);
    std::string attribute = "int x";
    int code = kIdCancel;
    switch (c.editor) {
      case kEnum:
        enumeration.SetName("Farbe");
        code = enumeration.Edit() ? kIdOk : kIdCancel;
        break;
      case kClass:
        elementary.SetName("Punkt");
        code = elementary.Edit(types.get()) ? kIdOk : kIdCancel;
        break;
      case kAttribute: {
        // The request is declared in a block of its own, since C++ does not let a later case label
        // jump past its initialisation.
        EditElementaryAttributeRequest request(attribute, types.get());
        code = RunModalDialog(request);
        break;
      }
      case kOperation:
        operation.SetName("Zaehlen");
        operation.SetReturnType("void");
        // Two parameters, so that the cases can spoil entry 1 and can add an entry 2.
        operation.GetParameters() = {"int a", "int b"};
        code = operation.Edit(types.get()) ? kIdOk : kIdCancel;
        break;
    }
    EXPECT_EQ(code, accepted ? kIdOk : kIdCancel);
    EXPECT_EQ(ended, accepted);
    if (accepted) {
      EXPECT_TRUE(messages.asked.empty());
      continue;
    }
    // A missing name and an unusable name get different messages. The second one quotes the name,
    // so a wrong entry being refused would show up here.
    const std::string message = c.refusedName.empty() ? std::string(kMsgEnterName)
                                                      : FormatMessage(kMsgNotAnIdentifier, c.refusedName);
    // Exactly one message is expected, even if OK has several entries to check.
    EXPECT_EQ(messages.Texts(), Strings{message});
    EXPECT_TRUE(focused) << "the field with the name has the focus";
    if (c.list) EXPECT_EQ(selected, c.entry) << "the refused entry is shown";
    // Cancel leaves the element as it was.
    if (c.editor == kEnum) EXPECT_EQ(enumeration.GetName(), "Farbe");
    // Holds for each refused case: the attribute editor must leave the string alone, and the other
    // editors do not use it.
    EXPECT_EQ(attribute, "int x");
    if (c.editor == kClass) EXPECT_EQ(elementary.GetName(), "Punkt");
    if (c.editor == kOperation) EXPECT_EQ(operation.GetDeclaration(), "void Zaehlen(int a, int b);");
  }
  // Spells the text out once. The comparisons above build it with the same function and would not
  // notice a wrong wording.
  EXPECT_EQ(FormatMessage(kMsgNotAnIdentifier, "2D"),
            "Der Name \"2D\" kann in C++ nicht verwendet werden.\nEin Name besteht aus Buchstaben ohne Umlaute, "
            "Ziffern und \"_\", beginnt nicht mit einer Ziffer und ist kein Schlüsselwort von C++.");
}

TEST_F(TypeListEditors, CancelKeepsAClassNameThatIsTypedOnlyWhenItCanBeUsed) {
  struct Case {
    const char* typed;
    const char* kept;
  };
  // On cancel a usable name stays, so "Punkt2" is kept. "Pun kt" has a blank and "" is no name, so
  // the class goes back to "Punkt".
  const Case cases[] = {{"Punkt2", "Punkt2"}, {"Pun kt", "Punkt"}, {"", "Punkt"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    // Fetched by position and not by name, because the first case leaves the class with the name
    // "Punkt2". The name is then reset, so that each case starts from "Punkt".
    CElementaryClass* punkt = types->GetElementaryClasses()[0].get();
    punkt->SetName("Punkt");
    const int code = EditClass(*punkt, {[&](CDlgModal& m) {
      TypeText(m, ec::kName, c.typed);
      m.OnCancel();
    }});
    EXPECT_EQ(code, kIdCancel);
    EXPECT_EQ(punkt->GetName(), c.kept);
    // The constructor and destructor follow.
    EXPECT_EQ(Declarations(*punkt), (Strings{std::string(c.kept) + "();", "virtual ~" + std::string(c.kept) + "();"}));
  }
}

// ---------------------------------------------------------------- type list

QTreeWidget* Tree(QWidget& m) { return FindControlAs<QTreeWidget>(&m, tl::kTree); }

// The tree as lines, two blanks per level, each with its image number.
Strings TreeLines(QWidget& m) {
  Strings lines;
  // A std::function, because the walk has to call itself for the children and a plain lambda has
  // no name for that within its own body.
  std::function<void(QTreeWidgetItem*, int)> walk = [&](QTreeWidgetItem* item, int depth) {
    // An enumeration at depth 1 with image 3 becomes "  3 Farbe": two blanks, the number, one
    // blank, the text.
    lines.push_back(std::string(2 * depth, ' ') + std::to_string(item->data(0, tl::kRoleImage).toInt()) + " " +
                    item->text(0).toStdString());
    for (int i = 0; i < item->childCount(); ++i) walk(item->child(i), depth + 1);
  };
  QTreeWidget* tree = Tree(m);
  // Without a tree the loop does not start and the result is empty.
  for (int i = 0; tree && i < tree->topLevelItemCount(); ++i) walk(tree->topLevelItem(i), 0);
  return lines;
}

// Selects the item at the path of texts (root first), as a click would.
bool SelectItem(QWidget& m, const Strings& path) {
  // Goes down one level per text: the first is looked for among the top-level items and each later
  // one among the children of the item found before.
  QTreeWidget* tree = Tree(m);
  QTreeWidgetItem* item = nullptr;
  for (const std::string& text : path) {
    const int count = item ? item->childCount() : tree->topLevelItemCount();
    QTreeWidgetItem* found = nullptr;
    // Stops at the first match, so of two siblings with the same text the upper one is taken.
    for (int i = 0; i < count && !found; ++i) {
      QTreeWidgetItem* child = item ? item->child(i) : tree->topLevelItem(i);
      if (child->text(0).toStdString() == text) found = child;
    }
    // A text that is not found leaves the current selection as it was. Tests also use this result
    // to ask whether an item is still in the tree.
    if (!found) return false;
    item = found;
  }
  tree->setCurrentItem(item);
  return item && item->isSelected();
}

// Adds the type-list dialog and a directory to the editor fixture. The dialog works on the
// fixture's list, so a test sees its effects there after the run.
class TypeListDialog : public TypeListEditors {
 protected:
  // Runs the type-list dialog; the steps play it and what it opens.
  int Run(std::vector<Step> steps) {
    for (auto& s : steps) script.Then(std::move(s));
    // The request is made from the current list, so a test that replaces the list has to do so
    // before it calls Run.
    EditTypeListRequest request(*types);
    return RunModalDialog(request);
  }
  TempDir dir;
};

TEST_F(TypeListDialog, TheTreeShowsTheListInOrder) {
  // With a directory set, the dialog opens without asking for a folder. Most of the tests below
  // rely on this and thus need no folder answer for the opening.
  types->SetPath(dir.Path());
  Strings lines;
  Run({[&](CDlgModal& m) {
    lines = TreeLines(m);
    EXPECT_EQ(ControlText(m, tl::kPath), dir.Path());
    m.OnOK();
  }});
  // The numbers tell the kinds of item apart: 0 a heading, 2 a standard type, 3 an enumeration, 4
  // its values, 5 a class, 6 an attribute, 7 an operation. Attributes come before operations.
  const Strings expected = {
      "0 Standardtypen",
      "  2 void", "  2 String", "  2 int", "  2 Uint", "  2 float",
      "  2 double", "  2 fixed", "  2 boolean", "  2 Date", "  2 Time",
      "0 Aufzählungstypen",
      "  3 Farbe", "    4 Rot = 1", "    4 Gruen",
      "0 Elementare Klassen",
      "  5 Punkt", "    6 int x", "    7 Punkt();", "    7 virtual ~Punkt();",
  };
  EXPECT_EQ(lines, expected);
  EXPECT_TRUE(files.asked.empty()) << "a list with a directory asks for none";
}

TEST_F(TypeListDialog, WithoutADirectoryTheFolderChoiceComesFirst) {
  ASSERT_FALSE(types->HasPath());
  // Cancelled: the placeholder stays.
  files.Answer(std::nullopt);
  Run({[](CDlgModal& m) {
    EXPECT_EQ(ControlText(m, tl::kPath), kTypeListNoPath);
    m.OnOK();
  }});
  ASSERT_EQ(files.asked.size(), 1u);
  EXPECT_EQ(files.asked[0].kind, "dir");
  EXPECT_EQ(files.asked[0].title,
            "Bitte wählen sie zuerst einen Pfad an dem die Typenliste abgespeichert werden soll!");
  EXPECT_FALSE(types->HasPath());
  // Chosen: it becomes the list's directory.
  files.Answer(dir.Path() + "/");
  // The answer ends in a slash and the directory is shown and stored without it.
  Run({[&](CDlgModal& m) {
    EXPECT_EQ(ControlText(m, tl::kPath), dir.Path());
    // The directory was chosen before the dialog was shown and stays set although the dialog is
    // cancelled.
    m.OnCancel();
  }});
  EXPECT_EQ(types->GetPath(), dir.Path());
  // "Pfad" chooses again.
  files.Answer(dir.File("neu"));
  // The list has a directory by now, so opening asks nothing and the queued answer is left for the
  // button.
  Run({[](CDlgModal& m) {
    PressButton(m, tl::kChoosePath);
    m.OnOK();
  }});
  EXPECT_EQ(types->GetPath(), dir.File("neu"));
  // One question was cancelled, one was answered at the opening, and one came from the button.
  EXPECT_EQ(files.asked.size(), 3u);
}

TEST_F(TypeListDialog, ChoosingAFolderThatHoldsAListAsksWhetherToLoadIt) {
  // The folder "vorhanden" holds a list with "Richtung"; the list in memory
  // has "Farbe" and "Punkt".
  struct Case {
    // The answer is what the user would say if asked. In the last case there is no list in the
    // folder, so the question must not appear at all.
    const char* what;
    const char* file;  // the list file in the folder, none when empty
    MsgAnswer answer;
    bool asked, loaded;
  };
  const Case cases[] = {
      {"loaded", "__TYPE__.lst", MsgAnswer::Yes, true, true},
      {"kept", "__TYPE__.lst", MsgAnswer::No, true, false},
      {"spelled in another case", "__type__.lst", MsgAnswer::Yes, true, true},
      {"a folder without a list", "", MsgAnswer::Yes, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir folder;
    std::string before;
    if (*c.file) {
      CTypeList stored;
      stored.SetPath(folder.Path());
      auto richtung = std::make_unique<CEnum>();
      richtung->SetName("Richtung");
      stored.AddEnum(std::move(richtung));
      ASSERT_TRUE(stored.Save());
      // Save writes the name in capitals, so the file is renamed to get the other spelling. The
      // dialog must find the list under it even where the file system tells the two apart.
      if (std::string(c.file) != "__TYPE__.lst")
        std::filesystem::rename(folder.File("__TYPE__.lst"), folder.File(c.file));
      // The file's content before the dialog runs, to tell later whether it was overwritten.
      before = ReadFileText(folder.File(c.file));
    }
    // Loading replaces the contents of the list, so each case starts again with "Farbe" and
    // "Punkt". Its directory is set at once, so that the folder answer is used by the button and
    // not by the opening.
    types = SampleList();
    types->SetPath(dir.Path());
    messages.asked.clear();
    messages.Answer(c.answer);
    files.Answer(folder.Path());
    Strings lines;
    Run({[&](CDlgModal& m) {
      PressButton(m, tl::kChoosePath);
      // The new directory applies whether the stored list is loaded or not.
      EXPECT_EQ(ControlText(m, tl::kPath), folder.Path());
      lines = TreeLines(m);
      m.OnOK();
    }});
    EXPECT_EQ(messages.Texts(), c.asked ? Strings{CDlgEditTypeList::kAskLoadExisting} : Strings{});
    if (c.asked) EXPECT_EQ(messages.asked[0].buttons, MsgButtons::YesNo);
    EXPECT_EQ(types->GetPath(), folder.Path());
    // Loading replaces and does not merge: with "Richtung" in the list "Farbe" is gone, and the
    // other way round.
    EXPECT_EQ(types->FindEnum("Richtung") != nullptr, c.loaded);
    EXPECT_EQ(types->FindEnum("Farbe") != nullptr, !c.loaded);
    // The tree has to be filled again while the dialog is open, not just the list behind it.
    EXPECT_EQ(std::find(lines.begin(), lines.end(), "  3 Richtung") != lines.end(), c.loaded);
    // What the program does as it ends: a loaded list stays as it was, a
    // kept one is saved there.
    ASSERT_TRUE(types->Save());
    const std::string file = *c.file ? folder.File(c.file) : folder.File("__TYPE__.lst");
    // A loaded list leaves the same text as before. A kept one overwrites it with "Farbe" and
    // "Punkt". In the folder without a list the earlier text is empty, so the file that Save
    // writes counts as changed.
    EXPECT_EQ(ReadFileText(file) == before, c.loaded);
  }
  EXPECT_EQ(std::string(CDlgEditTypeList::kAskLoadExisting),
            "Im gewählten Verzeichnis gibt es bereits eine Typenliste.\nSoll sie geladen werden?");
}

TEST_F(TypeListDialog, RemovingAsksAndTakesTheWholeEnumerationOrClass) {
  struct Case {
    const char* what;
    Strings path;
    MsgAnswer answer;
    std::string asked;  // empty: nothing asked
    bool enumLeft, classLeft;
  };
  // The paths lead to items at different depths. A value or an operation is traced up to the
  // enumeration or class it belongs to, while headings and standard types cannot be removed and
  // raise no question.
  const Case cases[] = {
      {"an entry stands for its enumeration", {"Aufzählungstypen", "Farbe", "Gruen"}, MsgAnswer::Yes,
       "Den Aufzählungstyp \"Farbe\" wirklich entfernen?", false, true},
      {"the question answered no", {"Aufzählungstypen", "Farbe"}, MsgAnswer::No,
       "Den Aufzählungstyp \"Farbe\" wirklich entfernen?", true, true},
      {"an operation stands for its class", {"Elementare Klassen", "Punkt", "Punkt();"}, MsgAnswer::Yes,
       "Die elementare Klasse \"Punkt\" wirklich entfernen?", true, false},
      {"a standard type", {"Standardtypen", "int"}, MsgAnswer::Yes, "", true, true},
      {"a root", {"Elementare Klassen"}, MsgAnswer::Yes, "", true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A removal changes the list for good, so each case gets a new one.
    types = SampleList();
    types->SetPath(dir.Path());
    messages.asked.clear();
    messages.Answer(c.answer);
    Run({[&](CDlgModal& m) {
      ASSERT_TRUE(SelectItem(m, c.path));
      PressButton(m, tl::kRemove);
      // Used as a test of presence: the item can be selected exactly when it was not removed.
      EXPECT_EQ(SelectItem(m, {"Aufzählungstypen", "Farbe"}), c.enumLeft);
      EXPECT_EQ(SelectItem(m, {"Elementare Klassen", "Punkt"}), c.classLeft);
      // Cancel does not undo a removal. The checks after the run find the element missing from the
      // list itself.
      m.OnCancel();
    }});
    EXPECT_EQ(messages.Texts(), c.asked.empty() ? Strings{} : Strings{c.asked});
    EXPECT_EQ(types->FindEnum("Farbe") != nullptr, c.enumLeft);
    EXPECT_EQ(types->FindElementaryClass("Punkt") != nullptr, c.classLeft);
  }
}

TEST_F(TypeListDialog, AClassNamedLikeAnEnumerationIsEditedAndRemovedAsTheClass) {
  types->SetPath(dir.Path());
  auto same = std::make_unique<CEnum>();
  same->SetName("Punkt");
  // Enumeration and class now share a name, so the dialog has to go by the place of the item in
  // the tree. A search by name alone could hit the wrong one.
  types->AddEnum(std::move(same));
  messages.SetFallback(MsgAnswer::Yes);
  Run({[](CDlgModal& m) {
         ASSERT_TRUE(SelectItem(m, {"Elementare Klassen", "Punkt", "int x"}));
         // Sends the tree's signal directly in place of a mouse. The item is an attribute, and the
         // editor that opens is that of its class.
         emit Tree(m)->itemDoubleClicked(Tree(m)->currentItem(), 0);
         ASSERT_TRUE(SelectItem(m, {"Elementare Klassen", "Punkt"}));
         PressButton(m, tl::kRemove);
         m.OnOK();
       },
       [](CDlgModal& m) { m.OnCancel(); }});
  // 103 is the type-list dialog and 210 the class editor. No editor for the enumeration was
  // opened.
  EXPECT_EQ(script.templates, (std::vector<int>{103, 210}));
  EXPECT_EQ(types->FindElementaryClass("Punkt"), nullptr);
  // The enumeration of the same name has survived the removal.
  ASSERT_NE(types->FindEnum("Punkt"), nullptr);
  EXPECT_EQ(messages.Texts(), Strings{"Die elementare Klasse \"Punkt\" wirklich entfernen?"});
}

TEST_F(TypeListDialog, NewClassesAndEnumerationsJoinTheListOnlyOnOk) {
  types->SetPath(dir.Path());
  std::string proposed;
  Strings lines;
  Run({[&](CDlgModal& m) {
         // The four presses open the four editors played by the steps below: the first class and
         // enumeration are cancelled, the second pair is accepted.
         PressButton(m, tl::kNewClass);
         PressButton(m, tl::kNewEnum);
         PressButton(m, tl::kNewClass);
         PressButton(m, tl::kNewEnum);
         lines = TreeLines(m);
         m.OnOK();
       },
       [](CDlgModal& m) { m.OnCancel(); },
       [](CDlgModal& m) {
         // A name is typed before the cancel, so the element is seen to be dropped because of the
         // cancel and not because it is unnamed.
         TypeText(m, en::kName, "Leer");
         m.OnCancel();
       },
       [&](CDlgModal& m) {
         // A new class comes with a proposed name, so OK can be pressed without typing one.
         proposed = ControlText(m, ec::kName);
         m.OnOK();
       },
       [](CDlgModal& m) {
         TypeText(m, en::kName, "Ampel");
         m.OnOK();
       }});
  EXPECT_EQ(proposed, "Unbenannt");
  // "Punkt" and the accepted class. The cancelled one has left no trace.
  ASSERT_EQ(types->GetElementaryClasses().size(), 2u);
  EXPECT_EQ(Declarations(*types->GetElementaryClasses()[1]), (Strings{"Unbenannt();", "virtual ~Unbenannt();"}));
  ASSERT_EQ(types->GetEnums().size(), 2u);
  EXPECT_EQ(types->GetEnums()[1]->GetName(), "Ampel");
  EXPECT_EQ(lines.at(15), "  3 Ampel");
  EXPECT_EQ(lines.back(), "    7 virtual ~Unbenannt();");
}

TEST_F(TypeListDialog, GeneratingWithoutADirectoryIsRefused) {
  // Answers the folder question at the opening with a cancel, so the list still has no directory
  // when the button is pressed.
  files.Answer(std::nullopt);
  Run({[](CDlgModal& m) {
    PressButton(m, tl::kGenerate);
    m.OnOK();
  }});
  EXPECT_EQ(messages.Texts(), Strings{CDlgEditTypeList::kMsgNoPath});
  EXPECT_TRUE(FolderEntries(dir.Path()).empty());
}

TEST_F(TypeListDialog, LoadEditSaveAndGenerateWriteFilesThatCompile) {
  // What the folder holds before: one enumeration.
  {
    // A second list object in its own block writes the file, so the list under test can get
    // "Richtung" only by loading it.
    CTypeList stored;
    stored.SetPath(dir.Path());
    auto richtung = std::make_unique<CEnum>();
    richtung->SetName("Richtung");
    richtung->GetValues() = {"Links", "Rechts"};
    stored.AddEnum(std::move(richtung));
    ASSERT_TRUE(stored.Save());
  }
  // Empties the list in memory, so that what the tree shows after loading comes from the file.
  types->RemoveAll();
  types->SetPath(dir.Path());
  Strings loaded;
  Run({[&](CDlgModal& m) {
         PressButton(m, tl::kLoad);
         loaded = TreeLines(m);
         // The class editor takes the next step, which in turn opens the attribute and the
         // operation editor. The enumeration editor therefore comes last in the queue.
         PressButton(m, tl::kNewClass);
         PressButton(m, tl::kNewEnum);
         PressButton(m, tl::kSave);
         PressButton(m, tl::kGenerate);
         m.OnOK();
       },
       [](CDlgModal& m) {
         TypeText(m, ec::kName, "Zaehler");
         TypeText(m, ec::kDescription, "Zählt.\nMehr nicht.");
         SetChecked(m, ec::kAccessors, true);
         PressButton(m, ec::kAddAttribute);
         PressButton(m, ec::kAddOperation);
         m.OnOK();
       },
       [](CDlgModal& m) {
         TypeText(m, ea::kName, "m_nCount");
         TypeText(m, ea::kType, "unsigned int");
         m.OnOK();
       },
       [](CDlgModal& m) {
         TypeText(m, eo::kName, "Zaehlen");
         TypeText(m, eo::kReturnType, "void");
         SetChecked(m, eo::kVirtual, true);
         // The body uses the new attribute, so the generated source compiles only if the class
         // declares it.
         TypeText(m, eo::kText, "m_nCount++;");
         m.OnOK();
       },
       [](CDlgModal& m) {
         TypeText(m, en::kName, "Ampel");
         PressButton(m, en::kNewEntry);
         TypeText(m, en::kCurrentEntry, "Rot");
         TypeText(m, en::kValue, "1");
         PressButton(m, en::kNewEntry);
         TypeText(m, en::kCurrentEntry, "Gelb");
         m.OnOK();
       }});
  // GoogleTest evaluates the streamed text only on failure, so front() is not called while the
  // list of messages is empty.
  EXPECT_TRUE(messages.asked.empty()) << messages.Texts().front();
  EXPECT_EQ(loaded.at(11), "0 Aufzählungstypen");
  EXPECT_EQ(loaded.at(12), "  3 Richtung");

  // Reads the saved file into a fresh list, which shows what was really stored and not what is
  // still in memory.
  CTypeList reread;
  reread.SetPath(dir.Path());
  ASSERT_TRUE(reread.Load());
  ASSERT_NE(reread.FindEnum("Ampel"), nullptr);
  EXPECT_EQ(reread.FindEnum("Ampel")->GetValues(), (Strings{"Rot = 1", "Gelb"}));
  ASSERT_NE(reread.FindElementaryClass("Zaehler"), nullptr);
  EXPECT_EQ(Declarations(*reread.FindElementaryClass("Zaehler")),
            (Strings{"Zaehler();", "virtual ~Zaehler();", "unsigned int GetnCount();",
                     "void SetnCount(unsigned int Init);", "virtual void Zaehlen();"}));

  const std::string header = ReadFileText(dir.File("__TYPE__.h"));
  // The generated file uses CR LF and tabs, and there is no comma after the last value.
  EXPECT_NE(header.find("enum Ampel\r\n{\r\n\tRot = 1,\r\n\tGelb\r\n};"), std::string::npos);
  EXPECT_NE(header.find("\t\tunsigned int m_nCount;\r\n"), std::string::npos);
  // The compiler runs through a real tool service. It is a local object, so it must be taken out
  // again at the end, before it is destroyed.
  QtToolService tools;
  SetToolService(&tools);
  // With "-x c++" the header is read as a C++ source of its own, which shows that it compiles
  // without anything included before it. "-fsyntax-only" checks without writing an output file.
  EXPECT_TRUE(RunToolAndWait("g++", {"-fsyntax-only", "-x", "c++", dir.File("__TYPE__.h")}, dir.Path()).Succeeded());
  EXPECT_TRUE(RunToolAndWait("g++", {"-fsyntax-only", dir.File("__TYPE__.cpp")}, dir.Path()).Succeeded());
  SetToolService(nullptr);
}

TEST_F(TypeListDialog, Screenshots) {
  types->SetPath(dir.Path());
  // Gives the dialogs more to show: a second attribute with a longer type and, below, an operation
  // with a parameter.
  Punkt().GetAttributes() = {"int x", "unsigned int m_nY"};
  auto skalieren = std::make_unique<CElementaryOperation>();
  skalieren->SetName("Skalieren");
  skalieren->SetReturnType("void");
  skalieren->GetParameters() = {"double faktor"};
  Punkt().AddOperation(std::move(skalieren));
  std::vector<QString> paths;
  // Makes a step that takes one picture and cancels. The name is captured by value because the
  // step runs after this call has returned, whereas the paths are shared with the test.
  auto shoot = [&](const char* name) {
    return [&paths, name](CDlgModal& m) {
      paths.push_back(RenderToTestOutput(m, name));
      m.OnCancel();
    };
  };
  // The steps are queued in the order in which the dialogs open: type list, class, attribute,
  // operation, enumeration. This first one stays active until all the others are done.
  script.Then([&](CDlgModal& m) {
    paths.push_back(RenderToTestOutput(m, "dlg-type-list"));
    ASSERT_TRUE(SelectItem(m, {"Elementare Klassen", "Punkt"}));
    PressButton(m, tl::kEdit);
    ASSERT_TRUE(SelectItem(m, {"Aufzählungstypen", "Farbe"}));
    PressButton(m, tl::kEdit);
    m.OnOK();
  });
  script.Then([&](CDlgModal& m) {
    paths.push_back(RenderToTestOutput(m, "dlg-elementary-class"));
    PressButton(m, ec::kEditAttribute);
    // Index 2 is "Skalieren", the first operation behind the constructor and destructor.
    SelectIndex(m, ec::kOperations, 2);
    PressButton(m, ec::kEditOperation);
    // Back in the type list, the first step goes on and opens the enumeration.
    m.OnCancel();
  });
  script.Then(shoot("dlg-elementary-attribute"));
  script.Then(shoot("dlg-elementary-operation"));
  script.Then(shoot("dlg-enum"));
  EditTypeListRequest request(*types);
  RunModalDialog(request);
  // One picture for each of the five dialogs. A smaller number means that one of them did not
  // open.
  ASSERT_EQ(paths.size(), 5u);
  for (const QString& path : paths) {
    // An image that cannot be read has a width and height of 0, so the size checks also catch a
    // picture that was not written.
    QImage image(path);
    EXPECT_GT(image.width(), 150) << path.toStdString();
    EXPECT_GT(image.height(), 100) << path.toStdString();
  }
}

}  // namespace
