/*
 * Checks how an EncryptedString inside an XML record is written and read in its different states:
 * enciphered, plain, or naming an entry of a secret store that cannot be reached. Small records
 * stand in for stored settings, and most tests compare the exact text they produce. The cipher
 * texts depend on the default key, which is shared by the process, so initTestCase checks it first
 * and the test that changes it sets it back. The entry function keeps the user's configuration
 * out, and the same executable, started with an environment variable set, prints the key it finds.
 */
#include "core/serialization/encryptedstring.h"
#include "core/serialization/xmlmappingcontext.h"

#include "support/testfiles.h"
#include "support/testprogram.h"

#include <QProcess>
#include <QScopeGuard>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdio>

#include <sys/stat.h>

namespace {

// A settings record holding one secret, as the stored settings do.
class Settings : public XmlMapping
{
public:
    // One method serves both directions, since the mapping calls get the address of each member
    // and either write it or fill it. Their order is the order of the elements in the text, which
    // settingsXml repeats.
    void xmlSerialize(XmlMappingContext *ctx) override
    {
        mapString(ctx, QStringLiteral("user"), &user);
        mapObject(ctx, QStringLiteral("password"), &password);
    }

    // Matches the user line that settingsXml writes, so an untouched record compares equal to it.
    QString user = QStringLiteral("bob");
    EncryptedString password;
};

// A record without a secret.
class Page : public XmlMapping
{
public:
    void xmlSerialize(XmlMappingContext *ctx) override { mapString(ctx, QStringLiteral("title"), &title); }

    QString title = QStringLiteral("home");
};

// The password line is inserted as it stands. For comparison with written text it must bring its
// own two-blank indentation and line break; for reading neither is needed.
QString settingsXml(const QString &passwordLine)
{
    return QStringLiteral("<settings>\n  <user val=\"bob\"/>\n") + passwordLine
         + QStringLiteral("</settings>\n");
}

// Only whether the variable is set counts, not its value.
const char ChildModeVariable[] = "TST_ENCRYPTEDSTRING_PRINT_KEY";

} // namespace

class tst_EncryptedString : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void writtenForm_data();
    void writtenForm();
    void readForms_data();
    void readForms();
    void roundTripKeepsPassword_data();
    void roundTripKeepsPassword();
    void missingElementKeepsText();
    void plainValueStaysPlainUntilEnabled();
    void keyBelongsToTheValue();
    void keySettingComesFromSettings();
    void fileHoldingAPasswordIsOwnerOnly();
    void storeEntryWithoutAStoreStaysMissing();
    void missingValueTakesATypedText();
    void textFormKeepsTheStoreEntryOfAnUnchangedText();
};

void tst_EncryptedString::initTestCase()
{
    // The cipher texts in the tests hold for this default key only. Should it differ, the failure
    // shows up here and the other slots do not run.
    QCOMPARE(EncryptedString::defaultKey(), QByteArray("%QP*R=HDMZTnB47K"));
}

void tst_EncryptedString::writtenForm_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("encrypt");
    QTest::addColumn<QString>("line");

    // Six bytes of text give 32 hex digits, one block of 16 bytes. The two blanks before val
    // belong to the written form, and the comparison is exact.
    QTest::newRow("enciphered") << QStringLiteral("secret") << true
                                << "  <password encrypted=\"true\"  val=\"aeaeefee1ad713b8d6de3c17c1eb2c3c\"/>\n";
    // A text that fills the block gives 32 digits too, so no further block is added for padding.
    QTest::newRow("16 bytes give 32 digits")
        << QStringLiteral("exactly16bytes!!") << true
        << "  <password encrypted=\"true\"  val=\"5df9cbec4313153ed79b0aa41f9c302e\"/>\n";
    // Empty text has no block at all: val is empty, but the element is still marked as encrypted.
    QTest::newRow("empty text enciphered") << QString() << true
                                           << "  <password encrypted=\"true\"  val=\"\"/>\n";
    QTest::newRow("plain, escaped") << QStringLiteral("a&b<\"c\">'") << false
                                    << "  <password val=\"a&amp;b&lt;&quot;c&quot;&gt;&apos;\"/>\n";
}

