/*
 * Checks the record of what a publication has stored: file names with their ids, compared from one
 * run to the next. The check methods compare a new id with the held one and store it when it
 * differs; compareWith() and collectChanges() turn the result into lists of files, and
 * writeToFile() and readFromData() carry the record between runs. Only seen elements reach the
 * file, and what is read back starts unseen, so a file has to be checked again to be written
 * again. A count of stores per folder runs beside the elements.
 */
#include "model/resources/filereference.h"
#include "model/resources/pagereference.h"
#include "model/site/sitelanguagesettings.h"
#include "model/site/webproject.h"
#include "model/publication/websitesynchronizationstatus.h"

#include "support/testfiles.h"
#include "support/testprogram.h"

#include <QtTest>
#include <QTemporaryDir>

class TestWebSiteSynchronizationStatus : public QObject
{
    Q_OBJECT

private slots:
    void checkElement_data();
    void checkElement();
    void referenceIds_data();
    void referenceIds();
    void discardElement();
    void generatedElements_data();
    void generatedElements();
    void generatorRoundTrip();
    void stampedPictures_data();
    void stampedPictures();
    void folderCounts();
    void compareWith_data();
    void compareWith();
    void collectChanges();
    void fileForm();
    void fileRoundTrip();
    void readTolerant_data();
    void readTolerant();
    void failedWriteKeepsFile();
};

void TestWebSiteSynchronizationStatus::checkElement_data()
{
    QTest::addColumn<QString>("held");
    QTest::addColumn<QString>("id");
    QTest::addColumn<bool>("seen");
    QTest::addColumn<bool>("unchanged");
    // The element afterwards: its id, seen and unchanged flags; "-" none.
    QTest::addColumn<QString>("after");

    // The held id equals the new one, so the check returns true and sets both flags.
    QTest::newRow("same id") << "x" << "x" << true << true << "x,seen,unchanged";
    QTest::newRow("other id") << "x" << "y" << true << false << "y,seen,";
    // An empty id says nothing about the file: the held "x" stays and the element is not even
    // marked as seen, although the call asks for it.
    QTest::newRow("empty id leaves it") << "x" << QString() << true << false << "x,,";
    QTest::newRow("new name") << QString() << "y" << true << false << "y,seen,";
    // For an unknown name an empty id still creates an element, so the later look-up succeeds.
    QTest::newRow("new name without id") << QString() << QString() << false << false << ",,";
}

void TestWebSiteSynchronizationStatus::checkElement()
{
    QFETCH(QString, held);
    QFETCH(QString, id);
    QFETCH(bool, seen);
    QFETCH(bool, unchanged);
    QFETCH(QString, after);

    WebSiteSynchronizationStatus status;
    const QString name = QStringLiteral("a/p.html");
    // An empty "held" stands for a name that the status does not know yet.
    if (!held.isEmpty()) {
        // As read from the file: neither seen nor unchanged.
        status.checkElement(name, held, false);
    }
    QCOMPARE(status.checkElement(name, id, seen), unchanged);
    SynchroElement element;
    QVERIFY(status.lookupElement(name, element));
    QCOMPARE(QStringList({element.id(), element.isSeen() ? "seen" : "",
                          element.isUnchanged() ? "unchanged" : ""})
                 .join(QLatin1Char(',')),
             after);
    // A check must not leave entries under other names.
    QVERIFY(!status.lookupElement(QStringLiteral("other"), element));
}

