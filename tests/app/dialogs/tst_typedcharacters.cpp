/*
 * Opens the program's dialogs and widgets, types or pastes into one of their line edits and checks
 * that the text is either kept or refused with a tool tip. Helper functions build a window and
 * return its field together with the object that keeps it alive. The data functions store such
 * helpers as Opener values, so a window is built only when its row runs. The tests call the
 * opener, prepare the field with focusedEmpty, send the input, then compare the field's text and
 * the tool tip. Dialogs that need a site get a Site, which is the current site while it lives.
 */
#include "app/dialogs/websitepropertiesdlg.h"
#include "app/settings/newuserdlg.h"
#include "components/anchor/inspectoranchor_general.h"
#include "components/marketitems/marketitemeditdlg.h"
#include "editor/dialogs/templatepagebgpropertieswidget.h"
#include "editor/dialogs/webpagepropertiesdlg.h"
#include "editor/links/trelmlinkwidget.h"
#include "market/options/uimarketoptions.h"
#include "market/options/uipromotionalcodesoptions.h"
#include "model/publication/customconnexionsettings.h"
#include "model/values/pageproperties.h"
#include "model/site/projectcontext.h"
#include "model/site/siteglobalsettings.h"
#include "model/site/sitelanguagesettings.h"
#include "model/site/webpagedata.h"
#include "model/site/webproject.h"
#include "publishing/hosting/uiwebsiteproperties.h"
#include "publishing/settings/emailvariablesdelegate.h"
#include "publishing/settings/emailvariablesmodel.h"
#include "shop/installer/prestashopstepconfiguration.h"
#include "shop/look/psexposableproperty.h"
#include "shop/look/psexposablepropertygroup.h"
#include "shop/look/psexposablepropertygrouplist.h"
#include "shop/look/psexposablepropertygrouplistdelegate.h"
#include "shop/look/psexposablepropertygrouplistmodel.h"
#include "widgets/colors/colorctrlframe.h"
#include "widgets/editors/inlinecolorpicker.h"
#include "widgets/styled/refusedinputnotice.h"

#include "support/keyboardtyping.h"
#include "support/testprogram.h"

#include <QClipboard>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QStyleOptionViewItem>
#include <QTemporaryDir>
#include <QToolTip>
#include <QTreeView>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// A window holding a field, made as the program makes it.
struct Opened
{
    // What keeps the field's window and what it needs alive.
    std::shared_ptr<void> owner;
    // Points into what owner holds, so it is valid only as long as this Opened or a copy of it
    // lives. It is null when the window has no such field, which the tests check first.
    QLineEdit *field = nullptr;
};
using Opener = std::function<Opened()>;

QLineEdit *named(QObject *window, const char *name)
{
    return window->findChild<QLineEdit *>(QLatin1String(name));
}

// The shared pointer to Window converts to one to void and still deletes the object as a Window,
// so windows of unrelated types fit in the same Opened.
template<class Window>
Opened child(std::shared_ptr<Window> window, const char *name)
{
    return {window, named(window.get(), name)};
}

// A site in a folder of its own, the site the dialogs edit.
struct Site
{
    // The steps depend on each other: the folder must exist and the project must know its root
    // before the pages are saved, and the project becomes the current one only once it is
    // complete.
    Site()
    {
        root = dir.path() + QStringLiteral("/site/");
        QDir().mkpath(root + QStringLiteral("web_pages"));
        project.projectContext().setRootFolder(root);
        project.projectContext().setHomePage(QStringLiteral("index.wpml"));
        SiteLanguageSettings languages;
        // With two languages, the dialogs opened on this site work on a multilingual one.
        languages.setMultilanguage(true);
        languages.setLanguages({QStringLiteral("fr"), QStringLiteral("en")});
        project.setLanguageSettings(languages);
        // Both pages are written to disk so that a dialog can be opened on "other.wpml", which is
        // not the home page.
        for (const char *name : {"index.wpml", "other.wpml"}) {
            WebPageData written(&project, QLatin1String(name));
            written.save();
        }
        WebProject::setCurrent(&project);
    }
    // The body of a destructor runs before the members are destroyed, so the current site is reset
    // while the project still exists. Without this, the current site would be left pointing at a
    // destroyed project.
    ~Site() { WebProject::setCurrent(nullptr); }