void tst_EncryptedString::writtenForm()
{
    QFETCH(QString, text);
    QFETCH(bool, encrypt);
    QFETCH(QString, line);

    Settings settings;
    settings.password.setText(text);
    if (!encrypt) {
        // Reading a plain value is the only way to switch encryption off.
        QVERIFY(settings.password.fromXmlString(QStringLiteral("<p val=\"\"/>"), QStringLiteral("p")));
    }
    // Needed a second time because reading the plain element above replaced the text with an empty
    // one. Setting a text does not turn encryption on again, so the plain row stays plain.
    settings.password.setText(text);
    QCOMPARE(settings.toXmlString(QStringLiteral("settings"), false), settingsXml(line));

    Settings back;
    // Gives the empty row something to prove: reading must replace this text, not just leave a new
    // object as it was.
    back.password.setText(QStringLiteral("previous"));
    QVERIFY(back.fromXmlString(settings.toXmlString(QStringLiteral("settings"), true),
                               QStringLiteral("settings")));
    QCOMPARE(back.password.text(), text);
}

void tst_EncryptedString::readForms_data()
{
    QTest::addColumn<QString>("element");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("rewritten");

    QTest::newRow("enciphered")
        << "<password encrypted=\"true\"  val=\"aeaeefee1ad713b8d6de3c17c1eb2c3c\"/>"
        << QStringLiteral("secret")
        << "  <password encrypted=\"true\"  val=\"aeaeefee1ad713b8d6de3c17c1eb2c3c\"/>\n";
    // Digits are accepted in either case and written back in lower case.
    QTest::newRow("upper-case digits")
        << "<password encrypted=\"true\" val=\"AEAEEFEE1AD713B8D6DE3C17C1EB2C3C\"/>"
        << QStringLiteral("secret")
        << "  <password encrypted=\"true\"  val=\"aeaeefee1ad713b8d6de3c17c1eb2c3c\"/>\n";
    QTest::newRow("plain with an entity")
        << "<password val=\"a&amp;b\"/>" << QStringLiteral("a&b")
        << "  <password val=\"a&amp;b\"/>\n";
    // Only the exact word "true" marks an enciphered value. Otherwise val is taken as the text
    // itself, "aeae", and the odd attribute is gone after rewriting.
    QTest::newRow("TRUE is not true")
        << "<password encrypted=\"TRUE\" val=\"aeae\"/>" << QStringLiteral("aeae")
        << "  <password val=\"aeae\"/>\n";
    QTest::newRow("1 is not true")
        << "<password encrypted=\"1\" val=\"aeae\"/>" << QStringLiteral("aeae")
        << "  <password val=\"aeae\"/>\n";
    // The reader lets in characters a file cannot carry; they are dropped
    // as writing drops them, so that the value saved is the value read.
    QTest::newRow("plain with a NUL and a control character")
        << "<password val=\"ab&#0;c&#1;d\"/>" << QStringLiteral("abcd")
        << "  <password val=\"abcd\"/>\n";
    // Without val the text is empty, but the value still counts as enciphered and is written back
    // that way.
    QTest::newRow("no val") << "<password encrypted=\"true\"/>" << QString()
                            << "  <password encrypted=\"true\"  val=\"\"/>\n";
}

void tst_EncryptedString::readForms()
{
    QFETCH(QString, element);
    QFETCH(QString, text);
    QFETCH(QString, rewritten);

    Settings settings;
    QVERIFY(settings.fromXmlString(settingsXml(element), QStringLiteral("settings")));
    QCOMPARE(settings.password.text(), text);
    // Writing the record again shows more than its text does: whether the value is still held as
    // plain or as enciphered.
    QCOMPARE(settings.toXmlString(QStringLiteral("settings"), false), settingsXml(rewritten));
}

