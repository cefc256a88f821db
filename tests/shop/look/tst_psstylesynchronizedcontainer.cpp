/*
 * Checks the JavaScript file that hands a shop's changed style values to its pages: one array for
 * each of four components, followed by the colour of the popup overlay. Most tests change values
 * in a WebProject through propertyOf() or setOverlay(), then compare the exact text from
 * scriptText(), while others call componentScript() on a hand-made list. One test runs the script
 * in a script engine and compares the resulting arrays with the records. The program also serves
 * as its own child process: started with ChildFlag and a folder, it runs runChild() instead of the
 * tests, which lets one test build the file without the rights of the parent.
 */
#include "shop/look/opensitefixture.h"

#include "support/generationrun.h"
#include "support/testfiles.h"
#include "support/testprogram.h"
#include "support/unprivilegedfolders.h"
#include "support/unprivilegedprocess.h"

#include "core/theme/globaluipalette.h"
#include "model/resources/siteglobalsettingsresource.h"
#include "shop/look/psexposablepropertygrouplist.h"
#include "shop/look/psstylesynchronizedcontainer.h"
#include "shop/look/shoplook.h"

#include <QColor>
#include <QDirIterator>
#include <QApplication>
#include <QScriptEngine>
#include <QScriptValueIterator>
#include <QTextStream>
#include <QtTest>

#include <cstring>

namespace {

using Container = PSStyleSynchronizedContainer;
using GroupList = PSExposablePropertyGroupList;

const char ChildFlag[] = "--build-style-script-as-child";

// Template for the end of the script, which has no closing line feed. Each arg() call fills the
// lowest marker left, so callers pass red, green, blue and alpha in that order.
const QString OverlayLines = QStringLiteral(
    "var customFancyBox = new Array();\n"
    "customFancyBox[ 'overlay' ] = 'rgba( %1, %2, %3, %4 )';");

// Returns a pointer into the site's own record, so setValue() on the result changes what
// scriptText() reads next. Components are numbered as in Container::arrayName(), from 0 for the
// cart to 3 for the products. Both names must be ones that the component has.
PSExposableProperty *propertyOf(WebProject &site, int component, const char *group,
                                const char *name)
{
    return ShopLook::styleProperties(&site, component)
        ->find(QLatin1String(group))
        ->find(QLatin1String(name));
}

// Needs createGlobalResources() to have run on the site, since that is what provides the settings
// resource. QVERIFY returns from this helper only, so after a failure here the calling test still
// runs on.
void setOverlay(WebProject &site, const QColor &colour)
{
    auto *settings = dynamic_cast<SiteGlobalSettingsResource *>(site.globalSettingsContainer());
    QVERIFY(settings);
    settings->uiPalette().color_overlay_popup = TrelmColor(colour);
}

// In the child process, as "nobody": builds the script into the folder
// given and tells what happened.
int runChild(const QString &outputFolder)
{
    WebProject site;
    site.createGlobalResources();
    // Gives the script one changed value, so a successful build starts with a customCart block,
    // which the parent looks for.
    propertyOf(site, 0, "general", "backgroundColor")->setValue(QColor(Qt::red));
    GenerationRun run(&site, outputFolder);
    Container container;
    // The folder and the file name are simply joined, so outputFolder must end with a slash.
    const bool built =
        container.buildFile(&run.global, outputFolder + Container::fileName());
    // The temporary stream flushes when the statement ends, before the process leaves. The bool
    // prints as 0 or 1, and the exit code stays 0 even when the build fails, so the parent must
    // read this line to learn the result.
    QTextStream(stdout) << "built=" << built << '\n';
    return 0;
}

} // namespace

