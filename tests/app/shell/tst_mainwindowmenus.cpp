/*
 * Builds real main windows and compares their menu bar, menus and tool bar, entry by entry, with
 * fixed lists of English text. One helper flattens a list of actions into strings, so a changed
 * text, shortcut, state or position shows up as a differing line. The environment and the English
 * translation are set up once, before the first window is built, and each check then makes its own
 * window. The insertion menu is also checked for icons, which the strings do not carry.
 */
#include "app/shell/mainwindow.h"
#include "support/testprogram.h"
#include "testpaths.h"

#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QTranslator>
#include <QtTest>

namespace {

// One line per entry of a menu or bar, as the user meets it: its text, its
// shortcut, whether it is checkable, hidden or disabled; "|" for a separator
// and "> title" for a submenu.
QStringList menuEntriesOf(const QList<QAction *> &actions)
{
    QStringList entries;
    for (const QAction *action : actions) {
        // A separator becomes the bare mark and skips the rest, so whatever text or state it may
        // carry never reaches the lists.
        if (action->isSeparator()) {
            entries << QStringLiteral("|");
            continue;
        }
        // The text is taken raw, ampersands and trailing blanks included, because the lists
        // compare it exactly. A submenu adds one line with its title; its own entries are not
        // descended into.
        QString entry = action->menu() ? QStringLiteral("> ") + action->text() : action->text();
        if (!action->shortcut().isEmpty())
            entry += QStringLiteral(" [%1]").arg(action->shortcut().toString());
        if (action->isCheckable())
            entry += QStringLiteral(" (checkable)");
        // The marks are appended in a fixed order: shortcut, checkable, hidden, disabled. An
        // invisible and disabled "Normal size" therefore reads "Normal size (hidden) (disabled)",
        // and a list with the marks the other way round would not match.
        if (!action->isVisible())
            entry += QStringLiteral(" (hidden)");
        if (!action->isEnabled())
            entry += QStringLiteral(" (disabled)");
        entries << entry;
    }
    return entries;
}

} // namespace

// The menus and the tool bar of the main window, in English, as the user
// finds them when the program starts: whoever adds an entry does, and
// whoever moves one to another place does not, change these lists.
class tst_MainWindowMenus : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this slot once before the tests and cleanupTestCase() once after them;
    // menuEntries_data() supplies the rows for menuEntries().
    void initTestCase();
    void cleanupTestCase();
    void menuBarTitles();
    void menuEntries_data();
    void menuEntries();
    void insertionEntriesShowTheirIcons();
    void toolBarEntries();

private:
    // Deleted from disk together with the test object, so it lasts longer than the windows, which
    // are locals of the test functions.
    QTemporaryDir m_home;
    // A member because installing a translator does not hand over its ownership: it has to stay
    // alive until cleanupTestCase() removes it.
    QTranslator m_english;
};

