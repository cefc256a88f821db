/*
 * Deletes a page by key press in the pages list while another page with an unsaved move is open,
 * answers the questions that follow, and then compares four places: the editor's scene, the pages
 * held by the project, the page file on disk and the generated HTML. The site is prepared first,
 * with a menu on the home page and two buttons on the plain page, both saved. Menu entries and
 * their labels are stored apart and joined by position, which the helpers deal with. The two data
 * rows differ in the answer clicked and in what should be left.
 */
#include "support/editorsite.h"
#include "menufontfixture.h"

#include "components/button/trelmdatabutton.h"
#include "components/button/trelmlanguagedatabutton.h"
#include "components/menu/dynmenutreeitem.h"
#include "components/menu/dynmenutreeview.h"
#include "components/menu/inspectordynmenu_general.h"
#include "components/menu/trelmdatadynmenu.h"
#include "components/menu/trelmlanguagedatadynmenu.h"
#include "editor/framework/wysiwygcomponent.h"
#include "editor/framework/wysiwygmodulegeneric.h"
#include "editor/inspector/wysiwyginspector.h"
#include "editor/resources/resourcespagestreeview.h"
#include "editor/resources/resourcespagestreeviewitem.h"
#include "editor/scene/wysiwygscene.h"
#include "editor/view/wysiwygtrelmaticview.h"
#include "model/resources/librariesresource.h"
#include "widgets/styled/stylizedmessagebox.h"
#include "support/generationrun.h"
#include "support/modaldialogwatcher.h"
#include "support/pageeditorwindow.h"
#include "support/testfiles.h"
#include "support/testprogram.h"
#include "testpaths.h"

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// Serves as the path in the pages list and as the file name under web_pages, so the page must lie
// at the top level of both.
const QString DeletedPage = QStringLiteral("other.wpml");

// An empty page leaves the link as constructed, which is how the entry Food gets none. Labels are
// not set here, since the tree and the texts are kept apart.
DynMenuNode linkedEntry(const QString &page, const QList<DynMenuNode> &children = {})
{
    DynMenuNode node;
    if (!page.isEmpty()) {
        node.nodeData().link().setTypeValue(HyperLink::PageLink);
        node.nodeData().link().setUrl(page);
    }
    for (const DynMenuNode &child : children)
        node.appendChild(child);
    return node;
}

// The home page's menu, labels in pre-order: "Home" to the home page,
// "Food" without a link of its own over "Menu" to the deleted page,
// "Dishes" to the deleted page, "Visit" to the deleted page over "Hours"
// to "plain".
void addHomeMenu(WebPageData *page)
{
    auto menu = std::make_unique<TrelmDataDynMenu>();
    menu->geometry.pos = QPoint(20, 200);
    menu->geometry.size = QSize(600, 30);
    DynMenuItem &tree = menu->menu_data;
    tree.appendChild(linkedEntry(QStringLiteral("index.wpml")));
    tree.appendChild(linkedEntry(QString(), {linkedEntry(DeletedPage)}));
    tree.appendChild(linkedEntry(DeletedPage));
    tree.appendChild(linkedEntry(DeletedPage, {linkedEntry(QStringLiteral("plain.wpml"))}));
    // The texts are tied to entries by position alone, six texts for six entries counted in
    // pre-order. Adding or moving an entry above needs the same change in both lists, or later
    // labels shift to the wrong entries.
    const QMap<QString, QStringList> labels{
        {"en", {"Home", "Food", "Menu", "Dishes", "Visit", "Hours"}},
        {"fr", {"Accueil", "Cuisine", "Carte", "Plats", "Visite", "Horaires"}}};
    for (auto language = labels.cbegin(); language != labels.cend(); ++language) {
        TrelmLanguageDataDynMenu *record = menu->languageData(language.key());
        for (const QString &text : language.value())
            record->appendLabel(DynMenuLabel(text));
        record->setIndexVisibleTopmenu(3);
    }
    page->components().append(std::move(menu));
}

// A button labelled label, leading to the deleted page, with script.
void addLinkedButton(WebPageData *page, const QString &label, const QString &script = QString())
{
    auto button = std::make_unique<TrelmDataButton>();
    // Buttons are placed in steps of 50, which at a height of 30 leaves a gap of 20. With one
    // component already on the page y is 350, with two it is 400.
    button->geometry.pos = QPoint(20, 300 + 50 * page->components().size());
    button->geometry.size = QSize(120, 30);
    button->languageData(QString())->label = label;
    button->graphic_props.link.setTypeValue(HyperLink::PageLink);
    button->graphic_props.link.setUrl(DeletedPage);
    // With a script the button still does something once its link is gone, so it is no dead end;
    // without one it is.
    button->graphic_props.link.js_onclick = script;
    page->components().append(std::move(button));
}

