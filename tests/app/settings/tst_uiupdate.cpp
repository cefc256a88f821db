/*
 * Tests the update dialog: its form and buttons, the limits on its layout, and where it gets the
 * list of changes. That list can come from a copy kept in the data folder, from a copy in the
 * installation, or from a download, and it is shown and kept only if it carries a known marker.
 * initTestCase() points the settings, the home, data and current folders and the "online" address
 * into one temporary folder, so nothing outside it is needed. init() then deletes all three copies
 * before each test, so a test has just the sources it writes itself.
 */
#include "model/settings/applicationsettings.h"
#include "app/settings/uiupdate.h"
#include "support/testfiles.h"
#include "support/testprogram.h"
#include "core/foundation/applicationlinks.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>

namespace {

// Writes the whole file, making its folder first.
bool writeUpdateFile(const QString &path, const QByteArray &content)
{
    return QDir().mkpath(QFileInfo(path).path()) && TestFiles::writeText(path, content);
}

// The same file name is used for the kept, the installed and the online copy; only the folder
// differs.
const QString ChangesName = QStringLiteral("trelmatic4-changes_en.html");
// Shown in place of the changes after a failure. The data rows below also use it to mark content
// that must be refused.
const QString NoChanges = QStringLiteral("Can't get the changes file.");

QPushButton *downloadButton(UIUpdate &dialog)
{
    // The button labelled "Download" is the box's standard Ok button, so clicking it accepts the
    // dialog.
    return dialog.findChild<QDialogButtonBox *>("dbbButtons")->button(QDialogButtonBox::Ok);
}

QString details(UIUpdate &dialog)
{
    return dialog.findChild<QTextEdit *>("teDetails")->toPlainText();
}

} // namespace

class TestUIUpdate : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void formBeforeAnyCheck();
    void buttonsEndTheDialog_data();
    void buttonsEndTheDialog();
    void loadingLabelStaysSmall_data();
    void loadingLabelStaysSmall();
    void onlyTheDetailsGrow();
    void changesAreValidatedAndKept_data();
    void changesAreValidatedAndKept();
    void localCopyIsPreferredWhenAsked();
    void installedCopyServesUntilOneIsKept();
    void unreadableCopyFails();
    void missingChangesAreDownloaded();

private:
    QString path(const QString &relative) const { return m_dir.filePath(relative); }
    // The folder is joined without a separator, so changesCopyFolder() has to end with one. It is
    // asked on each call and not stored, as the data folder is only set in initTestCase().
    QString keptCopy() const { return UIUpdate::changesCopyFolder() + ChangesName; }

    QTemporaryDir m_dir;
};

void TestUIUpdate::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // setPath() has no effect on QSettings objects that already exist, so it comes before the
    // first use of ApplicationSettings in this test.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, path("config"));
    qputenv("HOME", path("home").toLocal8Bit());
    ApplicationSettings::instance().setCustomDataFolder(path("data"));
    QVERIFY(QDir().mkpath(path("install")));
    // The installed copy is looked for relative to the current folder, below
    // "datas/products/version_changes/"; this makes "install" the installation.
    QVERIFY(QDir::setCurrent(path("install")));
    // No server: the change log "online" is a local file.
    setApplicationLink("changelog", QUrl::fromLocalFile(path("online/") + ChangesName).toString());
    // The "&" in the address is there for formBeforeAnyCheck(), which expects it as "&amp;" in the
    // link's HTML.
    setApplicationLink("download_url", "https://downloads.example/get?a=1&b=2");
}

void TestUIUpdate::init()
{
    // The results are ignored, since a missing file is the usual case. QFile::remove() does not
    // delete folders, which matters to unreadableCopyFails().
    QFile::remove(keptCopy());
    QFile::remove(path("online/") + ChangesName);
    QFile::remove(path("install/datas/products/version_changes/") + ChangesName);
}

