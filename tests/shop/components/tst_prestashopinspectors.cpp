/*
 * Qt Test cases that build the shop's inspector pages in memory and check their properties, forms
 * and reactions to clicks, keys and selections. Before each test or data row, init() makes a fresh
 * products page holding products 1 to 4, and cleanup() destroys it, so no row sees another's
 * changes. Tests on the products page find widgets by object name, act on them and read the result
 * back from the product model or the widgets. Tests on the other pages ignore that shared page and
 * build their own, two of them through factory functions carried in the data tables.
 */
#include "shop/components/generalprestashopaccountinspector.h"
#include "shop/components/generalprestashopcartinspector.h"
#include "shop/components/generalprestashopcurrencyinspector.h"
#include "shop/components/generalprestashopinspector.h"
#include "shop/components/prestashopbrandmodel.h"
#include "shop/components/prestashopcategorymodel.h"
#include "shop/components/prestashopcustomizationinspector.h"
#include "shop/components/prestashopproductmodel.h"
#include "shop/components/pscachecleanerwidget.h"
#include "ui_generalprestashopinspector.h"
#include "ui_prestashopcustomizationinspector.h"
#include "widgets/styled/stylizedbuttongroup.h"
#include "widgets/styled/stylizedbuttonv2.h"

#include "support/testprogram.h"
#include "testpaths.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>
#include <QtTest>

#include <functional>

using Product = PrestaShopProductModel::Product;
using PageMaker = std::function<WysiwygInspectorSheet *()>;
// Lets a PageMaker travel through a QVariant, which addColumn() and QFETCH rely on. The macro
// specialises a Qt template, so it stands at global scope, outside the anonymous namespace.
Q_DECLARE_METATYPE(PageMaker)

namespace {

// Gives access to a widget's connection count, through a pointer to the
// protected member: the widget is no ConnectionProbe to be cast to.
class ConnectionProbe : public QObject
{
public:
    // receivers() takes the signal's signature with the code of a signal before it.
    template<typename Signal>
    static int receiversOf(QObject *sender, Signal signal)
    {
        // For clicked(bool) this builds "2clicked(bool)", the same string the SIGNAL() macro would
        // give. Taking the signature from the signal pointer lets the compiler catch a misspelt
        // signal.
        const QByteArray signature = QByteArray::number(QSIGNAL_CODE)
                                     + QMetaMethod::fromSignal(signal).methodSignature();
        // QObject declares receivers(), so the expression has a QObject member pointer type
        // although it is named through ConnectionProbe. Access is checked against the named class,
        // while the call works on a sender of another class.
        int (QObject::*const receivers)(const char *) const = &ConnectionProbe::receivers;
        return (sender->*receivers)(signature.constData());
    }
};

} // namespace

// The inspector pages of the shop components: their forms, the members
// the inspector asks them, and the slots their widgets reach by name.
class tst_PrestaShopInspectors : public QObject
{
    Q_OBJECT

private:
    // Owns the page under test. It is null while the _data functions run, because Qt Test calls
    // those before init(), so data tables must not touch the page.
    std::unique_ptr<GeneralPrestaShopInspector> mPage;
    // Borrowed from the page's widget tree and valid only until cleanup(); init() looks it up
    // again for each row.
    QListView *mList = nullptr;
    PrestaShopProductModel *mModel = nullptr;

    // Searches all descendants, not just direct children, and needs both the name and the type to
    // match. It returns null otherwise, so renaming a widget in the form or changing its class
    // shows up here.
    template<typename T>
    T *child(const char *name) const
    {
        T *found = mPage->findChild<T *>(QString::fromLatin1(name));
        return found;
    }

    // Reduces the model to its ids in list order, so one comparison covers both which products
    // remain and how they are arranged.
    QList<int> listedIds() const
    {
        QList<int> ids;
        for (const Product &product : mModel->products())
            ids.append(product.id());
        return ids;
    }