void TestWebSiteSynchronizationStatus::referenceIds_data()
{
    QTest::addColumn<bool>("page");
    QTest::addColumn<bool>("multilingual");
    QTest::addColumn<QString>("modificationId");
    QTest::addColumn<QString>("nameOverride");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("id");

    // A page's id joins the language, the key passed in, 1 or 0 for a site in several languages or
    // one, and the modification id: "fr", "906e", 1 and "m1" give "fr#906e#1#m1". A change in one
    // of these therefore makes the page count as changed.
    QTest::newRow("page") << true << true << "m1" << QString() << "pre/out.html"
                          << "fr#906e#1#m1";
    QTest::newRow("page of a site in one language")
        << true << false << "m1" << QString() << "pre/out.html" << "fr#906e#0#m1";
    // The other name replaces the published id "out.html" behind the folder "pre/"; the id stays
    // the same.
    QTest::newRow("named otherwise") << true << true << "m1" << "other.html" << "pre/other.html"
                                     << "fr#906e#1#m1";
    QTest::newRow("file: bare id") << false << true << "m1" << QString() << "pre/out.html" << "m1";
    // Without a modification id the whole id is empty, not a composed one with an empty end.
    // Otherwise two pages without id would compare as unchanged.
    QTest::newRow("page without id") << true << true << QString() << QString() << "pre/out.html"
                                     << QString();
}

void TestWebSiteSynchronizationStatus::referenceIds()
{
    QFETCH(bool, page);
    QFETCH(bool, multilingual);
    QFETCH(QString, modificationId);
    QFETCH(QString, nameOverride);
    QFETCH(QString, name);
    QFETCH(QString, id);

    WebProject project;
    project.languageSettings().setMultilanguage(multilingual);
    PageReference pageReference(QStringLiteral("p.wpml"));
    FileReference fileReference(QStringLiteral("f.pdf"));
    // The casts give both branches the common base type that the conditional needs. The reference
    // stays bound to one of the two local objects, which outlive it.
    ResourceReference &reference = page ? static_cast<ResourceReference &>(pageReference)
                                         : static_cast<ResourceReference &>(fileReference);
    reference.setModificationId(modificationId);
    reference.setPublishedId(QStringLiteral("out.html"));

    WebSiteSynchronizationStatus status;
    QVERIFY(!status.checkReferenceElement(QStringLiteral("pre/"), &reference, &project,
                                          QStringLiteral("906e"), QStringLiteral("fr"),
                                          nameOverride));
    SynchroElement element;
    QVERIFY(status.lookupElement(name, element));
    QCOMPARE(element.id(), id);
    // Asked again: unchanged, unless there is no id to compare.
    QCOMPARE(status.checkReferenceElement(QStringLiteral("pre/"), &reference, &project,
                                          QStringLiteral("906e"), QStringLiteral("fr"),
                                          nameOverride),
             !id.isEmpty());
    // A null reference is answered with false, so the caller treats the file as not up to date.
    QVERIFY(!status.checkReferenceElement(QString(), nullptr, &project, QString(), QString(),
                                          QString()));
}

void TestWebSiteSynchronizationStatus::generatedElements_data()
{
    // What the status held (id, generator; no id: nothing), the check made
    // (record id, generator), and then: whether it found the file
    // unchanged, whether it found it written by another program from the
    // same record, the element after the check, whether keeping the older
    // output is taken, the element after that.
    QTest::addColumn<QString>("heldId");
    QTest::addColumn<int>("heldGenerator");
    QTest::addColumn<QString>("recordId");
    QTest::addColumn<int>("generator");
    QTest::addColumn<bool>("unchanged");
    QTest::addColumn<bool>("rewritten");
    QTest::addColumn<QString>("after");
    QTest::addColumn<bool>("kept");
    QTest::addColumn<QString>("afterKeeping");

    // The id on record is the record id with "#g" and the generator behind it: "r" and 1 give
    // "r#g1", which equals the held id.
    QTest::newRow("written by this program") << "r#g1" << 1 << "r" << 1 << true << false
                                             << "r#g1/1" << false << "r#g1/1";
    // Same record "r" but no stamp: the check stores "r#g1" and reports a rewrite. Keeping the
    // older output puts the id back to "r" and leaves generator 1 beside it, the sign that this
    // generator has accepted the file.
    QTest::newRow("written by a program without stamp")
        << "r" << 0 << "r" << 1 << false << true << "r#g1/1" << true << "r/1";
    QTest::newRow("written by an older stamp")
        << "r#g1" << 1 << "r" << 2 << false << true << "r#g2/2" << true << "r#g1/2";
    // A newer stamp is treated like an older one; what counts is that it differs.
    QTest::newRow("written by a newer stamp")
        << "r#g3" << 3 << "r" << 2 << false << true << "r#g2/2" << true << "r#g3/2";
    // With another record the file's content is really out of date, so there is no older output to
    // keep and the element stays as the check left it.
    QTest::newRow("record changed") << "r" << 0 << "s" << 1 << false << false << "s#g1/1"
                                    << false << "s#g1/1";
    // The held generator 1 shows that "#g1" is a stamp on record "r". The new record is called
    // "r#g1" itself, so the two differ although the texts are equal; comparing ids alone would
    // wrongly find the file unchanged.
    QTest::newRow("record ending like a stamp")
        << "r#g1" << 1 << "r#g1" << 1 << false << false << "r#g1#g1/1" << false << "r#g1#g1/1";
    QTest::newRow("new file") << QString() << 0 << "r" << 1 << false << false << "r#g1/1"
                              << false << "r#g1/1";
}

