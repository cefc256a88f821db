/*
 * Builds three inspector pages and compares what their constructors leave behind with expected
 * values written out here. Size, page member, layout and text checks run from data tables whose
 * rows name a form, while three plain test functions look at single widgets. All of them reach the
 * pages through page() or child(), which index the list that init() fills. Qt Test calls init()
 * and cleanup() around each test function and each data row, so a change made to a page in one
 * check can't reach the next.
 */
#include "editor/resources/resourcespagestreeview.h"
#include "components/embedded/inspectorgooglemap_general.h"
#include "components/embedded/inspectorsearchengine_general.h"
#include "components/embedded/inspectortemplateframe_general.h"
#include "editor/inspector/wysiwyginspectorsheet.h"

#include "support/testprogram.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpacerItem>
#include <QStackedWidget>
#include <QtTest>

#include <memory>

namespace {

// The values index m_pages, so their order must match the list built in init(): MapForm is 1 and
// has to find the map page second. Rows store them as int, a type QTest columns take without
// registration.
enum Form { SearchForm, MapForm, TemplateForm };

// What QWidget reports as maximum width or height when no limit was set (2^24 - 1).
constexpr int Unlimited = 16777215;

QString policyName(QSizePolicy::Policy policy)
{
    switch (policy) {
    case QSizePolicy::Fixed: return QStringLiteral("Fixed");
    case QSizePolicy::Minimum: return QStringLiteral("Minimum");
    case QSizePolicy::Maximum: return QStringLiteral("Maximum");
    case QSizePolicy::Preferred: return QStringLiteral("Preferred");
    case QSizePolicy::Expanding: return QStringLiteral("Expanding");
    case QSizePolicy::MinimumExpanding: return QStringLiteral("MinimumExpanding");
    case QSizePolicy::Ignored: return QStringLiteral("Ignored");
    }
    // Reached only for a value outside the enumerators. The empty name then makes the described
    // entry differ from the expected one.
    return QString();
}

// One layout entry written as "w:<name>", "l:<name>" or
// "s:<width>x<height>:<horizontal policy>/<vertical policy>".
QString describe(QLayoutItem *item)
{
    // A layout item is a widget, a nested layout or a spacer, and the accessors for the other
    // kinds return null, so the first non-null answer decides the prefix.
    if (QWidget *widget = item->widget())
        return QStringLiteral("w:") + widget->objectName();
    if (QLayout *layout = item->layout())
        return QStringLiteral("l:") + layout->objectName();
    if (QSpacerItem *spacer = item->spacerItem()) {
        // For a spacer the hint is the size it was created with: 8 by 16 with Minimum and Fixed
        // gives "s:8x16:Minimum/Fixed".
        const QSize hint = spacer->sizeHint();
        const QSizePolicy policy = spacer->sizePolicy();
        return QStringLiteral("s:%1x%2:%3/%4")
            .arg(hint.width())
            .arg(hint.height())
            .arg(policyName(policy.horizontalPolicy()), policyName(policy.verticalPolicy()));
    }
    // Matches no expected entry, so an item of another kind fails the comparison in layouts() and
    // is not passed over.
    return QStringLiteral("?");
}

} // namespace

// QTest::addColumn and QFETCH carry values through QMetaType, which has to know the type. The
// macro must stand at global scope, hence after the anonymous namespace closes.
Q_DECLARE_METATYPE(QMargins)

// The three inspector pages' forms as built, without any site: object tree,
// layouts, limits and untranslated texts.
class tst_EmbeddedInspectorForms : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void hosts_data();
    void hosts();
    void pageMembers_data();
    void pageMembers();
    void layouts_data();
    void layouts();
    void texts_data();
    void texts();
    void searchWidgets();
    void mapWidgets();
    void templateWidgets();

private:
    // at() requires a valid index: init() must have filled the list, and form must be one of the
    // Form values.
    QWidget *page(int form) const { return m_pages.at(form); }
    template<typename T>
    T *child(int form, const char *name) const
    {
        // The search goes through all descendants and needs both the type and the object name to
        // match. A wrong class therefore counts as missing: the name is logged and null returned,
        // so callers verify the pointer before using it.
        T *found = page(form)->findChild<T *>(QLatin1String(name));
        if (!found)
            qWarning("missing %s", name);
        return found;
    }

    // Owns the three pages as their Qt parent; m_pages only borrows them.
    std::unique_ptr<QWidget> m_window;
    QList<QWidget *> m_pages;
};