    // Rows are zero-based while the ids start at 1, so row 1 is product 2. An empty list leaves
    // nothing selected.
    void selectRows(const QList<int> &rows)
    {
        mList->selectionModel()->clearSelection();
        // The Select flag adds to the current selection, so several rows build up one by one; that
        // is why the old selection has to be cleared first.
        for (int row : rows)
            mList->selectionModel()->select(mModel->index(row, 0), QItemSelectionModel::Select);
    }

private slots:
    // Qt Test calls this by name before each test function and again for each data row. A failed
    // check here keeps that test from running with null pointers.
    void init()
    {
        mPage = std::make_unique<GeneralPrestaShopInspector>();
        mList = child<QListView>("lvProducts");
        mModel = mPage->productModel();
        QVERIFY(mList && mModel);
        // Four products give a first row, a last row and two in the middle, enough to tell the
        // edge cases of moving apart. The expected ids in the tests below depend on this list.
        mModel->setProducts({Product(1), Product(2), Product(3), Product(4)});
    }

    void cleanup() { mPage.reset(); }

    void pageMembers_data()
    {
        // The column holds a factory instead of a page, so each page is created in the test that
        // uses it and destroyed when that test ends.
        QTest::addColumn<PageMaker>("make");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("icon");
        QTest::addColumn<bool>("multiple");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("maximumWidth");
        QTest::newRow("products") << PageMaker([] { return new GeneralPrestaShopInspector; })
                                  << "GeneralPrestaShopInspector" << "prestashop_general.png" << false
                                  << QSize(283, 602) << QWIDGETSIZE_MAX;
        QTest::newRow("customization")
            << PageMaker([] { return new PrestaShopCustomizationInspector; })
            << "PrestaShopCustomizationInspector" << "prestashop_customization.png" << true
            << QSize(283, 411) << QWIDGETSIZE_MAX;
        // The three block pages share a width limit of 250, equal to their initial width, so they
        // can't grow wider. The two pages above keep QWIDGETSIZE_MAX, Qt's value for no limit.
        QTest::newRow("cart") << PageMaker([] { return new GeneralPrestaShopCartInspector; })
                              << "GeneralPrestaShopCartInspector" << "prestashopCart_general.png"
                              << false << QSize(250, 359) << 250;
        QTest::newRow("account") << PageMaker([] { return new GeneralPrestaShopAccountInspector; })
                                 << "GeneralPrestaShopAccountInspector"
                                 << "prestashopAccount_general.png" << false << QSize(250, 346) << 250;
        QTest::newRow("currency") << PageMaker([] { return new GeneralPrestaShopCurrencyInspector; })
                                  << "GeneralPrestaShopCurrencyInspector"
                                  << "prestashopCurrency_general.png" << false << QSize(250, 356) << 250;
    }

    void pageMembers()
    {
        QFETCH(PageMaker, make);
        QFETCH(QString, name);
        QFETCH(QString, icon);
        QFETCH(bool, multiple);
        QFETCH(QSize, size);
        QFETCH(int, maximumWidth);
        // The unique_ptr takes ownership of what the factory returns, so the page is freed even
        // when a failed check returns early.
        const std::unique_ptr<WysiwygInspectorSheet> page(make());
        QCOMPARE(page->objectName(), name);
        QCOMPARE(page->windowTitle(), name);
        QCOMPARE(page->iconName(), icon);
        QCOMPARE(page->minimumSheetHeight(), 0);
        QCOMPARE(page->acceptsMultipleSelection(), multiple);
        // The page is never shown, so this is the size set during construction, with no window
        // system or parent layout having changed it.
        QCOMPARE(page->size(), size);
        QCOMPARE(page->minimumSize(), QSize(220, 0));
        QCOMPARE(page->maximumWidth(), maximumWidth);
        QCOMPARE(page->maximumHeight(), QWIDGETSIZE_MAX);
        QCOMPARE(page->styleSheet(), QStringLiteral("*{font-size:11px;}"));
        // Requires the cache cleaner box on each page that handles a single selection. The
        // customization row, the one with multiple set to true, passes without it.
        QVERIFY(page->findChild<PSCacheCleanerWidget *>() || multiple);
        // The icon is one of the inspector's skin images.
        // Installed where the inspector reads its pages' icons.
        QVERIFY2(QFile::exists(QLatin1String(TestPaths::DatasDir)
                               + QStringLiteral("/skins/default/images/wysiwyg/") + icon),
                 qPrintable(icon));
    }

