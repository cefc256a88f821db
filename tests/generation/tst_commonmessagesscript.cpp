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

#include <QRegularExpression>
#include <QScriptEngine>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QString MessagesKey = QStringLiteral("zu_common_messages.js");

QString fileOf(const QString &language)
{
    return QStringLiteral("zu_common_messages_%1.js").arg(language);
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

    // Runs the scripts' generation into folder (the output folder when empty).
    bool generate(WebSiteSynchronizationStatus *status = nullptr, const QString &folder = QString())
    {
        GenerationRun run(&project, folder.isEmpty() ? output() : folder, false, status);
        const bool result = messages()->generate(&run.global, &run.generation);
        generatedFiles = run.generation.generatedFiles();
        failedFiles = run.generation.failedFiles();
        writtenFileCount = run.generation.writtenFileCount();
        return result;
    }

    QString script(const QString &language) const
    {
        return QString::fromUtf8(TestFiles::readText(output() + fileOf(language)));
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

    QTest::newRow("one language") << QStringList{"fr"} << false << QStringList{fileOf("fr")};
    QTest::newRow("several languages, not multilingual")
        << QStringList{"fr", "en"} << false << QStringList{fileOf("fr")};
    QTest::newRow("multilingual") << QStringList{"en", "de"} << true
                                  << QStringList{fileOf("en"), fileOf("de")};
    // Pages written without a language include the message language's file.
    QTest::newRow("multilingual without languages")
        << QStringList() << true << QStringList{fileOf("en")};
    QTest::newRow("language code with a folder part")
        << QStringList{"../x"} << true << QStringList{fileOf(".._x")};
}

void TestCommonMessagesScript::languages()
{
    QFETCH(QStringList, languages);
    QFETCH(bool, multilingual);
    QFETCH(QStringList, files);

    MessagesSite site(languages, multilingual);
    QVERIFY(site.ready);
    const QString id = site.messages()->modificationId();
    QVERIFY(site.generate());
    QCOMPARE(site.generatedFiles, files);
    QCOMPARE(site.writtenFileCount, files.size());
    QStringList onDisk = QDir(site.output()).entryList(QDir::Files);
    QStringList expected = files;
    onDisk.sort();
    expected.sort();
    QCOMPARE(onDisk, expected);
    // The stored stamp is left as it was.
    QCOMPARE(site.messages()->fileName(), MessagesKey);
    QCOMPARE(site.messages()->modificationId(), id);
}

void TestCommonMessagesScript::scriptForm()
{
    MessagesSite site({"fr"}, false);
    QVERIFY(site.generate());
    const QString script = site.script(QStringLiteral("fr"));
    const QStringList lines = script.split(QLatin1Char('\n'));
    QVERIFY(lines.at(0).startsWith(QStringLiteral("var CONST_ZU_COUNTRIES = {\"codes\":['AD','AE',")));
    QVERIFY(lines.at(0).endsWith(QStringLiteral(",'ZW'],")));
    QVERIFY(lines.at(1).startsWith(QStringLiteral("\"labels\":['Andorre','\\u00c9mirats arabes unis',")));
    QCOMPARE(lines.at(2), QStringLiteral("}"));
    QCOMPARE(lines.at(3), QStringLiteral("var CONST_ZU_TR = ["));
    // One row per message, each ending with a comma, the last one directly
    // followed by "]".
    const int rows = CommonMessagesScript::MessageCount;
    QCOMPARE(lines.size(), 4 + rows + 2);
    for (int row = 4; row < 4 + rows; ++row) {
        const QString &line = lines.at(row);
        QVERIFY2(line.startsWith(QStringLiteral("[\"")) && line.endsWith(QStringLiteral("\"],")),
                 qPrintable(line));
    }
    QCOMPARE(lines.at(4), QStringLiteral("[\"Pick up up in store\",\"Pick up in store\"],"));
    QVERIFY(script.endsWith(QStringLiteral("[\"you have to configure SQL settings\",\"The database "
                                           "settings must be configured\"],\n[\"Wrong password\",\"Wrong "
                                           "password: the page stays closed. Type the password "
                                           "again.\"],\n[\"PRINT_FORM_ORDER_REFUSED\",\"This order was "
                                           "not taken: its articles, quantities or amounts do not "
                                           "match those of the shop. Please go back to the shop and "
                                           "order again.\"],\n[\"PRINT_FORM_ORDER_NUMBER_USED\",\"This "
                                           "order number was already given to another order, so "
                                           "nothing was sent. Please go back to the shop and order "
                                           "again.\"],\n[\"Too many posts, try again later\",\"Too "
                                           "much was sent from your connection in a short time: "
                                           "please try again later.\"],\n[\"Too many wrong "
                                           "passwords, seconds\",\"Too many wrong passwords: try "
                                           "again in %1 seconds.\"],\n[\"Too many wrong passwords, "
                                           "minutes\",\"Too many wrong passwords: try again in %1 "
                                           "minutes.\"],\n[\"PRINT_FORM_ORDER_TOO_LARGE\",\"This "
                                           "order was not taken: the shop takes at most %1 of one "
                                           "article and %2 articles in one order. Please go back to "
                                           "the shop and order fewer.\"],\n[\"Error:Field too "
                                           "long\",\"A field holds more text than this form takes: "
                                           "please shorten it.\"],\n"
                                           "[\"Previous picture\",\"Previous picture\"],\n"
                                           "[\"Next picture\",\"Next picture\"],\n"
                                           "[\"This promotional code is not "
                                           "valid\",\"This promotional code is not valid.\"],\n"
                                           "[\"Your order has been sent\",\"Your order has been "
                                           "sent\"],\n[\"Its order form opened in a new window: "
                                           "print it, or pay for it there.\",\"Its order form "
                                           "opened in a new window: print it, or pay for it "
                                           "there.\"],\n"
                                           "[\"Choose your country\",\"Choose your country\"],\n"
                                           "[\"Error:Field not valid text\",\"A field holds "
                                           "something that is not text: please type it "
                                           "again.\"],\n"
                                           "[\"Back to the form\",\"Back to the form\"],\n"
                                           "[\"Blog comment\",\"Comment\"],\n"
                                           "[\"Cart article\",\"Article\"],\n"
                                           "[\"Picture viewer\",\"Picture viewer\"],\n"
                                           "[\"Picture %1 of %2\",\"Picture %1 of %2\"],\n"
                                           "[\"Site cannot take messages now\",\"This site cannot "
                                           "take messages at the moment.\"],\n"
                                           "[\"Site cannot take orders now\",\"This site cannot take "
                                           "orders at the moment.\"],\n"
                                           "[\"Site cannot take comments now\",\"This site cannot "
                                           "take comments at the moment.\"],\n"
                                           "[\"PRINT_FORM_ORDER_NOT_SENT\",\"This order was not sent "
                                           "to the shop.\"],\n"
                                           "[\"PRINT_FORM_ORDER_REPEATED\",\"This notification "
                                           "repeats an earlier one of the same order.\"],\n"
                                           "[\"Comments are closed on this site.\",\"Comments "
                                           "are closed on this site.\"],\n"
                                           "[\"Please fill in this field: %1\",\"Please fill in "
                                           "this field: %1\"],\n"
                                           "[\"Please fill in every mandatory field.\",\"Please "
                                           "fill in every mandatory field.\"],\n"
                                           "[\"Blog takes no more comments today\",\"This blog "
                                           "takes no more comments today. Please come back "
                                           "later.\"],\n"
                                           "[\"Add %1 to cart\",\"Add %1 to cart\"],\n"
                                           "[\"Adding to your cart\",\"Adding to your "
                                           "cart\\u2026\"],\n"
                                           "[\"Adding %1 to your cart\",\"Adding %1 to your "
                                           "cart\\u2026\"],\n"
                                           "[\"Error:Shop not loaded\",\"The shop could not be "
                                           "loaded.\"],\n"
                                           "[\"Error:Album not loaded\",\"The photo album could not "
                                           "be loaded.\"],\n"
                                           "[\"Error:Search not loaded\",\"The search could not be "
                                           "loaded.\"],\n"
                                           "[\"Error:Checkout not loaded\",\"The order form could "
                                           "not be loaded.\"],\n"
                                           "[\"Try again\",\"Try again\"],\n"
                                           "[\"Nothing to send\",\"Nothing was sent: the form is empty.\"],\n"
                                           "[\"Invalid email\",\"This e-mail address is not valid.\"],\n"
                                           "[\"No email\",\"This form has no address to send messages to.\"],\n"
                                           "[\"Mail not sent\",\"The message could not be sent. Please try again later.\"],\n"
                                           "[\"Database error\",\"The comments cannot be read or kept at the moment. Please try again later.\"],\n"
                                           "[\"Invalid author\",\"Please give your name: one line of at most 100 characters.\"],\n"
                                           "[\"Invalid blog\",\"This blog cannot be found.\"],\n"
                                           "[\"Invalid message\",\"Please write a message of at most 4000 characters.\"],\n"
                                           "[\"Invalid url\",\"This web address is not valid: it starts with http:// or https://.\"],\n"
                                           "[\"Unknown action\",\"This request is not understood.\"],\n"
                                           "[\"PRINT_FORM_ORDER_NOT_SHOWN\",\"This order cannot be shown.\"],\n"
                                           "[\"PRINT_FORM_ORDER_NOT_MAILED\",\"The shop could not be told of this order by mail: please print this page and send it to the shop.\"],\n"
                                           "[\"New comment on the blog %1\",\"New comment on the blog %1\"],\n"
                                           "[\"Messages the site did not mail you\",\"Messages the site did not mail you\"],\n"
                                           "[\"Between %1 and %2 (UTC), %3 more messages and comments came to the site than it mails you in an hour (%4, %5 of them from one network).\",\"Between %1 and %2 (UTC), %3 more messages and comments came to the site than it mails you in an hour (%4, %5 of them from one network).\"],\n"
                                           "[\"%1 messages of the site's forms that it did not mail you follow; the comments were kept without a mail: the blog's administration page shows them.\",\"%1 messages of the site\\u0027s forms that it did not mail you follow; the comments were kept without a mail: the blog\\u0027s administration page shows them.\"],\n"
                                           "[\"%1 more messages could not be kept for you: each made room for a newer one, the oldest of the network that had sent the most. They came from %2.\",\"%1 more messages could not be kept for you: each made room for a newer one, the oldest of the network that had sent the most. They came from %2.\"],\n"
                                           "[\"Message of %1 (UTC), from the network %2\",\"Message of %1 (UTC), from the network %2\"],\n"
                                           "[\"%1 from other networks\",\"%1 from other networks\"],\n"
                                           "[\"from %1\",\"from %1\"],\n"
                                           "[\"Home\",\"Home\"],\n"
                                           "[\"Your browser does not support the audio tag.\",\"Your "
                                           "browser cannot play this sound.\"],\n"
                                           "[\"Bad video parameter\",\"This video cannot be shown.\"],\n"
                                           "[\"Option %1\",\"Option %1\"],\n"
                                           "]\n")));

    // Row 80: the key joins its two lines with a space, the text keeps its line feed.
    QCOMPARE(lines.at(4 + 79), QStringLiteral("[\"This kind of payment is unavailable (Php is not "
                                              "supported by this host)\",\"This kind of payment is "
                                              "unavailable\\n(PHP is not supported by this host)\"],"));
    // Plain ASCII: every other character is escaped.
    QCOMPARE(script.toLatin1(), script.toUtf8());
    for (const QChar c : script)
        QVERIFY(c.unicode() < 0x7f);
    QVERIFY(script.contains(QStringLiteral("'\\u00c9tats-Unis'")));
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
    QVERIFY(site.generate());
    const QString script = site.script(language);
    const QScriptSyntaxCheckResult syntax = QScriptEngine::checkSyntax(script);
    QVERIFY2(syntax.state() == QScriptSyntaxCheckResult::Valid, qPrintable(syntax.errorMessage()));
    QScriptEngine engine;
    engine.evaluate(script);
    QVERIFY2(!engine.hasUncaughtException(), qPrintable(engine.uncaughtException().toString()));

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
    QCOMPARE(table.property("length").toInt32(), CommonMessagesScript::MessageCount);
    QCOMPARE(rowText(table, QStringLiteral("Close")), close);
    // Without a French text: the English one.
    QCOMPARE(rowText(table, QStringLiteral("PRINT_FORM_MAIN_TITLE")), QStringLiteral("Order form"));
    // One key, two rows, one text.
    QCOMPARE(table.property(31).property(0).toString(), QStringLiteral("label_market_accept_terms"));
    QCOMPARE(table.property(85).property(0).toString(), QStringLiteral("label_market_accept_terms"));
    QCOMPARE(table.property(31).property(1).toString(), table.property(85).property(1).toString());
}

void TestCommonMessagesScript::escapedTexts()
{
    MessagesSite site({"fr"}, false);
    QVERIFY(site.generate());
    const QString script = site.script(QStringLiteral("fr"));
    QVERIFY(script.contains(QStringLiteral("[\"Close\",\"Fermer \\u0022vite\\u0022\"],\n")));
    // The tab keeps the words apart.
    QVERIFY(script.contains(QStringLiteral("[\"Search\",\"Recherche\\tavanc\\u00e9e\"],\n")));
    QVERIFY(script.contains(
        QStringLiteral("[\"label_market_accept_terms\",\"J\\u0027accepte les conditions\"],\n")));
}

void TestCommonMessagesScript::identifierKeysHaveEnglishTexts()
{
    // Keys whose wording exists only in the translations: the installed
    // English texts must cover them, or pages would show the keys.
    QList<int> identifierRows;
    for (int row = 19; row <= 48; ++row)
        identifierRows << row;
    identifierRows << 86 << 87;
    for (int row = 89; row <= 95; ++row)
        identifierRows << row;
    for (int row = 113; row <= 125; ++row)
        identifierRows << row;
    identifierRows << 128 << 134;

    QScriptEngine engine;
    engine.evaluate(CommonMessagesScript::scriptText(QStringLiteral("en")));
    const QScriptValue table = engine.globalObject().property("CONST_ZU_TR");
    for (int row : qAsConst(identifierRows)) {
        const QString key = table.property(row - 1).property(0).toString();
        const QString text = table.property(row - 1).property(1).toString();
        QVERIFY2(!text.isEmpty() && text != key, qPrintable(key));
    }
}

// Every text the site writes itself, as the translation editor lists
// them: each row of the table, the forms' buttons, the gate's texts.
void TestCommonMessagesScript::referenceListsEveryText()
{
    QStringList sources;
    for (const TranslationSource::Message &text : TranslationSource::read(referencePath()))
        sources << text.source;
    QVERIFY(sources.size() > CommonMessagesScript::MessageCount);
    QScriptEngine engine;
    engine.evaluate(CommonMessagesScript::scriptText(QStringLiteral("en")));
    const QScriptValue table = engine.globalObject().property("CONST_ZU_TR");
    QStringList keys{QStringLiteral("Reset"), QStringLiteral("Validate"),
                     QStringLiteral("ext-message:Log out")};
    for (int row = 0; row < CommonMessagesScript::MessageCount; ++row)
        keys << table.property(row).property(0).toString();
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
    MessagesSite site({"en", "de"}, true);
    WebSiteSynchronizationStatus status;
    QVERIFY(site.generate(&status));
    for (const QString &language : {QStringLiteral("en"), QStringLiteral("de")})
        QVERIFY(QFile::remove(site.output() + fileOf(language)));

    QVERIFY(site.generate(&status));
    QCOMPARE(site.generatedFiles, (QStringList{fileOf("en"), fileOf("de")}));
    QCOMPARE(site.writtenFileCount, 0);
    QVERIFY(QDir(site.output()).entryList(QDir::Files).isEmpty());

    // A new id renews every language's file.
    QVERIFY(site.project.touchGlobalResource(MessagesKey));
    QVERIFY(site.generate(&status));
    QCOMPARE(site.writtenFileCount, 2);
    QVERIFY(QFile::exists(site.output() + fileOf("en")));
    QVERIFY(QFile::exists(site.output() + fileOf("de")));
    SynchroElement element;
    QVERIFY(status.lookupElement(fileOf("de"), element));
    // The record names the file's content too.
    QVERIFY2(element.id().startsWith(site.messages()->modificationId() + QStringLiteral("de#d")),
             qPrintable(element.id()));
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
