#pragma once
// The program's command ids with their prompts ("status-bar text\ntooltip"),
// and the menus, accelerators and toolbars built from them.  Plain data: the
// frame turns it into actions, menus and buttons.
#include <string>
#include <vector>

namespace cmd {
// File
constexpr int kNew = 57600, kOpen = 57601, kClose = 32786, kSave = 57603, kSaveAs = 57604;
constexpr int kPrint = 57607, kPrintPreview = 57609, kPrintSetup = 57606, kPageSetup = 32851;
constexpr int kRecentFirst = 57616, kRecentCount = 4, kExit = 57665;
constexpr int kImportPartModel = 32854, kExportPartModel = 32857;
// Edit
constexpr int kUndo = 57643, kRedo = 57644, kDelete = 32783, kEdit = 32835, kEscape = 32845;
constexpr int kImportHeaders = 32866;
// Generate
constexpr int kTransfer = 32832, kGenerateCode = 32830, kWriteVxm = 32849, kRunModelCompiler = 32834;
constexpr int kJavaApplication = 32855;
// View
constexpr int kToolBar = 59392, kStatusBar = 59393, kWorkspace = 32770, kPalette = 32796;
constexpr int kDiagramInfo = 32856, kPageRaster = 32803, kZoomOut = 32806, kZoomIn = 32816;
constexpr int kZoomBox = 32773, kZoomBoxButton = 32853;
// Project
constexpr int kAddDiagram = 32782, kProjectProperties = 32805, kSettings = 32800, kTypeList = 32846;
constexpr int kPrintClassInfo = 32865;
// Window
constexpr int kArrangeIcons = 57649, kCascade = 57650, kTileHorz = 57651, kTileVert = 57652;
constexpr int kNextPane = 57680, kPrevPane = 57681;
// Help
constexpr int kHelpIndex = 57666, kHelpFinder = 57667, kHelpUsing = 57668, kContextHelp = 57669;
constexpr int kAbout = 57664;
// Workspace tree context menu
constexpr int kTreeNewClasses = 32820, kTreeNewSequence = 32821, kTreeRecalc = 32822;
constexpr int kTreeNewState = 32823, kTreeNewUseCase = 32824, kTreeNewObject = 32825;
constexpr int kTreeShow = 32826, kTreeDelete = 32827, kTreeRename = 32828, kTreeProperties = 32829;
// Palette without diagram
constexpr int kPaletteNone = 32815;
}  // namespace cmd

// The prompt of a command, "status-bar text\ntooltip"; empty when it has none.
std::string CommandPrompt(int id);
// The part before the line end (shown in the status bar).
std::string CommandStatusText(int id);
// The part after the line end (the tooltip); empty when there is none.
std::string CommandToolTip(int id);
// Every command id that has a prompt.
std::vector<int> CommandsWithPrompt();

// Registers the frame's strings and the command prompts in the string table.
void RegisterWorkbenchStrings();

// Menus.  A popup holds entries; an entry is a command, a separator or the
// recent-file list.
struct MenuEntry {
  enum Kind { Command, Separator, Popup, RecentFiles };
  Kind kind = Command;
  int id = 0;
  std::string text;  // with "&" mnemonic and "\t" + shortcut text where the menu shows one
  std::vector<MenuEntry> children;
};
// The popups of menu resource 109, 110 or 180; empty for another id.
const std::vector<MenuEntry>& GetMenuResource(int id);

// Accelerator table 109: shortcut in the German form shown in menus
// ("Strg+N", "Umschalt+F6", "Entf").
struct AcceleratorEntry {
  int id;
  std::string keys;
};
const std::vector<AcceleratorEntry>& GetAccelerators();
// The German shortcut text in Qt's portable form ("Strg+N" -> "Ctrl+N").
std::string PortableKeys(const std::string& germanKeys);

// Toolbars: command ids in order, 0 for a separator.
const std::vector<int>& GetMainToolBarButtons();
// The tool palette's button set for a palette kind (0 and unknown kinds: no diagram).
const std::vector<int>& GetPaletteButtons(int paletteKind);
// The toolbar resource that holds the palette kind's buttons.
int GetPaletteResource(int paletteKind);
