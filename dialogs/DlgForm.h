#pragma once
// The base of every dialog and property page: a described set of controls,
// the data exchange between members and controls, and notifications of what
// the user does.
//
//   class CDlgSample : public CDlgBase {
//    public:
//     CDlgSample() : CDlgBase(SampleTemplate()) { OnClicked(1042, [this] { OnStereotype(); }); }
//    protected:
//     void DoDataExchange(CDataExchange& dx) override { dx.Text(1148, m_name, 40); dx.Check(1076, m_abstract); }
//   };
//
// Notifications fire for what the user does, never while the dialog fills
// its own controls: not during OnInitDialog, not during UpdateData(false) and
// not inside a Filling scope.
#include <QDialog>
#include <QPointer>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "dialogs/DialogBuilder.h"
#include "dialogs/DialogTemplate.h"
#include "platform/core/Ui.h"

class CDataExchange;
class CUpDownControl;
class QIcon;

enum class ControlEvent {
  Changed,        // text edited, box checked or cleared, radio chosen, selection or value changed
  Clicked,        // button, check box or radio button clicked
  DoubleClicked,  // entry of a list box, tree or list view double-clicked
};

class CDlgForm {
 public:
  explicit CDlgForm(DialogTemplate tmpl);
  virtual ~CDlgForm();
  CDlgForm(const CDlgForm&) = delete;
  CDlgForm& operator=(const CDlgForm&) = delete;

  const DialogTemplate& Template() const { return m_template; }
  // Controls exist once the dialog or page has been created for its run.
  bool IsCreated() const { return m_created; }
  QWidget* GetDlgItem(int id) const { return m_controls.Get(id); }
  template <class T>
  T* GetItem(int id) const {
    return dynamic_cast<T*>(GetDlgItem(id));
  }
  const ControlTemplate* ControlOf(int id) const { return m_controls.TemplateOf(id); }
  const std::vector<int>* RadioGroupOf(int id) const { return m_controls.RadioGroupOf(id); }

  // Controls to members (true) or members to controls (false).  Reading
  // validates: on a refused value the message has been shown, the control has
  // the focus and the result is false.  Only OK, Apply and "Anwenden" read
  // this way.
  bool UpdateData(bool saveAndValidate = true);
  // Controls to members while the user works (a click or keystroke that the
  // dialog reacts to): nothing is validated, refused or written back.
  void ReadControls();
  // Gives the focus to the first control that takes it, its text selected,
  // as the dialog or page opens.
  QWidget* FocusFirstControl();

  void On(int id, ControlEvent event, std::function<void()> handler);
  void OnChanged(int id, std::function<void()> handler) { On(id, ControlEvent::Changed, std::move(handler)); }
  void OnClicked(int id, std::function<void()> handler) { On(id, ControlEvent::Clicked, std::move(handler)); }
  void OnDoubleClicked(int id, std::function<void()> handler) {
    On(id, ControlEvent::DoubleClicked, std::move(handler));
  }
  // An up-down control's steps: -1 for its up arrow, +1 for its down arrow.
  void OnStep(int id, std::function<void(int)> handler);

  // Small control helpers (none of them notifies; texts of multi-line edits
  // are in the model's CR LF form).
  void EnableItem(int id, bool enable);
  bool IsItemEnabled(int id) const;
  std::string GetItemText(int id) const;
  void SetItemText(int id, const std::string& text);
  // Sets or clears a check box or radio button.
  void CheckItem(int id, bool checked);
  int AddString(int id, const std::string& text);  // combo or list box, see AddControlString
  // A tab with its picture at the end of a tab row; its index, -1 when the
  // control is no tab row.
  int AddTab(int id, const std::string& text, const QIcon& icon);
  void ResetContent(int id);
  // Entries by position, keeping the selection (see InsertControlString).
  int InsertString(int id, int index, const std::string& text);
  bool DeleteString(int id, int index);
  bool ReplaceString(int id, int index, const std::string& text);
  std::string GetString(int id, int index) const;  // empty when there is no such entry
  int GetCount(int id) const;
  int GetCurSel(int id) const;  // -1 for none
  void SetCurSel(int id, int index);

  // While a Filling lives, control changes are the dialog's own.
  class Filling {
   public:
    explicit Filling(CDlgForm& form) : m_form(form) { ++m_form.m_filling; }
    ~Filling() { --m_form.m_filling; }
    Filling(const Filling&) = delete;
    Filling& operator=(const Filling&) = delete;

   private:
    CDlgForm& m_form;
  };
  bool IsFilling() const { return m_filling > 0; }

 protected:
  virtual void DoDataExchange(CDataExchange& dx) {}
  // Runs once the controls exist, inside a Filling scope.  The default fills
  // the controls from the members.
  virtual void OnInitDialog() { UpdateData(false); }

  // Builds the controls into `host`, connects their notifications and lays
  // them out, so that they have their sizes when OnInitDialog runs.
  void CreateControls(QWidget* host);
  // OnInitDialog in a Filling scope.
  void RunInitDialog();

 private:
  void Fire(int id, ControlEvent event);
  void FireStep(int id, int step);
  void Connect(int id, QWidget* w, ControlKind kind);

  DialogTemplate m_template;
  DialogControls m_controls;
  std::multimap<std::pair<int, ControlEvent>, std::function<void()>> m_handlers;
  std::multimap<int, std::function<void(int)>> m_stepHandlers;
  std::vector<QPointer<CUpDownControl>> m_upDowns;
  std::vector<QMetaObject::Connection> m_connections;
  int m_filling = 0;
  bool m_created = false;
};

// A dialog that runs modally: DoModal shows it and returns its end code.
// While a ModalScript is active (tests), DoModal hands the prepared dialog to
// the script's next step instead of entering an event loop.
class CDlgModal : public QDialog {
 public:
  explicit CDlgModal(QWidget* parent = nullptr);
  // kIdOk, kIdCancel or the code given to EndDialog.
  int DoModal();
  void EndDialog(int code);
  bool IsEnded() const { return m_ended; }
  // The dialog template number, 0 for a property sheet.
  virtual int TemplateId() const = 0;
  // What the OK and Cancel buttons (and Return and Escape) do.
  virtual void OnOK() = 0;
  virtual void OnCancel() { EndDialog(kIdCancel); }

  void accept() override { OnOK(); }
  void reject() override { OnCancel(); }

 protected:
  // Creates and initialises the controls; runs at the start of every DoModal.
  virtual void PrepareModal() = 0;

 private:
  bool m_ended = false;
};

// A described modal dialog.  Its window title is the caption; OK (1) reads
// and validates the controls and closes with kIdOk, Cancel (2) closes with
// kIdCancel.
class CDlgBase : public CDlgModal, public CDlgForm {
 public:
  explicit CDlgBase(DialogTemplate tmpl, QWidget* parent = nullptr);
  int TemplateId() const override { return Template().templateId; }
  void SetCaption(const std::string& caption);
  void OnOK() override;

 protected:
  void PrepareModal() override;
};
