/*
 * Checks the PHP settings script that GlobalFunctionFile writes, from its text to its place in a
 * generation run. The content test compares the script line by line, then lets the php command
 * check its syntax and echo the values back. Other tests follow the identifier through touch() and
 * an XML round trip, and ask mustGenerate() which library groups call for the script. The last two
 * run generate() against a synchronization status, which decides whether an unchanged file is
 * written again and must stay without an entry when writing fails.
 */
#include "support/generationrun.h"
#include "support/testfiles.h"
#include "support/testprogram.h"

#include "core/foundation/partfilemarks.h"
#include "generation/globalfunctionfile.h"
#include "model/output/globalhtmlgenerationcontext.h"
#include "model/output/projectgeneration.h"
#include "model/resources/sqlconfig.h"
#include "model/resources/webspacedescriptor.h"
#include "model/publication/customconnexionsettings.h"
#include "model/publication/websitesynchronizationstatus.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

// QTest keeps the cells of a data table in QVariant, so SqlSettings has to be a known meta type
// before addColumn and QFETCH can use it.
Q_DECLARE_METATYPE(SqlSettings)

namespace {

// A web space whose database account is sql.
WebSpaceDescriptor webSpaceWith(const SqlSettings &sql)
{
    // The account goes in through connexion settings and load(), so the tests get it back by way
    // of the web space, as sqlConfig() does in content().
    CustomConnexionSettings settings;
    settings.setHostCode(QStringLiteral("custom"));
    settings.sqlSettings = sql;
    WebSpaceDescriptor webSpace;
    webSpace.load(QStringLiteral("space"), settings);
    return webSpace;
}

// Only the switch, the password and the host vary between rows. The other fields are filled even
// for a disabled account, so the "no database" row shows that they are left out of the script.
SqlSettings account(bool enabled, const QString &password, const QString &host = "db.example")
{
    SqlSettings sql;
    sql.enabled = enabled;
    sql.sqlDriver = 0;
    sql.sqlHost = host;
    sql.sqlPort = 3307;
    sql.sqlDatabase = QStringLiteral("shop");
    sql.sqlLogin = QStringLiteral("admin");
    sql.sqlPassword.setText(password);
    return sql;
}

} // namespace

class TestGlobalFunctionFile : public QObject
{
    Q_OBJECT

private slots:
    void content_data();
    void content();
    void specialIdentifier();
    void storedIdentifierIsKept();
    void mustGenerate_data();
    void mustGenerate();
    void generatedWithTheRunsWebSpace();
    void unwritableFileIsAFailure();
};

void TestGlobalFunctionFile::content_data()
{
    // The second column lists the database lines in the order of the script. They are compared as
    // a list, so a changed order fails as much as a changed value.
    QTest::addColumn<SqlSettings>("sql");
    QTest::addColumn<QStringList>("databaseLines");

    QTest::newRow("account")
        << account(true, QStringLiteral("secret"))
        << QStringList{"$zuSqlproperty_driver=0;", "$zuSqlproperty_port=3307;",
                       "$zuSqlproperty_host=\"db.example\";", "$zuSqlproperty_database=\"shop\";",
                       "$zuSqlproperty_login=\"admin\";", "$zuSqlproperty_pwd=\"secret\";",
                       "$zuSqlproperty_can_create_database=true;"};
    // Inside a PHP string in double quotes a bare quote would end the string and $c would be read
    // as a variable. The password a"b$c is therefore expected as a\"b\$c.
    QTest::newRow("quote and dollar in the password")
        << account(true, QStringLiteral("a\"b$c"))
        << QStringList{"$zuSqlproperty_driver=0;", "$zuSqlproperty_port=3307;",
                       "$zuSqlproperty_host=\"db.example\";", "$zuSqlproperty_database=\"shop\";",
                       "$zuSqlproperty_login=\"admin\";", "$zuSqlproperty_pwd=\"a\\\"b\\$c\";",
                       "$zuSqlproperty_can_create_database=true;"};
    QTest::newRow("back-slash and PHP end in values")
        << account(true, QStringLiteral("x\\\";?> <?php"), QStringLiteral("h\\"))
        << QStringList{"$zuSqlproperty_driver=0;", "$zuSqlproperty_port=3307;",
                       "$zuSqlproperty_host=\"h\\\\\";", "$zuSqlproperty_database=\"shop\";",
                       "$zuSqlproperty_login=\"admin\";",
                       "$zuSqlproperty_pwd=\"x\\\\\\\";?> <?php\";",
                       "$zuSqlproperty_can_create_database=true;"};
    // A disabled account gives fixed values: -1 for driver and port, @not_set for the host and
    // empty strings for the rest. The password "ignored" must not turn up.
    QTest::newRow("no database")
        << account(false, QStringLiteral("ignored"))
        << QStringList{"$zuSqlproperty_driver=-1;", "$zuSqlproperty_port=-1;",
                       "$zuSqlproperty_host=\"@not_set\";", "$zuSqlproperty_database=\"\";",
                       "$zuSqlproperty_login=\"\";", "$zuSqlproperty_pwd=\"\";",
                       "$zuSqlproperty_can_create_database=false;"};
}