// Keeps no data between tests: whatever site, list or container a test needs is built inside it,
// so the tests can run alone and in any order.
class tst_PSStyleSynchronizedContainer : public QObject
{
    Q_OBJECT

private slots:
    void record();
    void defaultsGiveTheOverlayOnly();
    void overlayAlpha_data();
    void overlayAlpha();
    void changedCartColourGivesOneLine();
    void previewWritesEveryValue();
    void styleFlagsAndQuotes();
    void groupsMixInKeyOrder();
    void unknownComponentGivesNothing();
    void escapedValuesComeBackInAScriptEngine_data();
    void escapedValuesComeBackInAScriptEngine();
    void publishedImages();
    void buildFileReplacesTheOldFile();
    void readOnlyFolderKeepsTheOldFile();
};

void tst_PSStyleSynchronizedContainer::record()
{
    Container container;
    QCOMPARE(Container::fileName(), QStringLiteral("zu-ps-style-customization.js"));
    QCOMPARE(container.fileName(), Container::fileName());
    QVERIFY(container.toXmlString(QStringLiteral("c"), false).contains(QStringLiteral("<synchro>")));
    QCOMPARE(Container::arrayName(0), QStringLiteral("customCart"));
    QCOMPARE(Container::arrayName(1), QStringLiteral("customAccount"));
    QCOMPARE(Container::arrayName(2), QStringLiteral("customCurrency"));
    QCOMPARE(Container::arrayName(3), QStringLiteral("customProducts"));
    // Component numbers outside 0 to 3 are answered with something empty and not with an error: no
    // name for 4 here, no groups for -1 below.
    QVERIFY(Container::arrayName(4).isEmpty());
    QCOMPARE(Container::defaultGroups(3).count(), 3);
    QCOMPARE(Container::defaultGroups(-1).count(), 0);
}

void tst_PSStyleSynchronizedContainer::defaultsGiveTheOverlayOnly()
{
    WebProject site;
    site.createGlobalResources();
    setOverlay(site, QColor(10, 20, 30));
    // Only values that differ from the defaults are written, so an untouched site yields the
    // overlay lines alone, without even a line feed ahead of them.
    QCOMPARE(Container::scriptText(&site, false), OverlayLines.arg(10).arg(20).arg(30).arg(1));
    QCOMPARE(Container::scriptData(&site, false), Container::scriptText(&site, false).toUtf8());

    // A site without global resources (no settings, no container) still
    // gets its script.
    WebProject bare;
    QVERIFY(!bare.globalResource(Container::fileName()));
    // No overlay colour was set here, so only the fixed opening is compared. The first 30
    // characters are "var customFancyBox = new Array", which ends before any marker of the
    // template.
    QVERIFY(Container::scriptText(&bare, false).startsWith(OverlayLines.left(30)));
    QVERIFY(Container::scriptText(nullptr, false).startsWith(OverlayLines.left(30)));
}

// Alpha from 0 to 255 becomes a fraction with no superfluous zeros. For example, 128 / 255 is
// about 0.50196 and must appear as 0.5, while 51 / 255 is exactly 0.2.
void tst_PSStyleSynchronizedContainer::overlayAlpha_data()
{
    QTest::addColumn<int>("alpha");
    QTest::addColumn<QString>("text");

    QTest::newRow("opaque") << 255 << "1";
    QTest::newRow("transparent") << 0 << "0";
    QTest::newRow("half") << 128 << "0.5";
    QTest::newRow("two digits") << 51 << "0.2";
}

void tst_PSStyleSynchronizedContainer::overlayAlpha()
{
    QFETCH(int, alpha);
    QFETCH(QString, text);
    WebProject site;
    site.createGlobalResources();
    setOverlay(site, QColor(1, 2, 3, alpha));
    QCOMPARE(Container::scriptText(&site, false), OverlayLines.arg(1).arg(2).arg(3).arg(text));
}

