#include "support/generationrun.h"
#include "support/testfiles.h"
#include "testpaths.h"
#include "support/testprogram.h"
#include "support/translationfixture.h"
#include "support/translationsource.h"

#include "core/language/languagesupport.h"
#include "generation/commonmessagesscript.h"
#include "model/site/siteglobalsettings.h"
#include "model/site/sitelanguagesettings.h"
#include "model/site/webproject.h"
#include "model/publication/websitesynchronizationstatus.h"

#include <QList>
#include <QPair>
#include <QRegularExpression>
#include <QSet>
#include <QScriptEngine>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QString MessagesKey = QStringLiteral("zu_common_messages.js");

QString fileOf(const QString &language)
{
    return QStringLiteral("zu_common_messages_%1.js").arg(language);
}

// The order's file, under the name the shop gives it.
const QString OrderFile = QStringLiteral("zu_market_order_messages.js");

QString orderFileOf(const QString &language)
{
    return QStringLiteral("zu_market_order_messages_%1.js").arg(language);
}

// A site in its own folder with its generated resources; the scripts go to
// "out/" in the same folder.
struct MessagesSite
{
    // The message language is the first language given, or none.
    MessagesSite(const QStringList &languages, bool multilingual)
    {
        project.projectContext().setRootFolder(dir.path() + QLatin1Char('/'));
        SiteLanguageSettings settings;
        settings.setLanguages(languages);
        settings.setMultilanguage(multilingual);
        project.setLanguageSettings(settings);
        project.generalSettings()->setDefaultMessageLanguage(languages.value(0));
        project.createGlobalResources();
        // As opening a site does: every resource gets its id.
        project.refreshGlobalResources();
        ready = QDir().mkpath(output());
    }

    QString output() const { return dir.filePath(QStringLiteral("out")) + QLatin1Char('/'); }
    GenerationResource *messages() const { return project.globalResource(MessagesKey); }

    // Runs the scripts' generation into folder (the output folder when
    // empty): the pages' files, and the order's too for a shop.
    bool generate(WebSiteSynchronizationStatus *status = nullptr, const QString &folder = QString(),
                  bool shop = false)
    {
        GenerationRun run(&project, folder.isEmpty() ? output() : folder, false, status);
        auto *script = static_cast<CommonMessagesScript *>(messages());
        bool result = script->generate(&run.global, &run.generation);
        if (shop)
            result = script->generateOrderFiles(&run.global, &run.generation, OrderFile) && result;
        generatedFiles = run.generation.generatedFiles();
        failedFiles = run.generation.failedFiles();
        writtenFileCount = run.generation.writtenFileCount();
        return result;
    }

    QString script(const QString &language) const
    {
        return QString::fromUtf8(TestFiles::readText(output() + fileOf(language)));
    }

    QString orderScript(const QString &language) const
    {
        return QString::fromUtf8(TestFiles::readText(output() + orderFileOf(language)));
    }

    QTemporaryDir dir;
    WebProject project;
    bool ready = false;
    QStringList generatedFiles;
    QStringList failedFiles;
    int writtenFileCount = 0;
};

// The text of the table row whose key is key.
QString rowText(const QScriptValue &table, const QString &key)
{
    const int count = table.property(QStringLiteral("length")).toInt32();
    for (int i = 0; i < count; ++i) {
        if (table.property(i).property(0).toString() == key)
            return table.property(i).property(1).toString();
    }
    return QStringLiteral("<no row>");
}

// The rows [key, text] of the pages' table and of the order's in language,
// as a page's script reads them.
QList<QPair<QString, QString>> tableRows(const QString &language)
{
    QScriptEngine engine;
    engine.evaluate(CommonMessagesScript::scriptText(language));
    engine.evaluate(CommonMessagesScript::orderScriptText(language));
    QList<QPair<QString, QString>> rows;
    for (const char *name : {"CONST_ZU_TR", "CONST_ZU_ORDER_TR"}) {
        const QScriptValue table = engine.globalObject().property(QLatin1String(name));
        const int count = table.property(QStringLiteral("length")).toInt32();
        for (int i = 0; i < count; ++i)
            rows.append({table.property(i).property(0).toString(),
                         table.property(i).property(1).toString()});
    }
    return rows;
}