void TestUIUpdate::formBeforeAnyCheck()
{
    // The dialog deletes itself when closed, so it may live on the stack only as long as the test
    // never closes it. A test that does close it must create it with new.
    UIUpdate dialog;
    QCOMPARE(dialog.objectName(), QStringLiteral("UIUpdate"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Update Checker"));
    QVERIFY(dialog.testAttribute(Qt::WA_DeleteOnClose));
    QCOMPARE(downloadButton(dialog)->text(), QStringLiteral("Download"));
    QVERIFY(!downloadButton(dialog)->isEnabled());
    dialog.setDownloadEnabled(true);
    QVERIFY(downloadButton(dialog)->isEnabled());

    auto *link = dialog.findChild<QLabel *>("lDownloadHomepage");
    QCOMPARE(link->text(), QStringLiteral("<a href=\"https://downloads.example/get?a=1&amp;b=2\">"
                                          "Click here to access the downloads home page.</a>"));
    QVERIFY(link->openExternalLinks());
    QCOMPARE(dialog.findChild<QLabel *>("lMessage")->text(), QString());
    QVERIFY(dialog.findChild<QTextEdit *>("teDetails")->isReadOnly());
    QVERIFY(dialog.width() >= dialog.minimumSizeHint().width());
}

void TestUIUpdate::buttonsEndTheDialog_data()
{
    QTest::addColumn<int>("how");
    QTest::addColumn<int>("result");
    QTest::newRow("Close") << 0 << int(QDialog::Rejected);
    QTest::newRow("Escape") << 1 << int(QDialog::Rejected);
    QTest::newRow("Download") << 2 << int(QDialog::Accepted);
}

void TestUIUpdate::buttonsEndTheDialog()
{
    QFETCH(int, how);
    // Created with new because closing deletes it. QPointer turns null at that moment, which is
    // how the last check notices it.
    QPointer<UIUpdate> dialog = new UIUpdate;
    // The download button starts disabled, and click() does nothing on a disabled button, so the
    // "Download" row would never finish without this.
    dialog->setDownloadEnabled(true);
    QSignalSpy finished(dialog.data(), &QDialog::finished);
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    if (how == 0)
        dialog->findChild<QDialogButtonBox *>("dbbButtons")->button(QDialogButtonBox::Close)->click();
    else if (how == 1)
        QTest::keyClick(dialog, Qt::Key_Escape);
    else
        downloadButton(*dialog)->click();
    // Each way out must report the end once, not twice, for instance through both a button and the
    // closing of the window.
    QCOMPARE(finished.count(), 1);
    QTEST(finished.first().first().toInt(), "result");
    // It goes away by itself.
    QTRY_VERIFY(!dialog);
}

void TestUIUpdate::loadingLabelStaysSmall_data()
{
    QTest::addColumn<bool>("animated");
    QTest::addColumn<int>("side");
    QTest::newRow("animation") << true << 0;
    QTest::newRow("large icon") << false << 64;
    QTest::newRow("small icon") << false << 16;
    QTest::newRow("no icon") << false << 0;
}

void TestUIUpdate::loadingLabelStaysSmall()
{
    QFETCH(bool, animated);
    QFETCH(int, side);
    UIUpdate dialog;
    QPixmap pixmap;
    // A side of 0 leaves the pixmap null, which stands for no icon both in setLoadingIcon() and in
    // the check below.
    if (side > 0) {
        pixmap = QPixmap(side, side);
        pixmap.fill(Qt::red);
    }
    dialog.setLoadingIcon(animated, pixmap);
    // Much larger than the dialog needs, so that a label without a size limit would be stretched
    // beyond 30 pixels. The 64-pixel icon tests the same limit from the content's side.
    dialog.resize(900, 700);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *loading = dialog.findChild<QLabel *>("lLoading");
    QVERIFY(loading->width() <= 30 && loading->height() <= 30);
    // The label shows either the animation or the icon: a movie must be set exactly in the
    // animated row, and a pixmap exactly in the rows with a side above 0.
    QCOMPARE(loading->movie() != nullptr, animated);
    QCOMPARE(!loading->pixmap(Qt::ReturnByValue).isNull(), side > 0);
    // Indented by the fixed spacer.
    QVERIFY(loading->x() >= 12 + 30);
}

void TestUIUpdate::onlyTheDetailsGrow()
{
    UIUpdate dialog;
    // Maximum lets a widget shrink but not grow past its size hint, so the extra height of a
    // larger dialog goes to the two Expanding widgets checked below.
    for (const char *name : {"lLogo", "lInformations", "lSmallInformations"})
        QCOMPARE(dialog.findChild<QLabel *>(name)->sizePolicy().verticalPolicy(),
                 QSizePolicy::Maximum);
    QCOMPARE(dialog.findChild<QWidget *>("dvDetails")->sizePolicy().verticalPolicy(),
             QSizePolicy::Expanding);
    QCOMPARE(dialog.findChild<QTextEdit *>("teDetails")->sizePolicy().verticalPolicy(),
             QSizePolicy::Expanding);
}

void TestUIUpdate::changesAreValidatedAndKept_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("shown");
    QTest::newRow("capital marker")
        << QByteArray("<p>CHANGES MARKER</p><p>New menus.</p>") << "CHANGES MARKER\nNew menus.";
    QTest::newRow("older marker")
        << QByteArray("<p>Trelmatic Marker</p><p>New menus.</p>") << "Trelmatic Marker\nNew menus.";
    QTest::newRow("no marker") << QByteArray("<p>Server error</p>") << NoChanges;
    // The length is given because a plain literal would end at the zero byte: 17 characters of
    // paragraph, 1 zero and 14 of marker make 32. The marker is thus in the data, but behind the
    // zero it must not count.
    QTest::newRow("marker after a zero byte")
        << QByteArray("<p>New menus.</p>\0changes marker", 32) << NoChanges;
    QTest::newRow("empty") << QByteArray() << NoChanges;
}

void TestUIUpdate::changesAreValidatedAndKept()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, shown);
    // Derived from the expected text, so a row needs no flag of its own: content that is shown is
    // also kept, and refused content must leave the earlier copy as it was.
    const bool valid = shown != NoChanges;
    const QByteArray earlier = "<p>changes marker</p><p>Earlier.</p>";
    QVERIFY(writeUpdateFile(keptCopy(), earlier));

    UIUpdate dialog;
    dialog.loadChanges(false);
    // The bytes are passed in directly instead of being downloaded, so that each row can choose
    // them freely.
    dialog.downloadChangesFinished(true, content);
    QCOMPARE(details(dialog), shown);
    // The kept file is compared byte for byte with the downloaded HTML, not with the plain text on
    // display.
    QCOMPARE(TestFiles::readText(keptCopy()), valid ? content : earlier);

    // A failed download never counts, whatever it holds.
    dialog.downloadChangesFinished(false, "<p>changes marker</p>");
    QCOMPARE(details(dialog), NoChanges);
}

