#pragma once
// The dialogs of the generated Java application as the generator sees them
// before it writes them: per non-abstract class an entry dialog (one object
// is created or edited) and a list dialog (all objects of the class), each
// with an ordered list of controls.  A control has a name, an optional
// label and pixel bounds in the generated dialog (origin top left, y
// downward); it measures and places itself and writes its own lines into
// each section of the dialog file.
//
// Label widths are measured by the caller's measure, the pixel width of a
// name in the program's default user-interface font.
#include <functional>
#include <memory>
#include <string>
#include <vector>

class CTextWriter;

namespace javaapp {

class CJavaApplication;
class CJavaDialog;

// The width in pixels of a text in the default user-interface font.
using LabelMeasure = std::function<int(const std::string&)>;

class CJavaGuiElement {
 public:
  virtual ~CJavaGuiElement() = default;
  std::string GetName() const { return m_name; }
  void SetName(const std::string& name) { m_name = name; }
  // The label, or the name when it has none.
  std::string GetLabel() const { return m_label.empty() ? m_name : m_label; }
  void SetLabel(const std::string& label) { m_label = label; }

  int x = 0;
  int y = 0;
  int width = 0;   // set for the OK and Cancel buttons only
  int height = 0;  // set for the OK and Cancel buttons only

 private:
  std::string m_label;
  std::string m_name;
};

// What every control can write; the root writes nothing.  `index` is the
// control's position in its dialog's list.
class CJavaGuiControl : public CJavaGuiElement {
 public:
  CJavaDialog* GetDialog() const { return m_dialog; }
  void SetDialog(CJavaDialog* dialog) { m_dialog = dialog; }

  virtual void WriteActionHandler(CTextWriter& out) const {}
  virtual void WriteActionDispatch(CTextWriter& out) const {}
  virtual void WriteListenerRegistration(CTextWriter& out) const {}
  // Places the control at the running position and moves it on.
  virtual void Layout(int& runningX, int& runningY) {}
  virtual void WriteInitTable(CTextWriter& out, int index) const {}
  virtual void WriteMemberDeclaration(CTextWriter& out) const {}
  virtual void WriteInitNew(CTextWriter& out) const {}
  virtual int GetHeight() const { return 0; }
  virtual void WriteInitFields(CTextWriter& out, int index) const {}
  virtual void WriteTableCase(CTextWriter& out, int index) const {}
  // Not empty for a control that is a column of the class's tables.
  virtual std::string GetColumnName() const { return {}; }
  virtual void WriteStoreFields(CTextWriter& out, int index) const {}
  virtual int GetLabelPixelWidth() const { return 0; }
  virtual int GetFieldWidthChars() const { return 0; }
  virtual void WriteDeclareControls(CTextWriter& out, int index) const {}
  virtual void WriteInitControls(CTextWriter& out, int index, int labelWidth) const {}

 private:
  CJavaDialog* m_dialog = nullptr;
};

// A right-aligned label with a text field, for one String attribute.
class CJavaTextFieldControl : public CJavaGuiControl {
 public:
  static constexpr int kHeight = 32;
  void SetFieldWidthChars(int chars) { m_fieldWidthChars = chars; }
  // The width of the label, measured once when the control is made.
  void SetLabelPixelWidth(int pixels) { m_labelPixelWidth = pixels; }

  void Layout(int& runningX, int& runningY) override;
  int GetHeight() const override { return kHeight; }
  void WriteInitFields(CTextWriter& out, int index) const override;
  void WriteTableCase(CTextWriter& out, int index) const override;
  std::string GetColumnName() const override { return GetName(); }
  void WriteStoreFields(CTextWriter& out, int index) const override;
  int GetLabelPixelWidth() const override { return m_labelPixelWidth; }
  int GetFieldWidthChars() const override { return m_fieldWidthChars; }
  void WriteDeclareControls(CTextWriter& out, int index) const override;
  void WriteInitControls(CTextWriter& out, int index, int labelWidth) const override;

 private:
  int m_fieldWidthChars = 0;
  int m_labelPixelWidth = 0;
};

// A push button; only OK and Cancel exist.
class CJavaButtonControl : public CJavaGuiControl {
 public:
  void WriteDeclareControls(CTextWriter& out, int index) const override;
  void WriteInitControls(CTextWriter& out, int index, int labelWidth) const override;
};

// What both tables of an association end share: the class at the far end,
// the width in characters, and a table model whose columns are the text
// fields of that class's entry dialog.
class CJavaTableControl : public CJavaGuiControl {
 public:
  std::string GetTargetClass() const { return m_targetClass; }
  void SetTargetClass(const std::string& name) { m_targetClass = name; }
  int GetWidthChars() const { return m_widthChars; }
  void SetWidthChars(int chars) { m_widthChars = chars; }

