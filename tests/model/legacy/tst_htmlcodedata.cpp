/*
 * Checks the record that holds a piece of HTML code, an active flag and a list of attached files.
 * The code refers to attached files by markers of the form ZU_INTERN_URL[name]. The tests cover
 * reading and writing the XML, including the older marker spelling, and both directions between
 * markers and list: markers without a matching file are made invalid, and the list is rebuilt from
 * the markers. Each test creates its own record, so none depends on another having run.
 */
#include "model/legacy/htmlcodedata.h"

#include "model/site/resourcereferenceoperation.h"
#include "support/testfiles.h"
#include "support/testprogram.h"

#include <QTemporaryDir>
#include <QtTest>

class TestHtmlCodeData : public QObject
{
    Q_OBJECT

private slots:
    void newRecord();
    void earlierCodeIsConvertedAndNeverWritten_data();
    void earlierCodeIsConvertedAndNeverWritten();
    void absentElementsKeepMembers();
    void roundTrip();
    void validateInternalUrls_data();
    void validateInternalUrls();
    void diskCheck_data();
    void diskCheck();
    void operationReachesAttachedFiles();
    void attachReferencedFiles_data();
    void attachReferencedFiles();
};

void TestHtmlCodeData::newRecord()
{
    const HtmlCodeData code;
    QVERIFY(code.isActive());
    QVERIFY(code.code().isEmpty());
    QVERIFY(code.attachedFiles().isEmpty());
}

// Qt Test calls a function ending in _data first and then runs the test of the same name once for
// each row.
void TestHtmlCodeData::earlierCodeIsConvertedAndNeverWritten_data()
{
    QTest::addColumn<QString>("children");
    QTest::addColumn<QString>("expected");
    QTest::newRow("earlier code only")
        << "<code val=\"a TRELMATIC_URL[x.pdf] b\"/>" << "a ZU_INTERN_URL[x.pdf] b";
    // Both markers in capitals are rewritten; the lower-case one is ordinary text and stays.
    QTest::newRow("every marker, exact case")
        << "<code val=\"TRELMATIC_URL[a]TRELMATIC_URL[b] trelmatic_url[c]\"/>"
        << "ZU_INTERN_URL[a]ZU_INTERN_URL[b] trelmatic_url[c]";
    // If both elements are present the earlier one is ignored, neither joined on nor converted.
    QTest::newRow("current code wins")
        << "<code val=\"old TRELMATIC_URL[x.pdf]\"/><code_html val=\"new\"/>" << "new";
    QTest::newRow("empty earlier code") << "<code val=\"\"/>" << "";
}

// Reads the older form, then writes and reads it again, so the converted code must also survive
// its own format unchanged.
void TestHtmlCodeData::earlierCodeIsConvertedAndNeverWritten()
{
    QFETCH(QString, children);
    QFETCH(QString, expected);
    HtmlCodeData code;
    QVERIFY(code.fromXmlString("<html_data>" + children + "</html_data>", "html_data"));
    QCOMPARE(code.code(), expected);

    const QString written = code.toXmlString(QStringLiteral("html_data"), true);
    // The blank belongs to the search text: without it the current element <code_html would match
    // as well.
    QVERIFY(!written.contains(QLatin1String("<code ")));
    QVERIFY(!written.contains(QLatin1String("TRELMATIC_URL")));
    HtmlCodeData read;
    QVERIFY(read.fromXmlString(written, QStringLiteral("html_data")));
    QCOMPARE(read.code(), expected);
}

// Reading counts as successful even if no child element is there, and what was set before is not
// reset to defaults.
void TestHtmlCodeData::absentElementsKeepMembers()
{
    HtmlCodeData code;
    code.setCode(QStringLiteral("kept"));
    code.setActive(false);
    code.addAttachedFile(QStringLiteral("x.pdf"));
    QVERIFY(code.fromXmlString(QStringLiteral("<html_data/>"), QStringLiteral("html_data")));
    QCOMPARE(code.code(), QStringLiteral("kept"));
    QVERIFY(!code.isActive());
    QCOMPARE(code.attachedFiles().size(), 1);
}