    // Declared before the project, and therefore destroyed after it: the folder is still there
    // while the project goes away.
    QTemporaryDir dir;
    QString root;
    WebProject project;
};

// A dialog that lives with its site.
template<class Window>
struct WithSite
{
    // The site is declared first so that the window is destroyed before it. In the other order a
    // dialog would outlive the project and page it was given.
    std::unique_ptr<Site> site;
    std::unique_ptr<Window> window;
};

std::shared_ptr<WithSite<WebPagePropertiesDlg>> pageDialog()
{
    auto held = std::make_shared<WithSite<WebPagePropertiesDlg>>();
    held->site = std::make_unique<Site>();
    // The page is loaded through the site's own project, not built apart, and the dialog receives
    // that same pointer.
    WebPageData *page = held->site->project.loadPage(QStringLiteral("other.wpml"), true);
    PageProperties properties = *page->backgroundProperties();
    held->window = std::make_unique<WebPagePropertiesDlg>(nullptr, QString(), page, properties,
                                                          true, QStringLiteral("fr"),
                                                          page->list());
    return held;
}

// One dialog serves both the port and the site folder rows; name selects the field. The settings
// describe a custom host with two sites and multisite enabled.
Opened webSpaceField(const char *name)
{
    CustomConnexionSettings settings;
    settings.setHostCode(QStringLiteral("custom"));
    settings.setNbSites(2);
    settings.setEnabledMultisite(true);
    auto dialog = std::make_shared<UIWebSiteProperties>(nullptr, QStringLiteral("Space"), settings, 1);
    return child(dialog, name);
}

// The editor of one cell of a table of mail headers.
Opened mailHeaderField(int column)
{
    // The order of the members matters. The editor is a child of parent and is also held by a
    // unique_ptr, so it must be destroyed first: it then leaves its parent's list of children. If
    // parent went first, it would delete the editor and the unique_ptr would delete it a second
    // time.
    struct Table
    {
        EmailVariablesModel model;
        EmailVariablesDelegate delegate;
        QWidget parent;
        std::unique_ptr<QWidget> editor;
    };
    auto table = std::make_shared<Table>();
    table->model.setVariables({{QStringLiteral("X-Shop"), QStringLiteral("Corner shop")}});
    // The delegate is asked for the editor directly, with no table view involved. Column 0 gives
    // the editor of the header's name, column 1 that of its value.
    table->editor.reset(table->delegate.createEditor(&table->parent, QStyleOptionViewItem(),
                                                     table->model.index(0, column)));
    // The cast gives null if the delegate returns another kind of widget, and the test then fails
    // on its check of the field.
    return {table, qobject_cast<QLineEdit *>(table->editor.get())};
}

// The editor of a theme's text property that a pattern keeps to digits.
Opened themeValueField()
{
    struct Tree
    {
        // Members are initialised in the order of their declaration: the view first, since the
        // model takes its address, then the model, whose address the delegate takes.
        Tree()
            : model(&view)
            , delegate(new PSExposablePropertyGroupListDelegate(&model))
        {
            PSExposablePropertyGroup group(QStringLiteral("g"));
            PSExposableProperty property;
            property.setType(PSExposableProperty::TypeString);
            property.setValue(QStringLiteral("12"));
            // The pattern also matches an empty text, so the field can be cleared of its "12"
            // before typing: "34" is then accepted and "x" is not.
            property.setEditorOption(QStringLiteral("[0-9]*"));
            group.append(property);
            PSExposablePropertyGroupList list;
            list.append(group);
            model.setContent(list);
            view.setItemDelegate(delegate);
            view.setModel(&model);
            view.expandAll();
            view.show();
        }
        QTreeView view;
        PSExposablePropertyGroupListModel model;
        PSExposablePropertyGroupListDelegate *delegate;
    };
    auto tree = std::make_shared<Tree>();
    // The inner index is the first group, at the top level; the outer one is its first property,
    // in column 1, where the value is edited.
    const QModelIndex value = tree->model.index(0, 1, tree->model.index(0, 0));
    tree->view.setCurrentIndex(value);
    // Opening the editor through the view makes it the widget of that index, which is how the next
    // line gets hold of it. The field therefore lives inside the tree view, and the view is its
    // window.
    tree->view.edit(value);
    return {tree, qobject_cast<QLineEdit *>(tree->view.indexWidget(value))};
}

