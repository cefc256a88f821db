/*
 * Compiles a French messages file with one text changed, then publishes one site four times into
 * the same folder: twice under a default TestInstallation, twice under one built on the changed
 * file. The helper gathers the paths each run reports as sent, and the test compares these lists
 * and reads the written script. The order matters: each run is judged against what the runs before
 * it left in the folder, and the languages are initialised again after each installation is set
 * up.
 */
#include "support/testcomponentdata.h"
#include "publishing/publishsitefixture.h"

#include "support/testfiles.h"
#include "support/testinstallation.h"
#include "support/testprogram.h"
#include "support/translationfixture.h"
#include "testpaths.h"

#include "app/shell/application.h"
#include "model/settings/applicationsettings.h"
#include "model/site/siteglobalsettings.h"
#include "publishing/publisher/publisher.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

// The files a publication sent, below the web space's folder.
QStringList publish(PublishSite &publication, const QString &folder, QString *error)
{
    PublisherInformations info = publication.informations(PublishSite::Target::Folder, folder);
    QStringList sent;
    Publisher publisher(nullptr, &info);
    QObject::connect(&publisher, &Publisher::transfertFinished,
                     [&](const QString &path, bool ok) {
                         // The folder must end with a slash for this to give a relative name: with
                         // "/t/www/", the path "/t/www/a.js" becomes "a.js". Transfers that failed
                         // are left out.
                         if (ok)
                             sent << (path.startsWith(folder) ? path.mid(folder.size()) : path);
                     });
    publisher.prepareRun();
    // The error is written only on failure and never cleared here, so a string shared by several
    // runs stays empty only while none has failed.
    if (!publisher.completeRun())
        *error = publisher.lastError();
    return sent;
}

} // namespace

// A translation the program ships corrected (an installation of the same
// version whose web_fr.qm differs in one message) reaches a site already
// published at its next publication, as the program loads it when it
// starts: the French messages file is sent again with the new text, and
// nothing else changes.
class tst_ChangedTranslation : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void correctedTranslationIsSentAgain();

private:
    QTemporaryDir m_dir;
};

void tst_ChangedTranslation::initTestCase()
{
    QVERIFY(m_dir.isValid());
    qputenv("XDG_CONFIG_HOME", QDir(m_dir.path()).filePath("config").toLocal8Bit());
    ApplicationSettings::instance().setCustomDataFolder(QDir(m_dir.path()).filePath("data"));
}

void tst_ChangedTranslation::cleanupTestCase()
{
    // A failed check leaves the test function early, before its own reset, while its local project
    // is destroyed; this keeps the current project from pointing at it.
    WebProject::setCurrent(nullptr);
}

void tst_ChangedTranslation::correctedTranslationIsSentAgain()
{
    // The shipped French text of the cart's button, and a corrected one.
    const QString shipped = QLatin1String(TestPaths::SourceDir)
                            + QStringLiteral("/resources/translations/web_fr.ts");
    QString source = QString::fromUtf8(TestFiles::readText(shipped));
    // The line break and the eight spaces are part of the match, so it depends on the layout of
    // the .ts file.
    const QString before = QStringLiteral("<source>Add to cart</source>\n        <translation>");
    const int at = source.indexOf(before);
    QVERIFY(at > 0);
    const int end = source.indexOf(QStringLiteral("</translation>"), at + before.size());
    // The pattern is 50 characters long: found at 1000, the text starts at 1050, and a closing tag
    // at 1066 gives 16 characters.
    const QString oldText = source.mid(at + before.size(), end - at - before.size());
    const QString newText = QStringLiteral("Mettre dans mon panier");
    QVERIFY(!oldText.isEmpty() && oldText != newText);
    // Replaced by position, not by value, so another message with the same French text keeps it.
    source.replace(at + before.size(), oldText.size(), newText);
    const QString corrected = QDir(m_dir.path()).filePath(QStringLiteral("corrected"));
    QVERIFY(TestFiles::writeText(corrected + QStringLiteral("/web_fr.ts"), source.toUtf8()));
    QVERIFY(TranslationFixture::build(corrected + QStringLiteral("/web_fr.ts"),
                                      corrected + QStringLiteral("/datas/languages/web_fr.qm")));

    PublishSite publication;
    WebProject::setCurrent(&publication.site.project);
    publication.site.project.generalSettings()->setDefaultMessageLanguage(QStringLiteral("fr"));
    const QString folder = QDir(m_dir.path()).filePath(QStringLiteral("www")) + QLatin1Char('/');
    QVERIFY(QDir().mkpath(folder));
    const QString messages = QStringLiteral("zu_common_messages_fr.js");
    QString error;
    {
        // The block ends this installation before the second one is built.
        TestInstallation installation;
        QVERIFY(installation.isValid());
        initApplicationLanguages();
        const QStringList sent = publish(publication, folder, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QVERIFY(sent.contains(messages));
        QVERIFY(TestFiles::readText(folder + messages).contains(
            ("[\"Add to cart\",\"" + oldText + "\"]").toUtf8()));
        // Published once more as it is: nothing to send.
        QCOMPARE(publish(publication, folder, &error), QStringList());
        QVERIFY2(error.isEmpty(), qPrintable(error));
    }
    {
        TestInstallation installation(corrected + QStringLiteral("/datas"));
        QVERIFY(installation.isValid());
        initApplicationLanguages();
        const QStringList sent = publish(publication, folder, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        // The whole list is compared, so any other file sent again fails the test.
        QCOMPARE(sent, QStringList{messages});
        const QByteArray script = TestFiles::readText(folder + messages);
        QVERIFY2(script.contains(("[\"Add to cart\",\"" + newText + "\"]").toUtf8()),
                 script.constData());
        QCOMPARE(publish(publication, folder, &error), QStringList());
    }
    WebProject::setCurrent(nullptr);
}

QUILLORA_TEST_MAIN(tst_ChangedTranslation)
#include "tst_changedtranslation.moc"