void tst_PSStyleSynchronizedContainer::changedCartColourGivesOneLine()
{
    WebProject site;
    site.createGlobalResources();
    setOverlay(site, QColor(0, 0, 0));
    PSExposableProperty *background = propertyOf(site, 0, "general", "backgroundColor");
    // The alpha of 100 must not show up in the script: component colours are written as rgb() with
    // three numbers, unlike the overlay.
    background->setValue(QColor(1, 2, 3, 100));
    QCOMPARE(Container::scriptText(&site, false),
             QStringLiteral("// ********** customCart\n"
                            "var customCart = Array();\n"
                            "customCart[ 'general_backgroundColor' ] = 'rgb( 1, 2, 3 )';\n"
                            // the block's empty line, one line feed after each
                            // of the four blocks, the overlay's first one
                            "\n\n\n\n\n")
                 + OverlayLines.arg(0).arg(0).arg(0).arg(1));
    // Back to the default: the line goes.
    background->setValue(QColor(238, 238, 238));
    QCOMPARE(Container::scriptText(&site, false), OverlayLines.arg(0).arg(0).arg(0).arg(1));
}

void tst_PSStyleSynchronizedContainer::previewWritesEveryValue()
{
    WebProject site;
    site.createGlobalResources();
    // The second argument turns on preview, where default values are written as well. That is why
    // all four arrays appear for a site on which nothing was changed.
    const QString text = Container::scriptText(&site, true);
    for (const char *array : {"customCart", "customAccount", "customCurrency", "customProducts"})
        QVERIFY2(text.contains(QStringLiteral("var %1 = Array();").arg(QLatin1String(array))),
                 array);
    QVERIFY(text.contains(QStringLiteral("customCart[ 'general_backgroundColor' ] = "
                                         "'rgb( 238, 238, 238 )';")));
    QVERIFY(text.contains(QStringLiteral("customProducts[ 'seeLink_fontColor' ] = "
                                         "'rgb( 0, 136, 204 )';")));
    // Images without a value give nothing, and preview needs no site open.
    QVERIFY(!text.contains(QStringLiteral("Image")));
    QVERIFY(text.startsWith(QStringLiteral("// ********** customCart\n")));
}

// One styles property can give several entries, named after what they set and not after the
// property: "text" with bold and underline becomes general_weight and general_decoration. The
// entries come out sorted by key, not in the order of appending.
void tst_PSStyleSynchronizedContainer::styleFlagsAndQuotes()
{
    PSExposablePropertyGroup general(QStringLiteral("general"));
    general.append(PSExposableProperty(PSExposableProperty::TypeStyles, QStringLiteral("text"),
                                       int(PSExposableProperty::Bold
                                           | PSExposableProperty::Underline)))
        .append(PSExposableProperty(PSExposableProperty::TypeFont, QStringLiteral("font"),
                                    QStringLiteral("Times New Roman")))
        .append(PSExposableProperty(PSExposableProperty::TypeString, QStringLiteral("label"),
                                    QStringLiteral("say \"hi\"")));
    GroupList list;
    list.append(general);
    // Component 1 supplies the array name customAccount. Quotes inside values are written as \x27
    // and \x22, so they cannot end the surrounding string literal, and a script engine turns them
    // back into quotes.
    QCOMPARE(Container::componentScript(list, 1, false),
             QStringLiteral("// ********** customAccount\n"
                            "var customAccount = Array();\n"
                            "customAccount[ 'general_decoration' ] = 'underline';\n"
                            "customAccount[ 'general_font' ] = '\\x27Times New Roman\\x27';\n"
                            "customAccount[ 'general_label' ] = 'say \\x22hi\\x22';\n"
                            "customAccount[ 'general_weight' ] = 'bold';\n"));

    // No flag: no line, even in preview.
    PSExposablePropertyGroup plain(QStringLiteral("general"));
    plain.append(PSExposableProperty(PSExposableProperty::TypeStyles, QStringLiteral("text"), 0));
    GroupList none;
    none.append(plain);
    // The result is wholly empty: a component with no entries does not get its comment line or
    // array declaration either.
    QVERIFY(Container::componentScript(none, 1, true).isEmpty());
}