void tst_EmbeddedInspectorForms::init()
{
    m_window = std::make_unique<QWidget>();
    // Same order as the Form enumerators. The parent passed here is what deletes the pages later.
    m_pages = {new InspectorSearchEngine_general(m_window.get()),
               new InspectorGoogleMap_general(m_window.get()),
               new InspectorTemplateFrame_general(m_window.get())};
}

void tst_EmbeddedInspectorForms::cleanup()
{
    // The borrowed pointers go first, so the list never holds pages that the window has already
    // deleted.
    m_pages.clear();
    m_window.reset();
}

void tst_EmbeddedInspectorForms::hosts_data()
{
    QTest::addColumn<int>("form");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QSize>("maximum");
    QTest::addColumn<QString>("styleSheet");

    // Only the width is limited here: the maximum of 250 by Unlimited leaves the height free.
    QTest::newRow("search") << int(SearchForm) << "inspect_searchengine_generalClass" << QSize(200, 226)
                            << QSize(250, Unlimited) << "*{font-size:11px;}";
    // The map page keeps the application's font size and has no width limit.
    QTest::newRow("map") << int(MapForm) << "inspect_googlemap_generalClass" << QSize(207, 393)
                         << QSize(Unlimited, Unlimited) << "";
    QTest::newRow("template") << int(TemplateForm) << "inspect_TemplateFrame_generalClass" << QSize(200, 350)
                              << QSize(Unlimited, Unlimited) << "*{font-size:11px;}";
}

void tst_EmbeddedInspectorForms::hosts()
{
    QFETCH(int, form);
    QFETCH(QString, name);
    QFETCH(QSize, size);
    QFETCH(QSize, maximum);
    QFETCH(QString, styleSheet);

    QWidget *host = page(form);
    QCOMPARE(host->objectName(), name);
    // Untranslated, the window title is the form's name.
    QCOMPARE(host->windowTitle(), name);
    // The window is never shown, so this is the size left by construction and not one given by a
    // parent layout.
    QCOMPARE(host->size(), size);
    QCOMPARE(host->maximumSize(), maximum);
    QCOMPARE(host->styleSheet(), styleSheet);
}

void tst_EmbeddedInspectorForms::pageMembers_data()
{
    QTest::addColumn<int>("form");
    QTest::addColumn<int>("minimumHeight");
    QTest::addColumn<QString>("icon");

    // The map page keeps the inspector's own minimum height.
    QTest::newRow("search") << int(SearchForm) << 0 << "inspect_search_engine_general.png";
    QTest::newRow("map") << int(MapForm) << 380 << "inspect_googlemap.png";
    QTest::newRow("template") << int(TemplateForm) << 0 << "inspect_template.png";
}

void tst_EmbeddedInspectorForms::pageMembers()
{
    QFETCH(int, form);
    QFETCH(int, minimumHeight);
    QFETCH(QString, icon);

    // Gives null if the page is not an inspector sheet, so the check below must come before the
    // sheet's members are read.
    auto *sheet = qobject_cast<WysiwygInspectorSheet *>(page(form));
    QVERIFY(sheet);
    QCOMPARE(sheet->minimumSheetHeight(), minimumHeight);
    QCOMPARE(sheet->iconName(), icon);
    QVERIFY(sheet->acceptsMultipleSelection());
}