void TestGlobalFunctionFile::content()
{
    QFETCH(SqlSettings, sql);
    QFETCH(QStringList, databaseLines);

    // The identifier holds a quote and a dollar sign too, so its escaping is checked in each row
    // along with that of the account.
    const QString text =
        GlobalFunctionFile::content(QStringLiteral("id\"$1"), webSpaceWith(sql).sqlConfig());
    // The final line end is checked here because chopped(1) below removes the last character
    // whatever it is.
    QVERIFY(text.endsWith(QLatin1Char('\n')));
    // The head every published script has.
    QStringList expected{"<?php"};
    // The guard's last character is cut off before the split. A line end left there would add an
    // empty entry to the expected list.
    expected += PartFileMarks::phpGuard().chopped(1).split(QLatin1Char('\n'));
    expected += QStringList{"// PHP's own warnings name the site's folders: never part of an answer.",
                            "if (function_exists('ini_set')) ini_set('display_errors', '0');",
                            "include_once('zuCommonFunction.php');",
                            "include_once('zuStaticFunction.php');",
                            "include_once('zuErrorFunction.php');",
                            "$zuSpecialIdentifier=\"id\\\"\\$1\";", "$zuIncludeFileId=13;"};
    expected += databaseLines;
    expected << "?>";
    QCOMPARE(text.chopped(1).split(QLatin1Char('\n')), expected);

    // PHP reads the file, and reads the values back as they were.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("settings.php"));
    QVERIFY(TestFiles::writeText(path, text.toUtf8()));
    QProcess lint;
    lint.start(QStringLiteral("php"), {QStringLiteral("-l"), path});
    // This also fails when php cannot be started, so the test needs the php command on the search
    // path.
    QVERIFY(lint.waitForFinished(30000));
    QVERIFY2(lint.exitCode() == 0, lint.readAllStandardOutput().constData());

    // The disabled row is left out, because its script holds the fixed values and not those in
    // sql, which the comparison below expects.
    if (sql.enabled) {
        // The script includes these three by name. Near-empty ones beside it let the include lines
        // succeed without bringing in other code.
        for (const char *library : {"zuCommonFunction.php", "zuStaticFunction.php",
                                    "zuErrorFunction.php"})
            QVERIFY(TestFiles::writeText(dir.filePath(QLatin1String(library)), "<?php\n"));
        QProcess php;
        // The code given to -r includes settings.php by a relative name, which is found through
        // the working directory.
        php.setWorkingDirectory(dir.path());
        php.start(QStringLiteral("php"),
                  {QStringLiteral("-r"),
                   QStringLiteral("include 'settings.php'; echo $zuSqlproperty_pwd, '|', "
                                  "$zuSqlproperty_host, '|', $zuSpecialIdentifier;")});
        QVERIFY(php.waitForFinished(30000));
        // For the password a"b$c the output is a"b$c|db.example|id"$1, the values before escaping.
        // This proves that PHP undoes what the generator added.
        QCOMPARE(QString::fromUtf8(php.readAllStandardOutput()),
                 sql.sqlPassword.text() + "|" + sql.sqlHost + "|id\"$1");
    }
}

void TestGlobalFunctionFile::specialIdentifier()
{
    const GlobalFunctionFile first;
    const GlobalFunctionFile second;
    QCOMPARE(first.fileName(), QStringLiteral("_.htZuGlobalFunction.php"));
    const QString identifier = first.specialIdentifier();
    // The identifier is a part of 16 characters followed by the modification id. Cutting off the
    // id's length leaves the part that belongs to the object.
    QVERIFY(identifier.endsWith(first.modificationId()));
    const QString own = identifier.chopped(first.modificationId().size());
    QVERIFY(QRegularExpression(QStringLiteral("^[a-z0-9]{16}$")).match(own).hasMatch());
    // Two objects must differ in their own part, so the ids are cut off first; a difference in the
    // ids alone would not count.
    QVERIFY(own != second.specialIdentifier().chopped(second.modificationId().size()));

    // A new stamp gives a new identifier; the fixed part stays.
    GlobalFunctionFile touched;
    // touch() changes the modification id and with it the end of the identifier, so the old value
    // has to be kept for both comparisons.
    const QString before = touched.specialIdentifier();
    touched.touch();
    QVERIFY(touched.specialIdentifier() != before);
    QVERIFY(touched.specialIdentifier().startsWith(before.left(16)));
}