void TestWebSiteSynchronizationStatus::generatedElements()
{
    QFETCH(QString, heldId);
    QFETCH(int, heldGenerator);
    QFETCH(QString, recordId);
    QFETCH(int, generator);
    QFETCH(bool, unchanged);
    QFETCH(bool, rewritten);
    QFETCH(QString, after);
    QFETCH(bool, kept);
    QFETCH(QString, afterKeeping);

    const QString name = QStringLiteral("zu_protected/p.html.php");
    WebSiteSynchronizationStatus status;
    // Set directly instead of through a check, so that id and generator can be combined as a file
    // from another program would hold them.
    if (!heldId.isEmpty()) {
        SynchroElement held(name, heldId);
        held.setGenerator(heldGenerator);
        status.setElement(name, held);
    }
    // Captures the status by reference, so each call shows the element as it is at that moment,
    // written as "id/generator".
    const auto element = [&status, &name] {
        SynchroElement found;
        return status.lookupElement(name, found)
                   ? found.id() + QLatin1Char('/') + QString::number(found.generator())
                   : QStringLiteral("none");
    };
    QCOMPARE(status.checkGeneratedElement(name, recordId, generator), unchanged);
    QCOMPARE(status.isRewrittenForGenerator(name), rewritten);
    QCOMPARE(element(), after);
    // Returns whether there was anything to keep; when it returns false the element must not
    // change, which the next line verifies.
    QCOMPARE(status.keepOutputOfOtherGenerator(name), kept);
    QCOMPARE(element(), afterKeeping);
    SynchroElement found;
    QVERIFY(status.lookupElement(name, found));
    // The generated check has no "seen" argument: it marks the element in each row, and keeping
    // the older output does not undo that.
    QVERIFY(found.isSeen());
    // Written once by this program or kept as it writes it: the next check
    // finds it unchanged, with the id the server's copy has.
    QVERIFY(status.checkGeneratedElement(name, recordId, generator));
    QCOMPARE(element(), afterKeeping);
    // Keeping the older output stores nothing more in its folder.
    const int stores = (heldId.isEmpty() ? 0 : 1) + (unchanged ? 0 : 1);
    QCOMPARE(status.folderCounts().value(QStringLiteral("zu_protected/")), stores);
}

