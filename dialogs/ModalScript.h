#pragma once
// Headless modal runs.  While a ModalScript lives, every CDlgModal::DoModal
// prepares its dialog (controls created and initialised, as on the screen)
// and hands it to the script's next step instead of entering an event loop.
// The step plays the user: it fills controls and presses buttons; the run
// ends with the code the dialog ended with, or kIdCancel when the step left
// it open.  A run without a step left is cancelled.  Nested dialogs take the
// following steps in the order they are opened.
#include <deque>
#include <functional>
#include <string>
#include <vector>

class CDlgModal;
class QWidget;

class ModalScript {
 public:
  using Step = std::function<void(CDlgModal&)>;
  ModalScript();
  ~ModalScript();
  ModalScript(const ModalScript&) = delete;
  ModalScript& operator=(const ModalScript&) = delete;

  void Then(Step step) { m_steps.push_back(std::move(step)); }
  void ThenOk();
  void ThenCancel();
  std::size_t Pending() const { return m_steps.size(); }

  static ModalScript* Active();
  void Run(CDlgModal& dialog);

  std::vector<int> templates;         // template ids of the dialogs run, in order
  std::vector<std::string> captions;  // their window titles when they were shown

 private:
  std::deque<Step> m_steps;
  ModalScript* m_previous;
};

// What a scripted user does with the controls of a dialog, page or sheet.
// Each acts through the widget as a user would, so notifications fire.
// False when there is no such control or it is disabled.
bool PressButton(QWidget& root, int id);
// Types into an edit, multi-line edit (line feeds), editable combo box or
// spin field: the whole text is replaced.
bool TypeText(QWidget& root, int id, const std::string& text);
// Clicks a check box or radio button until it has the state.
bool SetChecked(QWidget& root, int id, bool checked);
// Selects an entry of a combo or list box (-1: none), or a tab of a tab row.
bool SelectIndex(QWidget& root, int id, int index);
// Clicks the up arrow (step < 0) or the down arrow (step > 0) of an up-down
// control once.
bool PressUpDown(QWidget& root, int id, int step);
// The text a control shows (multi-line edits with their line feeds).
std::string ControlText(QWidget& root, int id);
