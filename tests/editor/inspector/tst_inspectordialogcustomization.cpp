#include "editor/inspector/inspectordialogcustomization.h"

#include "app/shell/mainwindow.h"
#include "app/themes/uiwebuisettings.h"
#include "editor/scene/wysiwygscene.h"
#include "model/site/webproject.h"

#include "support/openedsite.h"
#include "support/pageviewstandin.h"
#include "support/testprogram.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <functional>

namespace {

// The page editor, which the colours dialog asks to show the new
// colours.
class EditorView : public PageViewStandIn
{
    Q_OBJECT

public:
    using PageViewStandIn::PageViewStandIn;

    void reloadCurrentPageOrTemplate() override { ++reloads; }
    int reloads = 0;
};

// Runs action on the colours dialog once its modal loop shows it.
void whenDialogShown(const std::function<void(UIWebUISettings *)> &action)
{
    auto *timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, action] {
        auto *dialog = qobject_cast<UIWebUISettings *>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        timer->stop();
        timer->deleteLater();
        action(dialog);
    });
    timer->start();
}

} // namespace

class tst_InspectorDialogCustomization : public QObject
{
    Q_OBJECT

private slots:
    void form()
    {
        InspectorDialogCustomization page;
        QCOMPARE(page.objectName(), QStringLiteral("inspect_dialog_customizationClass"));
        QCOMPARE(page.iconName(), QStringLiteral("inspect_theme.png"));
        QVERIFY(!page.acceptsMultipleSelection());
        QCOMPARE(page.minimumSheetHeight(), 0);
        QVERIFY(page.windowTitle().isEmpty());
        QCOMPARE(page.bt_dialog_customization->text(), QStringLiteral("Dialog customization"));
    }

    void buttonOpensTheColoursOfTheSite()
    {
        OpenedSite site;
        QVERIFY(site.isOpen());

        MainWindow window;
        // The main window makes its own project current: the test's site
        // takes its place.
        WebProject::setCurrent(&site.project());
        auto *view = new EditorView(&window);
        view->setSheetFactory(PageViewStandIn::sheetsOf<InspectorDialogCustomization>());
        window.setCentralWidget(view);
        window.setView(view);
        view->setInspectorParent(&window);
        view->attachScene(new WysiwygScene(view));
        view->resetEditor();
        window.show();
        auto *page = view->sheet<InspectorDialogCustomization>();
        QVERIFY(page);
        page->setScene(view->scene());

        QWidget *dialogParent = nullptr;
        whenDialogShown([&dialogParent](UIWebUISettings *dialog) {
            dialogParent = dialog->parentWidget();
            dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
        });
        QTest::mouseClick(page->bt_dialog_customization, Qt::LeftButton);
        QCOMPARE(dialogParent, page->window());
        // OK reached the page editor of the main window holding the view.
        QCOMPARE(view->reloads, 1);
        QVERIFY(!page->window()->findChild<UIWebUISettings *>());
        WebProject::setCurrent(nullptr);
    }
};

QUILLORA_TEST_MAIN(tst_InspectorDialogCustomization)
#include "tst_inspectordialogcustomization.moc"