void TestWebSiteSynchronizationStatus::generatorRoundTrip()
{
    // The stamp of a page's file is stored beside its id; a file without
    // one reads as written by no stamp, and a stamp read back is kept.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("brennmark_synchronization.xml"));
    WebSiteSynchronizationStatus status;
    // The element is new, so the check returns false; it also marks it seen, without which it
    // would not be written below.
    QVERIFY(!status.checkGeneratedElement(QStringLiteral("p.html"), QStringLiteral("r"), 7));
    status.recordPublished(QStringLiteral("q.css"), QStringLiteral("s"), true);
    QVERIFY(status.writeToFile(path));
    const QByteArray text = TestFiles::readText(path);
    QVERIFY2(text.contains("      <id val=\"r#g7\"/>\n      <generator val=\"7\"/>\n"),
             text.constData());
    // Only p.html has a stamp. The generator of q.css is 0 and is left out of the file, which is
    // why a missing tag reads back as 0.
    QCOMPARE(text.count("<generator "), 1);

    WebSiteSynchronizationStatus back;
    QVERIFY(back.readFromData(text));
    SynchroElement element;
    QVERIFY(back.lookupElement(QStringLiteral("p.html"), element));
    QCOMPARE(element.generator(), 7);
    QVERIFY(back.lookupElement(QStringLiteral("q.css"), element));
    QCOMPARE(element.generator(), 0);
    // Id and generator together survive the file, so the next run has no reason to send the page
    // again.
    QVERIFY(back.checkGeneratedElement(QStringLiteral("p.html"), QStringLiteral("r"), 7));
}

// The difference from the generated elements lies in the first row: a held id without stamp counts
// as unchanged when the record is the same, and only the generator beside it is brought up to 81.
void TestWebSiteSynchronizationStatus::stampedPictures_data()
{
    // What the record holds of the picture (id, stamp), the picture's record
    // and its default quality's stamp; whether the check finds it
    // unchanged, built again only for its stamp, and what the record holds
    // after it (id/stamp).
    QTest::addColumn<QString>("heldId");
    QTest::addColumn<int>("heldStamp");
    QTest::addColumn<QString>("recordId");
    QTest::addColumn<int>("stamp");
    QTest::addColumn<bool>("unchanged");
    QTest::addColumn<bool>("restamped");
    QTest::addColumn<QString>("after");

    // An earlier version built every picture again at each change of the
    // default quality: what it recorded was built at today's.
    QTest::newRow("earlier version's record") << "m1" << 0 << "m1" << 81 << true << false
                                              << "m1/81";
    QTest::newRow("same default") << "m1#g81" << 81 << "m1" << 81 << true << false << "m1#g81/81";
    // The record "m1" is the same and only the stamp moves from 81 to 41, so the picture is built
    // again and reported as restamped.
    QTest::newRow("other default") << "m1#g81" << 81 << "m1" << 41 << false << true << "m1#g41/41";
    // Here the record itself changed. That is not reported as restamped, although the stored stamp
    // is the same as before.
    QTest::newRow("picture changed") << "m1#g81" << 81 << "m2" << 81 << false << false
                                     << "m2#g81/81";
    QTest::newRow("earlier version's, picture changed") << "m1" << 0 << "m2" << 81 << false
                                                        << false << "m2#g81/81";
    QTest::newRow("new picture") << QString() << 0 << "m1" << 81 << false << false << "m1#g81/81";
}

void TestWebSiteSynchronizationStatus::stampedPictures()
{
    QFETCH(QString, heldId);
    QFETCH(int, heldStamp);
    QFETCH(QString, recordId);
    QFETCH(int, stamp);
    QFETCH(bool, unchanged);
    QFETCH(bool, restamped);
    QFETCH(QString, after);

    const QString name = QStringLiteral("photo.jpg");
    WebSiteSynchronizationStatus status;
    if (!heldId.isEmpty()) {
        SynchroElement held(name, heldId);
        held.setGenerator(heldStamp);
        status.setElement(name, held);
    }
    QCOMPARE(status.checkStampedElement(name, recordId, stamp), unchanged);
    QCOMPARE(status.isRewrittenForGenerator(name), restamped);
    SynchroElement found;
    QVERIFY(status.lookupElement(name, found));
    QCOMPARE(found.id() + QLatin1Char('/') + QString::number(found.generator()), after);
    QVERIFY(found.isSeen());
    // Recorded so, the next check with the same stamp finds it unchanged.
    QVERIFY(status.checkStampedElement(name, recordId, stamp));
}

