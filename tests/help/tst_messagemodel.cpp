/*
 * Checks that MessageModel reads, looks up, edits, writes and compiles translation files without
 * losing messages. initTestCase writes the sample text into a temporary folder that the tests
 * share, and a test that needs the sample loads it into a model of its own. describe flattens a
 * model to one line per message, so that two models, or a model and a literal list, compare in one
 * step. Qt's own tools act as the outside judge: lconvert reads what save wrote, lupdate makes and
 * merges files, and QTranslator loads what release compiled.
 */
#include "help/messagemodel.h"
#include "support/testfiles.h"
#include "support/testprogram.h"

#include <QLibraryInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

// A translation file as the toolkit's tools write one: every kind of
// message the editor meets.
const QByteArray sampleTs = R"(<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>Main</name>
    <message>
        <location filename="main.cpp" line="12"/>
        <source>Open</source>
        <comment>menu entry</comment>
        <extracomment>Opens a site</extracomment>
        <translatorcomment>short</translatorcomment>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Save &amp; close</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n page(s)</source>
        <translation>
            <numerusform>%n page</numerusform>
            <numerusform>%n pages</numerusform>
        </translation>
    </message>
    <message>
        <source>Gone</source>
        <translation type="obsolete">Parti</translation>
    </message>
    <message>
        <source>Vanished</source>
        <translation type="vanished">Disparu</translation>
    </message>
    <message>
        <source>Bell<byte value="x7"/>here</source>
        <translation>Cloche<byte value="x7"/>ici</translation>
    </message>
</context>
<context>
    <name>Second</name>
    <message>
        <source>Open</source>
        <translation>Ouvrir aussi</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Open</source>
        <translation>Second ouvrir</translation>
    </message>
</context>
</TS>
)";

class TestMessageModel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void readsEveryKindOfMessage();
    void lookupsFindTheFirstMatch();
    void writtenFilePassesTheToolkitTools();
    void compiledFileTranslates();
    void readsWhatLupdateMakes();
    void editing();
    void unreadableFiles_data();
    void unreadableFiles();

private:
    // The folder is shared by the whole run, so a name written by one test stays visible to the
    // later ones; missing.ts must never be created, as unreadableFiles counts on its absence.
    QString path(const QString &name) const { return m_dir.filePath(name); }
    static QString tool(const QString &name)
    {
        return QLibraryInfo::location(QLibraryInfo::BinariesPath) + QLatin1Char('/') + name;
    }
    // True needs an end within 60 seconds, no crash and exit code 0. A program that cannot start
    // fails in waitForFinished.
    static bool run(const QString &program, const QStringList &arguments, QByteArray *output = nullptr)
    {
        QProcess process;
        // Error output joins standard output here, so the text shown when a check fails holds the
        // tool's messages too.
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(program, arguments);
        const bool ok = process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit
                        && process.exitCode() == 0;
        // Filled on failure as well, since that is when the callers print it.
        if (output)
            *output = process.readAll();
        return ok;
    }
    // Context, source and translations of every message, in order.
    static QStringList describe(const MessageModel &model)
    {
        QStringList lines;
        for (const TranslatorMessage *message : model.messages()) {
            // The first arg call fills %1 to %3 together; the later calls fill the lowest marker
            // left, so the type lands in %4 and the plural mark in %5. The comments and locations
            // are not part of the line and need checks of their own.
            lines << QStringLiteral("%1|%2|%3|%4|%5")
                         .arg(message->context, message->sourceText,
                              message->translations.join(QLatin1Char('/')))
                         .arg(int(message->type))
                         .arg(message->plural ? "plural" : "");
        }
        return lines;
    }

    QTemporaryDir m_dir;
};

void TestMessageModel::initTestCase()
{
    // A failure here makes QtTest skip the test functions, which could not do without the folder
    // and the sample.
    QVERIFY(m_dir.isValid());
    QVERIFY(TestFiles::writeText(path("sample.ts"), sampleTs));
}

