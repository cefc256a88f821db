/*
 * Follows layers from the layers dock through saving, reopening and HTML generation. LayerBox
 * gives the tests a component they can insert by name, and treeOf turns the dock's list into a
 * short string that can be compared. One test hides a layer and checks that its component is left
 * out of the generated page; the other switches between two pages and watches the note shown when
 * a page has no layers. Both rely on the temporary installation set up by initTestCase and on the
 * current WebProject, and each writes its site to a folder of its own.
 */
#include "app/shell/sitesession.h"
#include "model/settings/applicationsettings.h"
#include "app/shell/mainwindow.h"
#include "editor/view/wysiwygtrelmaticview.h"
#include "editor/panels/layermanagerwidget.h"
#include "editor/panels/listlayerwidget.h"
#include "editor/panels/listlayerwidgetitem.h"
#include "editor/framework/wysiwygcomponent.h"
#include "editor/framework/wysiwygmodulegeneric.h"
#include "editor/scene/wysiwygscene.h"
#include "model/site/webpagedata.h"
#include "model/site/webproject.h"
#include "support/generationrun.h"
#include "support/sitefiles.h"
#include "support/testcomponentdata.h"
#include "support/testfiles.h"
#include "support/inlineregistration.h"
#include "support/testprogram.h"

#include <QLabel>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

namespace {

class LayerBoxModule : public WysiwygModuleGeneric
{
public:
    void paintComponent(QPainter *painter) override
    {
        // Only the size of the geometry is used: the rectangle starts at the painter's origin, not
        // at the component's position on the page.
        painter->fillRect(QRectF(QPointF(0, 0), QSizeF(data()->geometry.size)), Qt::blue);
    }
    QStringList inspectorSheetNames() const override { return {}; }
    QString inspectorTitle() const override { return QStringLiteral("Box"); }
};

} // namespace

// A page component that the page editor can show and the generator writes
// as a positioned element carrying its element id.
class LayerBox : public TestPageComponent
{
    QUILLORA_XML_CLASS

public:
    WysiwygModuleGeneric *createModule() override { return new LayerBoxModule; }
};
QUILLORA_REGISTER_XML_CLASS(LayerBox);

namespace {

// Writes the ids in list order, with a row's children in braces: row 0 holding 1, followed by row
// 2, gives "0{1},2". Only one level of children is read, an empty list gives an empty string, and
// a folder without children looks the same as a layer.
QString treeOf(const ListLayerWidget *list)
{
    QStringList rows;
    for (int i = 0; i < list->topLevelCount(); ++i) {
        const ListLayerWidgetItem *row = list->topLevelItem(i);
        QString text = QString::number(row->id());
        if (row->childCount() > 0) {
            QStringList children;
            for (int c = 0; c < row->childCount(); ++c)
                children.append(QString::number(row->child(c)->id()));
            text += QLatin1Char('{') + children.join(QLatin1Char(',')) + QLatin1Char('}');
        }
        rows.append(text);
    }
    return rows.join(QLatin1Char(','));
}

} // namespace