Opened sitePasswordField()
{
    auto dialog = std::make_shared<WebSitePropertiesDlg>(nullptr, QString(), SiteGlobalSettings(),
                                                         SiteLanguageSettings(), QStringLiteral("fr"));
    return child(dialog, "edit_protection_password");
}

// The product code is the field used for the cases about length: it holds at most 15 UTF-16 units.
Opened productCodeField()
{
    return child(std::make_shared<MarketItemEditDlg>(nullptr, QStringLiteral("fr")), "edit_code_product");
}

// Shows the field's window and gives the field the focus, emptied, no tool
// tip shown; false when the window does not show.
bool focusedEmpty(QLineEdit *field)
{
    // The field may sit deep inside a dialog or a view, so it is its top-level window that is
    // shown and waited for.
    QWidget *window = field->window();
    window->show();
    if (!QTest::qWaitForWindowExposed(window))
        return false;
    // The tool tip is hidden last, after the focus change and the clearing, so that a tip seen
    // later comes from the text the test sends.
    field->setFocus();
    field->clear();
    QToolTip::hideText();
    return true;
}

} // namespace

// Needed for a column of a test table to hold an Opener and for QFETCH to read it back.
Q_DECLARE_METATYPE(Opener)

// Every line edit of the program's windows whose validator, mask or
// greatest length may refuse a character, typed into key by key as a
// keyboard and an input method send them: each character is kept, or
// refused with a word at once, at the field; none goes unseen.
class TestTypedCharacters : public QObject
{
    Q_OBJECT

private slots:
    void keptOrRefusedWithAWord_data();
    void keptOrRefusedWithAWord();
    void pastedKeptOrRefusedWithAWord_data();
    void pastedKeptOrRefusedWithAWord();
    void inputMethodReplacingAtTheBound();
};