void TestMessageModel::readsEveryKindOfMessage()
{
    MessageModel model;
    QVERIFY(model.load(path("sample.ts")));
    QCOMPARE(model.language(), QStringLiteral("fr_FR"));
    // The number is TranslatorMessage's type: 0 for unfinished, 1 for finished, 2 for obsolete and
    // 3 for vanished. Plural forms are joined by a slash, and the byte element with value x7 has
    // to arrive as the character \a.
    QCOMPARE(describe(model),
             QStringList({"Main|Open|Ouvrir|1|", "Main|Save & close||0|",
                          "Main|%n page(s)|%n page/%n pages|1|plural", "Main|Gone|Parti|2|",
                          "Main|Vanished|Disparu|3|", QString("Main|Bell\ahere|Cloche\aici|1|"),
                          "Second|Open|Ouvrir aussi|1|", "Main|Open|Second ouvrir|1|"}));
    const TranslatorMessage *open = model.messages().first();
    QCOMPARE(open->comment, QStringLiteral("menu entry"));
    QCOMPARE(open->extraComment, QStringLiteral("Opens a site"));
    QCOMPARE(open->translatorComment, QStringLiteral("short"));
    // value(0) gives an empty pair when there are no locations, so a miss fails the comparison
    // instead of reading past the list. The line number is kept as text.
    QCOMPARE(open->locations.value(0), qMakePair(QStringLiteral("main.cpp"), QStringLiteral("12")));
    // Contexts stay as the file gives them, repeated names included.
    QCOMPARE(model.contexts().size(), size_t(3));
}

void TestMessageModel::lookupsFindTheFirstMatch()
{
    MessageModel model;
    QVERIFY(model.load(path("sample.ts")));
    // The sample has two Main contexts that both hold Open; "Second ouvrir" in the later one must
    // not be returned.
    QCOMPARE(model.findMessage("Main", "Open")->translation(), QStringLiteral("Ouvrir"));
    QCOMPARE(model.findMessage("Second", "Open")->translation(), QStringLiteral("Ouvrir aussi"));
    // Source texts are matched by case, and no match gives a null pointer.
    QVERIFY(!model.findMessage("Main", "open"));
    QCOMPARE(model.findContext("Main"), model.contexts().front().get());
}

void TestMessageModel::writtenFilePassesTheToolkitTools()
{
    MessageModel model;
    QVERIFY(model.load(path("sample.ts")));
    QVERIFY(model.save(path("written.ts")));

    MessageModel reread;
    QVERIFY(reread.load(path("written.ts")));
    // Here the order counts too: saving must keep the messages, and both Main contexts, where they
    // were.
    QCOMPARE(describe(reread), describe(model));

    // The toolkit's converter reads it and keeps every message.
    QByteArray output;
    QVERIFY2(run(tool("lconvert"), {"-i", path("written.ts"), "-o", path("converted.ts")}, &output),
             output.constData());
    MessageModel converted;
    QVERIFY(converted.load(path("converted.ts")));
    QStringList expected = describe(model);
    QStringList actual = describe(converted);
    // Sorting both sides leaves the order out of the comparison, so the converter may arrange the
    // messages its own way.
    expected.sort();
    actual.sort();
    QCOMPARE(actual, expected);
}

void TestMessageModel::compiledFileTranslates()
{
    MessageModel model;
    QVERIFY(model.load(path("sample.ts")));
    QString error;
    QVERIFY2(model.release(path("sample.qm"), &error), qPrintable(error));
    QTranslator translator;
    QVERIFY(translator.load(path("sample.qm")));
    // The comment is part of the key in a compiled file: "menu entry" picks the first Open in
    // Main, not the one without a comment.
    QCOMPARE(translator.translate("Main", "Open", "menu entry"), QStringLiteral("Ouvrir"));
    // A count of 2 takes the second French form. QTranslator leaves %n in place; putting in the
    // number is the job of QCoreApplication::translate.
    QCOMPARE(translator.translate("Main", "%n page(s)", nullptr, 2), QStringLiteral("%n pages"));
}