// The translations the program ships, and the English list of the texts
// they translate that the build makes from the code.
QString shippedFolder()
{
    return QLatin1String(TestPaths::SourceDir) + QStringLiteral("/resources/translations/");
}

QString referencePath()
{
    return QLatin1String(TestPaths::DatasDir) + QStringLiteral("/languages/references/web_en.ts");
}

} // namespace

class TestCommonMessagesScript : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void languages_data();
    void languages();
    void scriptForm();
    void scriptRuns_data();
    void scriptRuns();
    void escapedTexts();
    void everyKeyIsInOneTable();
    void identifierKeysHaveEnglishTexts();
    void referenceListsEveryText();
    void shippedTranslationsCoverEveryText_data();
    void shippedTranslationsCoverEveryText();
    void shippedTranslationsKeepPlaceholders_data();
    void shippedTranslationsKeepPlaceholders();
    void unchangedFilesAreListedNotWritten();
    void failedFileIsWrittenAtTheNextRun();
    // Last: it loads a German translation for the rest of the program.
    void changedTranslationRenewsItsLanguage();

private:
    QTemporaryDir m_translations;
};

void TestCommonMessagesScript::initTestCase()
{
    // French from this test's own translations; English as installed.
    const QString french = m_translations.filePath(QStringLiteral("web_fr.qm"));
    QVERIFY(TranslationFixture::build(QLatin1String(TestPaths::SourceDir)
                                          + QStringLiteral("/tests/generation/data/web_fr.ts"),
                                      french));
    QVERIFY(LanguageSupport::loadTranslators(QStringLiteral("web_"), {QStringLiteral("fr")},
                                             {m_translations.path() + QLatin1Char('/')}));
    const QString installed = QLatin1String(TestPaths::DatasDir) + QStringLiteral("/languages/");
    QVERIFY(QFile::exists(installed + QStringLiteral("app_en.qm")));
    QVERIFY(LanguageSupport::loadTranslators(QStringLiteral("app_"), {QStringLiteral("en")},
                                             {installed}));
}

void TestCommonMessagesScript::languages_data()
{
    QTest::addColumn<QStringList>("languages");
    QTest::addColumn<bool>("multilingual");
    QTest::addColumn<QStringList>("files");

    QTest::newRow("one language") << QStringList{"fr"} << false << QStringList{"fr"};
    QTest::newRow("several languages, not multilingual")
        << QStringList{"fr", "en"} << false << QStringList{"fr"};
    QTest::newRow("multilingual") << QStringList{"en", "de"} << true << QStringList{"en", "de"};
    // Pages written without a language include the message language's file.
    QTest::newRow("multilingual without languages") << QStringList() << true << QStringList{"en"};
    QTest::newRow("language code with a folder part")
        << QStringList{"../x"} << true << QStringList{".._x"};
}

void TestCommonMessagesScript::languages()
{
    QFETCH(QStringList, languages);
    QFETCH(bool, multilingual);
    QFETCH(QStringList, files);

    // The pages' files of a site without a shop, then with one the order's
    // files of the same languages too.
    for (const bool shop : {false, true}) {
        MessagesSite site(languages, multilingual);
        QVERIFY(site.ready);
        const QString id = site.messages()->modificationId();
        QVERIFY(site.generate(nullptr, QString(), shop));
        QStringList expected;
        for (const QString &language : qAsConst(files))
            expected << fileOf(language);
        for (const QString &language : qAsConst(files)) {
            if (shop)
                expected << orderFileOf(language);
        }
        QCOMPARE(site.generatedFiles, expected);
        QCOMPARE(site.writtenFileCount, expected.size());
        QStringList onDisk = QDir(site.output()).entryList(QDir::Files);
        onDisk.sort();
        expected.sort();
        QCOMPARE(onDisk, expected);
        // The stored stamp is left as it was.
        QCOMPARE(site.messages()->fileName(), MessagesKey);
        QCOMPARE(site.messages()->modificationId(), id);
    }
}

