#pragma once
#include <QString>
#include <vector>

namespace vesk {

// Every command of the main window's menus and toolbar.
enum class Command {
    FileNew,
    FileOpen,
    FileSave,
    FileSaveAs,
    PrinterSetup,
    FilePrint,
    PrintPreview,
    ViewSourceFiles,
    Exit,
    EditDescription,
    EditGeometry,
    EditLongwall,
    EditRetreat,
    Calculate,
    Graph0,  // Graph0 + kind, kinds 0..7
    Graph1,
    Graph2,
    Graph3,
    Graph4,
    Graph5,
    Graph6,
    Graph7,
    DesignMap,
    Uncertainty,
    Settings,
    VeskOptions,
    KavoOptions,
    OndarOptions,
    GridColors,
    UnitConversion,
    FileConversion,
    CreateFileAssociation,
    ClearHistory,
    CloseHistory,
    CopyHistory,
    HelpContents,
    HelpIndex,
    HelpManual,
    HelpResources,
    HelpDisclaimer,
    HelpUpdates,
    HelpAbout,
    ToolbarPrint,
};

// One entry of the menus or the toolbar: where it stands, its caption,
// shortcut and icon. Entries with the same menu path stand in that menu in
// the order of the map; a separator entry has an empty caption.
struct CommandEntry {
    Command Id;
    QString Menu;  // "&File", "&Output/&Graph", ...; "Toolbar" for the tool buttons
    QString Caption;
    QString Shortcut;
    QString Icon;  // name of the program's icon, or empty
};

// The main window's command map, menus first in menu order, then the seven
// toolbar buttons.
const std::vector<CommandEntry>& MainCommandMap();

}  // namespace vesk
