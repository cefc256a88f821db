/*
 * Checks the record that tells whether a published file has changed: a remote name mapped to a
 * SynchroElement with an id and the flags seen and unchanged. checkElement compares an id with the
 * one held and stores the new one, checkReferenceElement first derives name and id from a page or
 * file reference, and discardElement takes a check back. Each test fills a status of its own in
 * memory, so the tests do not depend on their order.
 */
#include "model/filereference.h"
#include "model/pagereference.h"
#include "model/sitelanguagesettings.h"
#include "model/webproject.h"
#include "publishing/websitesynchronizationstatus.h"

#include <QtTest>

class TestWebSiteSynchronizationStatus : public QObject
{
    Q_OBJECT

private slots:
    void checkElement_data();
    void checkElement();
    void referenceIds_data();
    void referenceIds();
    void discardElement();
};

// The "after" text joins id and flags with commas, an unset flag leaving its place empty: id "y",
// seen but changed, reads "y,seen,".
void TestWebSiteSynchronizationStatus::checkElement_data()
{
    QTest::addColumn<QString>("held");
    QTest::addColumn<QString>("id");
    QTest::addColumn<bool>("seen");
    QTest::addColumn<bool>("unchanged");
    // The element afterwards: its id, seen and unchanged flags; "-" none.
    QTest::addColumn<QString>("after");

    QTest::newRow("same id") << "x" << "x" << true << true << "x,seen,unchanged";
    QTest::newRow("other id") << "x" << "y" << true << false << "y,seen,";
    // An empty id is no new state: the element keeps "x" and is not even marked seen, although
    // seen is passed as true.
    QTest::newRow("empty id leaves it") << "x" << QString() << true << false << "x,,";
    QTest::newRow("new name") << QString() << "y" << true << false << "y,seen,";
    // The name is still entered, with an empty id and no flag, so the lookup that follows finds
    // it.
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
    // An empty held value stands for a name the status does not know, which the check itself then
    // has to enter.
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
    QVERIFY(!status.lookupElement(QStringLiteral("other"), element));
}

// A page's id joins language, the given code, 1 or 0 for a multilingual site, and the modification
// id with "#". A change in one of these therefore makes the page count as changed: "fr#906e#1#m1"
// differs from "fr#906e#0#m1".
void TestWebSiteSynchronizationStatus::referenceIds_data()
{
    QTest::addColumn<bool>("page");
    QTest::addColumn<bool>("multilingual");
    QTest::addColumn<QString>("modificationId");
    QTest::addColumn<QString>("nameOverride");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("id");

    QTest::newRow("page") << true << true << "m1" << QString() << "pre/out.html"
                          << "fr#906e#1#m1";
    QTest::newRow("page of a site in one language")
        << true << false << "m1" << QString() << "pre/out.html" << "fr#906e#0#m1";
    // The override replaces the published id only; the prefix "pre/" stays in front.
    QTest::newRow("named otherwise") << true << true << "m1" << "other.html" << "pre/other.html"
                                     << "fr#906e#1#m1";
    QTest::newRow("file: bare id") << false << true << "m1" << QString() << "pre/out.html" << "m1";
    // With no modification id the whole id stays empty, not "fr#906e#1#", so the page never passes
    // for unchanged.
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
    // The two classes differ, so both branches are cast to their common base to give the
    // conditional one type.
    ResourceReference &reference = page ? static_cast<ResourceReference &>(pageReference)
                                         : static_cast<ResourceReference &>(fileReference);
    reference.setModificationId(modificationId);
    reference.setPublishedId(QStringLiteral("out.html"));

    WebSiteSynchronizationStatus status;
    // The status is empty, so the first check reports a change, but it records the element that
    // the second check meets.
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
    // A null reference is answered with false.
    QVERIFY(!status.checkReferenceElement(QString(), nullptr, &project, QString(), QString(),
                                          QString()));
}

// Discarding undoes what a check stored: a name held before gets its former id back, a name the
// check entered is removed, and an unknown name is not created.
void TestWebSiteSynchronizationStatus::discardElement()
{
    WebSiteSynchronizationStatus status;
    // Puts in the state before a publication: id "old", not seen.
    status.checkElement(QStringLiteral("kept.html"), QStringLiteral("old"), false);
    QVERIFY(!status.checkElement(QStringLiteral("kept.html"), QStringLiteral("new"), true));
    QVERIFY(!status.checkElement(QStringLiteral("new.html"), QStringLiteral("n1"), true));
    status.discardElement(QStringLiteral("kept.html"));
    status.discardElement(QStringLiteral("new.html"));
    status.discardElement(QStringLiteral("never.html"));

    SynchroElement kept;
    QVERIFY(status.lookupElement(QStringLiteral("kept.html"), kept));
    QCOMPARE(kept.id(), QStringLiteral("old"));
    // Only the id goes back; the mark that the file was seen during this run stays.
    QVERIFY(kept.isSeen());
    QVERIFY(!status.contains(QStringLiteral("new.html")));
    QVERIFY(!status.contains(QStringLiteral("never.html")));
    // The next check finds the old id again.
    QVERIFY(!status.checkElement(QStringLiteral("kept.html"), QStringLiteral("new"), true));
}

QTEST_GUILESS_MAIN(TestWebSiteSynchronizationStatus)
#include "tst_websitesynchronizationstatus.moc"