void TestCommonMessagesScript::scriptForm()
{
    MessagesSite site({"fr"}, false);
    QVERIFY(site.generate(nullptr, QString(), true));

    // The pages' file: their table alone, one row per message, each ending
    // with a comma, the last one directly followed by "]".
    const QString script = site.script(QStringLiteral("fr"));
    const QStringList lines = script.split(QLatin1Char('\n'));
    QCOMPARE(lines.at(0), QStringLiteral("var CONST_ZU_TR = ["));
    const int rows = CommonMessagesScript::PageMessageCount;
    QCOMPARE(lines.size(), 1 + rows + 2);
    for (int row = 1; row <= rows; ++row) {
        const QString &line = lines.at(row);
        QVERIFY2(line.startsWith(QStringLiteral("[\"")) && line.endsWith(QStringLiteral("\"],")),
                 qPrintable(line));
    }
    QCOMPARE(lines.at(1), QStringLiteral("[\"Open image link\",\"Open image link\"],"));
    QCOMPARE(lines.at(rows), QStringLiteral("[\"%1 from other networks\",\"%1 from other networks\"],"));
    QCOMPARE(lines.at(rows + 1), QStringLiteral("]"));
    QVERIFY(script.endsWith(QStringLiteral("\"],\n]\n")));
    // What the order alone reads is not in it.
    QVERIFY(!script.contains(QStringLiteral("CONST_ZU_COUNTRIES")));
    QVERIFY(!script.contains(QStringLiteral("PRINT_FORM_")));

    // The order's: the countries, then its table.
    const QString order = site.orderScript(QStringLiteral("fr"));
    const QStringList orderLines = order.split(QLatin1Char('\n'));
    QVERIFY(orderLines.at(0).startsWith(QStringLiteral("var CONST_ZU_COUNTRIES = {\"codes\":['AD','AE',")));
    QVERIFY(orderLines.at(0).endsWith(QStringLiteral(",'ZW'],")));
    QVERIFY(orderLines.at(1).startsWith(QStringLiteral("\"labels\":['Andorre','\\u00c9mirats arabes unis',")));
    QCOMPARE(orderLines.at(2), QStringLiteral("}"));
    QCOMPARE(orderLines.at(3), QStringLiteral("var CONST_ZU_ORDER_TR = ["));
    const int orderRows = CommonMessagesScript::OrderMessageCount;
    QCOMPARE(orderLines.size(), 4 + orderRows + 2);
    for (int row = 4; row < 4 + orderRows; ++row) {
        const QString &line = orderLines.at(row);
        QVERIFY2(line.startsWith(QStringLiteral("[\"")) && line.endsWith(QStringLiteral("\"],")),
                 qPrintable(line));
    }
    QCOMPARE(orderLines.at(4), QStringLiteral("[\"Pick up up in store\",\"Pick up in store\"],"));
    QCOMPARE(orderLines.at(4 + orderRows), QStringLiteral("]"));
    // The key joins its two lines with a space, the text keeps its line feed.
    QVERIFY(order.contains(QStringLiteral("\n[\"This kind of payment is unavailable (Php is not "
                                          "supported by this host)\",\"This kind of payment is "
                                          "unavailable\\n(PHP is not supported by this host)\"],\n")));

    // Plain ASCII: every other character is escaped.
    for (const QString &text : {script, order}) {
        for (const QChar c : text)
            QVERIFY(c.unicode() < 0x7f);
    }
    QVERIFY(order.contains(QStringLiteral("'\\u00c9tats-Unis'")));
}

void TestCommonMessagesScript::scriptRuns_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("unitedStates");
    QTest::addColumn<QString>("close");

    QTest::newRow("French") << "fr" << "États-Unis" << "Fermer \"vite\"";
    // Nothing here translates the texts into German; the names are.
    QTest::newRow("German: English texts") << "de" << "Vereinigte Staaten" << "Close";
    QTest::newRow("English") << "en" << "United States" << "Close";
}