void tst_EncryptedString::roundTripKeepsPassword_data()
{
    QTest::addColumn<QString>("text");

    // A new value is written enciphered, so blanks, tabs and line breaks travel as hex digits. As
    // plain attribute text they could be altered, since an XML reader turns tabs and line breaks
    // in attributes into blanks.
    QTest::newRow("double blank") << QStringLiteral("pass  word");
    QTest::newRow("leading tab") << QStringLiteral("\tpass");
    QTest::newRow("leading blank") << QStringLiteral(" pass");
    QTest::newRow("inner line break") << QStringLiteral("a\nb");
    QTest::newRow("trailing line break") << QStringLiteral("token\n");
    QTest::newRow("non-ASCII") << QStringLiteral("m\u00f6t de p\u00e4sse \u20ac");
    // More than 16 bytes, so the text spans several cipher blocks and all of them have to come
    // back in order.
    QTest::newRow("longer than a block") << QStringLiteral("a fairly long  pass phrase\twith  gaps");
}

void tst_EncryptedString::roundTripKeepsPassword()
{
    QFETCH(QString, text);

    Settings settings;
    settings.password.setText(text);
    Settings back;
    QVERIFY(back.fromXmlString(settings.toXmlString(QStringLiteral("settings"), true),
                               QStringLiteral("settings")));
    QCOMPARE(back.password.text(), text);
}

void tst_EncryptedString::missingElementKeepsText()
{
    Settings settings;
    settings.password.setText(QStringLiteral("kept"));
    // The absent element leaves the text alone but not the state: a value that was to be
    // enciphered is plain after this read.
    QVERIFY(settings.fromXmlString(QStringLiteral("<settings><user val=\"x\"/></settings>"),
                                   QStringLiteral("settings")));
    QCOMPARE(settings.password.text(), QStringLiteral("kept"));
    // The value now counts as plain.
    QCOMPARE(settings.toXmlString(QStringLiteral("settings"), false),
             QStringLiteral("<settings>\n  <user val=\"x\"/>\n  <password val=\"kept\"/>\n</settings>\n"));
}

void tst_EncryptedString::plainValueStaysPlainUntilEnabled()
{
    Settings settings;
    QVERIFY(settings.fromXmlString(settingsXml(QStringLiteral("<password val=\"open\"/>")),
                                   QStringLiteral("settings")));
    QVERIFY(settings.toXmlString(QStringLiteral("settings"), false).contains("<password val=\"open\"/>"));

    // The text is left as it is; what changes is the form of the next write.
    settings.password.enableEncryption();
    const QString written = settings.toXmlString(QStringLiteral("settings"), false);
    QVERIFY(written.contains("<password encrypted=\"true\"  val=\""));
    // Hex digits contain no 'o', 'p' or 'n', so the word could appear only if the text had been
    // written out.
    QVERIFY(!written.contains("open"));
}

void tst_EncryptedString::keyBelongsToTheValue()
{
    Settings settings;
    settings.password.setText(QStringLiteral("secret"));
    // Changes the key of this one value. The text is the same "secret", but its cipher text must
    // no longer be the one known for the default key.
    settings.password.setKey(QByteArray("another key"));
    const QString written = settings.toXmlString(QStringLiteral("settings"), true);
    QVERIFY(!written.contains("aeaeefee1ad713b8d6de3c17c1eb2c3c"));

    // Values made after a change of the setting use the new key; values made
    // before keep theirs.
    Settings before;
    // A value takes the default key when it is made, so the two objects on either side of this
    // line end up with different keys.
    EncryptedString::setDefaultKey(QByteArray("another key"));
    Settings after;
    // Set back before the first check that follows, because a failing check leaves the function
    // and later tests would inherit the other key.
    EncryptedString::setDefaultKey(QByteArray("%QP*R=HDMZTnB47K"));
    QCOMPARE(after.password.key(), QByteArray("another key"));
    QCOMPARE(before.password.key(), QByteArray("%QP*R=HDMZTnB47K"));
    // Deciphered with the key the object took when it was made, although the default is already a
    // different one again.
    QVERIFY(after.fromXmlString(written, QStringLiteral("settings")));
    QCOMPARE(after.password.text(), QStringLiteral("secret"));
}