void TestWebSiteSynchronizationStatus::discardElement()
{
    WebSiteSynchronizationStatus status;
    // Stands for an element from an earlier run: known with its old id, not yet seen.
    status.checkElement(QStringLiteral("kept.html"), QStringLiteral("old"), false);
    QVERIFY(!status.checkElement(QStringLiteral("kept.html"), QStringLiteral("new"), true));
    QVERIFY(!status.checkElement(QStringLiteral("new.html"), QStringLiteral("n1"), true));
    // Takes back what the check stored: a known name gets its former id again, a new name
    // disappears, and an unknown name is ignored.
    status.discardElement(QStringLiteral("kept.html"));
    status.discardElement(QStringLiteral("new.html"));
    status.discardElement(QStringLiteral("never.html"));

    SynchroElement kept;
    QVERIFY(status.lookupElement(QStringLiteral("kept.html"), kept));
    QCOMPARE(kept.id(), QStringLiteral("old"));
    // The element stays seen although its new id was withdrawn. It is thus still written to the
    // file, with the old id.
    QVERIFY(kept.isSeen());
    QVERIFY(!status.contains(QStringLiteral("new.html")));
    QVERIFY(!status.contains(QStringLiteral("never.html")));
    // The next check finds the old id again.
    QVERIFY(!status.checkElement(QStringLiteral("kept.html"), QStringLiteral("new"), true));
}

// A folder's count goes up with each store, not with each file, so one file stored twice counts 2.
// The key is the folder's path with its closing slash.
void TestWebSiteSynchronizationStatus::folderCounts()
{
    WebSiteSynchronizationStatus status;
    status.checkElement(QStringLiteral("a/p.html"), QStringLiteral("x"), false);
    QCOMPARE(status.folderCounts().value(QStringLiteral("a/")), 1);
    // The same id: no new store.
    QVERIFY(status.checkElement(QStringLiteral("a/p.html"), QStringLiteral("x"), true));
    QCOMPARE(status.folderCounts().value(QStringLiteral("a/")), 1);
    // Another id: stored again, counted again.
    QVERIFY(!status.checkElement(QStringLiteral("a/p.html"), QStringLiteral("y"), true));
    QCOMPARE(status.folderCounts().value(QStringLiteral("a/")), 2);

    status.recordPublished(QStringLiteral("c/d/r.html"), QStringLiteral("1"), true);
    status.recordPublished(QStringLiteral("c/d/r.html"), QStringLiteral("2"), true);
    QCOMPARE(status.folderCounts().value(QStringLiteral("c/d/")), 2);
    // Only the folder that holds the file is counted, not the folders above it.
    QVERIFY(!status.folderCounts().contains(QStringLiteral("c/")));

    status.removeElement(QStringLiteral("b/q.html"));
    // The default 99 tells a stored 0 from a missing entry. The first removal in a folder not
    // counted before enters it with 0, and the next one lowers it to -1; the file need not be in
    // the record for that.
    QCOMPARE(status.folderCounts().value(QStringLiteral("b/"), 99), 0);
    status.removeElement(QStringLiteral("b/q.html"));
    QCOMPARE(status.folderCounts().value(QStringLiteral("b/")), -1);

    // Files at the top have no folder.
    const int folders = status.folderCounts().size();
    status.recordPublished(QStringLiteral("index.html"), QStringLiteral("1"), true);
    // A name with just a leading slash counts as lying at the top as well, so neither name adds a
    // folder entry.
    status.removeElements({QStringLiteral("index.html"), QStringLiteral("/root.html")});
    QCOMPARE(status.folderCounts().size(), folders);
    QVERIFY(!status.contains(QStringLiteral("index.html")));
}

