// The display options, diagram-wide and for one class: what the view's
// modes and the class's codes say after the dialog, and which controls the
// user can reach.
#include <gtest/gtest.h>

#include <functional>

#include "SmallDialogsSupport.h"
#include "dialogs/class/DlgDisplayOptions.h"
#include "support/Fakes.h"

namespace {

using namespace displayoptions;

using Actions = std::function<void(QWidget&)>;

// Each row is one run of the dialog for the whole diagram: the view starts with `before`, `user`
// acts on the controls, and `after` must stand in the view once OK is pressed. A null `user` means
// OK at once, so such a row checks that codes read into the controls come back unchanged. The name
// becomes part of the test's name, so it must be unique and made of letters, digits or
// underscores.
struct DiagramCase {
  const char* name;
  int analysis;
  ViewModes before;
  Actions user;
  ViewModes after;
};

class DiagramWide : public ::testing::TestWithParam<DiagramCase> {};

// The null class pointer makes the dialog work on the view's modes instead of one class. The
// scripted step runs inside DoModal, so script and step must be set up before that call.
TEST_P(DiagramWide, OkWritesTheViewModes) {
  const DiagramCase& c = GetParam();
  FakeClassView view(c.before);
  CDlgDisplayOptions dlg(c.analysis, nullptr, view);
  ModalScript script;
  script.Then([&](CDlgModal& m) {
    // An ASSERT that fails in `user` returns from that function alone, so OK is still pressed and
    // the modal loop ends.
    if (c.user) c.user(m);
    PressButton(m, kIdOk);
  });
  EXPECT_EQ(dlg.DoModal(), kIdOk);
  EXPECT_EQ(view.modes, c.after);
  // Writing the view's modes does not count as a change of stored data, even in rows where `after`
  // differs from `before`.
  EXPECT_FALSE(dlg.ChangedStoredData());
  EXPECT_EQ(script.captions, std::vector<std::string>{"Anzeigeoptionen"});
}

// The modes are compartments, stereotype flag, attribute detail and operation detail.
// Compartments: 0 per class, 1 none, 2 attributes, 3 operations, 4 both. Attribute detail: 0 per
// class, 1 names, 2 with types, 3 with types and start values. Operation detail: 0 per class, 1
// names, 2 return types, 3 parameters, 4 both.
const DiagramCase kDiagramCases[] = {
    // Per class everywhere: the view's stereotype flag is left alone.
    {"PerClassKeepsTheStereotypeFlag", 0, {0, true, 0, 0}, nullptr, {0, true, 0, 0}},
    {"BothAndDetailsRoundTrip", 0, {4, true, 3, 4}, nullptr, {4, true, 3, 4}},
    {"AttributesTypesReturnTypesRoundTrip", 0, {2, false, 2, 2}, nullptr, {2, false, 2, 2}},
    {"OperationsParametersRoundTrip", 0, {3, false, 1, 3}, nullptr, {3, false, 1, 3}},
    {"NothingShownRoundTrips", 0, {1, false, 1, 1}, nullptr, {1, false, 1, 1}},
    {"ReleasingPerClassChoosesDiagramWide", 0, {0, false, 0, 0},
     [](QWidget& m) {
       // The per-class toggle has to go first, because the boxes of its group are disabled while
       // it is checked and SetChecked would return false. The attribute toggle is not touched, so
       // the third mode stays 0 while the others become 2, true and 4.
       ASSERT_TRUE(SetChecked(m, kClassesPerClass, false));
       ASSERT_TRUE(SetChecked(m, kAttributesShown, true));
       ASSERT_TRUE(SetChecked(m, kStereotypesShown, true));
       ASSERT_TRUE(SetChecked(m, kOperationsPerClass, false));
       ASSERT_TRUE(SetChecked(m, kParameters, true));
       ASSERT_TRUE(SetChecked(m, kReturnTypes, true));
     },
     {2, true, 0, 4}},
    {"PerClassAgainDropsTheDiagramChoice", 0, {4, true, 3, 2},
     [](QWidget& m) {
       ASSERT_TRUE(SetChecked(m, kClassesPerClass, true));
       ASSERT_TRUE(SetChecked(m, kAttributesPerClass, true));
       ASSERT_TRUE(SetChecked(m, kOperationsPerClass, true));
     },
     {0, true, 0, 0}},
    {"StartValuesBringTypes", 0, {1, false, 1, 1},
     [](QWidget& m) {
       // Start values cannot be shown without types, so checking one box checks the other and the
       // code goes from 1 straight to 3.
       ASSERT_TRUE(SetChecked(m, kStartValues, true));
       EXPECT_TRUE(IsChecked(m, kTypes));
     },
     {1, false, 3, 1}},
    {"TypesOffClearStartValues", 0, {1, false, 3, 1},
     [](QWidget& m) {
       // The same rule backwards: taking the types away takes the start values too, so 3 falls to
       // 1 and not to 2.
       ASSERT_TRUE(SetChecked(m, kTypes, false));
       EXPECT_FALSE(IsChecked(m, kStartValues));
     },
     {1, false, 1, 1}},
    {"OperationsAloneAndReturnTypesAlone", 0, {4, false, 1, 1},
     [](QWidget& m) {
       // Both compartments (4) without attributes leaves operations alone (3), and return types
       // without parameters give 2.
       ASSERT_TRUE(SetChecked(m, kAttributesShown, false));
       ASSERT_TRUE(SetChecked(m, kReturnTypes, true));
     },
     {3, false, 1, 2}},
    // The analysis model: only the group "Klasse" can be changed; the rest
    // goes back as it came.
    {"AnalysisChangesOnlyTheClassGroup", 1, {3, false, 2, 3},
     [](QWidget& m) {
       // Each refused call asks for the opposite of the present state: 2 means types without start
       // values, and 3 means parameters without return types. A call that got through would
       // therefore show up in the modes. Only the compartments move, from 3 to 4.
       EXPECT_FALSE(SetChecked(m, kTypes, false));
       EXPECT_FALSE(SetChecked(m, kStartValues, true));
       EXPECT_FALSE(SetChecked(m, kParameters, false));
       EXPECT_FALSE(SetChecked(m, kAttributesPerClass, true));
       EXPECT_FALSE(SetChecked(m, kOperationsPerClass, true));
       ASSERT_TRUE(SetChecked(m, kAttributesShown, true));
     },
     {4, false, 2, 3}},
    {"AnalysisPerClassStaysPerClass", 1, {0, true, 0, 0}, nullptr, {0, true, 0, 0}},
};

INSTANTIATE_TEST_SUITE_P(DisplayOptions, DiagramWide, ::testing::ValuesIn(kDiagramCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DisplayOptions, DiagramWideControlsFollowTheirPerClassToggles) {
  // Compartments and attribute detail start per class (0) and operation detail diagram-wide with
  // return types (2), so one opening shows both states of the toggles.
  FakeClassView view({0, false, 0, 2});
  CDlgDisplayOptions dlg(0, nullptr, view);
  ModalScript script;
  script.Then([](CDlgModal& m) {
    EXPECT_EQ(ControlText(m, kScope), "Gesamtes Diagramm");
    EXPECT_TRUE(IsChecked(m, kClassesPerClass));
    for (int id : {kAttributesShown, kOperationsShown, kStereotypesShown}) EXPECT_FALSE(Control<QWidget>(m, id)->isEnabled()) << id;
    EXPECT_FALSE(Control<QWidget>(m, kTypes)->isEnabled());
    // Operations are diagram-wide with return types.
    EXPECT_FALSE(IsChecked(m, kOperationsPerClass));
    EXPECT_TRUE(Control<QWidget>(m, kParameters)->isEnabled());
    EXPECT_TRUE(IsChecked(m, kReturnTypes));
    ASSERT_TRUE(SetChecked(m, kClassesPerClass, false));
    for (int id : {kAttributesShown, kOperationsShown, kStereotypesShown}) EXPECT_TRUE(Control<QWidget>(m, id)->isEnabled()) << id;
    ASSERT_TRUE(SetChecked(m, kOperationsPerClass, true));
    EXPECT_FALSE(Control<QWidget>(m, kParameters)->isEnabled());
    PressButton(m, kIdCancel);
  });
  EXPECT_EQ(dlg.DoModal(), kIdCancel);
  // Two toggles were changed before Cancel, so equal modes show that the dialog writes to the view
  // on OK and not while the user clicks.
  EXPECT_EQ(view.modes, (ViewModes{0, false, 0, 2}));
}

struct ClassCodes {
  int compartments, attributeDetail, operationDetail, stereotype;
  bool operator==(const ClassCodes&) const = default;
};

// GoogleTest prints the codes of a failed comparison through this operator. It is found by
// argument-dependent lookup, so it must stay in the namespace of ClassCodes.
std::ostream& operator<<(std::ostream& os, const ClassCodes& c) {
  return os << "{" << c.compartments << ", " << c.attributeDetail << ", " << c.operationDetail << ", "
            << c.stereotype << "}";
}

ClassCodes CodesOf(const CClass& c) {
  return {c.GetCompartments(), c.GetAttributeDetail(), c.GetOperationDetail(), c.IsStereotypeShown()};
}

struct ClassCase {
  const char* name;
  int analysis;
  ViewModes view;
  ClassCodes before;
  Actions user;
  ClassCodes after;
};

class OneClass : public ::testing::TestWithParam<ClassCase> {};

// With a class given, the dialog edits that class's own codes, and the view's modes merely decide
// which groups can be reached. The change flag must be set exactly when the codes differ, so
// pressing OK without an edit reports nothing.
TEST_P(OneClass, OkWritesTheClassCodes) {
  const ClassCase& c = GetParam();
  FakeClassView view(c.view);
  CClass klass;
  klass.SetName("Konto");
  klass.SetCompartments(c.before.compartments);
  klass.SetAttributeDetail(c.before.attributeDetail);
  klass.SetOperationDetail(c.before.operationDetail);
  klass.SetStereotypeShown(c.before.stereotype);
  CDlgDisplayOptions dlg(c.analysis, &klass, view);
  ModalScript script;
  script.Then([&](CDlgModal& m) {
    EXPECT_EQ(ControlText(m, kScope), "Konto");
    // The per-class toggles mean nothing for one class.
    for (int id : {kClassesPerClass, kAttributesPerClass, kOperationsPerClass})
      EXPECT_FALSE(Control<QWidget>(m, id)->isEnabled()) << id;
    if (c.user) c.user(m);
    PressButton(m, kIdOk);
  });
  EXPECT_EQ(dlg.DoModal(), kIdOk);
  EXPECT_EQ(CodesOf(klass), c.after);
  EXPECT_EQ(dlg.ChangedStoredData(), !(c.after == c.before));
  // The view's own modes are never touched from a class.
  EXPECT_EQ(view.modes, c.view);
}

// A class has no "per class" value, so its codes lie one below the view's: compartments 0 none, 1
// attributes, 2 operations, 3 both; attribute detail 0 names, 1 types, 2 start values too;
// operation detail 0 names, 1 return types, 2 parameters, 3 both. EditingEveryGroup thus goes from
// 3, 2, 3, 1 to 1, 1, 2, 0.
const ClassCase kClassCases[] = {
    {"UnchangedReportsNoChange", 0, {}, {3, 2, 3, 1}, nullptr, {3, 2, 3, 1}},
    {"EveryCodeRoundTrips", 0, {}, {2, 1, 2, 0}, nullptr, {2, 1, 2, 0}},
    {"NamesOnlyRoundTrip", 0, {}, {0, 0, 0, 1}, nullptr, {0, 0, 0, 1}},
    {"EditingEveryGroup", 0, {}, {3, 2, 3, 1},
     [](QWidget& m) {
       ASSERT_TRUE(SetChecked(m, kOperationsShown, false));
       ASSERT_TRUE(SetChecked(m, kStereotypesShown, false));
       ASSERT_TRUE(SetChecked(m, kStartValues, false));
       ASSERT_TRUE(SetChecked(m, kReturnTypes, false));
     },
     {1, 1, 2, 0}},
    {"StartValuesAloneStillMeanTypes", 0, {}, {3, 0, 0, 1},
     [](QWidget& m) { ASSERT_TRUE(SetChecked(m, kStartValues, true)); },
     {3, 2, 0, 1}},
    // While the view shows compartments diagram-wide the class keeps its
    // own, and its stereotype flag goes back with the value it had.
    {"DiagramWideCompartmentsKeepTheClassOnes", 0, {4, true, 0, 0}, {1, 2, 3, 0},
     [](QWidget& m) {
       // The view's stereotype flag is true but the class's is 0. The box is unchecked, so it
       // shows the class's value even while the view rules the group.
       EXPECT_FALSE(SetChecked(m, kOperationsShown, true));
       EXPECT_FALSE(SetChecked(m, kStereotypesShown, true));
       EXPECT_FALSE(IsChecked(m, kStereotypesShown));
     },
     {1, 2, 3, 0}},
    {"DiagramWideDetailsKeepTheClassOnes", 0, {0, false, 3, 4}, {3, 1, 1, 1},
     [](QWidget& m) {
       // The view fixes both details here but leaves compartments per class, so only the last step
       // takes effect and turns 3 into 2.
       EXPECT_FALSE(SetChecked(m, kStartValues, true));
       EXPECT_FALSE(SetChecked(m, kParameters, true));
       ASSERT_TRUE(SetChecked(m, kAttributesShown, false));
     },
     {2, 1, 1, 1}},
    {"AnalysisKeepsTheMemberDetails", 1, {}, {3, 1, 2, 1},
     [](QWidget& m) {
       EXPECT_FALSE(SetChecked(m, kTypes, false));
       EXPECT_FALSE(SetChecked(m, kParameters, false));
       ASSERT_TRUE(SetChecked(m, kAttributesShown, false));
     },
     {2, 1, 2, 1}},
};

INSTANTIATE_TEST_SUITE_P(DisplayOptions, OneClass, ::testing::ValuesIn(kClassCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DisplayOptions, CancelLeavesClassAndViewAsTheyWere) {
  FakeClassView view;
  CClass klass;
  klass.SetCompartments(3);
  CDlgDisplayOptions dlg(0, &klass, view);
  ModalScript script;
  script.Then([](CDlgModal& m) {
    SetChecked(m, kAttributesShown, false);
    SetChecked(m, kOperationsShown, false);
    PressButton(m, kIdCancel);
  });
  EXPECT_EQ(dlg.DoModal(), kIdCancel);
  EXPECT_EQ(klass.GetCompartments(), 3);
  EXPECT_FALSE(dlg.ChangedStoredData());
}

TEST(DisplayOptions, WhatTheClassBoxShowsAfterwards) {
  // The class box reads the codes that the dialog wrote.
  FakeClassView view;
  CClass klass;
  klass.SetCompartments(3);
  TestDrawServices services;
  // Both compartments must be visible beforehand, or the false expected after the dialog would
  // prove nothing about what OK wrote.
  ASSERT_TRUE(klass.ShowsAttributes(services));
  ASSERT_TRUE(klass.ShowsOperations(services));
  CDlgDisplayOptions dlg(0, &klass, view);
  ModalScript script;
  script.Then([](CDlgModal& m) {
    SetChecked(m, kAttributesShown, false);
    PressButton(m, kIdOk);
  });
  ASSERT_EQ(dlg.DoModal(), kIdOk);
  EXPECT_FALSE(klass.ShowsAttributes(services));
  EXPECT_TRUE(klass.ShowsOperations(services));
}

TEST(DisplayOptions, RendersToPng) {
  FakeClassView view({2, true, 3, 0});
  CDlgDisplayOptions dlg(0, nullptr, view);
  ModalScript script;
  // The path lives outside the step because it is checked after the dialog has closed. It stays
  // empty if the step never ran, which the ASSERT catches before the picture is opened.
  QString path;
  script.Then([&](CDlgModal& m) { path = RenderToTestOutput(m, "small-display-options"); });
  dlg.DoModal();
  ASSERT_FALSE(path.isEmpty());
  EXPECT_TRUE(IsVariedPicture(path));
}

}  // namespace
