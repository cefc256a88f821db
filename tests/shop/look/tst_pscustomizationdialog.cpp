/*
 * Drives the look customization dialog against an open site and a stub shop, and checks which of
 * its edits reach that site. One shop server lasts for the whole run, while init() opens, connects
 * and saves a fresh site and cleanup() destroys it. The tests edit the page models inside the
 * dialog and press its buttons, then compare style records, script id and project file bytes with
 * what they noted before. Components are numbered cart, account, currency, product, whereas the
 * tabs start with the product.
 */
#include "shop/look/previewfixture.h"

#include "model/resources/librariesresource.h"
#include "model/resources/generationresource.h"
#include "shop/look/pscustomizationdialog.h"
#include "shop/look/pscustomizationpage.h"
#include "shop/look/pscustomizationpageproduct.h"
#include "shop/look/psstylesynchronizedcontainer.h"
#include "shop/look/resourcelineedit.h"
#include "shop/look/shoplook.h"
#include "testpaths.h"

#include "support/testprogram.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QPushButton>
#include <QTabWidget>

#include <memory>

using namespace PreviewFixture;

namespace {

// Joins the XML of all four component records into one string, so that a single comparison notices
// a change in any of them.
QString dump(WebProject &site)
{
    QString text;
    for (int component = 0; component < 4; ++component)
        text += ShopLook::styleProperties(&site, component)
                    ->toXmlString(QStringLiteral("look"), true);
    return text;
}

// A file that cannot be opened gives empty bytes. Two failed reads would compare as equal, so a
// test that expects no change must first check that its bytes are not empty.
QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QPushButton *button(PSCustomizationDialog &dialog, QDialogButtonBox::StandardButton which)
{
    return dialog.findChild<QDialogButtonBox *>(QStringLiteral("dbbButtons"))->button(which);
}

QWebView *previewOf(QWidget *page)
{
    return page->findChild<QWebView *>(QStringLiteral("wvPreview"));
}

} // namespace

class tst_PSCustomizationDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    // Qt Test calls tabOfComponent() once for each row that this slot adds, with init() and
    // cleanup() around each call, so no row sees the site of another.
    void tabOfComponent_data();
    void tabOfComponent();
    void cancelLeavesTheSiteAsItWas();
    void okStoresRenewsAndSaves();
    void restoreDefaultsTouchesOnlyItsTab();

private:
    QString projectFile() const { return mSite->root() + QStringLiteral("web_project.xml"); }
    // Empty when the site has no such resource. The id changes when accepting the dialog renews
    // the script, and stays the same after a cancel.
    QString scriptId() const
    {
        GenerationResource *script
            = mSite->project.globalResource(PSStyleSynchronizedContainer::fileName());
        return script ? script->modificationId() : QString();
    }

    ShopStubServer mShop;
    std::unique_ptr<OpenSite> mSite;
};

void tst_PSCustomizationDialog::initTestCase()
{
    QVERIFY2(mShop.start(), qPrintable(mShop.errorString()));
    // Relative paths to the installation data start at datas/, so the working directory has to be
    // the parent of that folder.
    QVERIFY(QDir::setCurrent(
        QDir(QString::fromUtf8(TestPaths::DatasDir)).absoluteFilePath(QStringLiteral(".."))));
}

void tst_PSCustomizationDialog::init()
{
    mSite = std::make_unique<OpenSite>();
    QVERIFY(mSite->opened);
    mSite->project.staticFiles()->rebuild();
    QVERIFY(connectShop(mShop));
    // Writes the project file now, so that the tests have bytes to compare with and a later
    // difference comes from the dialog.
    QVERIFY(mSite->project.save());
}

void tst_PSCustomizationDialog::cleanup()
{
    // Destroys the old site before init() builds the next one. Without this, make_unique would
    // finish the new site first and the assignment would only then destroy the old one, leaving
    // two open for a moment.
    mSite.reset();
}