void TestWebSiteSynchronizationStatus::compareWith_data()
{
    QTest::addColumn<QString>("previousProject");
    QTest::addColumn<QStringList>("toSend");
    QTest::addColumn<QStringList>("toRemove");

    // Here: same.html (1, seen), changed.html (2, seen), new.html (seen),
    // unseen.html (1, not seen), "" (seen).
    // Before: same.html 1, changed.html 1, unseen.html 1, gone.html 1, "" 1.
    QTest::newRow("same project")
        << "p1" << QStringList{"changed.html", "new.html"}
        << QStringList{"gone.html", "unseen.html"};
    // When the project ids differ, equal file ids prove nothing about the files on the server, so
    // same.html is sent too. The removals stay the same.
    QTest::newRow("other project")
        << "p0" << QStringList{"changed.html", "new.html", "same.html"}
        << QStringList{"gone.html", "unseen.html"};
    QTest::newRow("no project before")
        << QString() << QStringList{"changed.html", "new.html", "same.html"}
        << QStringList{"gone.html", "unseen.html"};
}

void TestWebSiteSynchronizationStatus::compareWith()
{
    QFETCH(QString, previousProject);
    QFETCH(QStringList, toSend);
    QFETCH(QStringList, toRemove);

    WebSiteSynchronizationStatus previous;
    previous.setIdModificationProject(previousProject);
    // Recorded as not seen, like elements read from a file: the comparison must not depend on the
    // seen flag of the earlier status.
    for (const char *name : {"same.html", "changed.html", "unseen.html", "gone.html", ""})
        previous.recordPublished(QString::fromLatin1(name), QStringLiteral("1"), false);

    WebSiteSynchronizationStatus current;
    current.setIdModificationProject(QStringLiteral("p1"));
    current.recordPublished(QStringLiteral("same.html"), QStringLiteral("1"), true);
    current.recordPublished(QStringLiteral("changed.html"), QStringLiteral("2"), true);
    current.recordPublished(QStringLiteral("new.html"), QStringLiteral("1"), true);
    current.recordPublished(QStringLiteral("unseen.html"), QStringLiteral("1"), false);
    // The empty name appears on both sides and must turn up in neither list.
    current.recordPublished(QString(), QStringLiteral("1"), true);

    const SynchroDifference difference = current.compareWith(previous);
    QStringList sent;
    for (const SynchroElement &element : difference.toSend)
        sent.append(element.name());
    // Both lists are expected in order of name, whatever the order of recording.
    QCOMPARE(sent, toSend);
    QCOMPARE(difference.toRemove, toRemove);
    // What is sent carries the current id.
    QCOMPARE(difference.toSend.first().id(), QStringLiteral("2"));
}

void TestWebSiteSynchronizationStatus::collectChanges()
{
    WebSiteSynchronizationStatus status;
    // The items are in the order b, a, c, so the sorted result below is not just the order of
    // reading.
    status.readFromData(
        "<synchro_status><synchro_elements>"
        "<OBJECT><name val=\"b.html\"/><id val=\"1\"/></OBJECT>"
        "<OBJECT><name val=\"a.html\"/><id val=\"1\"/></OBJECT>"
        "<OBJECT><name val=\"c.html\"/><id val=\"1\"/></OBJECT>"
        "</synchro_elements></synchro_status>");
    // Old content shows whether the lists are emptied before they are filled.
    QStringList notSeen{QStringLiteral("stale")};
    QStringList changed{QStringLiteral("stale")};
    QVERIFY(status.collectChanges(notSeen, changed));
    QCOMPARE(notSeen, QStringList({"a.html", "b.html", "c.html"}));
    // An unseen element is listed only as not seen, even though it is not marked unchanged either.
    QVERIFY(changed.isEmpty());

    QVERIFY(status.checkElement(QStringLiteral("a.html"), QStringLiteral("1"), true));
    QVERIFY(!status.checkElement(QStringLiteral("b.html"), QStringLiteral("2"), true));
    QVERIFY(status.collectChanges(notSeen, changed));
    QCOMPARE(notSeen, QStringList({"c.html"}));
    QCOMPARE(changed, QStringList({"b.html"}));
    // A star stands before a seen name and a plus behind one that is not unchanged: a.html is seen
    // and unchanged, b.html seen with a new id, c.html neither seen nor unchanged.
    QCOMPARE(status.summaryText(), QStringLiteral(" *a.html<br> *b.html +<br>c.html +<br>"));

    QVERIFY(status.checkElement(QStringLiteral("c.html"), QStringLiteral("1"), true));
    // The id "2" was stored by the check before, so this one finds it equal and b.html leaves the
    // list of changes.
    QVERIFY(status.checkElement(QStringLiteral("b.html"), QStringLiteral("2"), true));
    // The return value tells whether there is something to report; now each element is seen and
    // unchanged.
    QVERIFY(!status.collectChanges(notSeen, changed));
}

