// The lines that each kind of control writes into the sections of a dialog
// file.
#include "javaapp/ApplicationFrame.h"
#include "javaapp/GuiModel.h"
#include "javaapp/JavaIdentifier.h"
#include "platform/core/TextWriter.h"

namespace javaapp {

namespace {
std::string N(int value) { return std::to_string(value); }
}  // namespace

// ---------------------------------------------------------------- text field

void CJavaTextFieldControl::Layout(int& runningX, int& runningY) {
  // Text fields share one left edge; only runningY moves on, and runningX stays as it came in.
  x = 10;
  y = runningY;
  runningY += kHeight;
}

// Puts label and field in one row. With labelWidth 60 and 25 characters the label reaches from 10
// to 70, and the field starts at 74 and is 200 wide. The 14 is the left edge from Layout plus a
// gap of 4, so a change of x there needs one here.
void CJavaTextFieldControl::WriteInitControls(CTextWriter& out, int index, int labelWidth) const {
  const std::string stc = "stc" + N(index), edf = "edf" + N(index);
  // Inside a Java string literal the name goes through JavaStringText; the get and set calls use
  // it unchanged as part of an identifier.
  out.Write("\t\t" + stc + ".setText(\"" + JavaStringText(GetName()) + "\");\n");
  out.Write("\t\t" + stc + ".setBounds(" + N(x) + "," + N(y) + "," + N(labelWidth) + ",24);\n");
  out.Write("\t\t" + stc + ".setAlignment(java.awt.Label.RIGHT);\n");
  out.Write("\t\tadd(" + stc + ");\n");
  out.Write("\t\t" + edf + ".setBounds(" + N(labelWidth + 14) + "," + N(y) + "," + N(8 * m_fieldWidthChars) + ",24);\n");
  out.Write("\t\tadd(" + edf + ");\n");
}

// The index ties the sections together: control 3 is edf3 and stc3 here and must get the same
// index everywhere else.
void CJavaTextFieldControl::WriteDeclareControls(CTextWriter& out, int index) const {
  out.Write("\tjava.awt.TextField edf" + N(index) + " = new java.awt.TextField();\n");
  out.Write("\tjava.awt.Label stc" + N(index) + " = new java.awt.Label();\n");
}

// An attribute "Ort" needs a getOrt() in its class file that returns a String.
void CJavaTextFieldControl::WriteInitFields(CTextWriter& out, int index) const {
  out.Write("\t\t\tedf" + N(index) + ".setText(domainObject.get" + GetName() + "());\n");
}

// For "Ort" at index 2 this writes domainObject.setOrt(edf2.getText());
void CJavaTextFieldControl::WriteStoreFields(CTextWriter& out, int index) const {
  out.Write("\t\tdomainObject.set" + GetName() + "(edf" + N(index) + ".getText());\n");
}

// Writes one case of the switch that WriteInitTable opens. The index is a position in the far
// end's dialog and a column number at once, which only agrees while the text fields are the first
// controls there.
void CJavaTextFieldControl::WriteTableCase(CTextWriter& out, int index) const {
  out.Write("\t\t\t\t\t\tcase " + N(index) + ": retval = myObject.get" + GetName() + "(); break;\n");
}

// ---------------------------------------------------------------- button

void CJavaButtonControl::WriteInitControls(CTextWriter& out, int, int) const {
  // Buttons are told apart by name and not by index, so two of one name in a dialog would be
  // declared twice.
  const std::string bt = "bt_" + GetName();
  out.Write("\t\t" + bt + ".setLabel(\"" + JavaStringText(GetLabel()) + "\");\n");
  out.Write("\t\tadd(" + bt + ");\n");
  out.Write("\t\t" + bt + ".setBackground(java.awt.Color.lightGray);\n");
  out.Write("\t\t" + bt + ".setBounds(" + N(x) + "," + N(y) + "," + N(width) + "," + N(height) + ");\n");
}

void CJavaButtonControl::WriteDeclareControls(CTextWriter& out, int) const {
  out.Write("\tjava.awt.Button bt_" + GetName() + " = new java.awt.Button();\n");
}

// ---------------------------------------------------------------- tables

void CJavaTableControl::Layout(int& runningX, int& runningY) {
  x = 12;
  y = runningY;
  // GetHeight has to cover the label row and the pane, 24 + 39 = 63 pixels for a reference table
  // and 24 + 132 = 156 for a list table, or the next control would overlap.
  runningY += GetHeight();
}

// Writes what both kinds of table share: a label row of 24 pixels and the scroll pane below it.
// With 40 characters and a pane height of 39 the pane is 320 by 39 and the table 317 by 36.
void CJavaTableControl::WriteTableControls(CTextWriter& out, int index, int paneHeight) const {
  const std::string n = GetName(), stc = "stc" + N(index), pane = "jSP" + n, table = "tbl" + n;
  const int pixels = 8 * m_widthChars;
  out.Write("\t\t" + stc + ".setText(\"" + JavaStringText(n) + "\");\n");
  out.Write("\t\tadd(" + stc + ");\n");
  out.Write("\t\t" + stc + ".setBounds(" + N(x) + "," + N(y) + ",111,24);\n");
  out.Write("\t\t" + pane + ".setOpaque(true);\n");
  out.Write("\t\tadd(" + pane + ");\n");
  out.Write("\t\t" + pane + ".setBounds(" + N(x) + "," + N(y + 24) + "," + N(pixels) + "," + N(paneHeight) + ");\n");
  // The table is added to the pane's viewport and not to the dialog, so that it scrolls.
  out.Write("\t\t" + pane + ".getViewport().add(" + table + ");\n");
  out.Write("\t\t" + table + ".setBackground(java.awt.Color.white);\n");
  out.Write("\t\t" + table + ".setFont(new Font(\"Dialog\", Font.PLAIN, 12));\n");
  out.Write("\t\t" + table + ".setBounds(0,0," + N(pixels - 3) + "," + N(paneHeight - 3) + ");\n");
}

// The Swing classes carry their package name, so these lines need no import.
void CJavaTableControl::WriteDeclareControls(CTextWriter& out, int index) const {
  out.Write("\tcom.sun.java.swing.JScrollPane jSP" + GetName() + " = new com.sun.java.swing.JScrollPane();\n");
  out.Write("\tcom.sun.java.swing.JTable tbl" + GetName() + " = new com.sun.java.swing.JTable();\n");
  out.Write("\tjava.awt.Label stc" + N(index) + " = new java.awt.Label();\n");
}

void CJavaTableControl::WriteInitTable(CTextWriter& out, int) const {
  // The columns are the text fields of the far end's entry dialog; a class
  // without one (an abstract class) gives a table without columns.
  const CJavaApplication* application = GetDialog() ? GetDialog()->GetApplication() : nullptr;
  // Looked up while the text is written, not when the control is added, so the far end's class may
  // come later in the project.
  const CJavaEntryDialog* target = application ? application->FindEntryDialog(m_targetClass) : nullptr;
  const std::string n = GetName();
  // The type is needed for the cast below even when there is no entry dialog.
  const std::string td = target ? target->GetName() : m_targetClass;
  out.Write("\t\tTableModel dm" + n + " = new AbstractTableModel() {\n\n");
  // The column count is the length of this array, so an empty list gives zero columns.
  out.Write("\t\t\tprivate final String[] names = {" + (target ? target->ColumnNames() : std::string()) + "};\n\n");
  out.Write("\t\t\t// Anzahl der Spalten. Entspricht der Laenge des names-Array.\n");
  out.Write("\t\t\tpublic int getColumnCount() { return names.length; }\n");
  out.Write("\t\t\t// Anzahl der Zeilen. Entspricht der Laenge des data-Array.\n");
  out.Write("\t\t\tpublic int getRowCount() {\n");
  out.Write("\t\t\t\treturn " + RowCountExpression() + ";\n");
  out.Write("\t\t\t}\n");
  out.Write("\t\t\t// Gibt das Element der Zelle (row, col) zurueck.\n");
  out.Write("\t\t\tpublic Object getValueAt(int row, int col) {\n");
  // Vector.elementAt returns an Object, hence the cast. The expression names a member of the
  // dialog, so an object assigned later is found as well.
  out.Write("\t\t\t\t" + td + " myObject = (" + td + ")" + RowObjectExpression() + ";\n");
  out.Write("\t\t\t\tString retval = null;\n");
  out.Write("\t\t\t\tif(myObject != null)\n");
  out.Write("\t\t\t\t{\n");
  out.Write("\t\t\t\t\tswitch(col)\n");
  out.Write("\t\t\t\t\t{\n");
  if (target) {
    const auto& controls = target->GetControls();
    // Every control is asked, with its position counted from 0 over all controls.
    for (std::size_t i = 0; i < controls.size(); ++i) controls[i]->WriteTableCase(out, int(i));
  }
  out.Write("\t\t\t\t\t}\n");
  out.Write("\t\t\t\t}\n");
  // Without a linked object the cells are empty, never null.
  out.Write("\t\t\t\tif(retval == null) retval = \"\";\n");
  out.Write("\t\t\t\treturn retval;\n");
  out.Write("\t\t\t}\n\n");
  out.Write("\t\t\t// Die Namen der Spalten.\n");
  out.Write("\t\t\tpublic String getColumnName(int column) {return names[column];}\n\n");
  out.Write("\t\t\t// Die Klasse einer Spalte. Jede Spalte zeigt Text.\n");
  out.Write("\t\t\tpublic Class getColumnClass(int c) {return String.class;}\n\n");
  out.Write("\t\t\tpublic boolean isCellEditable(int row, int col) {return false;}\n");
  out.Write("\t\t};\n\n");
  out.Write("\t\t// Die Tabelle mit dem entsprechenden TableModel versehen.\n");
  out.Write("\t\ttbl" + n + ".setModel(dm" + n + ");\n");
}

// ---------------------------------------------------------------- reference table

std::string CJavaRefTableControl::RowCountExpression() const { return "1"; }
// The single row stays even while this member is null; the test of myObject in the written
// getValueAt covers that case.
std::string CJavaRefTableControl::RowObjectExpression() const { return "my" + GetName(); }

void CJavaRefTableControl::WriteInitControls(CTextWriter& out, int index, int) const {
  WriteTableControls(out, index, 39);
  const std::string chooser = "bt_Chs" + GetName();
  out.Write("\t\t" + chooser + ".setLabel(\"...\");\n");
  out.Write("\t\tadd(" + chooser + ");\n");
  out.Write("\t\t" + chooser + ".setBackground(java.awt.Color.lightGray);\n");
  // Ends flush with the pane: at x 12 and 40 characters it reaches from 300 to 332. Vertically it
  // ends at y + 20, above the pane at y + 24.
  out.Write("\t\t" + chooser + ".setBounds(" + N(x + 8 * GetWidthChars() - 32) + "," + N(y + 4) + ",32,16);\n\n");
}

void CJavaRefTableControl::WriteDeclareControls(CTextWriter& out, int index) const {
  // Without this call the label, pane and table would be used undeclared.
  CJavaTableControl::WriteDeclareControls(out, index);
  out.Write("\tjava.awt.Button bt_Chs" + GetName() + " = new java.awt.Button();\n");
}

// A role "Inhaber" to the class "Kunde" gives: protected Kunde myInhaber;
void CJavaRefTableControl::WriteMemberDeclaration(CTextWriter& out) const {
  out.Write("\tprotected " + GetTargetClass() + " my" + GetName() + ";\n");
}

// The dialog works on its own reference, so another choice reaches the domain object only through
// WriteStoreFields.
void CJavaRefTableControl::WriteInitFields(CTextWriter& out, int) const {
  out.Write("\t\t\tmy" + GetName() + " = domainObject." + GetName() + ";\n");
}

// A new object starts without a linked one: making one here would add a
// blank object to the far end's list every time the dialog opens.
void CJavaRefTableControl::WriteInitNew(CTextWriter& out) const { out.Write("\t\t\tmy" + GetName() + " = null;\n"); }

void CJavaRefTableControl::WriteStoreFields(CTextWriter& out, int) const {
  out.Write("\t\tdomainObject." + GetName() + " = my" + GetName() + ";\n");
}

// lSymAction has to be declared by the code around this line.
void CJavaRefTableControl::WriteListenerRegistration(CTextWriter& out) const {
  out.Write("\t\tbt_Chs" + GetName() + ".addActionListener(lSymAction);\n");
}

// The method called here is the one WriteActionHandler writes, so both names must be built alike.
void CJavaRefTableControl::WriteActionDispatch(CTextWriter& out) const {
  out.Write("\t\t\tif (object == bt_Chs" + GetName() + ")\n");
  out.Write("\t\t\t\tbt_Chs" + GetName() + "_ActionPerformed(event);\n");
}

void CJavaRefTableControl::WriteActionHandler(CTextWriter& out) const {
  out.Write("\tvoid bt_Chs" + GetName() + "_ActionPerformed(java.awt.event.ActionEvent event)\n\t{\n\t}\n\n");
}

// ---------------------------------------------------------------- list table

std::string CJavaListTableControl::RowCountExpression() const { return "my" + GetName() + "Liste.size()"; }
// Neither size() nor elementAt is guarded against null, so the member must hold a Vector before
// the table asks for its rows.
std::string CJavaListTableControl::RowObjectExpression() const { return "my" + GetName() + "Liste.elementAt(row)"; }

void CJavaListTableControl::WriteInitControls(CTextWriter& out, int index, int) const {
  WriteTableControls(out, index, 132);
  out.Write("\n");
}

// Vector stands without its package, so the dialog file has to import java.util.
void CJavaListTableControl::WriteMemberDeclaration(CTextWriter& out) const {
  out.Write("\tprotected Vector my" + GetName() + "Liste;\n");
}

// Takes the object's own Vector and no copy: an element added to it is in the domain object at
// once.
void CJavaListTableControl::WriteInitFields(CTextWriter& out, int) const {
  out.Write("\t\t\tmy" + GetName() + "Liste = domainObject." + GetName() + ";\n");
}

// An empty Vector instead of null, since the table calls size() on it; it then shows no rows.
void CJavaListTableControl::WriteInitNew(CTextWriter& out) const {
  out.Write("\t\t\tmy" + GetName() + "Liste = new Vector();\n");
}

// Needed for the Vector from WriteInitNew, which the domain object does not know before this line.
void CJavaListTableControl::WriteStoreFields(CTextWriter& out, int) const {
  out.Write("\t\tdomainObject." + GetName() + " = my" + GetName() + "Liste;\n");
}

}  // namespace javaapp