void tst_EmbeddedInspectorForms::layouts_data()
{
    QTest::addColumn<int>("form");
    QTest::addColumn<QString>("layout");
    QTest::addColumn<QString>("owner");
    QTest::addColumn<int>("spacing");
    QTest::addColumn<QMargins>("margins");
    QTest::addColumn<QStringList>("items");

    // spacing -1 and null margins: Qt's defaults, not checked.
    QTest::newRow("search page")
        << int(SearchForm) << "verticalLayout_3" << "inspect_searchengine_generalClass" << 0 << QMargins(0, 0, 0, 0)
        << QStringList{"w:groupBox", "s:8x16:Minimum/Fixed", "w:line", "l:horizontalLayout",
                       "s:8x0:Minimum/MinimumExpanding"};
    QTest::newRow("search group")
        << int(SearchForm) << "horizontalLayout_2" << "groupBox" << 10 << QMargins(10, 10, 10, 0)
        << QStringList{"w:label_but_size", "w:cb_button_size"};
    QTest::newRow("search settings row")
        << int(SearchForm) << "horizontalLayout" << "inspect_searchengine_generalClass" << 10
        << QMargins(0, 10, 0, 0) << QStringList{"w:pbSettings", "s:0x8:MinimumExpanding/Minimum"};
    // formLayout_position appears only as an entry of this row. layouts() looks up QBoxLayout
    // objects, so a form layout can't have a row of its own.
    QTest::newRow("map page")
        << int(MapForm) << "verticalLayout" << "inspect_googlemap_generalClass" << -1 << QMargins()
        << QStringList{"w:edit_adress", "l:horizontalLayout", "w:label_status",
                       "l:formLayout_position", "s:20x40:Minimum/Expanding"};
    QTest::newRow("map button row")
        << int(MapForm) << "horizontalLayout" << "inspect_googlemap_generalClass" << -1 << QMargins()
        << QStringList{"s:40x20:Expanding/Minimum", "w:bt_search", "s:40x20:Expanding/Minimum"};
    QTest::newRow("template page")
        << int(TemplateForm) << "verticalLayout_3" << "inspect_TemplateFrame_generalClass" << 0
        << QMargins(0, 0, 0, 0) << QStringList{"w:swPages"};
    QTest::newRow("template notice")
        << int(TemplateForm) << "verticalLayout" << "wInformations" << 0 << QMargins(0, 0, 0, 0)
        << QStringList{"w:lInformations", "s:20x334:Minimum/Expanding"};
    QTest::newRow("template tree")
        << int(TemplateForm) << "verticalLayout_2" << "wTemplates" << 0 << QMargins(0, 0, 0, 0)
        << QStringList{"w:page_view"};
}

void tst_EmbeddedInspectorForms::layouts()
{
    QFETCH(int, form);
    QFETCH(QString, layout);
    QFETCH(QString, owner);
    QFETCH(int, spacing);
    QFETCH(QMargins, margins);
    QFETCH(QStringList, items);

    // Matches horizontal and vertical boxes alike, and finds nested ones too, because a nested
    // layout is a QObject child of the layout that holds it.
    auto *box = page(form)->findChild<QBoxLayout *>(layout);
    QVERIFY(box);
    // A nested layout has no widget of its own: it sits in the owner's widget.
    QCOMPARE(box->parentWidget()->objectName(), owner);
    if (spacing >= 0)
        QCOMPARE(box->spacing(), spacing);
    if (!margins.isNull())
        QCOMPARE(box->contentsMargins(), margins);
    // The entries are collected in layout order and compared as one list, so a missing, extra or
    // swapped item fails. Stretch and alignment are checked on the way, since describe() doesn't
    // write them.
    QStringList found;
    for (int i = 0; i < box->count(); ++i) {
        found << describe(box->itemAt(i));
        QCOMPARE(box->stretch(i), 0);
        QCOMPARE(int(box->itemAt(i)->alignment()), 0);
    }
    QCOMPARE(found, items);
}

void tst_EmbeddedInspectorForms::texts_data()
{
    QTest::addColumn<int>("form");
    QTest::addColumn<QString>("object");
    QTest::addColumn<QString>("text");

    QTest::newRow("group title") << int(SearchForm) << "groupBox" << "Search Button";
    QTest::newRow("size label") << int(SearchForm) << "label_but_size" << "Size";
    QTest::newRow("settings") << int(SearchForm) << "pbSettings" << "Indexation Settings";
    // The page puts Qt's own "Apply" there.
    QTest::newRow("apply") << int(MapForm) << "bt_search" << "Apply";
    QTest::newRow("notice") << int(TemplateForm) << "lInformations" << "No template available";
}

void tst_EmbeddedInspectorForms::texts()
{
    QFETCH(int, form);
    QFETCH(QString, object);
    QFETCH(QString, text);

    // Looked up as a plain QObject because the rows name widgets of different classes.
    QObject *widget = page(form)->findChild<QObject *>(object);
    QVERIFY(widget);
    // A group box keeps its caption in "title", the other widgets in "text": groupBox is read as
    // "Search Button" through the first, bt_search as "Apply" through the second. A property the
    // widget lacks would read as an empty string and fail.
    const char *property = qobject_cast<QGroupBox *>(widget) ? "title" : "text";
    QCOMPARE(widget->property(property).toString(), text);
}

