/*
 * Drives XmlMappingContext through its string, file and element modes and compares the exact text
 * or bytes that come out. String tests pass a pointer to a local QString and can read it straight
 * after each write; file tests must call commit() before the target path holds the new content.
 * Writing tests open first, then move the depth with indent() and unindent(), then write. The
 * slots share no members, so each builds its own context and, for files, its own temporary folder.
 */
#include "core/serialization/xmlmappingcontext.h"

#include "support/testprogram.h"

#include <QDomDocument>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class tst_XmlMappingContext : public QObject
{
    Q_OBJECT

private slots:
    void textContextWritesDeclarationAndIndentedLine()
    {
        QString text;
        XmlMappingContext ctx;
        // With true the XML declaration is written on opening, before any indent; tests that pass
        // false get only the text they write.
        QVERIFY(ctx.openString(&text, true));
        ctx.indent();
        ctx.writeIndentedLine(QStringLiteral("<a/>"));
        QCOMPARE(text, QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n  <a/>\n"));
        QVERIFY(ctx.commit());
    }

    void indentation_data()
    {
        QTest::addColumn<int>("indents");
        QTest::addColumn<int>("unindents");
        QTest::addColumn<QString>("expected");
        QTest::newRow("depth 0") << 0 << 0 << QStringLiteral("x\n");
        QTest::newRow("depth 3") << 3 << 0 << QStringLiteral("      x\n");
        // 3 indents less 2 unindents leave depth 1, which is two spaces.
        QTest::newRow("back to 1") << 3 << 2 << QStringLiteral("  x\n");
        // Surplus unindent() calls must do no harm: the line simply has no leading spaces.
        QTest::newRow("below 0") << 0 << 2 << QStringLiteral("x\n");
    }

    void indentation()
    {
        QFETCH(int, indents);
        QFETCH(int, unindents);
        QFETCH(QString, expected);
        QString text;
        XmlMappingContext ctx;
        ctx.openString(&text, false);
        for (int i = 0; i < indents; ++i)
            ctx.indent();
        for (int i = 0; i < unindents; ++i)
            ctx.unindent();
        ctx.writeIndentedLine(QStringLiteral("x"));
        QCOMPARE(text, expected);
    }

    void piecesMakeOneLine()
    {
        QString text;
        XmlMappingContext ctx;
        ctx.openString(&text, false);
        ctx.indent();
        // writeIndented() adds the indent but no newline, write() adds neither, and writeLine()
        // ends the line, so three calls build one line.
        ctx.writeIndented(QStringLiteral("<a"));
        ctx.write(QStringLiteral(" b=\"1\""));
        ctx.writeLine(QStringLiteral("/>"));
        // The indent is written even if nothing follows, so an empty writeLine() leaves a line of
        // two spaces.
        ctx.writeIndent();
        ctx.writeLine(QString());
        QCOMPARE(text, QStringLiteral("  <a b=\"1\"/>\n  \n"));
    }

    void openStringAppends()
    {
        QString text = QStringLiteral("before\n");
        XmlMappingContext ctx;
        ctx.openString(&text, false);
        ctx.writeLine(QStringLiteral("after"));
        QCOMPARE(text, QStringLiteral("before\nafter\n"));
    }

    void modes()
    {
        // A context that was never opened already counts as writing, so isWriting() doesn't prove
        // there is a sink; mode() does.
        XmlMappingContext unopened;
        QVERIFY(unopened.isWriting());
        QVERIFY(!unopened.isReading());
        QCOMPARE(unopened.mode(), XmlMappingContext::NotOpened);
        unopened.writeLine(QStringLiteral("dropped")); // goes nowhere, must not crash
        QVERIFY(!unopened.commit());

        QDomDocument document;
        document.setContent(QStringLiteral("<root><child/></root>"));
        XmlMappingContext reading(document.documentElement());
        QVERIFY(reading.isReading());
        QVERIFY(!reading.isWriting());
        QCOMPARE(reading.element().tagName(), QStringLiteral("root"));
        reading.setElement(document.documentElement().firstChildElement());
        QCOMPARE(reading.element().tagName(), QStringLiteral("child"));

        // reset() forgets the sink and the depth, not the element.
        QString text;
        XmlMappingContext writing;
        writing.openString(&text, false);
        writing.indent();
        // An element can be set on a writing context too, which lets the check after reset() show
        // that it survives.
        writing.setElement(document.documentElement());
        writing.reset();
        QCOMPARE(writing.mode(), XmlMappingContext::NotOpened);
        QCOMPARE(writing.depth(), 0);
        QCOMPARE(writing.element().tagName(), QStringLiteral("root"));
        writing.writeLine(QStringLiteral("dropped"));
        QVERIFY(text.isEmpty());
    }

    void fileBytes()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("out.xml"));
        XmlMappingContext ctx;
        QVERIFY(ctx.openFile(path));
        ctx.writeIndentedLine(QStringLiteral("<r>"));
        ctx.indent();
        // U+00E9 is one QChar but must reach the file as the two UTF-8 bytes C3 A9.
        ctx.writeIndentedLine(QStringLiteral("<t val=\"\u00e9\"/>"));
        ctx.unindent();
        ctx.writeIndentedLine(QStringLiteral("</r>"));
        QVERIFY(ctx.commit());

        QFile file(path);
        // Opened without QIODevice::Text, so line endings are compared as stored: a bare \n on
        // every platform.
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(),
                 QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<r>\n  <t val=\"\xc3\xa9\"/>\n</r>\n"));
    }

    // Far more text than is handed to the file at once, with characters of
    // two and four UTF-8 bytes.
    void largeFileIsWrittenWhole()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("large.xml"));
        XmlMappingContext ctx;
        QVERIFY(ctx.openFile(path));
        QByteArray expected = "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n";
        ctx.indent();
        // A line with a five-digit number takes 28 bytes, and the whole file comes to about 549
        // kB. U+1F600 is a surrogate pair in QString, so encoding its halves separately would
        // corrupt it.
        for (int i = 0; i < 20000; ++i) {
            const QString line = QStringLiteral("<l n=\"%1\" t=\"\u00e9\U0001F600\"/>").arg(i);
            ctx.writeIndentedLine(line);
            expected += "  " + line.toUtf8() + '\n';
        }
        QVERIFY(ctx.commit());
        QCOMPARE(QFileInfo(path).size(), qint64(expected.size()));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll() == expected);
    }

    void nothingReplacedWithoutCommit()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("keep.xml"));
        {
            QFile old(path);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("old content");
        }
        {
            // The inner scope destroys the context without commit(), which must discard the new
            // text.
            XmlMappingContext ctx;
            QVERIFY(ctx.openFile(path));
            ctx.writeLine(QStringLiteral("<new/>"));
        }
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("old content"));
        // Also catches a temporary file left beside the target.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("keep.xml")});
    }

    void openFileErrors_data()
    {
        QTest::addColumn<QString>("relativePath");
        QTest::addColumn<QString>("expected");
        QTest::newRow("missing folder") << QStringLiteral("no/such/folder/f.xml")
                                        << QStringLiteral("can't create f.xml!!");
        // A folder where the file should be: writable, yet it cannot be
        // opened. The error names it, then says why.
        QTest::newRow("a folder") << QStringLiteral("sub") << QStringLiteral("/sub: ");
    }

    void openFileErrors()
    {
        QFETCH(QString, relativePath);
        QFETCH(QString, expected);
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("sub")));
        XmlMappingContext ctx;
        QString error;
        QVERIFY(!ctx.openFile(dir.filePath(relativePath), &error));
        // A trailing space in the expected text selects the second form of check: the reason after
        // "/sub: " varies by system, so it only has to be present.
        if (expected.endsWith(QLatin1Char(' ')))
            QVERIFY2(error.contains(expected) && !error.endsWith(expected), qPrintable(error));
        else
            QVERIFY2(error.endsWith(expected), qPrintable(error));
        // A failed open still leaves the mode at WritingFile; the failure shows only in the
        // results of openFile() and commit().
        QCOMPARE(ctx.mode(), XmlMappingContext::WritingFile);
        QVERIFY(ctx.isWriting());
        ctx.writeLine(QStringLiteral("dropped"));
        QVERIFY(!ctx.commit());
    }
};

QUILLORA_TEST_GUILESS_MAIN(tst_XmlMappingContext)
#include "tst_xmlmappingcontext.moc"