  void Layout(int& runningX, int& runningY) override;
  void WriteInitTable(CTextWriter& out, int index) const override;
  void WriteDeclareControls(CTextWriter& out, int index) const override;

 protected:
  // The label, the scroll pane of the given height and the table in it.
  void WriteTableControls(CTextWriter& out, int index, int paneHeight) const;
  // The row count and the object of a row in the model.
  virtual std::string RowCountExpression() const = 0;
  virtual std::string RowObjectExpression() const = 0;

 private:
  std::string m_targetClass;
  int m_widthChars = 0;
};

// The one object at a to-one end, with a chooser button.
class CJavaRefTableControl : public CJavaTableControl {
 public:
  static constexpr int kHeight = 63;
  int GetHeight() const override { return kHeight; }
  void WriteActionHandler(CTextWriter& out) const override;
  void WriteActionDispatch(CTextWriter& out) const override;
  void WriteListenerRegistration(CTextWriter& out) const override;
  void WriteMemberDeclaration(CTextWriter& out) const override;
  void WriteInitNew(CTextWriter& out) const override;
  void WriteInitFields(CTextWriter& out, int index) const override;
  void WriteStoreFields(CTextWriter& out, int index) const override;
  void WriteDeclareControls(CTextWriter& out, int index) const override;
  void WriteInitControls(CTextWriter& out, int index, int labelWidth) const override;

 protected:
  std::string RowCountExpression() const override;
  std::string RowObjectExpression() const override;
};

// The objects at a to-many end.
class CJavaListTableControl : public CJavaTableControl {
 public:
  static constexpr int kHeight = 156;
  int GetHeight() const override { return kHeight; }
  void WriteMemberDeclaration(CTextWriter& out) const override;
  void WriteInitNew(CTextWriter& out) const override;
  void WriteInitFields(CTextWriter& out, int index) const override;
  void WriteStoreFields(CTextWriter& out, int index) const override;
  void WriteInitControls(CTextWriter& out, int index, int labelWidth) const override;

 protected:
  std::string RowCountExpression() const override;
  std::string RowObjectExpression() const override;
};

// What the entry and the list dialog share: the controls (owned, in the
// order added), their measures and their layout.  Its name is the name of
// the class it edits or lists.
class CJavaDialog : public CJavaGuiElement {
 public:
  // A dialog narrower than this would cut its buttons.
  static constexpr int kMinWrittenWidth = 200;
  // The width of the Cancel button, whose caption "Abbrechen" needs it.
  static constexpr int kCancelWidth = 84;

  explicit CJavaDialog(const std::string& className);
  CJavaApplication* GetApplication() const { return m_application; }
  void SetApplication(CJavaApplication* application) { m_application = application; }

  // Appends the control and makes this its dialog.
  void AddControl(std::unique_ptr<CJavaGuiControl> control);
  const std::vector<std::unique_ptr<CJavaGuiControl>>& GetControls() const { return m_controls; }
  int GetMaxLabelWidth() const;
  int GetMaxFieldWidth() const;
  // The widest label plus 8 pixels per character of the widest field.
  int GetContentWidth() const;
  // 54 plus the heights of the controls.
  int GetContentHeight() const;
  void AddOkCancelButtons();
  void LayoutControls();

  // Identifier of the name + ("Lst" for a list) + "GUI".
  static std::string GetDialogClassName(const std::string& name, bool list);
  virtual std::string GetFileName() const = 0;
  virtual std::string BuildFile() const = 0;
  // The column names of the text fields, each quoted, separated by ", ".
  std::string ColumnNames() const;

 protected:
  // The head comment, the imports and the class head.
  void WriteHead(CTextWriter& out, const std::string& what, const std::vector<std::string>& imports,
                 const std::string& dialogClass) const;
  // The window and action listener classes and the window closing handler;
  // `dispatch` adds the controls' dispatch lines.
  void WriteListenerClasses(CTextWriter& out, const std::string& dialogClass, bool dispatch) const;
  // Constructors with a modal flag and with title and modal flag.
  static void WriteModalConstructor(CTextWriter& out, const std::string& dialogClass);
  static void WriteTitleConstructor(CTextWriter& out, const std::string& dialogClass);

 private:
  std::vector<std::unique_ptr<CJavaGuiControl>> m_controls;
  CJavaApplication* m_application = nullptr;
};

class CJavaEntryDialog : public CJavaDialog {
 public:
  using CJavaDialog::CJavaDialog;
  std::string GetFileName() const override;
  std::string BuildFile() const override;
};

class CJavaListDialog : public CJavaDialog {
 public:
  using CJavaDialog::CJavaDialog;
  std::string GetFileName() const override;
  std::string BuildFile() const override;
};

// The width in characters of a table that is added to the dialog now: the
// widest label in characters of 8 pixels plus the widest field, at least as
// wide as the row of buttons below it.
int TableWidthChars(const CJavaDialog& dialog);

}  // namespace javaapp