void TestTypedCharacters::keptOrRefusedWithAWord_data()
{
    // The column holds a function, not a window: a row gets a fresh window inside the test, and no
    // window exists while the table is being filled.
    QTest::addColumn<Opener>("open");
    // Typed first, and kept.
    QTest::addColumn<QString>("before");
    // Then typed: kept, or refused when refused is set.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("refused");

    // The function is turned into an Opener first, because a value streamed into a row must have
    // the exact type declared for its column.
    const Opener siteProperties = sitePasswordField;
    // The site's password takes whatever a person types.
    for (const QString &password : {QStringLiteral("Re\u00fcnie-2027"), QStringLiteral("p\u00e4ssw\u00f6rd"),
                                    QStringLiteral("\u043f\u0430\u0440\u043e\u043b\u044c"),
                                    QStringLiteral("\u5bc6\u78011"),
                                    QStringLiteral("cl\u00e9 \U0001F511\U0001F3F4\U000E0067\U000E0062\U000E0073\U000E0063\U000E0074\U000E007F")})
        QTest::newRow(qPrintable(QStringLiteral("site password ") + password))
            << siteProperties << QString() << password << false;

    const Opener analytics = [] {
        auto dialog = std::make_shared<WebSitePropertiesDlg>(nullptr, QString(), SiteGlobalSettings(),
                                                             SiteLanguageSettings(),
                                                             QStringLiteral("fr"));
        return child(dialog, "edit_ga_code");
    };
    // The prefix "UA-" goes in as the text typed first, so the row is about what may follow it,
    // digits and hyphens.
    QTest::newRow("analytics code, digits") << analytics << QStringLiteral("UA-") << QStringLiteral("12-3") << false;
    QTest::newRow("analytics code, a letter") << analytics << QStringLiteral("UA-1") << QStringLiteral("\u00fc") << true;

    // The holder goes into the Opened as well as the field, so the site outlives this function
    // together with its dialog.
    const Opener pageName = [] {
        auto held = pageDialog();
        return Opened{held, named(held->window.get(), "edit_page_name_0")};
    };
    QTest::newRow("page name, plain") << pageName << QString() << QStringLiteral("vinho-tinto") << false;
    QTest::newRow("page name, accent") << pageName << QStringLiteral("vinho") << QStringLiteral("\u00e9") << true;
    // This emoji takes two UTF-16 units, a surrogate pair. Both must be refused together, or half
    // a character would stay in the field.
    QTest::newRow("page name, emoji") << pageName << QStringLiteral("vinho") << QStringLiteral("\U0001F377") << true;
    QTest::newRow("page name, space") << pageName << QStringLiteral("vinho") << QStringLiteral(" ") << true;

    // The width is typed into the line edit inside a combo box. lineEdit() is null when the combo
    // box is not editable, and a combo box that is not found also gives null, so both end in a
    // failed check and not in a crash.
    const Opener pageWidth = [] {
        auto held = pageDialog();
        auto *width = held->window->findChild<QComboBox *>(QStringLiteral("cb_width"));
        return Opened{held, width ? width->lineEdit() : nullptr};
    };
    QTest::newRow("page width, digits") << pageWidth << QString() << QStringLiteral("800") << false;
    QTest::newRow("page width, a letter") << pageWidth << QStringLiteral("80") << QStringLiteral("x") << true;

    // The widget is given a pointer to the properties, so they are declared before it in the
    // holder and are destroyed after it.
    const Opener templateHeight = [] {
        struct Held
        {
            PageProperties properties;
            std::unique_ptr<TemplatePageBgPropertiesWidget> widget;
        };
        auto held = std::make_shared<Held>();
        held->widget = std::make_unique<TemplatePageBgPropertiesWidget>(nullptr, &held->properties);
        auto *height = held->widget->findChild<QComboBox *>(QStringLiteral("cb_height"));
        return Opened{held, height ? height->lineEdit() : nullptr};
    };
    QTest::newRow("template height, digits") << templateHeight << QString() << QStringLiteral("900") << false;
    QTest::newRow("template height, a letter") << templateHeight << QStringLiteral("90") << QStringLiteral("\u00e9") << true;

    // Built on a Site like the page dialog, so the link widget finds a current site while it is
    // being constructed.
    const Opener blogName = [] {
        auto held = std::make_shared<WithSite<TrelmLinkWidget>>();
        held->site = std::make_unique<Site>();
        held->window = std::make_unique<TrelmLinkWidget>(nullptr, 0xFFFF);
        return Opened{held, named(held->window.get(), "edit_blog_id")};
    };
    QTest::newRow("blog name, plain") << blogName << QString() << QStringLiteral("news.2027") << false;
    QTest::newRow("blog name, accent") << blogName << QStringLiteral("news") << QStringLiteral("\u00e9") << true;
    // Twenty letters are kept as the text typed first, which shows that 20 is still within the
    // bound; the next letter is refused for its length, although "b" is a valid character here.
    QTest::newRow("blog name, past its length") << blogName << QString(20, QLatin1Char('a'))
                                                << QStringLiteral("b") << true;

    const Opener anchor = [] { return child(std::make_shared<InspectorAnchor_general>(), "edit_anchor_name"); };
    QTest::newRow("anchor name, plain") << anchor << QString() << QStringLiteral("top_1") << false;
    QTest::newRow("anchor name, emoji") << anchor << QStringLiteral("top") << QStringLiteral("\U0001F377") << true;

    const Opener userName = [] { return child(std::make_shared<NewUserDlg>(), "editName"); };
    QTest::newRow("web space name, any sign") << userName << QString()
                                              << QStringLiteral("R\u00e9union \U0001F377") << false;
    // The slash is refused even though accents, a space and an emoji are accepted in the same
    // field.
    QTest::newRow("web space name, slash") << userName << QStringLiteral("a") << QStringLiteral("/") << true;

    // The two columns follow different rules: an accented letter is refused in a header's name but
    // kept in its value, where an emoji is refused in turn.
    const Opener headerName = [] { return mailHeaderField(0); };
    const Opener headerValue = [] { return mailHeaderField(1); };
    QTest::newRow("mail header name, plain") << headerName << QString() << QStringLiteral("X-Shop") << false;
    QTest::newRow("mail header name, accent") << headerName << QStringLiteral("X") << QStringLiteral("\u00e9") << true;
    QTest::newRow("mail header value, letters") << headerValue << QString()
                                                << QStringLiteral("Caf\u00e9 <a@b.c>") << false;
    QTest::newRow("mail header value, emoji") << headerValue << QStringLiteral("a") << QStringLiteral("\U0001F377") << true;

    const Opener port = [] { return webSpaceField("leGeneralManualHostPort"); };
    QTest::newRow("port, digits") << port << QString() << QStringLiteral("2121") << false;
    QTest::newRow("port, a letter") << port << QStringLiteral("21") << QStringLiteral("o") << true;
    const Opener siteFolder = [] { return webSpaceField("leMultisitePath"); };
    // A slash is accepted here, unlike in the web space name, so a nested folder such as
    // "site_2/old" can be typed.
    QTest::newRow("site folder, plain") << siteFolder << QString() << QStringLiteral("site_2/old") << false;
    QTest::newRow("site folder, accent") << siteFolder << QStringLiteral("site") << QStringLiteral("\u00e9") << true;

    // The installer's table prefix is shown, not typed (read-only).
    const Opener firstName = [] {
        return child(std::make_shared<PrestaShopStepConfiguration>(), "lePrestaFirstName");
    };
    // Letters beyond the Latin alphabet count as letters too: the row mixes a hyphen, an accented
    // capital, a space and Cyrillic.
    QTest::newRow("shop owner's name, letters") << firstName << QString()
                                                << QStringLiteral("Jean-\u00c9ric \u0410\u043d\u043d\u0430") << false;
    QTest::newRow("shop owner's name, sign") << firstName << QStringLiteral("Jean") << QStringLiteral("%") << true;

    QTest::newRow("theme value, digits") << Opener(themeValueField) << QString() << QStringLiteral("34") << false;
    QTest::newRow("theme value, a letter") << Opener(themeValueField) << QString() << QStringLiteral("x") << true;

    // The field is looked up by type alone, so this takes the first line edit found in the picker.
    const Opener inlineColour = [] {
        auto picker = std::make_shared<InlineColorPicker>();
        return Opened{picker, picker->findChild<QLineEdit *>()};
    };
    // "#a0B1" has only four digits and is not yet a full colour. It must be accepted all the same,
    // since a colour typed key by key passes through such unfinished texts; both letter cases are
    // allowed.
    QTest::newRow("colour, hexadecimal") << inlineColour << QString() << QStringLiteral("#a0B1") << false;
    QTest::newRow("colour, a letter past F") << inlineColour << QStringLiteral("#a") << QStringLiteral("g") << true;
    const Opener colourFrame = [] {
        return child(std::make_shared<ColorCtrlFrame>(nullptr, QColor(Qt::red), false, false), "edit_rgb");
    };
    QTest::newRow("colour chooser, hexadecimal") << colourFrame << QString() << QStringLiteral("#00ff") << false;
    QTest::newRow("colour chooser, emoji") << colourFrame << QStringLiteral("#0") << QStringLiteral("\U0001F3A8") << true;

    const Opener promotion = [] {
        // A code of the list, chosen to be edited.
        auto dialog = std::make_shared<UIPromotionalCodesOptions>(QStringList{QStringLiteral("OLD=10")});
        // The dialog is shown before the click because the click goes to the place where the list
        // has laid out its first entry. The code is then cleared by focusedEmpty like the content
        // of other fields.
        dialog->show();
        QListWidget *list = dialog->ui.lwCodes;
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                          list->visualItemRect(list->item(0)).center());
        return child(dialog, "leCode");
    };
    QTest::newRow("promotion code, plain") << promotion << QString() << QStringLiteral("SUMMER_27") << false;
    QTest::newRow("promotion code, accent") << promotion << QStringLiteral("ETE") << QStringLiteral("\u00c9") << true;
    const Opener orderPrefix = [] { return child(std::make_shared<UIMarketOptions>(), "leCommandNumberPrefix"); };
    QTest::newRow("order prefix, plain") << orderPrefix << QString() << QStringLiteral("qo-27") << false;
    // The capital is refused, not turned into a small letter: the field must still read "qo"
    // afterwards.
    QTest::newRow("order prefix, a capital") << orderPrefix << QStringLiteral("qo") << QStringLiteral("Q") << true;

    const Opener productCode = productCodeField;
    QTest::newRow("product code, any character") << productCode << QString()
                                                 << QStringLiteral("\u00e9\U0001F377 12") << false;
    // With 15 letters the field is full, so a sixteenth is refused although the field takes any
    // character.
    QTest::newRow("product code, past its length") << productCode << QString(15, QLatin1Char('a'))
                                                   << QStringLiteral("b") << true;
    // What the greatest length lets in ends on a whole character.
    QTest::newRow("product code, an emoji past its length")
        << productCode << QString(14, QLatin1Char('a')) << QStringLiteral("\U0001F377") << true;
    // A flag is two code points of two units each. After 12 letters it would need 16 units; its
    // first half would fit, ending at 14, but half a flag is not a whole character, so the field
    // stays at 12 letters.
    QTest::newRow("product code, a flag past its length")
        << productCode << QString(12, QLatin1Char('a')) << QStringLiteral("\U0001F1F5\U0001F1F9") << true;
    // The "e" alone would fill the fifteenth unit and only its accent would be too many. The pair
    // is one character to the reader, so the letter is not kept without its mark.
    QTest::newRow("product code, a letter and its mark past its length")
        << productCode << QString(14, QLatin1Char('a')) << QStringLiteral("e\u0301") << true;
    // The counterpart that fits: 13 letters and two units make exactly 15, so the emoji is kept
    // and no notice appears.
    QTest::newRow("product code, an emoji at its length")
        << productCode << QString(13, QLatin1Char('a')) << QStringLiteral("\U0001F377") << false;
}