void tst_EmbeddedInspectorForms::searchWidgets()
{
    auto *group = child<QGroupBox>(SearchForm, "groupBox");
    QVERIFY(group);
    QVERIFY(group->isFlat());
    QCOMPARE(group->sizePolicy().horizontalPolicy(), QSizePolicy::Preferred);
    QCOMPARE(group->sizePolicy().verticalPolicy(), QSizePolicy::Maximum);

    auto *sizes = child<QComboBox>(SearchForm, "cb_button_size");
    QVERIFY(sizes);
    // Equal minimum and maximum widths hold the list at 82 pixels, while its height stays free.
    QCOMPARE(sizes->minimumSize(), QSize(82, 0));
    QCOMPARE(sizes->maximumSize(), QSize(82, Unlimited));
    QCOMPARE(sizes->parentWidget(), group);
    // The form leaves the list empty; these are the page's widths.
    QCOMPARE(sizes->count(), 19);
    // With the count, the two ends fit steps of ten: (200 - 20) / 10 + 1 = 19. The entries between
    // them are not compared.
    QCOMPARE(sizes->itemText(0), QStringLiteral("20"));
    QCOMPARE(sizes->itemText(18), QStringLiteral("200"));

    auto *line = child<QFrame>(SearchForm, "line");
    QVERIFY(line);
    QCOMPARE(line->frameShape(), QFrame::HLine);
    QCOMPARE(line->frameShadow(), QFrame::Sunken);
}

void tst_EmbeddedInspectorForms::mapWidgets()
{
    auto *address = child<QPlainTextEdit>(MapForm, "edit_adress");
    QVERIFY(address);
    QCOMPARE(address->sizePolicy().horizontalPolicy(), QSizePolicy::Maximum);
    QCOMPARE(address->sizePolicy().verticalPolicy(), QSizePolicy::MinimumExpanding);
    // Kept the flag of the text edit's own default policy.
    QCOMPARE(address->sizePolicy().hasHeightForWidth(), QPlainTextEdit().sizePolicy().hasHeightForWidth());
    QCOMPARE(address->minimumSize(), QSize(0, 50));
    QCOMPARE(address->maximumSize(), QSize(Unlimited, 80));

    // However tall the page, the field stays within 50 and 80 pixels.
    for (int height : {120, 393, 1200}) {
        // The heights lie below, at and above the 393 pixels the page is built with. As the page
        // is never shown, its layout is asked directly to place the children before the field's
        // height is read.
        page(MapForm)->resize(207, height);
        page(MapForm)->layout()->activate();
        QVERIFY2(address->height() >= 50 && address->height() <= 80, qPrintable(QString::number(address->height())));
    }

    // A position is typed in degrees, to the six decimals a page keeps.
    auto *latitude = child<QDoubleSpinBox>(MapForm, "spin_latitude");
    auto *longitude = child<QDoubleSpinBox>(MapForm, "spin_longitude");
    QVERIFY(latitude && longitude);
    QCOMPARE(latitude->minimum(), -90.0);
    QCOMPARE(latitude->maximum(), 90.0);
    QCOMPARE(longitude->minimum(), -180.0);
    QCOMPARE(longitude->maximum(), 180.0);
    // Six decimals make the smallest step 0.000001 degree, about 11 centimetres of latitude. With
    // fewer, the spin box would round the positions it is given.
    QCOMPARE(latitude->decimals(), 6);
    QCOMPARE(longitude->decimals(), 6);
    // Without keyboard tracking, valueChanged is not emitted for each key. Typing 48.85 doesn't
    // report 4 and 48 on the way; the value is reported once Enter is pressed or the field loses
    // focus.
    QVERIFY(!latitude->keyboardTracking());
}

void tst_EmbeddedInspectorForms::templateWidgets()
{
    auto *pages = child<QStackedWidget>(TemplateForm, "swPages");
    auto *information = child<QWidget>(TemplateForm, "wInformations");
    auto *templates = child<QWidget>(TemplateForm, "wTemplates");
    QVERIFY(pages && information && templates);
    QCOMPARE(pages->count(), 2);
    // The index of each page is checked as well as its presence: the notice is 0 and the tree is
    // 1.
    QCOMPARE(pages->widget(0), information);
    QCOMPARE(pages->widget(1), templates);
    // Right after set-up the notice shows.
    QCOMPARE(pages->currentWidget(), information);

    auto *notice = child<QLabel>(TemplateForm, "lInformations");
    QVERIFY(notice);
    QVERIFY(notice->wordWrap());

    // Asking for the tree's own class makes this fail if the form holds a plain tree view under
    // that name.
    auto *tree = child<ResourcesPagesTreeView>(TemplateForm, "page_view");
    QVERIFY(tree);
    QCOMPARE(tree->parentWidget(), templates);
    QCOMPARE(tree->minimumHeight(), 300);
}

// The moc output is included after this line because the Q_OBJECT class is declared in a source
// file, not in a header.
QUILLORA_TEST_MAIN(tst_EmbeddedInspectorForms)
#include "tst_embeddedinspectorforms.moc"