void TestCommonMessagesScript::scriptRuns()
{
    QFETCH(QString, language);
    QFETCH(QString, unitedStates);
    QFETCH(QString, close);

    MessagesSite site({language}, false);
    QVERIFY(site.generate(nullptr, QString(), true));
    QScriptEngine engine;
    for (const QString &script : {site.script(language), site.orderScript(language)}) {
        const QScriptSyntaxCheckResult syntax = QScriptEngine::checkSyntax(script);
        QVERIFY2(syntax.state() == QScriptSyntaxCheckResult::Valid, qPrintable(syntax.errorMessage()));
        engine.evaluate(script);
        QVERIFY2(!engine.hasUncaughtException(), qPrintable(engine.uncaughtException().toString()));
    }

    const QScriptValue countries = engine.globalObject().property("CONST_ZU_COUNTRIES");
    const QStringList codes = qscriptvalue_cast<QStringList>(countries.property("codes"));
    const QStringList labels = qscriptvalue_cast<QStringList>(countries.property("labels"));
    QCOMPARE(codes, LanguageSupport::countryCodes());
    QCOMPARE(labels.size(), codes.size());
    QCOMPARE(labels.at(codes.indexOf("US")), unitedStates);
    QCOMPARE(labels.at(codes.indexOf("FR")) + QStringLiteral(")"),
             labels.at(codes.indexOf("FR_corsica")).section(QLatin1Char('('), 1));
    // A name's apostrophe comes back as it is.
    QVERIFY(labels.at(codes.indexOf("CI")).endsWith(QStringLiteral("d'Ivoire")));

    const QScriptValue table = engine.globalObject().property("CONST_ZU_TR");
    QCOMPARE(table.property("length").toInt32(), CommonMessagesScript::PageMessageCount);
    QCOMPARE(rowText(table, QStringLiteral("Close")), close);
    const QScriptValue order = engine.globalObject().property("CONST_ZU_ORDER_TR");
    QCOMPARE(order.property("length").toInt32(), CommonMessagesScript::OrderMessageCount);
    // Without a French text: the English one.
    QCOMPARE(rowText(order, QStringLiteral("PRINT_FORM_MAIN_TITLE")), QStringLiteral("Order form"));
}

void TestCommonMessagesScript::escapedTexts()
{
    MessagesSite site({"fr"}, false);
    QVERIFY(site.generate(nullptr, QString(), true));
    const QString script = site.script(QStringLiteral("fr"));
    QVERIFY(script.contains(QStringLiteral("[\"Close\",\"Fermer \\u0022vite\\u0022\"],\n")));
    // The tab keeps the words apart.
    QVERIFY(script.contains(QStringLiteral("[\"Search\",\"Recherche\\tavanc\\u00e9e\"],\n")));
    QVERIFY(site.orderScript(QStringLiteral("fr")).contains(
        QStringLiteral("[\"label_market_accept_terms\",\"J\\u0027accepte les conditions\"],\n")));
}

void TestCommonMessagesScript::everyKeyIsInOneTable()
{
    // A page reads the pages' table and the order's into one translator:
    // a key in both would have its text where the order form is not open.
    QStringList keys;
    for (const auto &row : tableRows(QStringLiteral("en")))
        keys << row.first;
    QCOMPARE(keys.size(), CommonMessagesScript::PageMessageCount
                              + CommonMessagesScript::OrderMessageCount);
    QCOMPARE(QSet<QString>(keys.cbegin(), keys.cend()).size(), keys.size());
}

void TestCommonMessagesScript::identifierKeysHaveEnglishTexts()
{
    // Keys whose wording exists only in the translations ("PRINT_FORM_...",
    // "form-label-email", "Tooltip:Zoom in", "label_message(s)"): the
    // installed English texts must cover them, or pages would show the keys.
    static const QRegularExpression identifier(QStringLiteral("_|^[A-Za-z]+:\\S|^form-label-|\\(s\\)$"));
    int identifiers = 0;
    for (const auto &row : tableRows(QStringLiteral("en"))) {
        if (!identifier.match(row.first).hasMatch())
            continue;
        ++identifiers;
        QVERIFY2(!row.second.isEmpty() && row.second != row.first, qPrintable(row.first));
    }
    QVERIFY(identifiers > 60);
}