class tst_MainWindowLayers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_installation.isValid());
        // Set before ApplicationSettings::instance() is called below, so that configuration paths
        // taken from the environment lie inside the temporary directory.
        qputenv("XDG_CONFIG_HOME", m_installation.filePath("config").toLocal8Bit());
        QVERIFY(QDir::setCurrent(m_installation.path()));
        ApplicationSettings::instance().setCustomDataFolder(m_installation.path() + "/data/");
        QCoreApplication::setApplicationName("Maker");
    }

    void layersAreSavedReopenedAndKeepHiddenComponentsUnpublished()
    {
        const QString root = m_installation.filePath(QStringLiteral("site/"));
        QVERIFY(!SiteFiles::writeCurrentSite(root).isEmpty());

        QString hiddenId;
        // The ids are copied into strings that outlive the block below, because the HTML is
        // checked after the first window is gone.
        QString shownId;
        {
            // The block destroys this window before the second one is opened, so the layers found
            // later have to come from the saved site and not from these widgets.
            MainWindow window;
            QVERIFY(window.sites().open(root, false, false));
            auto *view = qobject_cast<WysiwygTrelmaticView *>(window.view());
            QVERIFY(view);
            // open() can return before the view has its page, so the check is repeated while
            // events are processed.
            QTRY_VERIFY(view->page());
            LayerManagerWidget *dock = window.layersDock();
            ListLayerWidget *list = dock->listLayerWidget();
            WysiwygScene *scene = view->scene();

            // Folder 0 holding layer 1, then layer 2 at the top level.
            dock->createNewFolder();
            // Created right after the folder, this layer lands inside it. Clearing both the
            // current row and the selection then sends the next one to the top level. Folders and
            // layers share one id sequence, which gives 0, 1 and 2.
            dock->createNewLayer();
            list->setCurrentItem(nullptr);
            list->clearSelectionExcept(nullptr);
            dock->createNewLayer();
            QCOMPARE(treeOf(list), QStringLiteral("0{1},2"));

            auto *hidden = dynamic_cast<TrelmDataGeneric *>(
                view->insertComponent(QStringLiteral("LayerBox"), QStringLiteral("add")));
            auto *shown = dynamic_cast<TrelmDataGeneric *>(
                view->insertComponent(QStringLiteral("LayerBox"), QStringLiteral("add")));
            QVERIFY(hidden && shown);
            hiddenId = hidden->elementId();
            shownId = shown->elementId();

            // The first component goes into layer 1.
            WysiwygComponent *hiddenItem = nullptr;
            // The scene may hold other kinds of items, so the type is tested before the
            // static_cast. The match is on the data pointer, since both boxes are of the same
            // class.
            for (QGraphicsItem *item : scene->items()) {
                if (item->type() == WysiwygComponent::Type
                    && static_cast<WysiwygComponent *>(item)->componentData() == hidden)
                    hiddenItem = static_cast<WysiwygComponent *>(item);
            }
            QVERIFY(hiddenItem);
            // putInCurrentLayer is given exactly one selected component and one selected layer.
            // Anything still selected from the insertions could otherwise move too, and the second
            // box has to stay out of layer 1.
            scene->clearSelection();
            hiddenItem->setSelected(true);
            list->clearSelectionExcept(nullptr);
            list->setItemSelected(list->itemById(1), true);
            dock->putInCurrentLayer();
            QCOMPARE(hiddenItem->layerId(), 1);

            // Layer 2 locked, layer 1 hidden.
            list->itemById(2)->setBlocked(true);
            // Hiding goes to layer 1 and locking to layer 2, so flags that were mixed up or
            // attached to the wrong id on reload would fail the four checks made after reopening.
            list->itemById(1)->setLayerVisible(false);
            QVERIFY(!hiddenItem->isVisible());
            QVERIFY(view->isModified());
            window.sites().save();
            QVERIFY(!view->isModified());
        }

        MainWindow window;
        QVERIFY(window.sites().open(root, false, false));
        auto *view = qobject_cast<WysiwygTrelmaticView *>(window.view());
        QTRY_VERIFY(view->page());
        ListLayerWidget *list = window.layersDock()->listLayerWidget();
        QCOMPARE(treeOf(list), QStringLiteral("0{1},2"));
        // treeOf does not show whether a row is a folder, so this is checked separately.
        QVERIFY(list->itemById(0)->isFolder());
        QVERIFY(list->itemById(1)->itemData().hidden);
        QVERIFY(!list->itemById(2)->itemData().hidden);
        QVERIFY(list->itemById(2)->itemData().blocked);
        QVERIFY(!list->itemById(1)->itemData().blocked);
        QCOMPARE(list->itemById(1)->title(), QStringLiteral("New layer 1"));

        const QString output = m_installation.filePath(QStringLiteral("out/"));
        GenerationRun run(WebProject::current(), output);
        QVERIFY(run.generation.generatePage(&run.global, QStringLiteral("index.wpml"), false));
        WebPageData *page = WebProject::current()->loadPage(QStringLiteral("index.wpml"), true);
        const QString html = QString::fromUtf8(TestFiles::readText(run.generation.outputFilePath(
            WebProject::current()->pageHtmlFileName(page, QString(), false))));
        // The visible box is looked for first. Its id proves that the page was written with its
        // components, without which the missing hidden id would also be true of an empty file. On
        // failure the first 2000 characters are printed.
        QVERIFY2(html.contains(shownId), qPrintable(html.left(2000)));
        QVERIFY(!html.contains(hiddenId));
    }

    void pageWithoutLayersSaysSo()
    {
        const QString root = m_installation.filePath(QStringLiteral("plain/"));
        // Both pages start from the same text, so any difference between them in the list comes
        // from what the test adds.
        QVERIFY(TestFiles::writeText(root + "web_pages/index.wpml", SiteFiles::pageText()));
        QVERIFY(TestFiles::writeText(root + "web_pages/plain.wpml", SiteFiles::pageText()));
        QVERIFY(TestFiles::writeText(root + "web_project.xml", SiteFiles::currentProjectText()));

        MainWindow window;
        QVERIFY(window.sites().open(root, false, false));
        auto *view = qobject_cast<WysiwygTrelmaticView *>(window.view());
        QTRY_VERIFY(view->page());
        WebProject *project = WebProject::current();
        LayerManagerWidget *dock = window.layersDock();
        ListLayerWidget *list = dock->listLayerWidget();
        auto *note = dock->findChild<QLabel *>(QStringLiteral("layer_empty_note"));
        QVERIFY(note);
        QVERIFY(note->text().contains(QLatin1String("no layers")));

        // The home page gets a layer; the other page nine components and none.
        QVERIFY(!note->isHidden());
        // The note is tested with isHidden because this window is not shown: isVisible would be
        // false in every case, while isHidden reflects the state set on the label itself.
        dock->createNewLayer();
        QCOMPARE(list->topLevelCount(), 1);
        QVERIFY(note->isHidden());
        window.sites().save();
        QVERIFY(project->openPage(QStringLiteral("plain.wpml"), true));
        // Waits until the view has really changed page; inserting earlier could put the boxes on
        // the home page.
        QTRY_COMPARE(view->page()->fileName(), QStringLiteral("plain.wpml"));
        for (int i = 0; i < 9; ++i)
            QVERIFY(view->insertComponent(QStringLiteral("LayerBox"), QStringLiteral("add")));
        // Components outside any layer add no rows, so nine of them still leave the list empty and
        // the note showing.
        QCOMPARE(list->topLevelCount(), 0);
        QVERIFY(!note->isHidden());
        window.sites().save();

        // Back on the home page, its layer is listed.
        QVERIFY(project->openPage(QStringLiteral("index.wpml"), true));
        QTRY_COMPARE(view->page()->fileName(), QStringLiteral("index.wpml"));
        // The single layer comes back with id 0, read from the saved home page after the list had
        // been emptied for the other page.
        QCOMPARE(treeOf(list), QStringLiteral("0"));
        QVERIFY(note->isHidden());
    }

private:
    // Shared by both tests, which keep apart through the subfolders "site/", "out/" and "plain/".
    // It is also the working directory and is removed together with the test object.
    QTemporaryDir m_installation;
};

QUILLORA_TEST_MAIN(tst_MainWindowLayers)
#include "tst_mainwindowlayers.moc"