void TestWebSiteSynchronizationStatus::fileForm()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("brennmark_synchronization.xml"));

    WebSiteSynchronizationStatus status;
    status.setIdModificationProject(QStringLiteral("p&1"));
    // Recorded before "a/b.html", yet written after it: the file lists elements by name, so equal
    // records give equal files.
    status.recordPublished(QStringLiteral("z.html"), QStringLiteral("2"), true);
    status.recordPublished(QStringLiteral("a/b.html"), QStringLiteral("1"), true);
    // Not seen, and therefore missing from the expected text.
    status.recordPublished(QStringLiteral("unseen.html"), QStringLiteral("1"), false);
    QVERIFY(status.writeToFile(path));

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n"
                                        "<synchro_status>\n"
                                        "  <id_modification_project val=\"p&amp;1\"/>\n"
                                        "  <synchro_elements>\n"
                                        "    <OBJECT>\n"
                                        "      <name val=\"a/b.html\"/>\n"
                                        "      <id val=\"1\"/>\n"
                                        "    </OBJECT>\n"
                                        "    <OBJECT>\n"
                                        "      <name val=\"z.html\"/>\n"
                                        "      <id val=\"2\"/>\n"
                                        "    </OBJECT>\n"
                                        "  </synchro_elements>\n"
                                        "</synchro_status>\n"));
    // QFile::open() fails on a file that is already open, so the object has to be closed before it
    // is used again below.
    file.close();

    // With nothing seen the list is written empty but its tags remain, and the second write
    // replaces the earlier content completely.
    status.setAllSeen(false);
    QVERIFY(status.writeToFile(path));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n"
                                        "<synchro_status>\n"
                                        "  <id_modification_project val=\"p&amp;1\"/>\n"
                                        "  <synchro_elements>\n"
                                        "  </synchro_elements>\n"
                                        "</synchro_status>\n"));
}

void TestWebSiteSynchronizationStatus::fileRoundTrip()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("copy.xml"));
    // Has the five characters that XML escapes, and a folder, so that the count after reading can
    // be checked as well.
    const QString odd = QStringLiteral("f/a&b<c>d\"e'f.html");

    WebSiteSynchronizationStatus status;
    status.setIdModificationProject(QStringLiteral("<p>"));
    // Recorded as seen, because an unseen element would not be written.
    status.recordPublished(odd, QStringLiteral("i&'\""), true);
    QVERIFY(status.writeToFile(path));

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    WebSiteSynchronizationStatus back;
    QVERIFY(back.readFromData(file.readAll()));
    QCOMPARE(back.idModificationProject(), QStringLiteral("<p>"));
    SynchroElement element;
    QVERIFY(back.lookupElement(odd, element));
    QCOMPARE(element.name(), odd);
    QCOMPARE(element.id(), QStringLiteral("i&'\""));
    // Read back, an element is neither seen nor unchanged.
    QVERIFY(!element.isSeen());
    QVERIFY(!element.isUnchanged());
    // Reading an element counts as one store in its folder.
    QCOMPARE(back.folderCounts().value(QStringLiteral("f/")), 1);
}