// Every text the site writes itself, as the translation editor lists
// them: each row of both tables, the forms' buttons, the gate's texts.
void TestCommonMessagesScript::referenceListsEveryText()
{
    QStringList sources;
    for (const TranslationSource::Message &text : TranslationSource::read(referencePath()))
        sources << text.source;
    QVERIFY(sources.size()
            > CommonMessagesScript::PageMessageCount + CommonMessagesScript::OrderMessageCount);
    QStringList keys{QStringLiteral("Reset"), QStringLiteral("Validate"),
                     QStringLiteral("ext-message:Log out"),
                     // Written into the pages by the components.
                     QStringLiteral("Home"), QStringLiteral("Add %1 to cart")};
    for (const auto &row : tableRows(QStringLiteral("en")))
        keys << row.first;
    for (QString &source : sources)
        source.replace(QLatin1Char('\n'), QLatin1Char(' '));
    for (const QString &key : qAsConst(keys))
        QVERIFY2(sources.contains(key), qPrintable(key));
}

// The languages the program ships the site's texts in: those it names, and
// any other file beside them.
void TestCommonMessagesScript::shippedTranslationsCoverEveryText_data()
{
    QTest::addColumn<QString>("file");
    QStringList files;
    for (const char *language : {"fr", "es", "de", "it", "pt", "nl"})
        files << QStringLiteral("web_%1.ts").arg(QLatin1String(language));
    const QStringList found =
        QDir(shippedFolder()).entryList({QStringLiteral("web_*.ts")}, QDir::Files, QDir::Name);
    for (const QString &name : found) {
        if (!files.contains(name))
            files << name;
    }
    for (const QString &name : qAsConst(files))
        QTest::newRow(qPrintable(name)) << name;
}

// A text added to the site without its translation in every shipped file
// is named here with its file and context.
void TestCommonMessagesScript::shippedTranslationsCoverEveryText()
{
    QFETCH(QString, file);
    QVERIFY2(QFileInfo::exists(shippedFolder() + file), qPrintable(file + " is not shipped"));
    QHash<QString, TranslationSource::Message> shipped;
    for (const TranslationSource::Message &text : TranslationSource::read(shippedFolder() + file))
        shipped.insert(text.key(), text);
    QStringList missing;
    for (const TranslationSource::Message &english : TranslationSource::read(referencePath())) {
        const TranslationSource::Message text = shipped.value(english.key());
        if (!text.finished || text.translation.trimmed().isEmpty())
            missing << QStringLiteral("%1: %2: \"%3\"").arg(file, english.context, english.source);
    }
    for (const QString &line : qAsConst(missing))
        qWarning("missing translation %s", qPrintable(line));
    QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("%1 texts untranslated").arg(missing.size())));
}

// A translation shows what its English text shows: the numbers and counts
// the pages put in, each as often.
void TestCommonMessagesScript::shippedTranslationsKeepPlaceholders_data()
{
    shippedTranslationsCoverEveryText_data();
}

