/*
 * Exercises the template panel on a site rebuilt before every test and data row. The panel gets
 * the address of the fixture's page properties and writes into them at once, so the tests set a
 * field, build the panel, use its combo box or tree and read the same field again. There is no
 * confirming step in between. The values must be set before the panel is built, because its
 * controls take their first state from them.
 */
#include "support/editorsite.h"

#include "editor/dialogs/templatepagebgpropertieswidget.h"
#include "editor/resources/resourcespagestreeview.h"
#include "editor/resources/virtualtreeviewitem.h"
#include "model/values/pageproperties.h"
#include "editor/panels/previewpageswidget.h"

#include "testpaths.h"

#include "support/testprogram.h"

#include <QComboBox>
#include <QLineEdit>
#include <QtTest>

#include <memory>

namespace {

// Both ends are included when the span is a multiple of 100: steps(300, 600) gives 300, 400, 500
// and 600.
QStringList steps(int from, int to)
{
    QStringList texts;
    for (int value = from; value <= to; value += 100)
        texts << QString::number(value);
    return texts;
}

// Lists the texts of the box. An entry whose data is not the same number as its text adds a
// marker, which makes the comparison with the expected list fail.
QStringList entries(const QComboBox *combo)
{
    QStringList texts;
    for (int index = 0; index < combo->count(); ++index) {
        texts << combo->itemText(index);
        if (combo->itemData(index).toInt() != combo->itemText(index).toInt())
            texts << QStringLiteral("(data differs)");
    }
    return texts;
}

} // namespace

