/*
 * Puts two commands into the window's menus and runs the theme editor on the open project's colour
 * harmony. The menu action and the hook given to the colour chooser both end in editTheme(), so
 * one guard covers both ways in. After OK the harmony goes into the site settings, the resources
 * that carry it are marked, the shared palette is replaced, the view is redrawn and the project is
 * saved, in that order. Without an open project or its settings nothing happens.
 */
#include "app/themes/themeactions.h"

#include "app/themes/webthemeeditor.h"
#include "core/theme/colorharmony.h"
#include "core/theme/colorpalette.h"
#include "editor/framework/applicationwindow.h"
#include "editor/inspector/wysiwyginspector.h"
#include "editor/view/wysiwygtrelmaticview.h"
#include "editor/view/wysiwygview.h"
#include "model/resources/siteglobalsettingsresource.h"
#include "model/site/webproject.h"
#include "widgets/colors/colorctrlframe.h"
#include "widgets/menus/menugroups.h"
#include "widgets/menus/windowmenugroups.h"

#include <QAction>
#include <QScopedValueRollback>

ThemeActions::ThemeActions(ApplicationWindow &window, MenuGroups &groups)
    : QObject(window.windowWidget())
    , mWindow(window)
    , mThemeEditor(new QAction(QIcon(QStringLiteral(":/images/actions/harmony.png")), QString(),
                               window.windowWidget()))
    , mDialogColours(new QAction(QIcon(QStringLiteral(":/images/actions/theme.png")), QString(),
                                 window.windowWidget()))
{
    mThemeEditor->setObjectName(QStringLiteral("actionThemeEditor"));
    mDialogColours->setObjectName(QStringLiteral("actionWeb_user_interface_settings"));
    retranslate();
    connect(mThemeEditor, &QAction::triggered, this, &ThemeActions::editTheme);
    // The colours of the dialogs open as the inspector opens them, over
    // the window here.
    connect(mDialogColours, &QAction::triggered, this,
            [this] { mWindow.editDialogColours(mWindow.windowWidget()); });
    groups.addAction(QLatin1String(WindowMenuGroups::SiteLook), mThemeEditor);
    groups.addAction(QLatin1String(WindowMenuGroups::SiteLook), mDialogColours);
    ColorCtrlFrame::setThemeEditorHook(this, &ThemeActions::editTheme);
}

void ThemeActions::retranslate()
{
    mThemeEditor->setText(tr("Color Harmony"));
    mDialogColours->setText(tr("web user interface settings"));
}

bool ThemeActions::editTheme()
{
    WebProject *project = WebProject::currentIfOpen();
    if (!project)
        return false;
    auto *settings = dynamic_cast<SiteGlobalSettingsResource *>(project->globalSettingsContainer());
    if (!settings || mEditingTheme)
        return false;

    // exec() runs an event loop in which the chooser's hook can call this method again; the flag
    // refuses that call, and the rollback clears it on every return below.
    const QScopedValueRollback<bool> editing(mEditingTheme, true);
    WebThemeEditor editor(mWindow.windowWidget());
    editor.setWindowTitle(mThemeEditor->text());
    editor.setHarmony(settings->harmony());
    if (editor.exec() != QDialog::Accepted)
        return false;

    const ColorHarmony harmony = editor.harmony();
    settings->setHarmony(harmony);
    // The settings script and the style sheet carry the theme: both are
    // built and sent again, whether the palette changed or not.
    settings->touch();
    project->touchGlobalResource(QStringLiteral("zu_global_style.css"));
    // Set before the view is refreshed, so that whatever is redrawn from the shared palette gets
    // the new colours. An empty palette puts the defaults there instead.
    ColorPalette::setGlobal(harmony.mPalette);
    WysiwygView *view = mWindow.view();
    // The view may be missing or of another kind; the cast then gives null and the reload is
    // skipped, but the project is still saved.
    if (auto *pageView = qobject_cast<WysiwygTrelmaticView *>(view))
        pageView->reloadCurrentPageOrTemplate();
    if (view) {
        view->refreshAllComponents();
        if (WysiwygInspector *inspector = view->inspector())
            inspector->refreshSheets();
    }
    project->resaveAllPages(true);
    project->save();
    return true;
}