// The pointers stay owned by the page and are valid only as long as its components are.
template<class Data>
QList<Data *> componentsOfKind(WebPageData *page)
{
    QList<Data *> found;
    for (const auto &item : page->components()) {
        if (auto *data = dynamic_cast<Data *>(item.get()))
            found << data;
    }
    return found;
}

QStringList topLevelLabels(TrelmDataDynMenu *menu, const QString &language)
{
    // The texts are loaded into a local copy of the tree, so asking for one language after another
    // leaves the menu's own tree alone.
    DynMenuItem tree = menu->menu_data;
    tree.loadLabels(menu->languageData(language, false));
    QStringList labels;
    for (const DynMenuNode &node : tree.children())
        labels << node.labelData().label();
    return labels;
}

WysiwygComponent *sceneItemOf(WysiwygScene *scene, const QString &className)
{
    const QList<QGraphicsItem *> all = scene->items();
    for (QGraphicsItem *item : all) {
        // The scene may hold other kinds of item, and static_cast checks nothing, so the type
        // number is compared first. The first match is returned, or null if there is none.
        auto *component = item->type() == WysiwygComponent::Type
                              ? static_cast<WysiwygComponent *>(item)
                              : nullptr;
        if (component && component->componentData()
            && component->componentData()->className() == className)
            return component;
    }
    return nullptr;
}

} // namespace