void tst_MainWindowMenus::initTestCase()
{
    QVERIFY(m_home.isValid());
    // The home, configuration and data folders are redirected before any window exists, so that
    // paths derived from these variables lead into the temporary folder and not to the settings of
    // whoever runs the tests.
    qputenv("HOME", m_home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", m_home.filePath(".config").toLocal8Bit());
    qputenv("XDG_DATA_HOME", m_home.filePath(".local/share").toLocal8Bit());
    // A missing or unreadable translation file stops the run here; otherwise the comparisons below
    // would fail one after the other on untranslated texts.
    QVERIFY(m_english.load(QString::fromLatin1(TestPaths::DatasDir) + "/languages/app_en.qm"));
    QCoreApplication::installTranslator(&m_english);
}

void tst_MainWindowMenus::cleanupTestCase()
{
    QCoreApplication::removeTranslator(&m_english);
}

void tst_MainWindowMenus::menuBarTitles()
{
    MainWindow window;
    // The order counts as much as the titles: menuEntries_data() and
    // insertionEntriesShowTheirIcons() find their menus by position in this bar.
    QCOMPARE(menuEntriesOf(window.menuBar()->actions()),
             QStringList({
                  "> &Files",
                  "> &Edition",
                  "> &Insertion",
                  "> &Disposition",
                  "> &Web site",
                  "> &Pages / Masters",
                  "> &View",
                  "> &Tools",
                  "> &Help"}));
}

void tst_MainWindowMenus::menuEntries_data()
{
    // The column holds the menu's zero-based position in the bar, and the row name is just a label
    // for the report. A menu put in between shifts the numbers of the rows after it.
    QTest::addColumn<int>("menu");
    QTest::addColumn<QStringList>("entries");
    QTest::newRow("Files") << 0 << QStringList({
                  "New web space... [Ctrl+N]",
                  "Web spaces... [Ctrl+O]",
                  "Rename the web space...",
                  "Modify publishing information",
                  "|",
                  "New site",
                  "|",
                  "Back up the site...",
                  "Restore a site...",
                  "|",
                  "Import a site...",
                  "|",
                  "Quit"});
    // The two blanks after "Undo" are intended: the action's text ends with a blank and the helper
    // adds another before the bracket, so "Undo " and Ctrl+Z give "Undo  [Ctrl+Z]". Entries marked
    // disabled are so because the window is freshly built, with nothing done in it.
    QTest::newRow("Edition") << 1 << QStringList({
                  "Undo  [Ctrl+Z] (disabled)",
                  "Redo  [Ctrl+Y] (disabled)",
                  "|",
                  "Cu&t [Ctrl+X] (disabled)",
                  "&Copy [Ctrl+C] (disabled)",
                  "&Paste [Ctrl+V] (disabled)",
                  "Delete [Del] (disabled)",
                  "|",
                  "Duplicate [Ctrl+D] (disabled)",
                  "|",
                  "Select All [Ctrl+A]",
                  "Unselect [Ctrl+Shift+A] (disabled)"});
    QTest::newRow("Insertion") << 2 << QStringList({
                  "Image",
                  "Text",
                  "Color zone",
                  "Button",
                  "Photo album",
                  "Menu",
                  "Template frame",
                  "|",
                  "Search engine",
                  "Online shop",
                  "Contact form",
                  "Google map",
                  "|",
                  "Sound",
                  "Video",
                  "Flash animation",
                  "|",
                  "Anchor",
                  "Frame",
                  "HTML code",
                  "|",
                  "> ZU3 Components"});
    QTest::newRow("Disposition") << 3 << QStringList({
                  "Rotate clockwise [Ctrl+R] (disabled)",
                  "Rotate anticlockwise [Ctrl+Alt+R] (disabled)",
                  "|",
                  "Send to back [Ctrl+Shift+B] (disabled)",
                  "Bring to front [Ctrl+Shift+F] (disabled)",
                  "Send backward [Ctrl+Alt+Shift+B] (disabled)",
                  "Bring forward [Ctrl+Alt+Shift+F] (disabled)",
                  "|",
                  "> Align objects (disabled)"});
    QTest::newRow("Web site") << 4 << QStringList({
                  "Site properties... [Ctrl+Shift+P]",
                  "Preview the site [Ctrl+T]",
                  "Publish the site",
                  "Visit the published site",
                  "|",
                  "Images explorer... [Ctrl+I]",
                  "Files explorer... [Ctrl+F]",
                  "Stock manager...",
                  "|",
                  "Colour harmony...",
                  "Site interface colours...",
                  "|",
                  "Refresh the whole site"});
    QTest::newRow("Pages / Masters") << 5 << QStringList({
                  "Page properties...",
                  "|",
                  "Add a new page",
                  "Add a new master",
                  "Set as website home page (disabled)",
                  "Remove the current page (disabled)",
                  "|",
                  "Save page [Ctrl+S] (disabled)"});
    QTest::newRow("View") << 6 << QStringList({
                  "Magnetism between elements (checkable)",
                  "Magnetic grid (checkable)",
                  "Rulers (checkable)",
                  "|",
                  "Layers panel (checkable)",
                  "Pages panel (checkable)",
                  "Show undo history [Ctrl+Shift+H]",
                  "Show the debug log",
                  "|",
                  "Zoom 100%",
                  "Zoom in [Ctrl++]",
                  "Zoom out [Ctrl+-]",
                  "|",
                  "Maximize",
                  "Normal size (hidden) (disabled)"});
    QTest::newRow("Tools") << 7 << QStringList({
                  "&Preferences...",
                  "|",
                  "Web space management...",
                  "|",
                  "Blog comments management...",
                  "Shop back office (hidden) (disabled)",
                  "Shop look editor... (hidden) (disabled)",
                  "|",
                  "Export the products...",
                  "|",
                  "Site message translations...",
                  "Interface translations..."});
    QTest::newRow("Help") << 8 << QStringList({
                  "Documentation",
                  "Visit the Quillora web site",
                  "Check for updates...",
                  "&About Quillora"});
}

void tst_MainWindowMenus::menuEntries()
{
    QFETCH(int, menu);
    QFETCH(QStringList, entries);
    MainWindow window;
    const QList<QAction *> menus = window.menuBar()->actions();
    // The position is tested before at() uses it, since reading past the end of the list is an
    // error; the second half rejects a bar entry that opens no menu.
    QVERIFY(menu < menus.size() && menus.at(menu)->menu());
    QCOMPARE(menuEntriesOf(menus.at(menu)->menu()->actions()), entries);
}

void tst_MainWindowMenus::insertionEntriesShowTheirIcons()
{
    // Each component the user may insert is shown by its family's icon.
    MainWindow window;
    const QList<QAction *> menus = window.menuBar()->actions();
    QVERIFY(menus.size() > 2 && menus.at(2)->menu());
    // Names are gathered and reported together at the end, so one run shows all the entries
    // lacking an icon and not just the first.
    QStringList withoutIcon;
    int entries = 0;
    for (const QAction *action : menus.at(2)->menu()->actions()) {
        if (action->isSeparator() || action->menu())
            continue;
        ++entries;
        // A pixmap is actually requested, because an icon can be set and still have nothing to
        // draw, for instance when its image file cannot be read.
        if (action->icon().pixmap(QSize(16, 16)).isNull())
            withoutIcon << action->text();
    }
    // Without this count, a menu holding nothing but separators and submenus would pass with no
    // icon looked at.
    QVERIFY(entries > 0);
    QVERIFY2(withoutIcon.isEmpty(), qPrintable(withoutIcon.join(QLatin1String(", "))));
}

void tst_MainWindowMenus::toolBarEntries()
{
    MainWindow window;
    // The lookup goes by object name, so renaming the tool bar object makes it return null, which
    // the next check reports.
    const auto *bar = window.findChild<QToolBar *>(QStringLiteral("mainToolBar"));
    QVERIFY(bar);
    // The empty string in the list is an action without text or shortcut that is visible, enabled
    // and not checkable; it must keep its place between "Color zone" and the separator.
    QCOMPARE(menuEntriesOf(bar->actions()),
             QStringList({
                  "Save page [Ctrl+S] (disabled)",
                  "Resources",
                  "|",
                  "Button",
                  "Image",
                  "Text",
                  "Photo album",
                  "Color zone",
                  "",
                  "|",
                  "Preview the site [Ctrl+T]",
                  "Publish the site",
                  "Visit the published site"}));
}

// The class with Q_OBJECT is declared in a .cpp file, so the generated moc code has to be included
// at the end of that same file.
QUILLORA_TEST_MAIN(tst_MainWindowMenus)
#include "tst_mainwindowmenus.moc"
