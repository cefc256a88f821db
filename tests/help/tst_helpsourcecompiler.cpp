#include "help/helpsourcecompiler.h"

#include <QCoreApplication>
#include <QtTest>

class TestHelpSourceCompiler : public QObject
{
    Q_OBJECT

private slots:
    void aliasToUrl_data();
    void aliasToUrl();
    void applicationInfo_data();
    void applicationInfo();
};

void TestHelpSourceCompiler::aliasToUrl_data()
{
    QTest::addColumn<QString>("alias");
    QTest::addColumn<QString>("url");
    QTest::newRow("topic") << "general_manuelle_mail" << "general_manuelle_mail.html";
    QTest::newRow("anchor") << "intro#setup" << "intro.html#setup";
    QTest::newRow("anchor without topic") << "#setup" << "setup.html#";
    QTest::newRow("empty anchor") << "intro#" << "intro.html#";
    QTest::newRow("second anchor dropped") << "a#b#c" << "a.html#b";
    QTest::newRow("empty") << "" << "";
    QTest::newRow("outside address") << "http://example.org/x" << "http://example.org/x";
    QTest::newRow("letter case of the scheme counts") << "HTTPpage" << "HTTPpage.html";
    QTest::newRow("outside address in capitals") << "HTTP://x" << "HTTP://x.html";
    QTest::newRow("page name kept whole") << "page.html" << "page.html.html";
}

void TestHelpSourceCompiler::aliasToUrl()
{
    QFETCH(QString, alias);
    QTEST(HelpSourceCompiler::aliasToUrl(alias), "url");
}

void TestHelpSourceCompiler::applicationInfo_data()
{
    QTest::addColumn<QString>("applicationName");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("version");
    QTest::newRow("product") << "Quillora4" << "quillora4" << "1.0";
    QTest::newRow("with version") << "Quillora 4.3" << "quillora" << "4.3";
    QTest::newRow("no word character") << " ++ " << "++" << "1.0";
}

void TestHelpSourceCompiler::applicationInfo()
{
    QFETCH(QString, applicationName);
    const QString previous = QCoreApplication::applicationName();
    QCoreApplication::setApplicationName(applicationName);
    const QPair<QString, QString> info = HelpSourceCompiler::applicationInfo();
    QCoreApplication::setApplicationName(previous);
    QTEST(info.first, "name");
    QTEST(info.second, "version");
}

QTEST_GUILESS_MAIN(TestHelpSourceCompiler)
#include "tst_helpsourcecompiler.moc"
