#include "app/shell/editionactions.h"

#include "app/shell/mainwindow.h"
#include "editor/framework/componentinsertionactions.h"
#include "editor/scene/wysiwygscene.h"
#include "editor/scene/wysiwygtrelmscene.h"
#include "editor/view/wysiwygview.h"
#include "model/site/sitelanguagesettings.h"
#include "model/site/webproject.h"

#include "ui_mainwindow.h"

#include <QMenu>

EditionActions::EditionActions(MainWindow &window, ComponentInsertionActions &insertion)
    : QObject(&window)
    , mWindow(window)
    , mInsertion(insertion)
{
}

void EditionActions::rebuild()
{
    WebProject *project = WebProject::current();
    WysiwygView *view = mWindow.view();
    WysiwygScene *scene = view ? view->scene() : nullptr;
    QMenu *edition = mWindow.ui->menuEdition;

    edition->clear();
    if (scene) {
        // Deletes the arrangement actions and the named edit actions, then
        // makes them anew: the new ones carry the texts of the language in use.
        scene->reinstallActions(mWindow.ui->menuDisposition);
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
                scene->addActionTo(edition, name);
        }
    }

    mInsertion.fillMenu(mWindow.ui->menuInsertion, &mWindow.actions());

    auto *pageScene = qobject_cast<WysiwygTrelmScene *>(scene);
    if (pageScene && project && project->languageSettings().isMultilanguage()
        && pageScene->transfertLanguagesDatasAction()) {
        edition->addSeparator();
        edition->addAction(pageScene->transfertLanguagesDatasAction());
    }
}