void tst_EncryptedString::keySettingComesFromSettings()
{
    QTemporaryDir config;
    QVERIFY(config.isValid());
    {
        // The braces end the life of the QSettings object, and its destructor writes the file out.
        // Without them the child could start before the key is on disk.
        QSettings settings(config.filePath(QStringLiteral("Brennmark/Quillora4.conf")),
                           QSettings::IniFormat);
        // One byte below the blank and one above 7f: the key has to come through the settings file
        // as raw bytes, not as text.
        settings.setValue(QStringLiteral("value_cipher_key"), QByteArray("site key \x01\xff"));
    }

    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(ChildModeVariable), QStringLiteral("1"));
    // Leads the child to the file written above. It replaces the empty folder that the entry
    // function set for this process and that a child would otherwise inherit.
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), TestProgram::childArguments());
    QVERIFY(child.waitForFinished(30000));
    QCOMPARE(child.exitCode(), 0);
    // The child prints hex digits and a line break, so arbitrary key bytes pass through standard
    // output unharmed; trimming removes the line break.
    QCOMPARE(QByteArray::fromHex(child.readAllStandardOutput().trimmed()),
             QByteArray("site key \x01\xff"));
}

void tst_EncryptedString::fileHoldingAPasswordIsOwnerOnly()
{
    QTemporaryDir dir;
    // Fixes what an ordinary new file gets, 666 less 022, that is 644. Whatever mask the tester's
    // shell has, a result of 600 then comes from the saving code.
    const mode_t previousMask = ::umask(022);
    // Restores the mask on every way out, including a check that fails halfway; the mask applies
    // to the whole process.
    const auto restoreMask = qScopeGuard([previousMask] { ::umask(previousMask); });
    Settings settings;
    settings.password.setText(QStringLiteral("secret"));
    const QString path = dir.filePath(QStringLiteral("settings.xml"));
    QVERIFY(settings.saveToFile(path, QStringLiteral("settings")));
    QCOMPARE(TestFiles::modeOf(path), QStringLiteral("600"));
    // No store runs here: the password is kept as files always held it.
    QVERIFY(TestFiles::readText(path).contains(
        "<password encrypted=\"true\"  val=\"aeaeefee1ad713b8d6de3c17c1eb2c3c\"/>"));

    // Even a record's empty password makes the file its owner's.
    Settings empty;
    QVERIFY(empty.saveToFile(path, QStringLiteral("settings")));
    QCOMPARE(TestFiles::modeOf(path), QStringLiteral("600"));

    const QString pagePath = dir.filePath(QStringLiteral("page.xml"));
    // The counterpart: a record without a secret keeps the ordinary 644, so the narrow mode is
    // tied to the password and not to saving as such.
    QVERIFY(Page().saveToFile(pagePath, QStringLiteral("page")));
    QCOMPARE(TestFiles::modeOf(pagePath), QStringLiteral("644"));
}

// A file written where a secret store ran, read where none runs (another
// computer, a store that does not start): the password is not known, which
// is not an empty password, and the file goes on naming its entry.
void tst_EncryptedString::storeEntryWithoutAStoreStaysMissing()
{
    QTemporaryDir dir;
    Settings settings;
    // This text must be gone after reading. Were it kept, the record would show a password that
    // does not belong to the entry named in the file.
    settings.password.setText(QStringLiteral("previous"));
    QVERIFY(settings.fromXmlString(settingsXml(QStringLiteral("<password secret=\"password/1234\"/>")),
                                   QStringLiteral("settings")));
    QVERIFY(settings.password.isMissing());
    QCOMPARE(settings.password.text(), QString());
    QCOMPARE(settings.password.secretKey(), QStringLiteral("password/1234"));
    // An editor handing back the empty text it showed changes nothing.
    settings.password.setText(QString());
    QVERIFY(settings.password.isMissing());

    const QString path = dir.filePath(QStringLiteral("settings.xml"));
    QVERIFY(settings.saveToFile(path, QStringLiteral("settings")));
    const QByteArray saved = TestFiles::readText(path);
    QVERIFY2(saved.contains("<password secret=\"password/1234\"/>"), saved.constData());
    // An empty val here would turn "not known" into "no password" for the next reader.
    QVERIFY(!saved.contains("val=\"\"/>\n</settings>"));

    // Copies (undo steps, the dialogs' copies) keep it missing, without
    // asking any store.
    const QString text = settings.toXmlString(QStringLiteral("settings"), false);
    // The text form says missing="true", which the saved file does not. The file names only the
    // entry, so a computer that can reach its store is not told that the value is missing.
    QCOMPARE(text, settingsXml(QStringLiteral("  <password secret=\"password/1234\" missing=\"true\"/>\n")));
    Settings copy;
    QVERIFY(copy.fromXmlString(text, QStringLiteral("settings")));
    QVERIFY(copy.password.isMissing());
    QCOMPARE(copy.password.secretKey(), QStringLiteral("password/1234"));

    Settings reread;
    // With no such mark in the file, the missing state has to be found again while loading.
    QVERIFY(reread.loadFromFile(path, QStringLiteral("settings")));
    QVERIFY(reread.password.isMissing());
}