// In the cart list "general" comes before "buyButton", and it is also changed first here. The
// script still puts buyButton_backgroundColor first, because entries are sorted by the full key
// across groups.
void tst_PSStyleSynchronizedContainer::groupsMixInKeyOrder()
{
    GroupList cart = GroupList::cartDefaults();
    cart.find(QStringLiteral("general"))->find(QStringLiteral("fontColor"))->setValue(QColor(1, 1, 1));
    cart.find(QStringLiteral("buyButton"))
        ->find(QStringLiteral("backgroundColor"))
        ->setValue(QColor(2, 2, 2));
    const QStringList lines = Container::componentScript(cart, 0, false).split(QLatin1Char('\n'));
    // Comment line, array declaration, two entries, and the empty piece that split() gives after
    // the last line feed.
    QCOMPARE(lines.size(), 5);
    QVERIFY(lines.at(2).startsWith(QStringLiteral("customCart[ 'buyButton_backgroundColor' ]")));
    QVERIFY(lines.at(3).startsWith(QStringLiteral("customCart[ 'general_fontColor' ]")));
    QVERIFY(lines.at(4).isEmpty());
}

void tst_PSStyleSynchronizedContainer::unknownComponentGivesNothing()
{
    // Preview would write every value of the cart, but number 7 has no array name, so nothing can
    // be written.
    QVERIFY(Container::componentScript(GroupList::cartDefaults(), 7, true).isEmpty());
}

void tst_PSStyleSynchronizedContainer::escapedValuesComeBackInAScriptEngine_data()
{
    QTest::addColumn<QString>("value");

    QTest::newRow("backslash inside") << QStringLiteral("a\\b");
    // Written as it is, the final backslash would escape the closing quote and the string literal
    // would run on into the rest of the script.
    QTest::newRow("backslash at the end") << QStringLiteral("path\\");
    QTest::newRow("single quote") << QStringLiteral("it's");
    QTest::newRow("double quote") << QStringLiteral("\"quoted\"");
    QTest::newRow("line feed") << QStringLiteral("two\nlines");
    QTest::newRow("carriage return") << QStringLiteral("a\r\nb");
    // U+2028 and U+2029 count as line ends in older JavaScript, where they break a string literal
    // just as a plain line feed does.
    QTest::newRow("line separator") << QString::fromUtf8("a\u2028b\u2029c");
    // Inside an HTML page, "</script>" ends the script block even within a string, so this
    // sequence must not reach the output unchanged.
    QTest::newRow("end of script") << QStringLiteral("</script><script>alert(1)</script>");
    QTest::newRow("everything") << QString::fromUtf8("\\'\"\n\u2028</script>\\");
}

