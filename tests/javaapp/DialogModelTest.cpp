// The dialogs of the application before they are written (controls,
// measures, layout) and the lines of their files, and the frame.
#include <gtest/gtest.h>

#include "JavaAppFixture.h"
#include "javaapp/ApplicationFrame.h"
#include "javaapp/JavaModel.h"

namespace {

using namespace javaapp;
using D = TestDesignDiagram;

// Label widths by name, as a font would give them.
int Measured(const std::string& name) {
  // Fixed widths keep the expected measures free of the fonts on the machine. These two do not
  // follow the rule of 7 per character below, which would give 28 and 63.
  if (name == "Name") return 40;
  if (name == "Anschrift") return 56;
  return 7 * int(name.size());
}

// Makes the dialogs at once, so that a test can look at them straight away. The references handed
// out point into generation and are valid as long as this object is.
struct Generated {
  explicit Generated(D& d, LabelMeasure measure = Measured) : generation(d.diagram, std::move(measure)) {
    generation.CreateDialogs();
  }
  // The pointer is followed without a check, so the name must belong to a class that has a dialog.
  // For an abstract class FindEntryDialog gives null, and tests on that call it directly.
  const CJavaEntryDialog& Entry(const std::string& name) const {
    return *generation.Application().FindEntryDialog(name);
  }
  // The index counts the list dialogs in the order of the diagram and is not checked.
  const CJavaListDialog& List(std::size_t index) const { return *generation.Application().GetListDialogs()[index]; }
  CJavaApplicationGeneration generation;
};

TEST(JavaDialogModel, TheWorkedExampleOfLayoutAndSizes) {
  D d;
  CClass& kunde = AddEntity(d, "Kunde", {"Name", "Anschrift"});
  // An attribute of type int gets no control. The five controls are two text fields, the table for
  // Bank and two buttons.
  D::Attribute(kunde, {"Alter", "int"});  // no text field
  d.Connect(kunde, AddEntity(d, "Bank", {}), kConnectionAssociation);
  Generated g(d);
  const CJavaEntryDialog& dialog = g.Entry("Kunde");
  const auto& controls = dialog.GetControls();
  // Has to stop the test on failure, as the loop below uses the same index for the array of five
  // expected bounds.
  ASSERT_EQ(controls.size(), 5u);
  struct Bounds {
    int x, y, width, height;
  };
  // A text field takes 32 in height: 30, 62, and then the table at 94. The table takes 63 and the
  // end of the content another 24, so the content height is 94 + 63 + 24 = 181. The buttons stand
  // 20 below that, at 201. Width and height stay 0 except for the buttons; for the other controls
  // the measures appear when the file is written.
  const Bounds expected[] = {{10, 30, 0, 0}, {10, 62, 0, 0}, {12, 94, 0, 0}, {24, 201, 72, 24}, {104, 201, 84, 24}};
  for (std::size_t i = 0; i < controls.size(); ++i) {
    EXPECT_EQ(controls[i]->x, expected[i].x) << i;
    EXPECT_EQ(controls[i]->y, expected[i].y) << i;
    EXPECT_EQ(controls[i]->width, expected[i].width) << i;
    EXPECT_EQ(controls[i]->height, expected[i].height) << i;
  }
  const auto* table = dynamic_cast<const CJavaRefTableControl*>(controls[2].get());
  ASSERT_NE(table, nullptr);
  // The table is as wide as the widest label and the field together, counted in characters of 8:
  // 56 / 8 + 25 = 32.
  EXPECT_EQ(table->GetWidthChars(), 56 / 8 + 25);
  EXPECT_EQ(table->GetTargetClass(), "Bank");
  EXPECT_EQ(table->GetName(), "the_Bank");
  EXPECT_EQ(controls[3]->GetLabel(), "OK");
  EXPECT_EQ(controls[4]->GetLabel(), "Abbrechen");
  // The widest label is Anschrift with 56. The table's own label "the_Bank" has no part in it.
  EXPECT_EQ(dialog.GetMaxLabelWidth(), 56);
  EXPECT_EQ(dialog.GetMaxFieldWidth(), 25);
  EXPECT_EQ(dialog.GetContentHeight(), 181);
  // 56 for the labels and 25 characters of 8 for the fields give 256, the same as the 32
  // characters of the table.
  EXPECT_EQ(dialog.GetContentWidth(), 256);
  const std::string text = dialog.BuildFile();
  // The window is 48 larger than the content each way: 256 + 48 = 304 and 181 + 48 = 229. The
  // label "Name" measures 40 but gets the width 56 of the widest one, so that all labels are
  // equally wide.
  EXPECT_TRUE(HasLines(text, {"\t\tsetLayout(null);", "\t\tsetSize(304,229);", "\t\tsetVisible(false);",
                              "\t\tstc0.setText(\"Name\");", "\t\tstc0.setBounds(10,30,56,24);"}))
      << text;
  // The label of the table takes the first 24 of its height, so the scroll pane begins at 94 + 24
  // = 118.
  EXPECT_TRUE(HasLines(text, {"\t\tstc2.setText(\"the_Bank\");", "\t\tadd(stc2);", "\t\tstc2.setBounds(12,94,111,24);",
                              "\t\tjSPthe_Bank.setOpaque(true);", "\t\tadd(jSPthe_Bank);",
                              "\t\tjSPthe_Bank.setBounds(12,118,256,39);"}))
      << text;
  // The list dialog has the text fields alone.
  EXPECT_EQ(g.List(0).GetControls().size(), 4u);
}

TEST(JavaDialogModel, DialogsWithoutFieldsAreWideEnoughForTheirButtons) {
  D d;
  AddEntity(d, "Allein", {});
  CClass& konto = AddEntity(d, "Konto", {});
  D::Attribute(konto, {"", "String"});  // measures 0
  CClass& ziel = AddEntity(d, "Ziel", {});
  // Being abstract, Ziel gets no dialog, but the association to it still gives Leer a table.
  ziel.SetAbstract(1);
  d.Connect(AddEntity(d, "Leer", {}), ziel, kConnectionAssociation);
  int measured = 0;
  // The counter shows that the measure is not called at all here: neither for the attribute with
  // the empty name nor for the label of a table or a button. The lambda refers to the local
  // counter, which must therefore be declared before g.
  Generated g(d, [&](const std::string& s) {
    ++measured;
    return Measured(s);
  });
  EXPECT_EQ(measured, 0);
  EXPECT_EQ(g.Entry("Konto").GetMaxLabelWidth(), 0);
  const CJavaEntryDialog& allein = g.Entry("Allein");
  EXPECT_EQ(allein.GetControls().size(), 2u);
  EXPECT_EQ(allein.GetMaxLabelWidth(), 0);
  EXPECT_EQ(allein.GetContentWidth(), 0);
  // Without controls in front of the buttons the height is the starting position 30 plus the
  // closing 24.
  EXPECT_EQ(allein.GetContentHeight(), 54);
  // 48 by 102 would cut the buttons (24..176) off.
  const std::string text = allein.BuildFile();
  EXPECT_TRUE(HasLines(text, {"\t\tsetSize(200,102);", "\t\tsetVisible(false);", "\t\tbt_OK.setLabel(\"OK\");",
                              "\t\tadd(bt_OK);", "\t\tbt_OK.setBackground(java.awt.Color.lightGray);",
                              "\t\tbt_OK.setBounds(24,74,72,24);", "\t\tbt_Cancel.setLabel(\"Abbrechen\");"}))
      << text;
  // The methods for tables and fields are written even when there is nothing to put into them, so
  // that code calling them still compiles.
  EXPECT_TRUE(HasLines(text, {"\tpublic void initTable()", "\t{", "\t}"}));
  EXPECT_TRUE(HasLines(text, {"\t\tif(domainObject != null)", "\t\t{", "\t\t}", "\t\telse", "\t\t{", "\t\t}"}));
  // A table in a dialog without labels is as wide as the button row.
  const CJavaEntryDialog& leer = g.Entry("Leer");
  ASSERT_EQ(leer.GetControls().size(), 3u);
  // There is neither a label nor a field to take a width from, so the button row counts: 22
  // characters of 8 are 176.
  EXPECT_EQ(dynamic_cast<const CJavaTableControl&>(*leer.GetControls()[0]).GetWidthChars(), 22);
  // The table adds its 63 to the 54 of an empty dialog, and the window 48 more: 63 + 54 + 48 =
  // 165. The width stays at the minimum of 200.
  EXPECT_TRUE(HasLines(leer.BuildFile(), {"\t\tsetSize(200,165);"}));
}

TEST(JavaDialogModel, EachTableIsAsWideAsTheControlsBeforeIt) {
  D d;
  CClass& k = AddEntity(d, "Kunde", {"Name"});
  CClass& konto = AddEntity(d, "Konto", {});
  // The asterisk makes this a table listing many objects, while the connection to Bank gives one
  // for a single object.
  d.Connect(k, konto, kConnectionAssociation).SetEndMultiplicity("*");
  d.Connect(k, AddEntity(d, "Bank", {}), kConnectionAssociation);
  // Only "Name" has a width, so a table label that was measured by mistake could not hide behind a
  // large value of its own.
  Generated g(d, [](const std::string& s) { return s == "Name" ? 400 : 0; });
  const auto& controls = g.Entry("Kunde").GetControls();
  ASSERT_EQ(controls.size(), 5u);
  const auto& list = dynamic_cast<const CJavaListTableControl&>(*controls[1]);
  const auto& ref = dynamic_cast<const CJavaRefTableControl&>(*controls[2]);
  EXPECT_EQ(list.GetWidthChars(), 400 / 8 + 25);
  EXPECT_EQ(ref.GetWidthChars(), 400 / 8 + 25);  // tables never widen the dialog
  EXPECT_EQ(list.y, 62);
  // A list table takes 156 in height, against 63 for a table of a single object.
  EXPECT_EQ(ref.y, 62 + 156);
  // 400 for the label and 25 characters of 8 for the field give 600; neither table has added to
  // it.
  EXPECT_EQ(g.Entry("Kunde").GetContentWidth(), 400 + 200);
}

TEST(JavaDialogModel, NamesOfDialogsFromClassNames) {
  D d;
  // The underscore is the point of this name. It is dropped in the names of the dialog classes,
  // files and titles, but has to stay wherever the generated code refers to the domain class or
  // its static list, since that class keeps its name.
  AddEntity(d, "Konto_Import", {"Nummer"});
  Generated g(d);
  const CJavaEntryDialog& entry = g.Entry("Konto_Import");
  EXPECT_EQ(entry.GetFileName(), "KontoImportGUI.java");
  const std::string text = entry.BuildFile();
  for (const char* line : {"public class KontoImportGUI extends Dialog", "\tpublic KontoImportGUI(Frame parent)",
                           "\tpublic KontoImportGUI(Konto_Import myObject, Frame parent)",
                           "\tpublic KontoImportGUI(Frame parent, boolean modal)",
                           "\tpublic KontoImportGUI(Frame parent, String title, boolean modal)",
                           "\t\tsetTitle(\"Erfassen - KontoImport\");", "\tprotected Konto_Import domainObject;",
                           "\t\t\tif (object == KontoImportGUI.this)", "\t\t\tdomainObject = new Konto_Import();"})
    EXPECT_TRUE(HasLines(text, {line})) << line;
  EXPECT_EQ(g.List(0).GetFileName(), "KontoImportLstGUI.java");
  const std::string list = g.List(0).BuildFile();
  for (const char* line : {"public class KontoImportLstGUI extends Dialog", "\t\tsetTitle(\"Liste - KontoImport\");",
                           "\t\t\t\treturn Konto_Import.Konto_ImportListe.size();",
                           "\t\t\t\tKonto_Import myObject = (Konto_Import)Konto_Import.Konto_ImportListe.elementAt(row);",
                           "\t\t\t(new KontoImportGUI((Konto_Import)Konto_Import.Konto_ImportListe.elementAt("
                           "tblListe.getSelectedRow())   ,(Frame)getParent())).setVisible(true);"})
    EXPECT_TRUE(HasLines(list, {line})) << line;

  // Without a class name the dialog takes "UnnamedGUI" as its name. The file name adds "GUI" to
  // that as for any other name, and the name also stands in for the domain class.
  CJavaEntryDialog unnamed("");
  EXPECT_EQ(unnamed.GetName(), "UnnamedGUI");
  EXPECT_EQ(unnamed.GetFileName(), "UnnamedGUIGUI.java");
  EXPECT_TRUE(HasLines(unnamed.BuildFile(), {"\tprotected UnnamedGUI domainObject;"}));
}

TEST(JavaDialogModel, ListColumnsAreTheTextFieldsInOrder) {
  D d;
  CClass& k = AddEntity(d, "Kunde", {"Name", "Ort"});
  // This attribute has no text field and must not become a column either.
  D::Attribute(k, {"Alter", "int"});
  AddEntity(d, "Leer", {});
  Generated g(d);
  const std::string kunde = g.List(0).BuildFile();
  EXPECT_TRUE(HasLines(kunde, {"\t\t\tprivate final String[] names = {\"Name\", \"Ort\"};"}));
  // The case numbers are the positions in the array names. The two must be written in the same
  // order, or a column would show the value of another one.
  EXPECT_TRUE(HasLines(kunde, {"\t\t\t\t\t\tcase 0: retval = myObject.getName(); break;",
                               "\t\t\t\t\t\tcase 1: retval = myObject.getOrt(); break;", "\t\t\t\t\t}"}));
  const std::string leer = g.List(1).BuildFile();
  // With no columns the array and the switch are written empty, which is still valid Java.
  EXPECT_TRUE(HasLines(leer, {"\t\t\tprivate final String[] names = {};"}));
  EXPECT_TRUE(HasLines(leer, {"\t\t\t\t\tswitch(col)", "\t\t\t\t\t{", "\t\t\t\t\t}"}));
}

TEST(JavaDialogModel, TablesTakeTheirColumnsFromTheFarEndsEntryDialog) {
  D d;
  CClass& konto = AddEntity(d, "Konto", {"Nummer"});
  CClass& person = AddEntity(d, "Person", {"Name"});
  person.SetAbstract(1);
  // Kunde comes after Konto in the diagram, yet its text fields have to appear as columns in the
  // dialog of Konto. The columns must therefore not depend on the order in which the dialogs are
  // made.
  CClass& kunde = AddEntity(d, "Kunde", {"Ort", "Plz"});
  d.Connect(konto, person, kConnectionAssociation);
  // The start of this connection is Kunde, so one Konto has many Kunden and gets a list. The
  // connection to Person has no multiplicity, which counts as 1 and gives a single reference.
  d.Connect(kunde, konto, kConnectionAssociation).SetStartMultiplicity("0..*");
  Generated g(d);
  EXPECT_EQ(g.generation.Application().FindEntryDialog("Person"), nullptr);
  const std::string text = g.Entry("Konto").BuildFile();
  // An abstract far end has no dialog: no columns, no cases.
  EXPECT_TRUE(HasLines(text, {"\t\tTableModel dmthe_Person = new AbstractTableModel() {", "",
                              "\t\t\tprivate final String[] names = {};"}));
  // The reference may be null while no person is chosen, so the generated code tests it before
  // reading a column.
  EXPECT_TRUE(HasLines(text, {"\t\t\t\tPerson myObject = (Person)mythe_Person;", "\t\t\t\tString retval = null;",
                              "\t\t\t\tif(myObject != null)", "\t\t\t\t{", "\t\t\t\t\tswitch(col)", "\t\t\t\t\t{",
                              "\t\t\t\t\t}", "\t\t\t\t}"}));
  // The customers of an account: a list of the customer's text fields.
  EXPECT_TRUE(HasLines(text, {"\t\t\tprivate final String[] names = {\"Ort\", \"Plz\"};"}));
  EXPECT_TRUE(HasLines(text, {"\t\t\t\treturn mythe_KundeListe.size();"}));
  // In a list the row selects the object, while the table of a single object reads its one
  // variable.
  EXPECT_TRUE(HasLines(text, {"\t\t\t\tKunde myObject = (Kunde)mythe_KundeListe.elementAt(row);"}));
  EXPECT_TRUE(HasLines(text, {"\t\t\t\t\t\tcase 0: retval = myObject.getOrt(); break;",
                              "\t\t\t\t\t\tcase 1: retval = myObject.getPlz(); break;"}));
  // Emptying the dialog follows the kind of table: the reference becomes null, and the list a new
  // Vector, so that its size can still be asked for.
  EXPECT_TRUE(HasLines(text, {"\t\t\tmythe_Person = null;", "\t\t\tmythe_KundeListe = new Vector();"}));
}

TEST(JavaDialogModel, ReflexiveAssociationsStayOutOfTheDialogs) {
  D d;
  CClass& k = AddEntity(d, "Kunde", {"Name"});
  d.Connect(k, k, kConnectionAssociation).SetEndMultiplicity("*");
  Generated g(d);
  // The text field and the two buttons; a table for the association would make it four or more.
  EXPECT_EQ(g.Entry("Kunde").GetControls().size(), 3u);
}

TEST(JavaFrame, MenusAndHandlersForTheDialogsOfTheGeneration) {
  D d;
  d.diagram.SetName("Allgemeines OOD Klassendiagramm");
  // Umlauts and ß are spelled out and the underscore is dropped in names of dialogs and menu
  // entries: GroesseTyp. Role names differ here, as they keep their umlauts.
  AddEntity(d, "Größe_Typ", {}).SetAbstract(0);
  AddEntity(d, "Basis", {}).SetAbstract(1);
  Generated g(d);
  const CJavaApplication& app = g.generation.Application();
  // The identifier of the application drops the blanks of the diagram's name, while the window
  // title below keeps them.
  EXPECT_EQ(app.GetFileName(), "AllgemeinesOODKlassendiagramm.java");
  const std::string text = app.BuildFile();
  for (const char* line :
       {"public class AllgemeinesOODKlassendiagramm extends Frame", "\t\tsetTitle(\"Allgemeines OOD Klassendiagramm\");",
        "\t\tmiErfGroesseTyp = new java.awt.MenuItem(\"GroesseTyp\");", "\t\tmenu3.add(miLstGroesseTyp);",
        "\t\t(new GroesseTypGUI(this, true)).setVisible(true);", "\t\t(new GroesseTypLstGUI(this, true)).setVisible(true);",
        "\t\t\tif (object == AllgemeinesOODKlassendiagramm.this)",
        "\t\t(new AllgemeinesOODKlassendiagramm()).setVisible(true);"})
    EXPECT_TRUE(HasLines(text, {line})) << line;
  // An abstract class must leave no trace in the frame: a menu entry would refer to a dialog class
  // that does not exist.
  EXPECT_EQ(text.find("Basis"), std::string::npos);
  // The folder is put in front as it is, so it has to end with a slash. The entry dialog of a
  // class comes before its list dialog.
  EXPECT_EQ(app.GetDialogFileList("/x/"), (std::vector<std::string>{"/x/GroesseTypGUI.java", "/x/GroesseTypLstGUI.java"}));
  EXPECT_EQ(app.FindEntryDialog("Basis"), nullptr);

  // Without classes that get dialogs the menus are empty; without a name
  // the application is "UnnamedApp"; a title is a string literal.
  const std::pair<const char*, const char*> names[] = {{"", "UnnamedApp"}, {"---", "UnnamedApp"}, {"Die \"Bank\"", "DieBank"}};
  for (const auto& [name, id] : names) {
    D empty;
    empty.diagram.SetName(name);
    AddEntity(empty, "Basis", {}).SetAbstract(1);
    Generated e(empty);
    const std::string frame = e.generation.Application().BuildFile();
    EXPECT_EQ(e.generation.Application().GetFileName(), std::string(id) + ".java");
    EXPECT_TRUE(HasLines(frame, {"\t\tmenu2 = new java.awt.Menu(\"Erfassen\");", "\t\tmainMenuBar.add(menu2);",
                                 "\t\tmenu3 = new java.awt.Menu(\"Listen\");", "\t\tmainMenuBar.add(menu3);"}))
        << name;
    // The title falls back only for an empty name. "---" therefore remains the title although the
    // class is called UnnamedApp.
    const std::string title = *name ? std::string(name) : std::string("UnnamedApp");
    // Quotes in the title need a backslash in the generated Java, or the string literal would end
    // early.
    EXPECT_TRUE(HasLines(frame, {"\t\tsetTitle(\"" + (title == "Die \"Bank\"" ? "Die \\\"Bank\\\"" : title) + "\");"}))
        << frame;
  }
}

}  // namespace