    // The Designer forms name only an unnamed page.
    void formsKeepAGivenName()
    {
        QWidget products;
        products.setObjectName(QStringLiteral("mine"));
        Ui_GeneralPrestaShopInspector productsForm;
        // setupUi() sets the object name only if it is empty. Naming the widget beforehand
        // exercises that branch; otherwise the form's own name would be applied.
        productsForm.setupUi(&products);
        QCOMPARE(products.objectName(), QStringLiteral("mine"));
        QWidget customization;
        customization.setObjectName(QStringLiteral("mine"));
        Ui_PrestaShopCustomizationInspector customizationForm;
        customizationForm.setupUi(&customization);
        QCOMPARE(customization.objectName(), QStringLiteral("mine"));
        QCOMPARE(customizationForm.pbCustomization->text(), QStringLiteral("Edit properties"));
    }

    void productsForm_data()
    {
        // Each row's tag is also the object name to look up, so a failure report points straight
        // at the widget concerned.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("className");
        for (const char *box : {"gbFilterType", "gbProducts", "gbLayout", "gbBackoffice"})
            QTest::newRow(box) << box << "QGroupBox";
        for (const char *combo : {"cbFilterType", "cbCategory", "cbBrand", "cbLayout"})
            QTest::newRow(combo) << combo << "QComboBox";
        for (const char *button : {"sbItemAdd", "sbItemRemove", "sbItemUp", "sbItemDown"})
            QTest::newRow(button) << button << "StylizedButtonV2";
        QTest::newRow("sgbButtons") << "sgbButtons" << "StylizedButtonGroup";
        QTest::newRow("lvProducts") << "lvProducts" << "QListView";
        QTest::newRow("sbLayoutProducts") << "sbLayoutProducts" << "QSpinBox";
        QTest::newRow("pbBackoffice") << "pbBackoffice" << "QPushButton";
        QTest::newRow("groupBox") << "groupBox" << "PSCacheCleanerWidget";
        QTest::newRow("wFake") << "wFake" << "QWidget";
    }

    void productsForm()
    {
        QFETCH(QString, name);
        QFETCH(QString, className);
        QObject *found = mPage->findChild<QObject *>(name);
        QVERIFY(found);
        // Compares the exact class from the meta-object. A promoted widget that fell back to its
        // base class in the form would still be found by name but would fail here.
        QCOMPARE(QString::fromLatin1(found->metaObject()->className()), className);
        // qobject_cast also accepts subclasses of QGroupBox, so the class name test limits the
        // flatness check to plain group boxes.
        if (auto *box = qobject_cast<QGroupBox *>(found); box && className == "QGroupBox")
            QVERIFY(box->isFlat());
    }

    void productsFormSettings()
    {
        auto *perPage = child<QSpinBox>("sbLayoutProducts");
        QCOMPARE(perPage->minimum(), 1);
        QCOMPARE(perPage->maximum(), 100);
        QCOMPARE(perPage->value(), 1);
        QCOMPARE(mList->iconSize(), QSize(45, 45));
        QCOMPARE(mList->selectionMode(), QAbstractItemView::ExtendedSelection);
        QCOMPARE(child<QGroupBox>("gbFilterType")->title(), QStringLiteral("Filter type"));
        QCOMPARE(child<QLabel>("lLayoutProducts")->text(), QStringLiteral("Products per page"));
        QCOMPARE(child<StylizedButtonV2>("sbItemAdd")->toolTip(), QStringLiteral("Add one or more products"));

        auto *filter = child<QComboBox>("cbFilterType");
        QCOMPARE(filter->count(), 3);
        QCOMPARE(filter->itemText(1), QStringLiteral("Categories"));
        // The item data equals the index here, and an item without data would convert to 0, so
        // checking the last entry shows that the data was really set.
        QCOMPARE(filter->itemData(2).toInt(), 2);
        // These compare pointers: the combo must show the very model the page hands out, so that
        // filling the page's model fills the combo.
        QCOMPARE(child<QComboBox>("cbCategory")->model(), mPage->categoryModel());
        QCOMPARE(child<QComboBox>("cbBrand")->model(), mPage->brandModel());

        // The four buttons make a vertical bar, each drawn at its icon size.
        auto *bar = child<StylizedButtonGroup>("sgbButtons");
        QCOMPARE(bar->count(), 4);
        // Position 2 is the third button, which fixes the bar's order as well as its contents.
        QCOMPARE(bar->buttonAt(2), child<StylizedButtonV2>("sbItemUp"));
        QVERIFY(bar->buttonAt(0)->useIconSize());
    }