void tst_PSStyleSynchronizedContainer::escapedValuesComeBackInAScriptEngine()
{
    QFETCH(QString, value);

    WebProject site;
    site.createGlobalResources();
    // A text value in each component, and a picture name.
    for (int component = 0; component < 4; ++component)
        ShopLook::styleProperties(&site, component)->at(0)->append(
            PSExposableProperty(PSExposableProperty::TypeString, QStringLiteral("label"), value));
    propertyOf(site, 0, "general", "cartImage")->setValue(value + QStringLiteral(".png"));

    const QString script = Container::scriptText(&site, false);
    QVERIFY(!script.contains(QStringLiteral("</")));
    // Checked before running, so that a broken literal is reported with the parser's own message.
    const QScriptSyntaxCheckResult syntax = QScriptEngine::checkSyntax(script);
    QVERIFY2(syntax.state() == QScriptSyntaxCheckResult::Valid, qPrintable(syntax.errorMessage()));
    QScriptEngine engine;
    engine.evaluate(script);
    QVERIFY2(!engine.hasUncaughtException(), qPrintable(engine.uncaughtException().toString()));

    // Every array holds exactly the entries of its record.
    for (int component = 0; component < 4; ++component) {
        const QScriptValue array =
            engine.globalObject().property(Container::arrayName(component));
        QVERIFY(array.isObject());
        // Rebuilds by hand what the array should hold, following the rule of the script: CSS
        // values equal to the default are left out, and the others are stored under the group
        // name, an underscore and the CSS key.
        QMap<QString, QString> expected;
        const GroupList *list = ShopLook::styleProperties(&site, component);
        const GroupList defaults = Container::defaultGroups(component);
        for (int g = 0; g < list->count(); ++g) {
            const PSExposablePropertyGroup group = list->value(g);
            for (int p = 0; p < group.count(); ++p) {
                const PSExposableProperty property = group.value(p);
                const auto css = property.cssValues(component, false);
                if (css == defaults.value(group.name()).value(property.name())
                               .cssValues(component, false))
                    continue;
                for (auto it = css.constBegin(); it != css.constEnd(); ++it)
                    expected.insert(group.name() + QLatin1Char('_') + it.key(), it.value());
            }
        }
        QMap<QString, QString> actual;
        QScriptValueIterator it(array);
        while (it.hasNext()) {
            it.next();
            if (it.flags() & QScriptValue::SkipInEnumeration)
                continue; // "length"
            actual.insert(it.name(), it.value().toString());
        }
        // Comparing whole maps finds surplus entries as well as lost or altered ones.
        QCOMPARE(actual, expected);
        // The expected map comes from cssValues(), so a value damaged there would look right on
        // both sides. This line compares with the raw input instead.
        QCOMPARE(actual.value(QStringLiteral("general_label")), value);
    }
}

// A published name is built from the target size and the reference, with the slash turned into an
// underscore: "shop/cart.png" at 26 by 26 becomes "ps-images/26x26-shop_cart.png". The size
// belongs to the property, so arrowImage gets 4 by 7.
void tst_PSStyleSynchronizedContainer::publishedImages()
{
    WebProject site;
    site.createGlobalResources();
    propertyOf(site, 0, "general", "cartImage")->setValue(QStringLiteral("shop/cart.png"));
    propertyOf(site, 3, "seeLink", "arrowImage")->setValue(QStringLiteral("arrow.gif"));
    // Unusable values publish nothing.
    propertyOf(site, 1, "general", "loginImage")->setValue(QStringLiteral("../../x.png"));
    propertyOf(site, 1, "general", "logoutImage")->setValue(QStringLiteral("/etc/x.png"));
    GenerationRun run(&site, QStringLiteral("/nowhere/"));

    const QList<ImagePublicationRecord> records = Container::publishedImages(&run.global);
    QCOMPARE(records.size(), 2);
    QCOMPARE(records.at(0).reference(), QStringLiteral("shop/cart.png"));
    QCOMPARE(records.at(0).publishedId(), QStringLiteral("ps-images/26x26-shop_cart.png"));
    QCOMPARE(records.at(0).transformation().size(), QSize(26, 26));
    QCOMPARE(records.at(0).transformation().aspectRatioMode(), int(Qt::KeepAspectRatioByExpanding));
    QVERIFY(!records.at(0).modificationId().isEmpty());
    QCOMPARE(records.at(1).publishedId(), QStringLiteral("ps-images/4x7-arrow.gif"));
    QCOMPARE(records.at(1).transformation().size(), QSize(4, 7));
    // The script names the same copies.
    const QString script = Container::scriptText(&site, false);
    // The address in the script must equal publishedId() of the record, or the page would ask for
    // a copy that is stored under another name.
    QVERIFY(script.contains(
        QStringLiteral("customCart[ 'general_cartImage' ] = 'url( \\x27ps-images/26x26-shop_cart.png\\x27 )';")));
    QVERIFY(!script.contains(QStringLiteral("loginImage")));
    QVERIFY(!script.contains(QStringLiteral("logoutImage")));
}