void TestUIUpdate::localCopyIsPreferredWhenAsked()
{
    const QByteArray kept = "<p>changes marker</p><p>Kept.</p>";
    QVERIFY(writeUpdateFile(keptCopy(), kept));
    QVERIFY(writeUpdateFile(path("online/") + ChangesName, "<p>changes marker</p><p>Online.</p>"));

    UIUpdate local;
    local.loadChanges(true);
    // Checked without waiting, as a local copy is read within loadChanges() itself. The download
    // further down needs the retrying checks, because its result arrives through the event loop.
    QVERIFY(details(local).contains("Kept."));
    QCOMPARE(local.localChangesPath(), keptCopy());
    QCOMPARE(TestFiles::readText(keptCopy()), kept);

    UIUpdate fresh;
    fresh.loadChanges(false);
    QTRY_VERIFY(details(fresh).contains("Online."));
    // The download also replaces the kept copy, so the next local reading would show the newer
    // text.
    QTRY_COMPARE(TestFiles::readText(keptCopy()), QByteArray("<p>changes marker</p><p>Online.</p>"));
}

void TestUIUpdate::installedCopyServesUntilOneIsKept()
{
    const QByteArray installed = "<p>changes marker</p><p>Installed.</p>";
    QVERIFY(writeUpdateFile(path("install/datas/products/version_changes/") + ChangesName,
                                 installed));
    UIUpdate dialog;
    // With no kept copy present, the installed one is shown, and it is then also written to the
    // data folder.
    dialog.loadChanges(true);
    QVERIFY(details(dialog).contains("Installed."));
    // Kept in the data folder; the installation is never written.
    QCOMPARE(TestFiles::readText(keptCopy()), installed);
    QCOMPARE(TestFiles::readText(path("install/datas/products/version_changes/") + ChangesName),
             installed);
}

void TestUIUpdate::unreadableCopyFails()
{
    // Something that exists under the copy's name but cannot be read as a file.
    QVERIFY(QDir().mkpath(keptCopy()));
    // The copy's path is now a folder, so it exists but can't be read. The failure must be shown
    // at once, without waiting for a download.
    UIUpdate dialog;
    dialog.loadChanges(true);
    QCOMPARE(details(dialog), NoChanges);
    // Removed here because init() can't do it: the folder would stay and spoil the kept copy of
    // the tests that follow.
    QVERIFY(QDir(keptCopy()).removeRecursively());
}

void TestUIUpdate::missingChangesAreDownloaded()
{
    // No copy exists in any of the three places, so the request falls through to the download,
    // which fails as well. A failure must not leave a kept file behind.
    UIUpdate withoutAny;
    withoutAny.loadChanges(true);
    QTRY_COMPARE(details(withoutAny), NoChanges);
    QVERIFY(!QFileInfo::exists(keptCopy()));

    QVERIFY(writeUpdateFile(path("online/") + ChangesName, "<p>changes marker</p><p>Online.</p>"));
    // The local copy is asked for again, but as none exists, the online file written just above is
    // fetched and then kept.
    UIUpdate downloaded;
    downloaded.loadChanges(true);
    QTRY_VERIFY(details(downloaded).contains("Online."));
    QTRY_VERIFY(QFileInfo::exists(keptCopy()));
}

QUILLORA_TEST_MAIN(TestUIUpdate)
#include "tst_uiupdate.moc"
