/*
 * Writes login pages through BackOfficeLoginPage and reads the resulting local file back: who may
 * read it, what its form posts, and whether it is deleted when the lifetime runs out or the owner
 * is destroyed. initTestCase() must run first, as it points XDG_RUNTIME_DIR at m_runtime, where
 * the first test expects to find the file.
 */
#include "shop/components/backofficeloginpage.h"

#include "support/testprogram.h"

#include <QtTest>

class tst_BackOfficeLoginPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void pageIsPrivateAndPostsEscapedCredentials();
    void pageIsRemovedWhenItsLifetimeEnds();
    void pageIsRemovedWithItsOwner();

private:
    QTemporaryDir m_runtime;
};

void tst_BackOfficeLoginPage::initTestCase()
{
    QVERIFY(m_runtime.isValid());
    // XDG_RUNTIME_DIR has to be accessible to its user alone, mode 0700; QStandardPaths checks
    // this for its runtime location.
    QFile::setPermissions(m_runtime.path(),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", m_runtime.path().toLocal8Bit());
}

void tst_BackOfficeLoginPage::pageIsPrivateAndPostsEscapedCredentials()
{
    BackOfficeLoginPage page;
    // Holds the characters that matter inside a double-quoted attribute, plus a # and a space that
    // must come through unchanged.
    const QString password = QStringLiteral("a&b\"c<d>#e f");
    const QUrl url = page.write(QStringLiteral("https://shop.test/admin1/?controller=AdminLogin"),
                                QStringLiteral("me@shop.test"), password);
    QVERIFY(url.isLocalFile());
    QVERIFY(url.toLocalFile().startsWith(m_runtime.path()));
    QVERIFY(!url.toString().contains(QStringLiteral("a&b")));

    const QFile::Permissions permissions = QFile::permissions(url.toLocalFile());
    QVERIFY(permissions.testFlag(QFile::ReadOwner));
    // Masks the group and other read and write bits; any one of them set would make the result
    // differ from the empty set.
    QCOMPARE(permissions & (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther
                            | QFile::WriteOther),
             QFile::Permissions());

    QFile file(url.toLocalFile());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    QVERIFY(text.contains(QStringLiteral("method=\"post\"")));
    QVERIFY(text.contains(QStringLiteral("action=\"https://shop.test/admin1/?controller=AdminLogin\"")));
    QVERIFY(text.contains(QStringLiteral("value=\"me@shop.test\"")));
    // The password can't end its attribute or open markup.
    QVERIFY(text.contains(QStringLiteral("value=\"a&amp;b&quot;c&lt;d&gt;#e f\"")));
}

void tst_BackOfficeLoginPage::pageIsRemovedWhenItsLifetimeEnds()
{
    // There is no owner, so the lifetime of 50 alone must end the page; the QPointer turns null
    // once it has deleted itself.
    QPointer<BackOfficeLoginPage> page = new BackOfficeLoginPage(nullptr, 50);
    const QString path = page->write(QStringLiteral("https://shop.test/a/"), QString(), QString())
                             .toLocalFile();
    QVERIFY(QFile::exists(path));
    QTRY_VERIFY(!page);
    QVERIFY(!QFile::exists(path));
}

void tst_BackOfficeLoginPage::pageIsRemovedWithItsOwner()
{
    // Declared outside the block, because the page dies with owner at the closing brace and could
    // no longer be asked for its address.
    QString path;
    {
        QObject owner;
        auto *page = new BackOfficeLoginPage(&owner);
        path = page->write(QStringLiteral("https://shop.test/a/"), QString(), QString())
                   .toLocalFile();
        QVERIFY(QFile::exists(path));
    }
    QVERIFY(!QFile::exists(path));
}

QUILLORA_TEST_GUILESS_MAIN(tst_BackOfficeLoginPage)
#include "tst_backofficeloginpage.moc"
