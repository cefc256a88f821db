#pragma once

// The names of the main window's menu and tool-bar groups, in the order the
// window declares them. The window fills the groups of its own commands;
// each set of commands fills those named for it.
namespace WindowMenuGroups {

// Files.
constexpr char FileWebSpaces[] = "File.WebSpaces";
constexpr char FileSite[] = "File.Site";
constexpr char FileBackups[] = "File.Backups";
constexpr char FileImport[] = "File.Import";
constexpr char FileQuit[] = "File.Quit";

// Web site.
constexpr char SiteProperties[] = "Site.Properties";
constexpr char SitePublication[] = "Site.Publication";
constexpr char SiteFiles[] = "Site.Files";
constexpr char SiteStock[] = "Site.Stock";
constexpr char SiteLook[] = "Site.Look";
constexpr char SiteRefresh[] = "Site.Refresh";

// Pages / Masters: the page's properties, the pages, the page's save.
constexpr char PagesPage[] = "Pages.Page";
constexpr char PagesPages[] = "Pages.Pages";
constexpr char PagesSave[] = "Pages.Save";

// View: the zoom, then the window's size.
constexpr char ViewZoom[] = "View.Zoom";
constexpr char ViewWindowState[] = "View.WindowState";

// Tools.
constexpr char ToolsPreferences[] = "Tools.Preferences";
constexpr char ToolsWebSpace[] = "Tools.WebSpace";
constexpr char ToolsAdministration[] = "Tools.Administration";
constexpr char ToolsShop[] = "Tools.Shop";
constexpr char ToolsProducts[] = "Tools.Products";
constexpr char ToolsTranslation[] = "Tools.Translation";

// Help.
constexpr char HelpMenu[] = "Help.Menu";

// The main tool bar: the shop's components before the button of every
// component, the publication at the end.
constexpr char ToolBarShop[] = "ToolBar.Shop";
constexpr char ToolBarPublication[] = "ToolBar.Publication";

} // namespace WindowMenuGroups
