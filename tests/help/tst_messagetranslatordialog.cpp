#include "app/settings/applicationsettings.h"
#include "help/messagetranslatordialog.h"
#include "support/interfacetexts.h"
#include "support/testfiles.h"

#include "testpaths.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

class TestMessageTranslatorDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void filesOfThePrefixes_data();
    void filesOfThePrefixes();
    void closingSavesNothing();
    void textsAreTranslated();

private:
    QString path(const QString &relative) const { return m_dir.filePath(relative); }

    QTemporaryDir m_dir;
};

void TestMessageTranslatorDialog::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, path("config"));
    qputenv("HOME", path("home").toLocal8Bit());
    ApplicationSettings::instance().setCustomDataFolder(path("data"));
    const QString own = ApplicationSettings::instance().translationsFolder();
    QVERIFY(own.startsWith(path("data")));
    for (const QString &file : {own + "app_fr.ts", own + "app_de.qm", own + "app_en.qm",
                                path("work/datas/languages/app_en.qm"),
                                path("work/datas/languages/app_fr.qm"),
                                path("work/datas/languages/brennmark_en.qm"),
                                path("work/datas/languages/web_en.qm"),
                                path("work/datas/languages/countries_fr.qm"),
                                path("work/datas/languages/app_fr.txt")}) {
        QVERIFY(TestFiles::writeText(file, "x"));
    }
    QVERIFY(QDir::setCurrent(path("work")));
}

void TestMessageTranslatorDialog::filesOfThePrefixes_data()
{
    QTest::addColumn<QStringList>("prefixes");
    QTest::addColumn<QStringList>("files");
    QTest::newRow("application")
        << QStringList({"app_", "brennmark_"})
        << QStringList({"app_de.qm", "app_en.qm", "app_fr.ts", "app_fr.qm", "brennmark_en.qm"});
    QTest::newRow("web messages") << QStringList{"web_"} << QStringList{"web_en.qm"};
    QTest::newRow("none") << QStringList() << QStringList();
}

void TestMessageTranslatorDialog::filesOfThePrefixes()
{
    QFETCH(QStringList, prefixes);
    MessageTranslatorDialog dialog(nullptr, prefixes, QStringLiteral("app"), {});
    QTEST(dialog.translationFiles(), "files");
    QCOMPARE(dialog.findChild<QListWidget *>()->count(), dialog.translationFiles().size());
}

void TestMessageTranslatorDialog::closingSavesNothing()
{
    MessageTranslatorDialog dialog(nullptr, {QStringLiteral("app_")}, QStringLiteral("app"), {});
    dialog.show();
    auto *buttons = dialog.findChild<QDialogButtonBox *>();
    QTest::mouseClick(buttons->button(QDialogButtonBox::Close), Qt::LeftButton);
    QVERIFY(!dialog.isVisible());
    QVERIFY(!dialog.translationsSaved());
}

void TestMessageTranslatorDialog::textsAreTranslated()
{
    QTranslator english;
    QVERIFY(english.load(QString::fromLatin1(TestPaths::DatasDir) + "/languages/app_en.qm"));
    QCoreApplication::installTranslator(&english);
    MessageTranslatorDialog dialog(nullptr, {QStringLiteral("app_")}, QStringLiteral("app"), {});
    const QStringList wrong = InterfaceTexts::untranslated(&dialog);
    QCoreApplication::removeTranslator(&english);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
    QVERIFY(!dialog.windowTitle().isEmpty());
}

QTEST_MAIN(TestMessageTranslatorDialog)
#include "tst_messagetranslatordialog.moc"