// A page deleted from the pages list while another page is open in the
// editor: the menu entries and buttons that led to it and nowhere else are
// named in a question, then removed with it or kept without a link (and
// then shown so in the editor); the rest only loses its link. The editor,
// the stored pages and the published pages agree.
class tst_DeletedPageEntries : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(MenuFontFixture::pinned);
        // The current folder belongs to the whole process, so the old one is kept for
        // cleanupTestCase to restore. The menu script is looked for after the change, so a
        // relative resources path would start from BinaryDir.
        m_workingFolder = QDir::currentPath();
        QVERIFY(QDir::setCurrent(QLatin1String(TestPaths::BinaryDir)));
        QVERIFY(QFileInfo::exists(LibrariesResource::fileResourcesFolder() + "quillora_menu.js"));
    }

    void cleanupTestCase() { QDir::setCurrent(m_workingFolder); }

    void deadEndsGoOrStay_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QStringList>("english");
        QTest::addColumn<QStringList>("french");
        QTest::addColumn<QStringList>("buttons");

        // Food goes although it never had a link: its one child, Menu, led to the deleted page, so
        // nothing is left below it. Visit stays because Hours below it still leads to the plain
        // page.
        QTest::newRow("removed") << "Remove them" << QStringList{"Home", "Visit"}
                                 << QStringList{"Accueil", "Visite"} << QStringList{"Script"};
        QTest::newRow("kept") << "Keep them without a link"
                              << QStringList{"Home", "Food", "Dishes", "Visit"}
                              << QStringList{"Accueil", "Cuisine", "Plats", "Visite"}
                              << QStringList{"Order", "Script"};
    }

    void deadEndsGoOrStay()
    {
        QFETCH(QString, answer);
        QFETCH(QStringList, english);
        QFETCH(QStringList, french);
        QFETCH(QStringList, buttons);

        EditorSite site;
        QVERIFY(site.opened);
        WebProject &project = site.project;
        project.staticFiles()->rebuild();
        addHomeMenu(project.loadPage(QStringLiteral("index.wpml")));
        WebPageData *plain = project.loadPage(QStringLiteral("plain.wpml"));
        addLinkedButton(plain, QStringLiteral("Order"));
        addLinkedButton(plain, QStringLiteral("Script"), QStringLiteral("count();"));
        for (QString name : {QStringLiteral("index.wpml"), QStringLiteral("plain.wpml")}) {
            project.loadPage(name)->markModified();
            QVERIFY(project.savePage(name));
        }
        project.buildVirtualFolders(false);

        // The page with the buttons is open, the button with the script just
        // moved by the arrow key and not saved yet.
        PageEditorWindow window(project);
        QVERIFY(window.show());
        QVERIFY(project.openPage(QStringLiteral("plain.wpml"), true));
        WysiwygTrelmaticView *view = window.view();
        WysiwygComponent *script = nullptr;
        const QList<QGraphicsItem *> items = view->scene()->items();
        for (QGraphicsItem *item : items) {
            auto *component = item->type() == WysiwygComponent::Type
                                  ? static_cast<WysiwygComponent *>(item)
                                  : nullptr;
            auto *button = component ? dynamic_cast<TrelmDataButton *>(component->componentData())
                                     : nullptr;
            if (button && button->languageData(QString())->label == QLatin1String("Script"))
                script = component;
        }
        QVERIFY(script);
        // The expected place is worked out before the key press: one step to the right is x + 1.
        // The move leaves the page modified and unsaved when the deletion begins.
        const QPoint moved = script->geometry().pos + QPoint(1, 0);
        view->scene()->selectComponents({script});
        view->setFocus();
        QTest::keyClick(view, Qt::Key_Right);
        QCOMPARE(script->geometry().pos, moved);
        QVERIFY(view->isModified());

        ResourcesPagesTreeView tree(window.window());
        tree.setReadOnly(false);
        tree.retranslate();
        tree.refreshAllItems();
        tree.show();
        QTreeWidgetItem *deleted = nullptr;
        for (QTreeWidgetItemIterator it(&tree); *it; ++it) {
            auto *item = static_cast<ResourcesPagesTreeViewItem *>(*it);
            if (!item->isFolder() && item->virtualPath() == DeletedPage)
                deleted = item;
        }
        QVERIFY(deleted);
        tree.setCurrentItem(deleted);

        QString question;
        // The dialogs run inside the key press below, so the handler that answers them must be in
        // place first. question is overwritten by each message box and ends up with the title and
        // text of the last one.
        ModalDialogWatcher watcher;
        watcher.setHandler([&](QWidget *dialog, const QString &) {
            if (auto *box = qobject_cast<StylizedMessageBox *>(dialog))
                question = box->title() + QLatin1Char('\n') + box->text();
            // A dialog with a Yes button gets Yes; one without it falls through to the row's own
            // answer.
            return ModalDialogWatcher::clickButton(dialog, QStringLiteral("Yes"))
                   || ModalDialogWatcher::clickButton(dialog, answer);
        });
        tree.setFocus();
        QTest::keyClick(&tree, Qt::Key_Delete);
        QVERIFY(!QFile::exists(site.root + QStringLiteral("web_pages/") + DeletedPage));

        // Where the page was used, then what would lead nowhere: each named.
        QCOMPARE(watcher.seen().size(), 2);
        // A menu entry is named by its labels in both languages joined with a slash, the button by
        // its single label.
        for (const char *named : {"\"Food\" / \"Cuisine\"", "\"Menu\" / \"Carte\"",
                                  "\"Dishes\" / \"Plats\"", "\"Order\""})
            QVERIFY2(question.contains(QLatin1String(named)), qPrintable(question));
        // Visit still has Hours below it, Hours and Home lead to other pages, and Script has its
        // script. Title and text are both searched, so the wording of the question itself must
        // avoid these words too.
        for (const char *kept : {"Visit", "Hours", "Script", "Home"})
            QVERIFY2(!question.contains(QLatin1String(kept)), qPrintable(question));

        // The editor shows the home page as the site now holds it.
        QVERIFY(project.openPage(QStringLiteral("index.wpml"), true));
        WysiwygComponent *shownMenu = sceneItemOf(view->scene(), QStringLiteral("TrelmDataDynMenu"));
        QVERIFY(shownMenu);
        auto *menu = dynamic_cast<TrelmDataDynMenu *>(shownMenu->componentData());
        QCOMPARE(topLevelLabels(menu, QStringLiteral("en")), english);
        QCOMPARE(topLevelLabels(menu, QStringLiteral("fr")), french);
        // Visit is the last entry in both rows. Its own link is gone, while its child keeps the
        // link to the plain page.
        const DynMenuNode &visit = menu->menu_data.children().last();
        QVERIFY(!visit.nodeData().link().isDefined());
        QCOMPARE(visit.children().size(), 1);
        QVERIFY(visit.children().first().nodeData().link().isPageLink());
        const QList<TrelmDataDynMenu *> stored =
            componentsOfKind<TrelmDataDynMenu>(project.loadPage(QStringLiteral("index.wpml")));
        QCOMPARE(stored.size(), 1);
        QCOMPARE(topLevelLabels(stored.first(), QStringLiteral("fr")), french);

        QStringList kept;
        const QList<TrelmDataButton *> plainButtons = componentsOfKind<TrelmDataButton>(plain);
        for (TrelmDataButton *button : plainButtons) {
            kept << button->languageData(QString())->label;
            QVERIFY(!button->graphic_props.link.isPageLink());
        }
        kept.sort();
        QCOMPARE(kept, buttons);
        // The move made before is kept, in the page's file too.
        const std::unique_ptr<WebPageData> plainFile = site.reread(QStringLiteral("plain.wpml"));
        QVERIFY(plainFile);
        const QList<TrelmDataButton *> storedButtons =
            componentsOfKind<TrelmDataButton>(plainFile.get());
        QCOMPARE(storedButtons.size(), buttons.size());
        for (TrelmDataButton *button : storedButtons) {
            QVERIFY(!button->graphic_props.link.isPageLink());
            // The position shows that the unsaved move was written to the file along with the link
            // change.
            if (button->languageData(QString())->label == QLatin1String("Script"))
                QCOMPARE(button->geometry.pos, moved);
        }

        if (answer.startsWith(QLatin1String("Keep"))) {
            // Kept without a link, and shown so: the entry in the inspector,
            // the button on the page.
            view->scene()->selectComponents({shownMenu});
            auto *general = qobject_cast<InspectorDynMenu_general *>(
                view->inspector()->sheetByClassName(QStringLiteral("InspectorDynMenu_general")));
            QVERIFY(general);
            auto *entries = general->findChild<DynMenuTreeView *>(QStringLiteral("treeWidget_menu"));
            QVERIFY(entries);
            // Index 2 holds with the four entries of this row: Home 0, Food 1, Dishes 2, Visit 3.
            QTreeWidgetItem *dishes = entries->rootItem()->child(2);
            QCOMPARE(dishes->text(0), QStringLiteral("Dishes"));
            QVERIFY(dishes->font(0).italic());
            QVERIFY(!dishes->toolTip(0).isEmpty());
            // Home still has its link, and Visit has an entry below it that leads somewhere, so
            // neither is marked.
            QVERIFY(!entries->rootItem()->child(0)->font(0).italic());
            QVERIFY(!entries->rootItem()->child(3)->font(0).italic());

            QVERIFY(project.openPage(QStringLiteral("plain.wpml"), true));
            QMap<QString, int> marked;
            const QList<QGraphicsItem *> all = view->scene()->items();
            for (QGraphicsItem *item : all) {
                auto *button = item->type() == WysiwygComponent::Type
                                   ? static_cast<WysiwygComponent *>(item)
                                   : nullptr;
                auto *data = button ? dynamic_cast<TrelmDataButton *>(button->componentData()) : nullptr;
                if (!data)
                    continue;
                QImage painted(button->geometry().size, QImage::Format_ARGB32_Premultiplied);
                painted.fill(Qt::transparent);
                {
                    // The painter has to end before the pixels are read, hence the inner block.
                    QPainter painter(&painted);
                    button->module()->paintComponent(&painter);
                }
                int count = 0;
                for (int y = 0; y < painted.height(); ++y) {
                    // A QColor made from a pixel value drops the alpha, so this counts pixels by
                    // red 192, green 48 and blue 48 alone.
                    for (int x = 0; x < painted.width(); ++x)
                        count += QColor(painted.pixel(x, y)) == QColor(0xc0, 0x30, 0x30) ? 1 : 0;
                }
                marked.insert(data->languageData(QString())->label, count);
            }
            // Both buttons must have been painted: value gives 0 for a missing key, which would
            // let the check on Script pass with nothing measured.
            QCOMPARE(marked.keys(), (QStringList{"Order", "Script"}));
            // The button has 120 * 30 = 3600 pixels, so a count above 100 asks for a visible mark
            // and not for a particular shape.
            QVERIFY2(marked.value("Order") > 100, qPrintable(QString::number(marked.value("Order"))));
            QCOMPARE(marked.value("Script"), 0);
        }

        // Published: nothing removed is there, nothing kept lost its words.
        QTemporaryDir output;
        QVERIFY(output.isValid());
        const QString folder = output.path() + QLatin1Char('/');
        GenerationRun run(&project, folder, true);
        QVERIFY(run.generate());
        const QString home = QString::fromUtf8(TestFiles::readText(
            folder + project.pageHtmlFileName(project.loadPage(QStringLiteral("index.wpml")),
                                              QStringLiteral("en"), true)));
        QVERIFY(home.contains(QLatin1String(">Visit<")));
        // The signs around the label make it the whole text between two tags. Food and Dishes must
        // be in the page exactly when the row expects them in the English menu.
        for (const QString &label : {QStringLiteral("Food"), QStringLiteral("Dishes")})
            QCOMPARE(home.contains(QLatin1Char('>') + label + QLatin1Char('<')), english.contains(label));
        QVERIFY(home.contains(QLatin1String("Hours")));
        const QString plainPage = QString::fromUtf8(TestFiles::readText(
            folder + project.pageHtmlFileName(plain, QString(), true)));
        QCOMPARE(plainPage.contains(QLatin1String("Order")), buttons.contains(QStringLiteral("Order")));
        QVERIFY(plainPage.contains(QLatin1String("Script")));
    }

private:
    QString m_workingFolder;
};

QUILLORA_TEST_MAIN(tst_DeletedPageEntries)
#include "tst_deletedpageentries.moc"