// Types in two stages so that the verdict concerns only the second text: the first must be kept
// silently, which proves that a later refusal is due to what was added and not to the field's
// starting state.
void TestTypedCharacters::keptOrRefusedWithAWord()
{
    QFETCH(Opener, open);
    QFETCH(QString, before);
    QFETCH(QString, typed);
    QFETCH(bool, refused);
    // Kept in a local variable until the end of the test, since the window, and the field with it,
    // is destroyed along with it.
    const Opened opened = open();
    QLineEdit *field = opened.field;
    QVERIFY(field);
    QVERIFY(focusedEmpty(field));

    KeyboardTyping::type(field, before);
    QCOMPARE(field->text(), before);
    QVERIFY(!QToolTip::isVisible());
    KeyboardTyping::type(field, typed);
    if (!refused) {
        QCOMPARE(field->text(), before + typed);
        QVERIFY(!QToolTip::isVisible());
        return;
    }
    // A refusal must leave the earlier text untouched, with no part of the refused character
    // added.
    QCOMPARE(field->text(), before);
    // Said at once, at the field, naming the character refused.
    QVERIFY(QToolTip::isVisible());
    // The rows marked as refused type a single visible character, so the notice can be searched
    // for the whole of it, be it a flag or a letter with its mark.
    QVERIFY2(QToolTip::text().contains(typed), qPrintable(QToolTip::text()));
    // The same words are set as the field's accessible description, so that assistive tools can
    // announce what the tool tip shows.
    QCOMPARE(field->accessibleDescription(), QToolTip::text());
    QToolTip::hideText();
}

