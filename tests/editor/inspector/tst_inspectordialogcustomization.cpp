/*
 * Checks the inspector page whose button opens the colour settings of the current site. One test
 * reads the form of a page standing alone; the other writes a small site to disk, loads it, puts a
 * page editor into a real main window and clicks the button. The dialog runs its own event loop
 * inside that click, so the step that presses OK is queued on a timer beforehand and reports back
 * through captured variables.
 */
#include "editor/inspector/inspectordialogcustomization.h"

#include "app/shell/mainwindow.h"
#include "app/themes/uiwebuisettings.h"
#include "editor/inspector/wysiwyginspector.h"
#include "editor/scene/wysiwygscene.h"
#include "editor/view/wysiwygview.h"
#include "model/site/webproject.h"

#include "support/testfiles.h"
#include "support/testprogram.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>

namespace {

// Its inspector holds only the page under test. The using line in the public part lets the test
// call resetEditor itself.
class EditorView : public WysiwygView
{
    Q_OBJECT

public:
    using WysiwygView::WysiwygView;
    using WysiwygView::resetEditor;

    // Counting replaces the reload, so the test can tell that OK reached this view without a page
    // being rebuilt.
    void reloadCurrentPageOrTemplate() override { ++reloads; }

    // Null until createInspectorSheets has run; the test reads it only after resetEditor.
    InspectorDialogCustomization *page = nullptr;
    int reloads = 0;

protected:
    void createInspectorSheets() override
    {
        page = new InspectorDialogCustomization(inspector());
        inspector()->addSheet(page);
    }
};

// Runs action on the colours dialog once its modal loop shows it.
void whenDialogShown(const std::function<void(UIWebUISettings *)> &action)
{
    // Has no parent: the callback frees it once the dialog has been found.
    auto *timer = new QTimer;
    timer->setInterval(10);
    // The function returns before the dialog exists, so action is captured by copy. The dialog's
    // nested event loop still delivers timer events, which is how this code runs while the click
    // is blocked.
    QObject::connect(timer, &QTimer::timeout, [timer, action] {
        auto *dialog = qobject_cast<UIWebUISettings *>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        // Stopped before action runs, so that no later tick can run it twice. The deletion is
        // deferred because this lambda is being called by the timer's own signal.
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
        QTemporaryDir folder;
        const QString root = folder.path() + QStringLiteral("/site/");
        QDir().mkpath(root + QStringLiteral("web_pages"));
        TestFiles::writeText(root + QStringLiteral("web_pages/index.wpml"),
                             "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<web_page/>\n");
        TestFiles::writeText(root + QStringLiteral("web_project.xml"),
                             "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<web_project>\n"
                             "  <project_context><home_page><ref val=\"index.wpml\"/>"
                             "</home_page></project_context>\n</web_project>\n");
        // Declared after the folder and before the window, so the window goes first and the
        // project outlives it.
        WebProject project;
        QVERIFY(project.load(root, false));

        MainWindow window;
        // The main window makes its own project current: the test's site
        // takes its place.
        WebProject::setCurrent(&project);
        auto *view = new EditorView(&window);
        window.setCentralWidget(view);
        window.setView(view);
        view->setInspectorParent(&window);
        view->attachScene(new WysiwygScene(view));
        view->resetEditor();
        window.show();
        InspectorDialogCustomization *page = view->page;
        QVERIFY(page);
        page->setScene(view->scene());

        QWidget *dialogParent = nullptr;
        // Must come before the click, which returns only when the dialog has closed.
        whenDialogShown([&dialogParent](UIWebUISettings *dialog) {
            dialogParent = dialog->parentWidget();
            dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
        });
        QTest::mouseClick(page->bt_dialog_customization, Qt::LeftButton);
        QCOMPARE(dialogParent, page->window());
        // OK reached the page editor of the main window holding the view.
        QCOMPARE(view->reloads, 1);
        // The dialog is gone after closing, not merely hidden under the main window.
        QVERIFY(!page->window()->findChild<UIWebUISettings *>());
        // The project is a local variable: the current project must not point to it after the
        // test.
        WebProject::setCurrent(nullptr);
    }
};

QUILLORA_TEST_MAIN(tst_InspectorDialogCustomization)
#include "tst_inspectordialogcustomization.moc"
