#pragma once
// What the pages "Schriften" and "Linien" share: a list of categories from
// the string table, the entry of the selected category shown in the fields
// and edited in the working copy of the options, a colour button, a reset
// to the entry's default and a preview of the entry.  While the user works,
// the fields go into the entry as far as they can be read; the page's
// apply checks them.
#include <cstdint>
#include <string>

#include "dialogs/DialogKit.h"

class COptions;
class CProjectSettings;

class COptionsEntryPage : public CDlgPropertyPage {
 public:
  struct Ids {
    int categories, preview, color, reset;
    int namesString;  // string-table id of the newline-separated category names
  };

  // The entry shown, -1 for none.
  int GetCurrentEntry() const { return m_current; }

 protected:
  COptionsEntryPage(DialogTemplate tmpl, Ids ids, CProjectSettings& project, COptions& working);

  void OnInitDialog() override;

  // The entry's values into the members (index -1: the values of no entry).
  virtual void LoadEntry(int index) = 0;
  // The members into the entry, as far as they are valid.
  virtual void StoreEntry(int index) = 0;
  virtual std::uint32_t& EntryColor(int index) = 0;
  virtual void ResetEntry(int index) = 0;
  virtual void DrawEntry(DrawContext& dc, const Rect& area, int index) = 0;
  // After the members have been shown (controls the exchange does not cover).
  virtual void ShowExtra(int index) { (void)index; }

  // A field changed: the page is modified and the entry follows.
  void OnFieldChanged();
  // The fields into the entry and a new preview.
  void Refresh();
  // The name of a category as the list shows it.
  std::string CategoryName(int index) const;
  // The window colour the preview is drawn on.
  COLORREF WindowColor() const;

  CProjectSettings& m_project;
  COptions& m_working;

 private:
  void OnSelection();
  void OnColor();
  void OnReset();

  Ids m_ids;
  int m_current = -1;
};