// Unreadable data and a foreign root are treated like an empty record. The project id changes only
// when the file supplies one; "kept" is the value set before reading.
void TestWebSiteSynchronizationStatus::readTolerant_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("project");
    QTest::addColumn<QString>("elements");
    QTest::addColumn<int>("countOfD");

    QTest::newRow("empty") << QByteArray() << "kept" << QString() << 0;
    QTest::newRow("damaged") << QByteArray("<synchro_status><id_modif") << "kept" << QString()
                             << 0;
    QTest::newRow("other root")
        << QByteArray("<other><synchro_elements><OBJECT><name val=\"a\"/></OBJECT>"
                      "</synchro_elements></other>")
        << "kept" << QString() << 0;
    // The two items named "d/x" leave one element with id 2, but both are counted as stores, hence
    // 2 for the folder. The third item has no name and is dropped.
    QTest::newRow("any item tag, later item wins")
        << QByteArray("<synchro_status><synchro_elements>"
                      "<item><name val=\"d/x\"/><id val=\"1\"/></item>"
                      "<OBJECT><name val=\"d/x\"/><id val=\"2\"/></OBJECT>"
                      "<thing><id val=\"3\"/></thing>"
                      "</synchro_elements></synchro_status>")
        // A record without a name would stand for the publication root.
        << "kept" << "d/x=2" << 2;
    // A character the file cannot hold is read as the file would be
    // written: without it, the name is that of the record before it.
    QTest::newRow("name with a character the file cannot hold")
        << QByteArray("<synchro_status><synchro_elements>"
                      "<OBJECT><name val=\"d/x\"/><id val=\"1\"/></OBJECT>"
                      "<OBJECT><name val=\"d/\x06x\"/><id val=\"2\"/></OBJECT>"
                      "</synchro_elements></synchro_status>")
        << "kept" << "d/x=2" << 2;
    QTest::newRow("project read")
        << QByteArray("<synchro_status><id_modification_project val=\"p9\"/>"
                      "</synchro_status>")
        << "p9" << QString() << 0;
}

void TestWebSiteSynchronizationStatus::readTolerant()
{
    QFETCH(QByteArray, data);
    QFETCH(QString, project);
    QFETCH(QString, elements);
    QFETCH(int, countOfD);

    WebSiteSynchronizationStatus status;
    status.setIdModificationProject(QStringLiteral("kept"));
    status.recordPublished(QStringLiteral("d/old.html"), QStringLiteral("1"), true);
    // The result is true for damaged data too, so it does not tell whether something was read.
    QVERIFY(status.readFromData(data));
    QCOMPARE(status.idModificationProject(), project);
    // Reading replaces the elements instead of adding to them, even when the data has nothing
    // usable. The folder counts start afresh too: the old file's store in "d/" is not part of the
    // expected number.
    QVERIFY(!status.contains(QStringLiteral("d/old.html")));
    QStringList found;
    // The empty name is looked up as well, to show that an item without a name left no element
    // behind.
    for (const QString &name : {QString(), QStringLiteral("d/x")}) {
        SynchroElement element;
        if (status.lookupElement(name, element))
            found.append(name + QLatin1Char('=') + element.id());
    }
    QCOMPARE(found.join(QLatin1Char(';')), elements);
    QCOMPARE(status.folderCounts().value(QStringLiteral("d/")), countOfD);
}

void TestWebSiteSynchronizationStatus::failedWriteKeepsFile()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    WebSiteSynchronizationStatus status;
    status.recordPublished(QStringLiteral("a.html"), QStringLiteral("1"), true);
    // The folder of the file is not made here.
    QVERIFY(!status.writeToFile(dir.filePath(QStringLiteral("missing/copy.xml"))));
    QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("missing"))));
}

QUILLORA_TEST_GUILESS_MAIN(TestWebSiteSynchronizationStatus)
#include "tst_websitesynchronizationstatus.moc"