// The template panel over a real site: the template chosen in its tree, and
// the height list of the work area.
class tst_TemplatePageBgPropertiesWidget : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<EditorSite> site;
    // The panels point at this object, so a panel must not outlive the fixture. The tests keep
    // theirs in local variables.
    PageProperties properties;

    std::unique_ptr<TemplatePageBgPropertiesWidget> panel()
    {
        return std::make_unique<TemplatePageBgPropertiesWidget>(nullptr, &properties);
    }

    static ResourcesPagesTreeView *treeOf(QWidget *panel)
    {
        return panel->findChild<ResourcesPagesTreeView *>(QStringLiteral("page_view"));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(QDir::setCurrent(TestPaths::BinaryDir));
    }

    void init()
    {
        site = std::make_unique<EditorSite>();
        QVERIFY(site->opened);
        // A second template beside t.wtml, so that a test can move the choice from one to the
        // other. It is saved before the virtual folders are rebuilt, so that the tree can list it.
        WebPageData second(&site->project, QStringLiteral("second.wtml"));
        second.markModified();
        QVERIFY(second.save());
        site->project.buildVirtualFolders(false);
        // Back to the defaults, otherwise the height or template of the previous row would carry
        // over.
        properties = PageProperties();
    }

    void cleanup() { site.reset(); }

    // The columns are the height stored beforehand, the entries the box should then offer, and the
    // height stored once the panel has been built.
    void heightList_data()
    {
        QTest::addColumn<int>("height");
        QTest::addColumn<QStringList>("listed");
        QTest::addColumn<int>("stored");

        QTest::newRow("600") << 600 << steps(300, 30000) << 600;
        // 650 is not a multiple of 100, so it gets an entry of its own between 600 and 700.
        QTest::newRow("650") << 650 << steps(300, 600) + QStringList{"650"} + steps(700, 30000)
                             << 650;
        QTest::newRow("30000") << 30000 << steps(300, 30000) << 30000;
        // A height above 30000 lengthens the list. For 45050 in the next row the steps end at
        // 45000, since 45100 would exceed it, and the height itself follows as the last entry.
        QTest::newRow("45000") << 45000 << steps(300, 45000) << 45000;
        QTest::newRow("45050") << 45050 << steps(300, 45000) + QStringList{"45050"} << 45050;
        // Below the minimum, what is shown and what is stored part ways: 120 is listed and
        // displayed, while the stored height is raised to 300.
        QTest::newRow("120") << 120 << QStringList{"120"} + steps(300, 30000) << 300;
        QTest::newRow("300") << 300 << steps(300, 30000) << 300;
    }

    void heightList()
    {
        QFETCH(int, height);
        QFETCH(QStringList, listed);
        QFETCH(int, stored);
        properties.template_page_height = height;
        std::unique_ptr<TemplatePageBgPropertiesWidget> shown = panel();
        auto *combo = shown->findChild<QComboBox *>(QStringLiteral("cb_height"));
        QCOMPARE(entries(combo), listed);
        QCOMPARE(combo->currentText(), QString::number(height));
        // Has to be read before the typing below, which changes the stored height.
        QCOMPARE(properties.template_page_height, stored);
        // Values up to the top can be typed.
        const int top = qMax(30000, height);
        combo->lineEdit()->clear();
        QTest::keyClicks(combo->lineEdit(), QString::number(top));
        QCOMPARE(properties.template_page_height, top);
        // One more digit would turn 30000 into 300000, beyond the limit, so the key is refused and
        // the text stays as it was.
        QTest::keyClicks(combo->lineEdit(), QStringLiteral("0"));
        QCOMPARE(combo->currentText(), QString::number(top));
    }

    void typingIntoTheEmptiedField()
    {
        std::unique_ptr<TemplatePageBgPropertiesWidget> shown = panel();
        auto *combo = shown->findChild<QComboBox *>(QStringLiteral("cb_height"));
        combo->lineEdit()->clear();
        // An empty field counts as the minimum height.
        QCOMPARE(properties.template_page_height, 300);
        QList<int> stored;
        // The field passes through 3, 30, 300 and 3000. The first two lie below the minimum and
        // are stored as 300, the third is exactly 300, and the fourth is stored as typed.
        for (const QChar digit : QStringLiteral("3000")) {
            QTest::keyClicks(combo->lineEdit(), QString(digit));
            stored << properties.template_page_height;
        }
        QCOMPARE(stored, QList<int>({300, 300, 300, 3000}));
    }

    void opensOnTheStoredTemplate()
    {
        properties.template_name = QStringLiteral("t.wtml");
        std::unique_ptr<TemplatePageBgPropertiesWidget> shown = panel();
        ResourcesPagesTreeView *tree = treeOf(shown.get());
        QVERIFY(tree->templateMode());
        QVERIFY(tree->isReadOnly());
        QVERIFY(tree->currentItem());
        QCOMPARE(tree->currentItem()->virtualPath(), QStringLiteral("t.wtml"));
        auto *grid = shown->findChild<PreviewPagesWidget *>(QStringLiteral("page_preview"));
        // The preview grid is keyed by the same path as the tree, and has to contain the stored
        // template too.
        QVERIFY(grid->findItemByKey(QStringLiteral("t.wtml")));
        QCOMPARE(grid->resizeMode(), QListView::Adjust);
    }

    void choosingATemplateOrAFolder()
    {
        properties.template_name = QStringLiteral("t.wtml");
        std::unique_ptr<TemplatePageBgPropertiesWidget> shown = panel();
        ResourcesPagesTreeView *tree = treeOf(shown.get());
        // Making an item current is enough: the name is stored without any confirmation.
        tree->setCurrentItem(tree->findFileItem(QStringLiteral("second.wtml")));
        QCOMPARE(properties.template_name, QStringLiteral("second.wtml"));

        tree->createNewFolder();
        QTreeWidgetItem *folder = nullptr;
        // createNewFolder() is used for its effect, so the new folder is searched for: a top-level
        // item that has no children and whose path is not found as a file.
        for (int index = 0; index < tree->topLevelItemCount(); ++index) {
            auto *item = static_cast<VirtualTreeViewItem *>(tree->topLevelItem(index));
            if (item->childCount() == 0 && !tree->findFileItem(item->virtualPath()))
                folder = item;
        }
        QVERIFY(folder);
        tree->setCurrentItem(folder);
        // A folder is not a template, so choosing one clears the stored name.
        QVERIFY(properties.template_name.isEmpty());
    }

    void deletedTemplateKeepsItsName()
    {
        properties.template_name = QStringLiteral("gone.wtml");
        std::unique_ptr<TemplatePageBgPropertiesWidget> shown = panel();
        // With the file missing, nothing is current in the tree, yet opening the panel must not
        // erase the name. This differs from choosing a folder, which does erase it.
        QVERIFY(!treeOf(shown.get())->currentItem());
        QCOMPARE(properties.template_name, QStringLiteral("gone.wtml"));
    }
};

QUILLORA_TEST_MAIN(tst_TemplatePageBgPropertiesWidget)
#include "tst_templatepagebgpropertieswidget.moc"
