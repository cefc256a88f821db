/*
 * Follows StoredFileBatch on a temporary folder: add() prepares new contents for several files,
 * and commit() puts them in place together, reporting the targets it could not replace. The tests
 * read the targets before and after the commit and list the folder, so that a temporary file left
 * behind is noticed. They also cover a batch dropped without a commit, a failed add(), a target
 * that is a folder, and the rights of a replaced file.
 */
#include "core/foundation/storedfilebatch.h"

#include "support/testfiles.h"
#include "support/testprogram.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class tst_StoredFileBatch : public QObject
{
    Q_OBJECT

private slots:
    void targetsChangeOnCommitOnly();
    void uncommittedBatchLeavesNothing();
    void fileThatCannotBeWritten();
    void targetThatCannotBeReplaced();
    void rightsOfTheReplacedFileAreKept();

private:
    QStringList filesIn(const QString &folder) const
    {
        // Hidden and system entries are listed too, or a leftover with a dot name would go unseen.
        // Folders are left out.
        return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    }
};

void tst_StoredFileBatch::targetsChangeOnCommitOnly()
{
    QTemporaryDir dir;
    const QString a = dir.filePath("a.xml");
    const QString b = dir.filePath("b.xml");
    // Only a.xml exists beforehand, so one commit both replaces a file and creates one.
    QVERIFY(TestFiles::writeText(a, "old a"));

    StoredFileBatch batch;
    QVERIFY(batch.add(a, "new a"));
    QVERIFY(batch.add(b, "new b"));
    QCOMPARE(batch.count(), 2);
    // Written beside the targets, which stay as they are until the commit.
    QCOMPARE(TestFiles::readText(a), QByteArray("old a"));
    QVERIFY(!QFile::exists(b));

    QStringList failed;
    QVERIFY(batch.commit(&failed));
    QVERIFY(failed.isEmpty());
    QCOMPARE(TestFiles::readText(a), QByteArray("new a"));
    QCOMPARE(TestFiles::readText(b), QByteArray("new b"));
    QCOMPARE(filesIn(dir.path()), (QStringList{"a.xml", "b.xml"}));
    QCOMPARE(batch.count(), 0);
}

void tst_StoredFileBatch::uncommittedBatchLeavesNothing()
{
    QTemporaryDir dir;
    const QString a = dir.filePath("a.xml");
    QVERIFY(TestFiles::writeText(a, "old a"));
    {
        // The inner block destroys the batch before the folder is checked.
        StoredFileBatch batch;
        QVERIFY(batch.add(a, "new a"));
        QVERIFY(batch.add(dir.filePath("b.xml"), "new b"));
    }
    QCOMPARE(TestFiles::readText(a), QByteArray("old a"));
    QCOMPARE(filesIn(dir.path()), QStringList{"a.xml"});
}

void tst_StoredFileBatch::fileThatCannotBeWritten()
{
    QTemporaryDir dir;
    StoredFileBatch batch;
    QString error;
    QVERIFY(!batch.add(dir.filePath("missing/a.xml"), "text", &error));
    QVERIFY2(error.contains("a.xml"), qPrintable(error));
    // A failed add() does not spoil the batch: b.xml is still taken, and the commit succeeds
    // without a.xml.
    QVERIFY(batch.add(dir.filePath("b.xml"), "text"));
    QVERIFY(batch.commit());
    QCOMPARE(filesIn(dir.path()), QStringList{"b.xml"});
}

void tst_StoredFileBatch::targetThatCannotBeReplaced()
{
    // A folder stands where a file goes: the others are replaced all the
    // same, and nothing is left beside the folder.
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath("a.xml/inside"));
    StoredFileBatch batch;
    // The folder in the way does not stop add(); the conflict shows only on commit.
    QVERIFY(batch.add(dir.filePath("a.xml"), "new a"));
    QVERIFY(batch.add(dir.filePath("b.xml"), "new b"));
    QStringList failed;
    QVERIFY(!batch.commit(&failed));
    QCOMPARE(failed, QStringList{dir.filePath("a.xml")});
    QCOMPARE(TestFiles::readText(dir.filePath("b.xml")), QByteArray("new b"));
    QCOMPARE(filesIn(dir.path()), QStringList{"b.xml"});
    QVERIFY(QFileInfo(dir.filePath("a.xml/inside")).isDir());
}

void tst_StoredFileBatch::rightsOfTheReplacedFileAreKept()
{
    QTemporaryDir dir;
    const QString a = dir.filePath("a.xml");
    QVERIFY(TestFiles::writeText(a, "old a"));
    const QFile::Permissions rights = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup;
    QVERIFY(QFile::setPermissions(a, rights));
    StoredFileBatch batch;
    QVERIFY(batch.add(a, "new a"));
    QVERIFY(batch.commit());
    // On Unix, Qt also reports the current user's rights as ReadUser and WriteUser; they are
    // masked out to leave the 0640 set above.
    QCOMPARE(QFile::permissions(a) & ~(QFile::ReadUser | QFile::WriteUser), rights);
}

QUILLORA_TEST_GUILESS_MAIN(tst_StoredFileBatch)
#include "tst_storedfilebatch.moc"
