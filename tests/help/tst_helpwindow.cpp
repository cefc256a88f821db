#include "help/helpwindow.h"
#include "support/helpcollectionfixture.h"
#include "support/interfacetexts.h"

#include "testpaths.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTranslator>
#include <QtTest>

class TestHelpWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void filtersOfTheCollection();
    void relativeTopicOpensBesideTheHomePage_data();
    void relativeTopicOpensBesideTheHomePage();
    void missingCollectionIsNotCreated();
    void sharedWindowIsMadeOnce();
    void showAndHideAreAnnounced();
    void generatedHelpFolderIsMade();
    void textsAreTranslated();

private:
    QString collection() const { return m_dir.filePath(QStringLiteral("help/manual.qhc")); }

    QTemporaryDir m_dir;
};

void TestHelpWindow::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(HelpCollectionFixture::build(m_dir.filePath(QStringLiteral("help")),
                                         QStringLiteral("quillora4"),
                                         {QStringLiteral("en"), QStringLiteral("de")}));
}

void TestHelpWindow::filtersOfTheCollection()
{
    HelpWindow window(collection(), nullptr);
    QStringList filters = window.customFilters();
    filters.sort();
    QCOMPARE(filters, QStringList({"quillora4 de", "quillora4 en"}));
    window.setCurrentFilter(QStringLiteral("quillora4 de"));
    QCOMPARE(window.currentFilter(), QStringLiteral("quillora4 de"));
}

void TestHelpWindow::relativeTopicOpensBesideTheHomePage_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("topic");
    QTest::addColumn<QString>("shown");
    QTest::newRow("anchor")
        << "quillora4 en" << "a.html#b" << "qthelp://org.quillora.help.en/doc/en/a.html#b";
    QTest::newRow("other language")
        << "quillora4 de" << "a.html" << "qthelp://org.quillora.help.de/doc/de/a.html";
}

void TestHelpWindow::relativeTopicOpensBesideTheHomePage()
{
    QFETCH(QString, filter);
    QFETCH(QString, topic);
    QFETCH(QString, shown);
    HelpWindow window(collection(), nullptr);
    window.setCurrentFilter(filter);
    window.showHelp(QUrl(topic));
    QTRY_COMPARE(window.source().toString(), shown);
    const QTextBrowser *viewer = window.findChild<QTextBrowser *>();
    QVERIFY(viewer);
    QVERIFY(viewer->toPlainText().contains(QStringLiteral("Top")));
}

void TestHelpWindow::missingCollectionIsNotCreated()
{
    const QString missing = m_dir.filePath(QStringLiteral("none/manual.qhc"));
    HelpWindow window(missing, nullptr);
    QVERIFY(window.customFilters().isEmpty());
    window.showHelp(QUrl(QStringLiteral("a.html")));
    QVERIFY(!QFile::exists(missing));

    HelpWindow without(QString(), nullptr);
    QVERIFY(without.customFilters().isEmpty());
    QVERIFY(without.currentFilter().isEmpty());
    QVERIFY(without.homeUrl().isEmpty());
}

void TestHelpWindow::sharedWindowIsMadeOnce()
{
    QVERIFY(!HelpWindow::hasInstance());
    HelpWindow *first = HelpWindow::instance(collection(), nullptr);
    QVERIFY(HelpWindow::hasInstance());
    QCOMPARE(HelpWindow::instance(QString(), nullptr), first);
    QVERIFY(!first->customFilters().isEmpty());
    delete first;
    QVERIFY(!HelpWindow::hasInstance());
}

void TestHelpWindow::showAndHideAreAnnounced()
{
    HelpWindow window(collection(), nullptr);
    QSignalSpy shown(&window, &HelpWindow::aboutToShow);
    QSignalSpy hidden(&window, &HelpWindow::aboutToHide);
    window.show();
    window.hide();
    window.show();
    QCOMPARE(shown.count(), 2);
    QCOMPARE(shown.at(0).at(0).toBool(), true);
    QCOMPARE(shown.at(1).at(0).toBool(), false);
    QCOMPARE(hidden.count(), 1);
}

void TestHelpWindow::generatedHelpFolderIsMade()
{
    HelpWindow window(collection(), nullptr);
    const QString folder = m_dir.filePath(QStringLiteral("out/doc/"));
    window.setGeneratedHelpFolder(folder);
    QVERIFY(QFileInfo(folder).isDir());
    QCOMPARE(window.generatedHelpFolder(), folder);
    window.setHelpSourcesFolder(QStringLiteral("/nowhere"));
    QCOMPARE(window.helpSourcesFolder(), QStringLiteral("/nowhere"));
}

void TestHelpWindow::textsAreTranslated()
{
    QTranslator english;
    QVERIFY(english.load(QString::fromLatin1(TestPaths::DatasDir) + "/languages/app_en.qm"));
    QCoreApplication::installTranslator(&english);
    HelpWindow window(collection(), nullptr);
    const QStringList wrong = InterfaceTexts::untranslated(&window);
    QCoreApplication::removeTranslator(&english);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestHelpWindow)
#include "tst_helpwindow.moc"