void TestTypedCharacters::pastedKeptOrRefusedWithAWord_data()
{
    QTest::addColumn<Opener>("open");
    QTest::addColumn<QString>("pasted");
    // What the field holds then; a notice is shown unless it is all.
    QTest::addColumn<QString>("kept");

    // The product code's 15 units keep whole characters.
    const Opener productCode = productCodeField;
    // The 14 letters leave one unit free and the emoji needs two, so the text is cut before it.
    // The "z" after it would fit in the free unit but is dropped as well: what is kept is a
    // beginning of the pasted text, without gaps.
    QTest::newRow("product code, emoji at the bound")
        << productCode << QStringLiteral("abcdefghijklmn\U0001F377z") << QStringLiteral("abcdefghijklmn");
    // Here 13 letters are followed by "e" with two marks, 16 units in total. The cut at 15 would
    // fall between the marks, so the letter goes with both of them and 13 units remain.
    QTest::newRow("product code, marks at the bound")
        << productCode << QStringLiteral("abcdefghijklme\u0301\u0302") << QStringLiteral("abcdefghijklm");
    // Twelve letters, two units for the emoji and one for "z" make exactly 15, so nothing is cut.
    QTest::newRow("product code, whole characters")
        << productCode << QStringLiteral("abcdefghijkl\U0001F377z") << QStringLiteral("abcdefghijkl\U0001F377z");

    // The site's password: what a member can type in the browser's prompt.
    const Opener password = sitePasswordField;
    // Spaces are part of a password: they are neither trimmed at the ends nor taken for an empty
    // text.
    QTest::newRow("password, spaces only") << password << QStringLiteral("   ") << QStringLiteral("   ");
    QTest::newRow("password, spaces around")
        << password << QStringLiteral(" Re\u00fcnie 2027 ") << QStringLiteral(" Re\u00fcnie 2027 ");
    // The "u" and its combining mark stay two code points. Composing them into one would change
    // the password that was pasted.
    QTest::newRow("password, decomposed")
        << password << QStringLiteral("Reu\u0308nie-2027") << QStringLiteral("Reu\u0308nie-2027");
    QTest::newRow("password, no-break space")
        << password << QStringLiteral("Re\u00fcnie\u00a02027") << QStringLiteral("Re\u00fcnie\u00a02027");
    // A line break, a tab or U+0000 makes the field refuse the whole paste. It stays empty, since
    // joining the remaining parts would give a password different from the one copied.
    QTest::newRow("password, line break") << password << QStringLiteral("Re\u00fcnie\n2027") << QString();
    QTest::newRow("password, CR LF") << password << QStringLiteral("Re\u00fcnie\r\n2027") << QString();
    QTest::newRow("password, tab") << password << QStringLiteral("Re\u00fcnie\t2027") << QString();
    QTest::newRow("password, U+0000")
        << password << (QStringLiteral("Re\u00fcnie") + QChar(0) + QStringLiteral("2027")) << QString();
}

