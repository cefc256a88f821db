#include "help/translationactions.h"
#include "support/actionsetwindow.h"
#include "support/testprogram.h"
#include "widgets/menus/windowmenugroups.h"

#include <QAction>
#include <QtTest>

// The translation commands in the main window's groups.
class tst_TranslationActions : public QObject
{
    Q_OBJECT

private slots:
    void fillsItsGroup();
};

void tst_TranslationActions::fillsItsGroup()
{
    ActionSetWindow window;
    const TranslationActions translation(&window, window.groups);
    QCOMPARE(window.groupActions(WindowMenuGroups::ToolsTranslation),
             QStringList({"actionWeb_message_traductor", "aTraductor"}));
    QVERIFY(window.groupActions(WindowMenuGroups::ToolsProducts).isEmpty());
}

QUILLORA_TEST_MAIN(tst_TranslationActions)
#include "tst_translationactions.moc"