void tst_PSCustomizationDialog::tabOfComponent_data()
{
    QTest::addColumn<int>("component");
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("layout");
    QTest::addColumn<QString>("shownLayout");
    // The tab is the component plus one for 0 to 2, and 0 for the product: the cart, component 0,
    // opens tab 1. An empty or unknown layout falls back to layout1, and an unknown component to
    // the product tab.
    QTest::newRow("cart") << 0 << 1 << "" << "layout1";
    QTest::newRow("account") << 1 << 2 << "layout2" << "layout2";
    QTest::newRow("currency") << 2 << 3 << "" << "layout1";
    QTest::newRow("product") << 3 << 0 << "layout3" << "layout3";
    QTest::newRow("unknown") << 7 << 0 << "nothing" << "layout1";
    QTest::newRow("none") << -1 << 0 << "" << "layout1";
}

void tst_PSCustomizationDialog::tabOfComponent()
{
    QFETCH(int, component);
    QFETCH(int, tab);
    QFETCH(QString, layout);
    QFETCH(QString, shownLayout);
    PSCustomizationDialog dialog(component, layout);
    QCOMPARE(dialog.currentIndex(), tab);
    QCOMPARE(dialog.currentPage(), dialog.page(tab));
    auto *tabs = dialog.findChild<QTabWidget *>(QStringLiteral("twPages"));
    const QStringList names{"wProduct", "wCart", "wAccount", "wCurrency"};
    const QStringList titles{"Product", "Cart", "Account", "Currency"};
    for (int position = 0; position < 4; ++position) {
        QCOMPARE(tabs->widget(position)->objectName(), names.at(position));
        QCOMPARE(tabs->tabText(position), titles.at(position));
    }
    // The way back from tab to component: tab 0 gives 3, so the rows for 7 and -1, which open tab
    // 0, expect 3 here.
    QCOMPARE(PSCustomizationDialog::tabComponentTypes(tab), component >= 0 && component < 4 ? component : 3);
    QCOMPARE(PSCustomizationDialog::tabComponentTypes(4), 0);
    QCOMPARE(PSCustomizationDialog::tabComponentTypes(-1), 0);
    QCOMPARE(dialog.findChild<PSCustomizationPageProduct *>()->currentLayout(), shownLayout);
}

void tst_PSCustomizationDialog::cancelLeavesTheSiteAsItWas()
{
    const QString records = dump(mSite->project);
    const QString id = scriptId();
    // An empty id would also compare as equal after the cancel and prove nothing.
    QVERIFY(!id.isEmpty());
    const QByteArray stored = bytesOf(projectFile());
    QVERIFY(!stored.isEmpty());
    {
        PSCustomizationDialog dialog(0, QString());
        dialog.show();
        // Edits on two tabs, then the defaults back on the cart's.
        for (int tab : {0, 1}) {
            PSCustomizationPage *page = dialog.page(tab);
            const QModelIndex background
                = valueIndex(page->model(), QStringLiteral("general"), QStringLiteral("backgroundColor"));
            QVERIFY(background.isValid());
            QVERIFY(page->model()->setData(background, QColor(1, 2, 3), Qt::EditRole));
        }
        dialog.page(1)->findChild<QPushButton *>(QStringLiteral("pbRestore"))->click();
        // Left as a plain edit while the cart tab has gone back to its defaults, so cancel has to
        // discard both kinds of change.
        dialog.page(2)->model()->setData(
            valueIndex(dialog.page(2)->model(), QStringLiteral("general"), QStringLiteral("fontColor")),
            QColor(9, 9, 9), Qt::EditRole);
        button(dialog, QDialogButtonBox::Cancel)->click();
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
    }
    // Compared after the block has destroyed the dialog, so changes made on its way out would show
    // too.
    QCOMPARE(dump(mSite->project), records);
    QCOMPARE(scriptId(), id);
    QCOMPARE(bytesOf(projectFile()), stored);
}

