#include "app/shell/editionactions.h"

#include "editor/framework/applicationwindow.h"
#include "editor/framework/componentinsertionactions.h"
#include "editor/scene/sceneeditactions.h"
#include "editor/scene/wysiwygscene.h"
#include "editor/scene/wysiwygtrelmscene.h"
#include "editor/view/wysiwygview.h"
#include "model/site/sitelanguagesettings.h"
#include "model/site/webproject.h"
#include "widgets/menus/actionregistry.h"

#include "ui_mainwindow.h"

#include <QMenu>

EditionActions::EditionActions(ApplicationWindow &window, Ui_MainWindowClass &form,
                               ActionRegistry &actions, ComponentInsertionActions &insertion)
    : QObject(window.windowWidget())
    , mWindow(window)
    , mForm(form)
    , mActions(actions)
    , mInsertion(insertion)
{
}

void EditionActions::rebuild()
{
    WebProject *project = WebProject::current();
    WysiwygView *view = mWindow.view();
    WysiwygScene *scene = view ? view->scene() : nullptr;
    QMenu *edition = mForm.menuEdition;

    edition->clear();
    if (scene) {
        // Deletes the arrangement actions and the named edit actions, then
        // makes them anew: the new ones carry the texts of the language in use.
        scene->reinstallActions(mForm.menuDisposition);
        const QStringList entries = {
            QStringLiteral("undo"),      QStringLiteral("redo"),   QString(),
            QStringLiteral("cut"),       QStringLiteral("copy"),   QStringLiteral("paste"),
            QStringLiteral("delete"),    QString(),                QStringLiteral("duplicate"),
            QString(),                   QStringLiteral("select_all"),
            QStringLiteral("unselect")};
        for (const QString &name : entries) {
            if (name.isEmpty())
                edition->addSeparator();
            else
                scene->editActions()->addTo(edition, name);
        }
    }

    mInsertion.fillMenu(mForm.menuInsertion, &mActions);

    auto *pageScene = qobject_cast<WysiwygTrelmScene *>(scene);
    if (pageScene && project && project->languageSettings().isMultilanguage()
        && pageScene->transfertLanguagesDatasAction()) {
        edition->addSeparator();
        edition->addAction(pageScene->transfertLanguagesDatasAction());
    }
}