// A paste (the keyboard's shortcut) is kept, or refused with a word; what
// a bound lets in of it ends on a whole character.
void TestTypedCharacters::pastedKeptOrRefusedWithAWord()
{
    QFETCH(Opener, open);
    QFETCH(QString, pasted);
    QFETCH(QString, kept);
    const Opened opened = open();
    QLineEdit *field = opened.field;
    QVERIFY(field);
    QVERIFY(focusedEmpty(field));
    QGuiApplication::clipboard()->setText(pasted);
    // Sent as the platform's paste shortcut, so the text takes the path of a person's paste and
    // not that of setText, which would bypass the field's handling of keys.
    QTest::keySequence(field, QKeySequence::Paste);
    QCOMPARE(field->text(), kept);
    QCOMPARE(QToolTip::isVisible(), kept != pasted);
    if (kept != pasted)
        QCOMPARE(field->accessibleDescription(), QToolTip::text());
    QToolTip::hideText();
}

// An input method that replaces the last character typed (as one turning
// a letter into a symbol does) in a field at its bound: what goes in ends
// on a whole character.
void TestTypedCharacters::inputMethodReplacingAtTheBound()
{
    // Covers a path the tables do not: an input method event that removes and inserts text in one
    // step.
    const Opened opened = productCodeField();
    QLineEdit *field = opened.field;
    QVERIFY(field);
    QVERIFY(focusedEmpty(field));
    // Fills the field exactly to its 15 units, so that only the size of the replacement decides
    // the outcome.
    KeyboardTyping::type(field, QString(15, QLatin1Char('a')));
    QCOMPARE(field->text(), QString(15, QLatin1Char('a')));
    QInputMethodEvent replacing;
    // The arguments remove one unit just before the cursor and insert the emoji there: 15 - 1 + 2
    // = 16, one unit too many.
    replacing.setCommitString(QStringLiteral("\U0001F377"), -1, 1);
    QApplication::sendEvent(field, &replacing);
    // The removal stands while the insertion is refused, so 14 letters remain and no half of the
    // emoji is left at the end.
    QCOMPARE(field->text(), QString(14, QLatin1Char('a')));
    QVERIFY(QToolTip::isVisible());
    QToolTip::hideText();
}

QUILLORA_TEST_MAIN(TestTypedCharacters)
#include "tst_typedcharacters.moc"