void tst_PSStyleSynchronizedContainer::buildFileReplacesTheOldFile()
{
    QTemporaryDir dir;
    WebProject site;
    site.createGlobalResources();
    setOverlay(site, QColor(0, 0, 0));
    propertyOf(site, 2, "general", "fontColor")->setValue(QColor(9, 9, 9));
    const QString output = dir.path() + QLatin1Char('/');
    const QString path = output + Container::fileName();
    // The old text is longer than the new script on purpose: if the file were overwritten without
    // being cut to length, its tail would remain and the exact comparison would fail.
    QVERIFY(TestFiles::writeText(path, "old text that is longer than the new script ........"
                                       "..........................................................."
                                       "..........................................................."
                                       "..........................................................."));
    GenerationRun run(&site, output);
    Container container;
    QVERIFY(container.buildFile(&run.global, path));
    // Three line feeds separate the blocks here, against five after a customCart block, because
    // the unchanged components ahead of customCurrency leave nothing at the start of the text.
    QCOMPARE(TestFiles::readText(path),
             QByteArray("// ********** customCurrency\n"
                        "var customCurrency = Array();\n"
                        "customCurrency[ 'general_fontColor' ] = 'rgb( 9, 9, 9 )';\n"
                        "\n\n\n"
                        "var customFancyBox = new Array();\n"
                        "customFancyBox[ 'overlay' ] = 'rgba( 0, 0, 0, 1 )';"));
    // Nothing else is left in the folder.
    QCOMPARE(QDir(output).entryList(QDir::Files), QStringList{Container::fileName()});
}

// The build has to run in a separate unprivileged process, because folder permissions do not stop
// a parent that runs as root. The parent prepares the folders and the old file, then judges the
// child by its output and by what is on disk.
void tst_PSStyleSynchronizedContainer::readOnlyFolderKeepsTheOldFile()
{
    UnprivilegedFolders folders;
    QVERIFY(folders.prepare());
    const QString readOnly = folders.readOnly();
    const QString writable = folders.writable();
    const QByteArray old("var old = 1;");
    QVERIFY(TestFiles::writeText(readOnly + Container::fileName(), old));

    UnprivilegedProcess child;
    QVERIFY(child.run(QCoreApplication::applicationFilePath(),
                      TestProgram::childArguments({QString::fromLatin1(ChildFlag), readOnly})));
    // Shows only that the child ran to its end. The failed build itself is reported as built=0.
    QCOMPARE(child.exitCode(), 0);
    QCOMPARE(child.standardOutput().trimmed(), QByteArray("built=0"));
    QVERIFY(child.standardError().contains("Can not"));
    QCOMPARE(TestFiles::readText(readOnly + Container::fileName()), old);

    // The same child must succeed in a writable folder. This proves that the first refusal came
    // from the folder and not from the way the child is started.
    QVERIFY(child.run(QCoreApplication::applicationFilePath(),
                      TestProgram::childArguments({QString::fromLatin1(ChildFlag), writable})));
    QCOMPARE(child.standardOutput().trimmed(), QByteArray("built=1"));
    QVERIFY(TestFiles::readText(writable + Container::fileName())
                .startsWith("// ********** customCart\n"));
}

static int run_tst_psstylesynchronizedcontainer(int argc, char *argv[])
{
    // Created before the arguments are examined, because QApplication removes the options it knows
    // from argv, and the flag is expected in first place among those that remain.
    QApplication app(argc, argv);
    // Must come before qExec(), which would take the flag for an unknown test option. Requiring
    // more than two arguments ensures that argv[2], the folder, exists.
    if (argc > 2 && std::strcmp(argv[1], ChildFlag) == 0)
        return runChild(QString::fromLocal8Bit(argv[2]));
    tst_PSStyleSynchronizedContainer test;
    return QTest::qExec(&test, argc, argv);
}
QUILLORA_TEST_CLASS_MAIN(run_tst_psstylesynchronizedcontainer)

#include "tst_psstylesynchronizedcontainer.moc"