void tst_PSCustomizationDialog::okStoresRenewsAndSaves()
{
    const QString id = scriptId();
    const QByteArray stored = bytesOf(projectFile());
    {
        PSCustomizationDialog dialog(0, QString());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        PSCustomizationPage *cart = dialog.page(1);
        QVERIFY(cart->model()->setData(
            valueIndex(cart->model(), QStringLiteral("general"), QStringLiteral("backgroundColor")),
            QColor(200, 10, 20), Qt::EditRole));
        // An image typed into the tree and not yet committed.
        QTreeView *tree = cart->propertiesView();
        const QModelIndex image
            = valueIndex(cart->model(), QStringLiteral("buyButton"), QStringLiteral("image"));
        tree->setCurrentIndex(image);
        // Making the cell current must open its editor as an index widget. The text set below
        // exists only in that editor, so OK has to commit it before the page is applied.
        auto *editor = qobject_cast<ResourceLineEdit *>(tree->indexWidget(image));
        QVERIFY(editor);
        editor->setText(QStringLiteral("buttons/buy.png"));
        button(dialog, QDialogButtonBox::Ok)->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }
    const PSExposablePropertyGroupList *cart = ShopLook::styleProperties(&mSite->project, 0);
    QCOMPARE(cart->value(QStringLiteral("general")).value(QStringLiteral("backgroundColor")).value(),
             QVariant(QColor(200, 10, 20)));
    QCOMPARE(cart->value(QStringLiteral("buyButton")).value(QStringLiteral("image")).value(),
             QVariant(QStringLiteral("buttons/buy.png")));
    QVERIFY(scriptId() != id);
    const QByteArray saved = bytesOf(projectFile());
    QVERIFY(saved != stored);
    QVERIFY(saved.contains("buttons/buy.png"));
    // The other components were rewritten with the values they had.
    QCOMPARE(ShopLook::styleProperties(&mSite->project, 1)
                 ->toXmlString(QStringLiteral("look"), true),
             PSExposablePropertyGroupList::accountDefaults().toXmlString(QStringLiteral("look"), true));
}

void tst_PSCustomizationDialog::restoreDefaultsTouchesOnlyItsTab()
{
    // A site whose cart and currency looks differ from the defaults.
    for (int component : {0, 2}) {
        // The record is changed in place, and before the dialog exists, because the dialog is
        // expected to open with these values.
        PSExposablePropertyGroupList *record =
            ShopLook::styleProperties(&mSite->project, component);
        record->find(QStringLiteral("general"))->find(QStringLiteral("fontColor"))->setValue(QColor(7, 7, 7));
    }
    PSCustomizationDialog dialog(0, QString());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Once the cart's preview shows the shop's rendering.
    QTRY_VERIFY_WITH_TIMEOUT(isStyled(previewOf(dialog.page(1)), QStringLiteral("oracHandler")), 10000);
    // Attached after the first rendering is complete, so the count starts at the reload that
    // restoring triggers.
    QSignalSpy reloads(previewOf(dialog.page(1)), &QWebView::loadStarted);
    dialog.page(1)->findChild<QPushButton *>(QStringLiteral("pbRestore"))->click();
    QTRY_COMPARE_WITH_TIMEOUT(reloads.count(), 1, 10000);
    const QModelIndex cartFont
        = valueIndex(dialog.page(1)->model(), QStringLiteral("general"), QStringLiteral("fontColor"));
    QCOMPARE(cartFont.data(Qt::EditRole).value<QColor>(), QColor(0, 0, 0));
    QVERIFY(dialog.page(1)->propertiesView()->isExpanded(dialog.page(1)->model()->index(0, 0)));
    // Not yet in the site; the currency tab keeps its value.
    QCOMPARE(ShopLook::styleProperties(&mSite->project, 0)->value(QStringLiteral("general"))
                 .value(QStringLiteral("fontColor")).value().value<QColor>(),
             QColor(7, 7, 7));
    const QModelIndex currencyFont
        = valueIndex(dialog.page(3)->model(), QStringLiteral("general"), QStringLiteral("fontColor"));
    QCOMPARE(currencyFont.data(Qt::EditRole).value<QColor>(), QColor(7, 7, 7));

    button(dialog, QDialogButtonBox::Ok)->click();
    // The expected text comes from defaults that went through prepareCartEditing(), since the
    // stored cart record is expected in that form.
    PSExposablePropertyGroupList defaults = PSExposablePropertyGroupList::cartDefaults();
    defaults.prepareCartEditing();
    QCOMPARE(ShopLook::styleProperties(&mSite->project, 0)
                 ->toXmlString(QStringLiteral("look"), true),
             defaults.toXmlString(QStringLiteral("look"), true));
    QCOMPARE(ShopLook::styleProperties(&mSite->project, 2)->value(QStringLiteral("general"))
                 .value(QStringLiteral("fontColor")).value().value<QColor>(),
             QColor(7, 7, 7));
}

QUILLORA_TEST_MAIN(tst_PSCustomizationDialog)
#include "tst_pscustomizationdialog.moc"