void TestCommonMessagesScript::shippedTranslationsKeepPlaceholders()
{
    QFETCH(QString, file);
    static const QRegularExpression placeholder(QStringLiteral("%(\\d|(?!\\d))"));
    const auto placeholders = [](const QString &text) {
        QStringList found;
        for (QRegularExpressionMatchIterator it = placeholder.globalMatch(text); it.hasNext();)
            found << it.next().captured();
        found.sort();
        return found;
    };
    QHash<QString, QString> english;
    for (const TranslationSource::Message &text : TranslationSource::read(referencePath()))
        english.insert(text.key(), text.translation);
    QStringList wrong;
    for (const TranslationSource::Message &text : TranslationSource::read(shippedFolder() + file)) {
        const QString key = text.key();
        if (english.contains(key) && placeholders(text.translation) != placeholders(english.value(key)))
            wrong << QStringLiteral("%1: %2: \"%3\" as \"%4\"")
                         .arg(file, text.context, text.source, text.translation);
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
}

void TestCommonMessagesScript::unchangedFilesAreListedNotWritten()
{
    // A shop's site: the order's files follow the pages' version.
    MessagesSite site({"en", "de"}, true);
    WebSiteSynchronizationStatus status;
    const QStringList files{fileOf("en"), fileOf("de"), orderFileOf("en"), orderFileOf("de")};
    QVERIFY(site.generate(&status, QString(), true));
    for (const QString &file : files)
        QVERIFY(QFile::remove(site.output() + file));

    QVERIFY(site.generate(&status, QString(), true));
    QCOMPARE(site.generatedFiles, files);
    QCOMPARE(site.writtenFileCount, 0);
    QVERIFY(QDir(site.output()).entryList(QDir::Files).isEmpty());

    // A new id renews every language's files.
    QVERIFY(site.project.touchGlobalResource(MessagesKey));
    QVERIFY(site.generate(&status, QString(), true));
    QCOMPARE(site.writtenFileCount, 4);
    for (const QString &file : files) {
        QVERIFY(QFile::exists(site.output() + file));
        SynchroElement element;
        QVERIFY(status.lookupElement(file, element));
        // The record names the file's content too.
        const QString language = file.section(QLatin1Char('_'), -1).section(QLatin1Char('.'), 0, 0);
        QVERIFY2(element.id().startsWith(site.messages()->modificationId() + language
                                         + QStringLiteral("#d")),
                 qPrintable(element.id()));
    }
}

void TestCommonMessagesScript::failedFileIsWrittenAtTheNextRun()
{
    MessagesSite site({"fr"}, false);
    WebSiteSynchronizationStatus status;
    status.checkElement(fileOf("fr"), QStringLiteral("published-id"), true);
    // A file stands where the output folder should be.
    const QString blocked = site.dir.filePath(QStringLiteral("blocked"));
    QVERIFY(TestFiles::writeText(blocked, "x"));

    QVERIFY(!site.generate(&status, blocked + QLatin1Char('/')));
    QCOMPARE(site.failedFiles, QStringList{fileOf("fr")});
    SynchroElement element;
    QVERIFY(status.lookupElement(fileOf("fr"), element));
    QCOMPARE(element.id(), QStringLiteral("published-id"));
    QCOMPARE(site.messages()->fileName(), MessagesKey);

    QVERIFY(site.generate(&status));
    QVERIFY(site.failedFiles.isEmpty());
    QVERIFY(QFile::exists(site.output() + fileOf("fr")));
}

void TestCommonMessagesScript::changedTranslationRenewsItsLanguage()
{
    // A German text the program starts shipping, with no change of the
    // site: the German file is written again, and only it.
    MessagesSite site({"en", "de"}, true);
    WebSiteSynchronizationStatus status;
    QVERIFY(site.generate(&status));
    QCOMPARE(site.writtenFileCount, 2);
    QVERIFY(site.generate(&status));
    QCOMPARE(site.writtenFileCount, 0);

    const QString source = m_translations.filePath(QStringLiteral("web_de.ts"));
    QVERIFY(TestFiles::writeText(
        source, "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n"
                "<TS version=\"2.1\" language=\"de_DE\"><context><name>WebCommonMessages</name>"
                "<message><source>Close</source><translation>Schlie\xc3\x9f" "en</translation>"
                "</message></context></TS>\n"));
    QVERIFY(TranslationFixture::build(source, m_translations.filePath(QStringLiteral("web_de.qm"))));
    QVERIFY(LanguageSupport::loadTranslators(QStringLiteral("web_"), {QStringLiteral("de")},
                                             {m_translations.path() + QLatin1Char('/')}));
    QVERIFY(site.generate(&status));
    QCOMPARE(site.writtenFileCount, 1);
    QCOMPARE(site.generatedFiles, (QStringList{fileOf("en"), fileOf("de")}));
    QVERIFY(site.script(QStringLiteral("de")).contains(QStringLiteral("[\"Close\",\"Schlie\\u00df" "en\"]")));
    QVERIFY(site.generate(&status));
    QCOMPARE(site.writtenFileCount, 0);
}

QUILLORA_TEST_GUILESS_MAIN(TestCommonMessagesScript)
#include "tst_commonmessagesscript.moc"