void TestHtmlCodeData::roundTrip()
{
    HtmlCodeData code;
    // Quotes, angle brackets, an ampersand and the final line break all need escaping to come back
    // unchanged from an XML attribute.
    code.setCode(QStringLiteral("<p class=\"x\">ZU_INTERN_URL[plan.pdf] & more</p>\n"));
    code.setActive(false);
    code.addAttachedFile(QStringLiteral("plan.pdf"));
    code.addAttachedFile(QStringLiteral("plan.pdf"));
    const QString written = code.toXmlString(QStringLiteral("html_data"), true);
    // The order of the elements is part of the format: code_html, active, attached_files.
    QVERIFY(written.indexOf(QLatin1String("<code_html")) < written.indexOf(QLatin1String("<active")));
    QVERIFY(written.indexOf(QLatin1String("<active")) < written.indexOf(QLatin1String("<attached_files")));

    HtmlCodeData read;
    QVERIFY(read.fromXmlString(written, QStringLiteral("html_data")));
    QCOMPARE(read.code(), code.code());
    QVERIFY(!read.isActive());
    // Duplicates are kept as they were added.
    QCOMPARE(read.attachedFiles().size(), 2);
    QVERIFY(read.attachedFiles().at(0).isFileLink());
    QCOMPARE(read.attachedFiles().at(1).trimmedUrl(), QStringLiteral("plan.pdf"));

    read.clearAttachedFiles();
    QVERIFY(read.attachedFiles().isEmpty());
}

void TestHtmlCodeData::validateInternalUrls_data()
{
    QTest::addColumn<QStringList>("attached");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("expected");
    const QStringList xy{QStringLiteral("x.pdf"), QStringLiteral("y.zip")};
    // Just the name between the brackets is replaced by *invalid*; the marker itself stays in the
    // code.
    QTest::newRow("unattached file")
        << xy << "ZU_INTERN_URL[x.pdf] ZU_INTERN_URL[z.png]"
        << "ZU_INTERN_URL[x.pdf] ZU_INTERN_URL[*invalid*]";
    QTest::newRow("text around markers kept")
        << xy << "<a href=\"ZU_INTERN_URL[y.zip]\">ZU_INTERN_URL[q]</a>!"
        << "<a href=\"ZU_INTERN_URL[y.zip]\">ZU_INTERN_URL[*invalid*]</a>!";
    QTest::newRow("no markers") << xy << "<b>plain [x.pdf]</b>" << "<b>plain [x.pdf]</b>";
    // Checking a second time changes nothing, so the check may be repeated.
    QTest::newRow("already invalid")
        << xy << "ZU_INTERN_URL[*invalid*]" << "ZU_INTERN_URL[*invalid*]";
    // Blanks around an attached name are ignored, but those inside a marker count, as the next row
    // shows: " x.pdf" does not match "x.pdf".
    QTest::newRow("attached name with blanks")
        << QStringList{QStringLiteral(" x.pdf ")} << "ZU_INTERN_URL[x.pdf]" << "ZU_INTERN_URL[x.pdf]";
    QTest::newRow("blanks inside the marker")
        << xy << "ZU_INTERN_URL[ x.pdf]" << "ZU_INTERN_URL[*invalid*]";
    QTest::newRow("name with round brackets")
        << QStringList{QStringLiteral("photo (1).jpg")} << "<img src=\"ZU_INTERN_URL[photo (1).jpg]\">"
        << "<img src=\"ZU_INTERN_URL[photo (1).jpg]\">";
    // The first marker ends at the first closing bracket and the second bracket is plain text. The
    // last marker is never closed, so it is not treated as one and stays, too.
    QTest::newRow("marker ends at the first bracket")
        << xy << "ZU_INTERN_URL[x.pdf]] ZU_INTERN_URL[y.zip" << "ZU_INTERN_URL[x.pdf]] ZU_INTERN_URL[y.zip";
    QTest::newRow("case-sensitive names")
        << xy << "ZU_INTERN_URL[X.pdf]" << "ZU_INTERN_URL[*invalid*]";
    QTest::newRow("empty brackets are no marker") << xy << "ZU_INTERN_URL[]" << "ZU_INTERN_URL[]";
}