void TestGlobalFunctionFile::storedIdentifierIsKept()
{
    GlobalFunctionFile stored;
    stored.touch();
    const QString xml = stored.toXmlString(QStringLiteral("_.htZuGlobalFunction.php"), false);
    QVERIFY(xml.contains(QStringLiteral("special_identifier")));

    GlobalFunctionFile read;
    QVERIFY(read.fromXmlString(xml, QStringLiteral("_.htZuGlobalFunction.php")));
    // Only the first 16 characters are compared, since the rest follows the modification id and is
    // not what special_identifier has to preserve.
    QCOMPARE(read.specialIdentifier().left(16), stored.specialIdentifier().left(16));

    // A file without one keeps the fresh identifier, never an empty one.
    GlobalFunctionFile withoutIdentifier;
    // The XML below does have the element, but with an empty value. Reading it must not overwrite
    // the part the object got when it was made.
    const QString fresh = withoutIdentifier.specialIdentifier().left(16);
    QVERIFY(withoutIdentifier.fromXmlString(
        QStringLiteral("<_.htZuGlobalFunction.php><version val=\"13\"/>"
                       "<special_identifier val=\"\"/></_.htZuGlobalFunction.php>"),
        QStringLiteral("_.htZuGlobalFunction.php")));
    QCOMPARE(withoutIdentifier.specialIdentifier().left(16), fresh);
}

void TestGlobalFunctionFile::mustGenerate_data()
{
    QTest::addColumn<bool>("withContext");
    QTest::addColumn<QStringList>("groups");
    QTest::addColumn<bool>("generated");

    // Without a run there are no groups to ask, and the answer is yes. With a run, CRITICAL_PHP
    // decides; COMMON_PHP alone is not enough.
    QTest::newRow("no run") << false << QStringList() << true;
    QTest::newRow("no group") << true << QStringList() << false;
    QTest::newRow("common PHP only") << true << QStringList{"COMMON_PHP"} << false;
    QTest::newRow("critical PHP") << true << QStringList{"COMMON_PHP", "CRITICAL_PHP"} << true;
}

void TestGlobalFunctionFile::mustGenerate()
{
    QFETCH(bool, withContext);
    QFETCH(QStringList, groups);
    QFETCH(bool, generated);

    GenerationRun run(nullptr, QStringLiteral("/tmp/unused/"));
    for (const QString &group : groups)
        run.global.addLibraryGroup(group);
    const GlobalFunctionFile file;
    QCOMPARE(file.mustGenerate(withContext ? &run.global : nullptr), generated);
}

void TestGlobalFunctionFile::generatedWithTheRunsWebSpace()
{
    QTemporaryDir output;
    WebSiteSynchronizationStatus status;
    GlobalFunctionFile file;
    file.touch();
    // Each call makes a new run, while file and status live outside the lambda. The status is thus
    // what carries the record of one run to the next.
    const auto generate = [&](int *written) {
        GenerationRun run(nullptr, output.path() + QLatin1Char('/'), false, &status);
        // The web space is set on the run's info, and the password pw$ has to reach the script
        // from there, escaped as pw\$.
        run.info.mWebSpace = webSpaceWith(account(true, QStringLiteral("pw$")));
        run.global.addLibraryGroup(QStringLiteral("CRITICAL_PHP"));
        const bool result = file.generate(&run.global, &run.generation);
        *written = run.generation.generatedFiles().size();
        return result;
    };
    int listed = 0;
    QVERIFY(generate(&listed));
    QCOMPARE(listed, 1);
    const QString path = output.filePath(QStringLiteral("_.htZuGlobalFunction.php"));
    const QByteArray text = TestFiles::readText(path);
    QVERIFY(text.contains("$zuSqlproperty_pwd=\"pw\\$\";\n"));
    QVERIFY(text.contains(("$zuSpecialIdentifier=\"" + file.specialIdentifier() + "\";").toUtf8()));

    // Unchanged: left as it is. A new stamp writes it again.
    QVERIFY(TestFiles::writeText(path, "kept"));
    // The call succeeds although nothing is written: the recorded id still matches, so the marker
    // text "kept" survives.
    QVERIFY(generate(&listed));
    QCOMPARE(TestFiles::readText(path), QByteArray("kept"));
    // A new modification id no longer matches the record, so the next run replaces the marker with
    // a real script.
    file.touch();
    QVERIFY(generate(&listed));
    QVERIFY(TestFiles::readText(path).startsWith("<?php\n"));
}

void TestGlobalFunctionFile::unwritableFileIsAFailure()
{
    QTemporaryDir dir;
    // The file's folder is a file.
    QVERIFY(TestFiles::writeText(dir.filePath(QStringLiteral("out")), "not a folder"));
    GlobalFunctionFile file;
    // buildFile() is called directly and without a context here, so the failure is seen apart from
    // the bookkeeping that generate() adds.
    QVERIFY(!file.buildFile(nullptr, dir.filePath(QStringLiteral("out/_.htZuGlobalFunction.php"))));

    WebSiteSynchronizationStatus status;
    GenerationRun run(nullptr, dir.filePath(QStringLiteral("out/")), false, &status);
    run.global.addLibraryGroup(QStringLiteral("CRITICAL_PHP"));
    QVERIFY(!file.generate(&run.global, &run.generation));
    QCOMPARE(run.generation.failedFiles(), QStringList{QStringLiteral("_.htZuGlobalFunction.php")});
    // A failed file must not enter the status, or a later run would take it for written and leave
    // it out.
    QVERIFY(!status.contains(QStringLiteral("_.htZuGlobalFunction.php")));
}

QUILLORA_TEST_GUILESS_MAIN(TestGlobalFunctionFile)
#include "tst_globalfunctionfile.moc"