    void filterTypeShowsItsChoice_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("category");
        QTest::addColumn<bool>("brand");
        QTest::newRow("none") << 0 << false << false;
        QTest::newRow("categories") << 1 << true << false;
        QTest::newRow("brands") << 2 << false << true;
    }

    void filterTypeShowsItsChoice()
    {
        QFETCH(int, index);
        QFETCH(bool, category);
        QFETCH(bool, brand);
        auto *filter = child<QComboBox>("cbFilterType");
        // setCurrentIndex() emits nothing when the index stays the same. Moving away first, to 1
        // for row "none" and to 0 for the others, guarantees a real change on the next line.
        filter->setCurrentIndex(index == 0 ? 1 : 0);
        filter->setCurrentIndex(index);
        // isHidden() reports the widget's own state. isVisible() would be false for both, because
        // the page itself is never shown.
        QCOMPARE(!child<QWidget>("wCategory")->isHidden(), category);
        QCOMPARE(!child<QWidget>("wBrand")->isHidden(), brand);
    }

    void listButtons_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QList<int>>("rows");
        QTest::addColumn<QList<int>>("result");
        // Removing rows 1 and 3 takes out products 2 and 4, leaving 1 and 3.
        QTest::newRow("remove") << "sbItemRemove" << QList<int>{1, 3} << QList<int>{1, 3};
        // Rows 1 and 2 hold products 2 and 3. They move up as a block past product 1 and keep
        // their order, giving 2, 3, 1, 4.
        QTest::newRow("up") << "sbItemUp" << QList<int>{1, 2} << QList<int>{2, 3, 1, 4};
        // Rows 0 and 2 hold products 1 and 3. Each trades places with the one below it, so 1, 2,
        // 3, 4 becomes 2, 1, 4, 3.
        QTest::newRow("down") << "sbItemDown" << QList<int>{0, 2} << QList<int>{2, 1, 4, 3};
    }

    void listButtons()
    {
        QFETCH(QString, button);
        QFETCH(QList<int>, rows);
        QFETCH(QList<int>, result);
        // The selection must precede the click, since the buttons act on the selected rows.
        selectRows(rows);
        QTest::mouseClick(child<StylizedButtonV2>(qPrintable(button)), Qt::LeftButton);
        QCOMPARE(listedIds(), result);
    }

    // Up is offered only when no selected row is the first, down only when
    // none is the last.
    void moveButtonsFollowTheSelection_data()
    {
        QTest::addColumn<QList<int>>("rows");
        QTest::addColumn<bool>("up");
        QTest::addColumn<bool>("down");
        // With nothing selected there is nothing to move, so both buttons are off.
        QTest::newRow("none") << QList<int>{} << false << false;
        QTest::newRow("first") << QList<int>{0} << false << true;
        QTest::newRow("middle") << QList<int>{1, 2} << true << true;
        // Row 3 is the last of four, so down is refused even though row 1 could still move; one
        // blocked row is enough.
        QTest::newRow("last") << QList<int>{1, 3} << true << false;
    }

    void moveButtonsFollowTheSelection()
    {
        QFETCH(QList<int>, rows);
        QFETCH(bool, up);
        QFETCH(bool, down);
        selectRows(rows);
        QCOMPARE(child<StylizedButtonV2>("sbItemUp")->isEnabled(), up);
        QCOMPARE(child<StylizedButtonV2>("sbItemDown")->isEnabled(), down);
    }

    void deleteKeyRemoves_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("delete") << int(Qt::Key_Delete);
        QTest::newRow("backspace") << int(Qt::Key_Backspace);
    }

    void deleteKeyRemoves()
    {
        QFETCH(int, key);
        selectRows({0});
        // The key goes to the list itself, not to the page, so the list has to handle it or pass
        // it on. Row 0 is product 1, which leaves 2, 3 and 4.
        QTest::keyClick(mList, Qt::Key(key));
        QCOMPARE(listedIds(), (QList<int>{2, 3, 4}));
    }

    // The add button opens the search dialog modally over the page's model.
    void addOpensTheSearch()
    {
        QString title;
        // Queued before the click because the modal dialog runs its own event loop inside
        // mouseClick(). The timer fires in that loop, notes the title and rejects the dialog;
        // without it the click would never return.
        QTimer::singleShot(0, this, [&title] {
            if (QWidget *dialog = QApplication::activeModalWidget()) {
                title = dialog->windowTitle();
                static_cast<QDialog *>(dialog)->reject();
            }
        });
        // Must be registered before the click that triggers the warning. Qt Test also fails the
        // test if the announced message never arrives, so this line checks the warning as well as
        // silencing it.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("No PrestaShopSynchronizer available"));
        QTest::mouseClick(child<StylizedButtonV2>("sbItemAdd"), Qt::LeftButton);
        QCOMPARE(title, QStringLiteral("PrestaShop products search"));
        // Cancelling the search must leave the product list as it was.
        QCOMPARE(listedIds(), (QList<int>{1, 2, 3, 4}));
    }

    void customizationButtonIsConnected()
    {
        PrestaShopCustomizationInspector page;
        auto *button = page.findChild<QPushButton *>("pbCustomization");
        QVERIFY(button);
        // Exactly one receiver: 0 would mean the slot was not found by name, 2 that it was
        // connected twice and would run twice per click.
        QCOMPARE(ConnectionProbe::receiversOf(button, &QAbstractButton::clicked), 1);
        auto *label = page.findChild<QLabel *>("lCustomization");
        QVERIFY(label->wordWrap());
        QCOMPARE(page.findChild<QGroupBox *>("gbCustomization")->title(),
                 QStringLiteral("PrestaShop components customization"));
    }

    void blockPages_data()
    {
        QTest::addColumn<PageMaker>("make");
        QTest::addColumn<QString>("firstLine");
        QTest::newRow("cart") << PageMaker([] { return new GeneralPrestaShopCartInspector; })
                              << "Module for Create a cart section.";
        QTest::newRow("account") << PageMaker([] { return new GeneralPrestaShopAccountInspector; })
                                 << "Module for Create an Account section.";
        QTest::newRow("currency") << PageMaker([] { return new GeneralPrestaShopCurrencyInspector; })
                                  << "Currency block. You can choose currency with this module.";
    }

    // A description in two lines above the refresh box, nothing else.
    void blockPages()
    {
        QFETCH(PageMaker, make);
        QFETCH(QString, firstLine);
        const std::unique_ptr<WysiwygInspectorSheet> page(make());
        auto *layout = qobject_cast<QVBoxLayout *>(page->layout());
        QVERIFY(layout);
        QCOMPARE(layout->objectName(), QStringLiteral("verticalLayout"));
        // The four items are the label, a small gap, the refresh box and a stretch, checked below
        // in that order. An extra widget in the layout would change the count.
        QCOMPARE(layout->count(), 4);
        auto *label = qobject_cast<QLabel *>(layout->itemAt(0)->widget());
        QVERIFY(label && label->wordWrap());
        QCOMPARE(label->objectName(), QStringLiteral("label"));
        // The text holds one newline, so splitting gives two parts; only the first is compared
        // word for word.
        const QStringList lines = label->text().split(QLatin1Char('\n'));
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines.first(), firstLine);
        QCOMPARE(layout->itemAt(1)->spacerItem()->sizeHint(), QSize(8, 16));
        QCOMPARE(layout->itemAt(2)->widget()->objectName(), QStringLiteral("groupBox"));
        QVERIFY(qobject_cast<PSCacheCleanerWidget *>(layout->itemAt(2)->widget()));
        QCOMPARE(layout->itemAt(3)->spacerItem()->sizeHint(), QSize(20, 40));
        // Only this last spacer is required to stretch, and only downwards, so it takes up spare
        // height and keeps the description and the box at the top.
        QCOMPARE(layout->itemAt(3)->spacerItem()->expandingDirections(), Qt::Vertical);
    }
};

// The class uses Q_OBJECT inside a .cpp, so its moc output is included below, after the full class
// definition it needs.
QUILLORA_TEST_MAIN(tst_PrestaShopInspectors)
#include "tst_prestashopinspectors.moc"
