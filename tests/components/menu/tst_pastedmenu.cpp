#include "support/editorsite.h"
#include "menufontfixture.h"

#include "components/menu/dynmenutreeitem.h"
#include "components/menu/dynmenutreeview.h"
#include "components/menu/inspectordynmenu_general.h"
#include "components/menu/trelmdatadynmenu.h"
#include "components/menu/trelmlanguagedatadynmenu.h"
#include "editor/framework/wysiwygcomponent.h"
#include "editor/inspector/wysiwyginspector.h"
#include "editor/scene/sceneeditactions.h"
#include "editor/scene/wysiwygscene.h"
#include "editor/view/wysiwygtrelmaticview.h"
#include "model/resources/librariesresource.h"
#include "support/generationrun.h"
#include "support/pageeditorwindow.h"
#include "support/testfiles.h"
#include "support/scenecomponents.h"
#include "support/testprogram.h"
#include "testpaths.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QtTest>

#include <memory>

namespace {

const QStringList Labels{"Breads", "Cakes", "Teas"};

QList<WysiwygComponent *> menusOf(WysiwygScene *scene)
{
    return sceneComponentsOf<TrelmDataDynMenu>(scene);
}

} // namespace

// A menu copied from one page and pasted onto another in the page editor,
// as the user does it with the edit commands: it reads on the page it
// comes to as it read where it was made, whatever languages each page
// takes part in, in the editor and on the published page.
class tst_PastedMenu : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(MenuFontFixture::pinned);
        m_workingFolder = QDir::currentPath();
        QVERIFY(QDir::setCurrent(QLatin1String(TestPaths::BinaryDir)));
        QVERIFY(QFileInfo::exists(LibrariesResource::fileResourcesFolder() + "quillora_menu.js"));
    }

    void cleanupTestCase() { QDir::setCurrent(m_workingFolder); }

    void init()
    {
        QGuiApplication::clipboard()->clear();
        m_site = std::make_unique<EditorSite>();
        QVERIFY(m_site->opened);
        m_site->project.staticFiles()->rebuild();
        m_window = std::make_unique<PageEditorWindow>(m_site->project);
        m_view = m_window->view();
        QVERIFY(m_window->show());
    }

    void cleanup()
    {
        m_window.reset();
        m_site.reset();
    }

    void labelsReadOnThePageItComesTo_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QStringList>("shownIn");

        // "plain.wpml" takes no part in the site's languages, the others do.
        QTest::newRow("onto a page with languages")
            << "plain.wpml" << "other.wpml" << QStringList{"en", "fr"};
        QTest::newRow("onto a page without languages")
            << "index.wpml" << "plain.wpml" << QStringList{QString()};
    }

    void labelsReadOnThePageItComesTo()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QStringList, shownIn);

        // A menu made on the first page, its entries named in the inspector.
        QVERIFY(m_site->project.openPage(from, true));
        QVERIFY(m_view->insertComponent(QStringLiteral("TrelmDataDynMenu"), QString()));
        QCOMPARE(menusOf(m_view->scene()).size(), 1);
        DynMenuTreeView *tree = entryTree();
        QLineEdit *label = general()->findChild<QLineEdit *>(QStringLiteral("editLabelMenu"));
        QVERIFY(tree && label && tree->rootItem()->childCount() == Labels.size());
        for (int i = 0; i < Labels.size(); ++i) {
            tree->setCurrentItem(tree->rootItem()->child(i));
            label->setText(Labels.at(i));
        }
        QCOMPARE(shownLabels(), Labels);
        m_view->scene()->editActions()->action(QStringLiteral("copy"))->trigger();
        QString saved = from;
        QVERIFY(m_site->project.savePage(saved));

        QVERIFY(m_site->project.openPage(to, true));
        WysiwygScene *scene = m_view->scene();
        QVERIFY(menusOf(scene).isEmpty());
        const int steps = scene->undoStack()->count();
        scene->editActions()->action(QStringLiteral("paste"))->trigger();
        QCOMPARE(menusOf(scene).size(), 1);
        QCOMPARE(scene->undoStack()->count(), steps + 1);

        // The editor shows the labels in each language of the page.
        for (const QString &language : qAsConst(shownIn)) {
            if (!language.isEmpty()) {
                m_window->setLanguage(language);
                m_view->onSelectorLangChanged(language);
            }
            scene->selectComponents(menusOf(scene));
            QCOMPARE(shownLabels(), Labels);
        }

        // One step: undone, the page is as before; done again, the labels
        // are back.
        scene->undo();
        QVERIFY(menusOf(scene).isEmpty());
        scene->redo();
        QCOMPARE(menusOf(scene).size(), 1);
        scene->selectComponents(menusOf(scene));
        QCOMPARE(shownLabels(), Labels);

        // Published: the bar reads the labels in every copy of the page.
        saved = to;
        QVERIFY(m_site->project.savePage(saved));
        QTemporaryDir output;
        QVERIFY(output.isValid());
        const QString folder = output.path() + QLatin1Char('/');
        GenerationRun run(&m_site->project, folder, true);
        QVERIFY(run.generate());
        WebPageData *page = m_site->project.loadPage(to, true);
        const QStringList languages = m_site->project.languageSettings().languageCodes();
        for (const QString &language : languages) {
            const QString file = m_site->project.pageHtmlFileName(page, language, true);
            const QString html = QString::fromUtf8(TestFiles::readText(folder + file));
            QVERIFY2(html.contains(QLatin1String("zu-dynmenu")), qPrintable(file));
            for (const QString &text : Labels)
                QVERIFY2(html.contains(QLatin1Char('>') + text + QLatin1Char('<')),
                         qPrintable(file + QLatin1String(" lacks ") + text));
        }
    }

private:
    InspectorDynMenu_general *general() const
    {
        return qobject_cast<InspectorDynMenu_general *>(
            m_view->inspector()->sheetByClassName(QStringLiteral("InspectorDynMenu_general")));
    }

    DynMenuTreeView *entryTree() const
    {
        InspectorDynMenu_general *page = general();
        return page ? page->findChild<DynMenuTreeView *>(QStringLiteral("treeWidget_menu"))
                    : nullptr;
    }

    // The top-level entries as the inspector's tree shows them.
    QStringList shownLabels() const
    {
        QStringList shown;
        DynMenuTreeView *tree = entryTree();
        for (int i = 0; tree && i < tree->rootItem()->childCount(); ++i)
            shown << tree->rootItem()->child(i)->text(0);
        return shown;
    }

    QString m_workingFolder;
    std::unique_ptr<EditorSite> m_site;
    std::unique_ptr<PageEditorWindow> m_window;
    WysiwygTrelmaticView *m_view = nullptr;
};

QUILLORA_TEST_MAIN(tst_PastedMenu)
#include "tst_pastedmenu.moc"