void tst_EncryptedString::missingValueTakesATypedText()
{
    QTemporaryDir dir;
    Settings settings;
    QVERIFY(settings.fromXmlString(settingsXml(QStringLiteral("<password secret=\"password/1234\"/>")),
                                   QStringLiteral("settings")));
    // A text that is not empty ends the missing state, unlike the empty one in the test before.
    settings.password.setText(QStringLiteral("secret"));
    QVERIFY(!settings.password.isMissing());

    const QString path = dir.filePath(QStringLiteral("settings.xml"));
    QVERIFY(settings.saveToFile(path, QStringLiteral("settings")));
    const QByteArray saved = TestFiles::readText(path);
    QVERIFY2(saved.contains("<password encrypted=\"true\"  val=\"aeaeefee1ad713b8d6de3c17c1eb2c3c\"/>"),
             saved.constData());
    // The entry's name must go along with the old value; a file holding both would tie the new
    // password to an entry made for another.
    QVERIFY(!saved.contains("secret="));
}

void tst_EncryptedString::textFormKeepsTheStoreEntryOfAnUnchangedText()
{
    // The text form of a value the store holds: the text, and its entry.
    const QString stored = QStringLiteral(
        "  <password encrypted=\"true\"  val=\"aeaeefee1ad713b8d6de3c17c1eb2c3c\" "
        "secret=\"password/1234\"/>\n");
    Settings settings;
    // The element carries both a cipher text and an entry name. The text is deciphered from val,
    // so the value is not missing, and writing it again has to repeat both parts.
    QVERIFY(settings.fromXmlString(settingsXml(stored), QStringLiteral("settings")));
    QCOMPARE(settings.password.text(), QStringLiteral("secret"));
    QCOMPARE(settings.password.secretKey(), QStringLiteral("password/1234"));
    QCOMPARE(settings.toXmlString(QStringLiteral("settings"), false), settingsXml(stored));

    // A changed text is no longer the entry's.
    settings.password.setText(QStringLiteral("changed"));
    QVERIFY(!settings.toXmlString(QStringLiteral("settings"), false).contains("secret="));
}

static int run_tst_encryptedstring(int argc, char *argv[])
{
    // Handled before XDG_CONFIG_HOME is replaced below, since the child has to read the folder its
    // parent prepared.
    if (qEnvironmentVariableIsSet(ChildModeVariable)) {
        QCoreApplication app(argc, argv);
        std::printf("%s\n", EncryptedString::defaultKey().toHex().constData());
        return 0;
    }
    // Keep the user's own settings out of the test.
    QTemporaryDir emptyConfig;
    // Set before the application object and the first EncryptedString exist, so that the default
    // key checked in initTestCase is not taken from a settings file of the user.
    qputenv("XDG_CONFIG_HOME", emptyConfig.path().toLocal8Bit());
    QCoreApplication app(argc, argv);
    tst_EncryptedString test;
    return QTest::qExec(&test, argc, argv);
}
QUILLORA_TEST_CLASS_MAIN(run_tst_encryptedstring)

#include "tst_encryptedstring.moc"