void TestHtmlCodeData::validateInternalUrls()
{
    QFETCH(QStringList, attached);
    QFETCH(QString, code);
    QFETCH(QString, expected);
    HtmlCodeData data;
    for (const QString &name : attached)
        data.addAttachedFile(name);
    data.setCode(code);
    // With false the disk is not consulted, so attached names remain valid although the folder
    // does not exist.
    data.validateInternalUrls(false, QStringLiteral("/nonexistent/"));
    QCOMPARE(data.code(), expected);
}

void TestHtmlCodeData::diskCheck_data()
{
    QTest::addColumn<QString>("onDisk");
    QTest::addColumn<QString>("expected");
    // y.zip is invalid in all rows because it is not attached; the rows differ in whether x.pdf is
    // found.
    QTest::newRow("present") << "x.pdf" << "ZU_INTERN_URL[x.pdf] ZU_INTERN_URL[*invalid*]";
    QTest::newRow("absent") << "" << "ZU_INTERN_URL[*invalid*] ZU_INTERN_URL[*invalid*]";
    // The folder of a site opened on Linux tells the case of names apart.
    QTest::newRow("other case on disk") << "X.PDF" << "ZU_INTERN_URL[*invalid*] ZU_INTERN_URL[*invalid*]";
}

// With the disk check on, a marker stays valid if its name is attached and the file is in the
// folder as well.
void TestHtmlCodeData::diskCheck()
{
    QFETCH(QString, onDisk);
    QFETCH(QString, expected);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // An empty name stands for a folder without files.
    if (!onDisk.isEmpty())
        QVERIFY(TestFiles::writeText(folder.path() + QLatin1Char('/') + onDisk, "%PDF"));
    HtmlCodeData data;
    data.addAttachedFile(QStringLiteral("x.pdf"));
    data.setCode(QStringLiteral("ZU_INTERN_URL[x.pdf] ZU_INTERN_URL[y.zip]"));
    data.validateInternalUrls(true, folder.path() + QLatin1Char('/'));
    QCOMPARE(data.code(), expected);
}

void TestHtmlCodeData::operationReachesAttachedFiles()
{
    HtmlCodeData data;
    data.addAttachedFile(QStringLiteral("plan.pdf"));
    data.addAttachedFile(QStringLiteral("map.zip"));
    ResourceReferenceOperation files(ResourceReferenceOperation::RETRIEVE_INTERNAL_FILES);
    data.applyOperation(&files);
    // The names arrive sorted, as map.zip comes first although plan.pdf was added before it.
    QCOMPARE(files.results(), (QStringList{QStringLiteral("map.zip"), QStringLiteral("plan.pdf")}));
    // A null operation has to be accepted without effect.
    data.applyOperation(nullptr);
}

void TestHtmlCodeData::attachReferencedFiles_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QStringList>("attached");
    // One entry is added per marker, so a file used twice is listed twice.
    QTest::newRow("twice, twice attached")
        << "<a href=\"ZU_INTERN_URL[a.pdf]\">x</a><img src=\"ZU_INTERN_URL[a.pdf]\">"
        << QStringList{"a.pdf", "a.pdf"};
    QTest::newRow("round brackets") << "ZU_INTERN_URL[photo (1).jpg]"
                                    << QStringList{"photo (1).jpg"};
    // The invalid marker is skipped, and the search goes on to the next one.
    QTest::newRow("broken marker attaches nothing") << "ZU_INTERN_URL[*invalid*]ZU_INTERN_URL[b]"
                                                    << QStringList{"b"};
    QTest::newRow("no marker") << "<b>x</b>" << QStringList();
}

void TestHtmlCodeData::attachReferencedFiles()
{
    QFETCH(QString, code);
    QFETCH(QStringList, attached);
    HtmlCodeData record;
    // This entry must be gone afterwards: the list is replaced, not extended.
    record.addAttachedFile(QStringLiteral("stale.pdf"));
    record.setCode(code);
    record.attachReferencedFiles();
    QStringList names;
    for (const HyperLink &link : record.attachedFiles()) {
        QVERIFY(link.isFileLink());
        names << link.trimmedUrl();
    }
    QCOMPARE(names, attached);
    // Collecting the names leaves the code as it was.
    QCOMPARE(record.code(), code);
}

QUILLORA_TEST_GUILESS_MAIN(TestHtmlCodeData)
#include "tst_htmlcodedata.moc"