void TestMessageModel::readsWhatLupdateMakes()
{
    // The three calls cover a plain text, one with a disambiguation and a count, and one with a
    // translator's note. The second argument of tr becomes the comment, the count makes the
    // message plural, and the //: line becomes the extra comment.
    QVERIFY(TestFiles::writeText(path("source/widget.cpp"),
                                 "#include <QObject>\n"
                                 "class Widget : public QObject { Q_OBJECT\n"
                                 "void f() { tr(\"Hello\"); tr(\"%n file(s)\", \"counted\", 3);\n"
                                 "//: For the translator\n tr(\"Bye\"); }\n};\n"));
    QByteArray output;
    QVERIFY2(run(tool("lupdate"), {"-silent", path("source"), "-ts", path("made.ts")}, &output),
             output.constData());
    MessageModel model;
    QVERIFY(model.load(path("made.ts")));
    QCOMPARE(describe(model), QStringList({"Widget|Hello||0|", "Widget|%n file(s)||0|plural",
                                           "Widget|Bye||0|"}));
    QCOMPARE(model.findMessage("Widget", "%n file(s)")->comment, QStringLiteral("counted"));
    QCOMPARE(model.findMessage("Widget", "Bye")->extraComment, QStringLiteral("For the translator"));

    // Written back, lupdate merges it without losing or changing a message.
    QVERIFY(model.save(path("made.ts")));
    // lupdate updates an existing file in place, so this run has to parse what save wrote and
    // match it against the same sources.
    QVERIFY(run(tool("lupdate"), {"-silent", path("source"), "-ts", path("made.ts")}));
    MessageModel merged;
    QVERIFY(merged.load(path("made.ts")));
    QCOMPARE(describe(merged), describe(model));
}

void TestMessageModel::editing()
{
    MessageModel model;
    QVERIFY(model.load(path("sample.ts")));
    QVERIFY(!model.isModified());
    TranslatorMessage *open = model.findMessage("Main", "Open");
    // Setting the text a message already has is no change and must leave the model unmodified.
    model.setTranslation(open, QStringLiteral("Ouvrir"));
    QVERIFY(!model.isModified());
    model.setTranslation(open, QStringLiteral("Ouvre"));
    QVERIFY(model.isModified());
    TranslatorMessage *save = model.findMessage("Main", "Save & close");
    model.setFinished(save, true);
    QCOMPARE(save->type, TranslatorMessage::Finished);

    MessageContext *context = model.addContext(QStringLiteral("New"), QStringLiteral("added"));
    // The new message is a copy of open placed under the given context: its context name becomes
    // "New" while the source text stays "Open", which is why the lookup below finds it. The
    // pointer returned is to the model's own message, not to the one passed in.
    TranslatorMessage *copy = model.appendMessage(context, *open);
    QCOMPARE(copy->context, QStringLiteral("New"));
    QCOMPARE(model.findMessage("New", "Open"), copy);
    QVERIFY(copy != open);
}

void TestMessageModel::unreadableFiles_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("not XML") << QByteArray("plain text");
    QTest::newRow("other XML") << QByteArray("<html><body/></html>");
    // The first 300 bytes end inside the first message, so the context and TS elements are never
    // closed.
    QTest::newRow("cut short") << sampleTs.left(300);
}

void TestMessageModel::unreadableFiles()
{
    QFETCH(QByteArray, content);
    QVERIFY(TestFiles::writeText(path("bad.ts"), content));
    MessageModel model;
    // A good file is loaded first, so that the empty list below shows that a failed load also
    // drops the earlier content.
    QVERIFY(model.load(path("sample.ts")));
    QVERIFY(!model.load(path("bad.ts")));
    QVERIFY(model.messages().isEmpty());
    QVERIFY(!model.load(path("missing.ts")));
}

// The class with Q_OBJECT is declared in this source file, so the moc output has to be included
// after it.
QUILLORA_TEST_GUILESS_MAIN(TestMessageModel)
#include "tst_messagemodel.moc"
