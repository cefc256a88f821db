/*
 * Builds contact forms in memory, writes the PHP mail script of each into one temporary folder and
 * checks what php makes of them. initTestCase writes the scripts once, with the server already
 * running on that folder; the later tests post to them by file name and compare the answer and the
 * mails the server kept. Posted field names depend on the form's element id, so that id is kept
 * per script as it is written. All tests share one server: visitor records are cleared before each
 * row, while a test that posts clears the kept mails itself.
 */
#include "support/testcomponentdata.h"
#include "generation/sitefolderfixture.h"

#include "components/forms/contactformmailscript.h"
#include "components/forms/trelmdatacontactform.h"
#include "components/forms/trelmlanguagedatacontactform.h"
#include "model/output/htmlgenerationcontext.h"
#include "support/generationrun.h"
#include "support/phpmailserver.h"
#include "support/testfiles.h"
#include "support/testprogram.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using Fields = PhpMailServer::Fields;

namespace {

using Field = QPair<int, QString>;

// A form of the given fields (kind and English label) mailing to o@p.q.
std::unique_ptr<TrelmDataContactForm> makeMailScriptForm(const QList<Field> &fields, bool replyTo,
                                               const QString &title = QStringLiteral("Hello"))
{
    // Labels are gathered in step with form_items, because a label belongs to the field at the
    // same index. Only the English texts are set here; a test that needs French adds it to the
    // returned form.
    auto form = std::make_unique<TrelmDataContactForm>();
    QStringList labels;
    for (const Field &field : fields) {
        ContactFormFieldRecord record;
        record.setType(field.first);
        form->form_items.append(record);
        labels << field.second;
    }
    // The count is stored apart from form_items, so both have to be filled from the same list.
    form->nb_form_fields = fields.size();
    form->languageData(QStringLiteral("en"))->setLabels(labels);
    form->form_email = QStringLiteral("o@p.q");
    form->form_email_title = title;
    form->reply_to_user_email = replyTo;
    return form;
}

// Index 0 is a label row, so the first field a visitor fills in is index 1. Value lists and name()
// count the label row too.
const QList<Field> FourFields = {{TrelmDataContactForm::TypeLabel, "Contact us"},
                                 {TrelmDataContactForm::TypeEditText, "Name"},
                                 {TrelmDataContactForm::TypeEditEmail, "Email"},
                                 {TrelmDataContactForm::TypeTextArea, "Message"}};

// Texts that PHP would read as code or escapes inside a double-quoted text.
const QStringList AwkwardLabels = {"Price $x", "{${phpinfo()}}", "it's", "ends\\",
                                   "say \"hi\""};

} // namespace

// The mail script of a contact form, checked by php-cli's linter and run by
// php's own server with a stand-in sendmail.
class TestContactFormMailScript : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs initTestCase once, then the tests in the order declared, with init and cleanup
    // around each data row. A slot ending in _data is not a test: it fills the table for the slot
    // it is named after.
    void initTestCase();
    void init();
    void scriptsPassLint();
    void mailOfASubmission_data();
    void mailOfASubmission();
    void awkwardLabelsReachTheMailLiterally();
    void overlongFieldsAreNotMailed_data();
    void overlongFieldsAreNotMailed();
    void unknownKindIsOnlyRead();
    void labelLanguage_data();
    void labelLanguage();
    void contentWriterWritesTheScript();
    void emptyMandatoryFieldIsRefused_data();
    void emptyMandatoryFieldIsRefused();
    void subjectOutsideAsciiArrivesEncoded();
    void cleanup();

private:
    void writeScript(const QString &name, TrelmDataContactForm *form);
    QString name(const QString &script, int index) const;

    // Declared before the server, so it is destroyed after it: the folder outlives the server that
    // reads from it.
    QTemporaryDir m_dir;
    PhpMailServer m_server;
    // Script file name to the element id of its form, as name() needs it.
    QMap<QString, QString> m_elementIds;
    // How many characters of the PHP log earlier cleanups have already looked at.
    int m_logRead = 0;
};

// Writes the script with English labels under the given file name. The form is often a temporary
// of the calling statement, so its id is copied out and the pointer is not kept.
void TestContactFormMailScript::writeScript(const QString &name, TrelmDataContactForm *form)
{
    m_elementIds.insert(name, form->elementId());
    QVERIFY(TestFiles::writeText(m_dir.filePath(name),
                                 ContactFormMailScript::scriptText(form, QStringLiteral("en"))
                                     .toUtf8()));
}

// Gives the name under which the script reads the field at this index. A script that was never
// entered in m_elementIds yields a name built from an empty id, which matches no field.
QString TestContactFormMailScript::name(const QString &script, int index) const
{
    return TrelmDataContactForm::fieldName(index, m_elementIds.value(script));
}

void TestContactFormMailScript::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // The server may start on an empty folder, since php looks for a script when it is requested.
    // Starting it first ends the setup early if php cannot be run.
    QVERIFY2(m_server.start(m_dir.path()), qPrintable(m_server.errorString()));
    // These two forms differ only in reply_to_user_email, so a Reply-To header in one mail and not
    // in the other comes from that flag.
    writeScript(QStringLiteral("reply.php"), makeMailScriptForm(FourFields, true).get());
    writeScript(QStringLiteral("noreply.php"), makeMailScriptForm(FourFields, false).get());
    QList<Field> awkward;
    for (const QString &label : AwkwardLabels)
        awkward << Field(TrelmDataContactForm::TypeEditText, label);
    // The title carries the same traps as the labels: quotes, a variable, a braced expression and
    // a final backslash, which could escape the closing quote of a PHP text.
    writeScript(QStringLiteral("awkward.php"),
                makeMailScriptForm(awkward, false, QStringLiteral("Re: \"hi\" $x {${y}} it's \\")).get());
    // The odd field comes first so that the test also shows numbering: Name has to stay $zu_form1
    // and not move up to 0.
    auto unknown = makeMailScriptForm({{7, "Seven"}, {TrelmDataContactForm::TypeEditText, "Name"}}, false);
    writeScript(QStringLiteral("unknown.php"), unknown.get());
    writeScript(QStringLiteral("empty.php"), makeMailScriptForm({}, false).get());

    // Each kind of field with its own maximum (0: none), a list and check
    // boxes whose entries differ by language.
    auto limits = makeMailScriptForm({{TrelmDataContactForm::TypeEditText, "Code"},
                                      {TrelmDataContactForm::TypeEditText, "Note"},
                                      {TrelmDataContactForm::TypeEditEmail, "Email"},
                                      {TrelmDataContactForm::TypeTextArea, "Message"},
                                      {TrelmDataContactForm::TypeList, "Size"},
                                      {TrelmDataContactForm::TypeCheckBox, "Colours"}},
                                     false);
    // Index 2, the address, is given no maximum here; its rows expect 254 characters to pass and
    // 255 to be refused.
    limits->form_items[0].setMaxChar(5);
    limits->form_items[1].setMaxChar(0);
    limits->form_items[3].setMaxChar(1000);
    // Entries are one comma-separated text per field, at the field's index, so fields without
    // entries need an empty text to keep the positions. The blank in "S, M,L" puts an entry with a
    // leading space among them.
    limits->languageData(QStringLiteral("en"))->setVals({"", "", "", "", "S, M,L", "red,green,blue"});
    limits->languageData(QStringLiteral("fr"))->setVals({"", "", "", "", "Petit,Moyen", "rouge"});
    writeScript(QStringLiteral("limits.php"), limits.get());

    // A sign-up form of every kind of field a visitor must fill in, on a
    // page in English (first) and French, written as a publication writes
    // it; a French label left blank takes the English one. The site's
    // French messages name a field in French.
    SiteFolder site({QStringLiteral("en"), QStringLiteral("fr")});
    WebPageData *page = site.addPage(QStringLiteral("signup.wpml"));
    auto signUp = makeMailScriptForm({{TrelmDataContactForm::TypeLabel, "Sign up"},
                                      {TrelmDataContactForm::TypeEditText, "Name"},
                                      {TrelmDataContactForm::TypeEditEmail, "Email"},
                                      {TrelmDataContactForm::TypeTextArea, "Message"},
                                      {TrelmDataContactForm::TypeList, "Size"},
                                      {TrelmDataContactForm::TypeCheckBox, "Colours"},
                                      {TrelmDataContactForm::TypeLabel, "Your town"},
                                      {TrelmDataContactForm::TypeEditText, ""}},
                                     false);
    // Indexes 0 and 6 are label rows and have nothing to fill in, so they are left out.
    for (int field : {1, 2, 3, 4, 5, 7})
        signUp->form_items[field].setMandatory(true);
    signUp->languageData(QStringLiteral("en"))->setVals({"", "", "", "", "S,M", "red,blue", "", ""});
    // Index 3 is blank only in French and falls back to the English "Message". Index 7 is blank in
    // both languages, so a refusal has to name it by the label row above it, index 6.
    signUp->languageData(QStringLiteral("fr"))->setLabels(
        {"Inscription", "Nom", "Courriel", "", "Taille", "Couleurs", "Votre ville", ""});
    signUp->setPageFileName(page);
    GenerationRun run(&site.project, site.preview());
    HTMLGenerationContext context(&run.global, page->fileName());
    // The script is written while French is the current language, yet a post that names no page is
    // expected to be answered in English. The answer's language must therefore not follow the page
    // being written.
    context.setLanguage(QStringLiteral("fr"), QStringLiteral("fr"));
    QBuffer buffer;
    QVERIFY(buffer.open(QIODevice::WriteOnly));
    signUp->php_file_form_post.writeContent(&context, &buffer, signUp.get());
    // This script does not go through writeScript, so its id has to be entered here or name()
    // would build wrong field names for it.
    m_elementIds.insert(QStringLiteral("signup.php"), signUp->elementId());
    QVERIFY(TestFiles::writeText(m_dir.filePath(QStringLiteral("signup.php")), buffer.data()));
    // Messages are looked up by their English text, so the first string of a pair must match the
    // script's message exactly, including %1. With "Courriel" for %1 the French page shows
    // "Veuillez remplir ce champ : Courriel".
    QVERIFY(TestFiles::writeText(
        m_dir.filePath(QStringLiteral("zu_common_messages_fr.js")),
        "var CONST_ZU_TR = [\n"
        "[\"Please fill in this field: %1\",\"Veuillez remplir ce champ : %1\"],\n"
        "[\"Back to the form\",\"Retour au formulaire\"],\n"
        "]\n"));

    // The two escaped bytes are one accented letter in UTF-8, enough to make the subject unfit for
    // a plain ASCII header.
    auto accented = makeMailScriptForm(FourFields, false, QString::fromUtf8("Nueva inscripci\xc3\xb3n"));
    writeScript(QStringLiteral("accented.php"), accented.get());
}

void TestContactFormMailScript::init()
{
    // Each post comes from a visitor who has not mailed yet.
    m_server.clearVisitorRecords();
}

// Fails a row if php logged anything while it ran, even when the answer was right. What was logged
// before the first test counts against that test.
void TestContactFormMailScript::cleanup()
{
    const QString logged = m_server.phpLog().mid(m_logRead);
    // Moved on before the check, because a failing QVERIFY2 returns at once. Otherwise the same
    // message would be reported again for every later row.
    m_logRead += logged.size();
    QVERIFY2(logged.isEmpty(), qPrintable(logged));
}

void TestContactFormMailScript::scriptsPassLint()
{
    // lint returns an empty text for a script php accepts. The list is kept by hand, so a script
    // added to initTestCase has to be added here as well.
    for (const char *script : {"reply.php", "noreply.php", "awkward.php", "unknown.php",
                               "empty.php", "limits.php", "signup.php", "accented.php"})
        QVERIFY2(PhpMailServer::lint(m_dir.filePath(QLatin1String(script))).isEmpty(),
                 qPrintable(PhpMailServer::lint(m_dir.filePath(QLatin1String(script)))));
}

// Values go to the fields by index, and a shorter list leaves the remaining fields out of the
// post. An empty body means that no mail may be sent, an empty replyTo that the mail has no
// Reply-To header.
void TestContactFormMailScript::mailOfASubmission_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("body");
    QTest::addColumn<QString>("replyTo");

    const QString sent = QStringLiteral("{\"success\":true,\"error\":\"\"}");
    // In the body a label row gives its text and a blank line, a field gives label, value and a
    // blank line. The "ignored" posted for the label row must not turn up.
    QTest::newRow("four fields, reply-to on")
        << "reply.php" << QStringList{"ignored", "Ann", "ann@example.org", "Hi there"} << sent
        << "Contact us\n\nName\nAnn\n\nEmail\nann@example.org\n\nMessage\nHi there\n\n"
        << "ann@example.org";
    QTest::newRow("four fields, reply-to off")
        << "noreply.php" << QStringList{"", "Ann", "ann@example.org", "Hi"} << sent
        << "Contact us\n\nName\nAnn\n\nEmail\nann@example.org\n\nMessage\nHi\n\n" << "";
    // Reply-to is on here, but an address with a line break must not become a header, so none is
    // expected. The text still reaches the body unchanged. The empty message shows as three line
    // breaks: after the label, after the empty value and the blank line.
    QTest::newRow("address with a header after a line break")
        << "reply.php" << QStringList{"", "Ann", "a@b.c\r\nBcc: e@f.g", ""} << sent
        << "Contact us\n\nName\nAnn\n\nEmail\na@b.c\r\nBcc: e@f.g\n\nMessage\n\n\n" << "";
    // With the address left empty there is nothing to reply to, so the header is missing although
    // the form asks for it.
    QTest::newRow("header after a line break in a name")
        << "reply.php" << QStringList{"", "Ann\r\nBcc: e@f.g", "", ""} << sent
        << "Contact us\n\nName\nAnn\r\nBcc: e@f.g\n\nEmail\n\n\nMessage\n\n\n" << "";
    // A label's own field counts for nothing.
    QTest::newRow("only the label field")
        << "reply.php" << QStringList{"posted", "", "", ""}
        << "{\"success\":false,\"error\":\"Nothing to send\"}" << "" << "";
    QTest::newRow("nothing posted") << "noreply.php" << QStringList()
                                    << "{\"success\":false,\"error\":\"Nothing to send\"}" << ""
                                    << "";
    QTest::newRow("form without fields")
        << "empty.php" << QStringList() << "{\"success\":false,\"error\":\"Nothing to send\"}"
        << "" << "";
}

void TestContactFormMailScript::mailOfASubmission()
{
    QFETCH(QString, script);
    QFETCH(QStringList, values);
    QFETCH(QString, body);
    QFETCH(QString, replyTo);
    Fields fields;
    // Names come from the same index as the values, so the order of a row's values has to follow
    // the form's fields.
    for (int i = 0; i < values.size(); ++i)
        fields << qMakePair(name(script, i), values.at(i));
    m_server.clearMails();
    // QTEST compares with the "answer" column of the current row, which is why that column is not
    // fetched above.
    QTEST(m_server.post(script, fields), "answer");
    const QStringList mails = m_server.mails();
    // Refused posts end here: there is no mail whose headers could be read, and mails.first()
    // needs a list that is not empty.
    if (body.isEmpty()) {
        QVERIFY(mails.isEmpty());
        return;
    }
    QCOMPARE(mails.size(), 1);
    const QString headers = PhpMailServer::headers(mails.first());
    QCOMPARE(PhpMailServer::body(mails.first()), body);
    QVERIFY2(headers.contains(QLatin1String("To: o@p.q")), qPrintable(headers));
    QVERIFY2(headers.contains(QLatin1String("Subject: Hello")), qPrintable(headers));
    // Nothing a visitor typed starts a header line.
    QVERIFY2(!headers.contains(QRegularExpression(QStringLiteral("(^|\\n)Bcc:"))),
             qPrintable(headers));
    if (replyTo.isEmpty())
        QVERIFY2(!headers.contains(QLatin1String("Reply-To")), qPrintable(headers));
    else
        QVERIFY2(headers.contains(QLatin1String("Reply-To:") + replyTo), qPrintable(headers));
}

// Posts v0, v1 and so on to fields with awkward labels and expects each label in the mail
// character for character, except that double quotes arrive as single ones.
void TestContactFormMailScript::awkwardLabelsReachTheMailLiterally()
{
    Fields fields;
    QString body;
    for (int i = 0; i < AwkwardLabels.size(); ++i) {
        fields << qMakePair(name(QStringLiteral("awkward.php"), i), QStringLiteral("v%1").arg(i));
        // replace() changes the text in place, so it works on a copy of the shared constant. For
        // example, say "hi" is expected as say 'hi', while $x and the final backslash stay.
        QString label = AwkwardLabels.at(i);
        body += label.replace(QLatin1Char('"'), QLatin1Char('\''))
                + QStringLiteral("\nv%1\n\n").arg(i);
    }
    m_server.clearMails();
    QCOMPARE(m_server.post(QStringLiteral("awkward.php"), fields),
             QStringLiteral("{\"success\":true,\"error\":\"\"}"));
    const QStringList mails = m_server.mails();
    QCOMPARE(mails.size(), 1);
    QCOMPARE(PhpMailServer::body(mails.first()), body);
    const QString headers = PhpMailServer::headers(mails.first());
    // The line break at the end of the expected text shows that the backslash is the last
    // character of the subject and that nothing was lost or added after it.
    QVERIFY2(headers.contains(QLatin1String("Subject: Re: 'hi' $x {${y}} it's \\\n")),
             qPrintable(headers));
}

// Rows come in pairs around a limit: the longest value that still passes and one beyond it. The
// field column is the index in the limits form.
void TestContactFormMailScript::overlongFieldsAreNotMailed_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("mailed");

    // 1 << 20 is 1048576 characters, far beyond the maximum of both fields it is posted to.
    const QString megabyte(1 << 20, QLatin1Char('x'));
    QTest::newRow("five characters in a five-character field") << 0 << "12345" << true;
    QTest::newRow("six characters in it") << 0 << "123456" << false;
    // U+00E9 takes two bytes in UTF-8, so a check that counted bytes would see 10 and refuse a
    // value of 5 characters.
    QTest::newRow("five accented characters, ten bytes") << 0 << QString(5, QChar(0xe9)) << true;
    QTest::newRow("1 MB in the five-character field") << 0 << megabyte << false;
    // A maximum of 0 does not mean unlimited: 5000 characters pass and 5001 are refused.
    QTest::newRow("no maximum: the largest one offered") << 1 << QString(5000, 'n') << true;
    QTest::newRow("no maximum: one more") << 1 << QString(5001, 'n') << false;
    // 250 letters and the four characters of the domain part make 254; the next row adds one
    // letter.
    QTest::newRow("an address of 254 characters")
        << 2 << QString(250, 'a') + QStringLiteral("@b.c") << true;
    QTest::newRow("an address of 255 characters")
        << 2 << QString(251, 'a') + QStringLiteral("@b.c") << false;
    QTest::newRow("text area at its maximum") << 3 << QString(1000, 'm') << true;
    QTest::newRow("1 MB in the text area") << 3 << megabyte << false;
    // "Moyen" is a French entry of 5 characters, while no English size has more than 2 even with
    // its blank. Refusing it would mean that only one language was measured.
    QTest::newRow("the longest entry of any language") << 4 << "Moyen" << true;
    QTest::newRow("longer than every entry") << 4 << "Moyens" << false;
    // Ticked boxes are posted as one text joined by a comma and a blank. All three make 16
    // characters and pass; naming red a second time makes 21 and is refused.
    QTest::newRow("every box of a language ticked") << 5 << "red, green, blue" << true;
    QTest::newRow("more than every box") << 5 << "red, green, blue, red" << false;
}

void TestContactFormMailScript::overlongFieldsAreNotMailed()
{
    QFETCH(int, field);
    QFETCH(QString, value);
    QFETCH(bool, mailed);
    const QString script = QStringLiteral("limits.php");
    m_server.clearMails();
    // Only the tested field is posted. That is enough, since no field of this form is mandatory,
    // and it leaves just one value that could be refused.
    const QString answer = m_server.post(script, {{name(script, field), value}});
    const QStringList mails = m_server.mails();
    if (!mailed) {
        QCOMPARE(answer, QStringLiteral("{\"success\":false,\"error\":\"Error:Field too long\"}"));
        QCOMPARE(mails, QStringList());
        return;
    }
    QCOMPARE(answer, QStringLiteral("{\"success\":true,\"error\":\"\"}"));
    QCOMPARE(mails.size(), 1);
    // Repeats the labels of the limits form in initTestCase and has to stay in the same order, as
    // it is read by field index.
    const QStringList labels{"Code", "Note", "Email", "Message", "Size", "Colours"};
    QVERIFY(PhpMailServer::body(mails.first()).contains(labels.at(field) + '\n' + value + "\n\n"));
}

// A field of a kind the script has no output for is still fetched from the post, but neither its
// label nor its value is used afterwards.
void TestContactFormMailScript::unknownKindIsOnlyRead()
{
    const QString script = QString::fromUtf8(TestFiles::readText(m_dir.filePath("unknown.php")));
    const QStringList lines = script.split(QLatin1Char('\n'));
    // filter() keeps each line containing the text, so a single hit proves that the variable is
    // assigned and never used again.
    const QStringList first = lines.filter(QStringLiteral("$zu_form0"));
    QCOMPARE(first, QStringList{QStringLiteral("$zu_form0= zuRetrievePostParameter('")
                                + name(QStringLiteral("unknown.php"), 0) + QStringLiteral("');")});
    QVERIFY(!script.contains(QLatin1String("Seven")));
    // The ordinary field after it serves as the contrast: its variable appears on four lines. The
    // number follows the script's layout and changes with it.
    QCOMPARE(lines.filter(QStringLiteral("$zu_form1")).size(), 4);

    m_server.clearMails();
    // The posted value is not empty, so the answer shows that this field does not count as
    // something to send.
    QCOMPARE(m_server.post(QStringLiteral("unknown.php"),
                           {{name(QStringLiteral("unknown.php"), 0), QStringLiteral("seven")}}),
             QStringLiteral("{\"success\":false,\"error\":\"Nothing to send\"}"));
    QVERIFY(m_server.mails().isEmpty());
}

// The page is always in French and the form has English and French labels, so the label found in
// the script tells which language was chosen: "Name" for English, "Nom" for French.
void TestContactFormMailScript::labelLanguage_data()
{
    QTest::addColumn<QStringList>("languages");
    QTest::addColumn<bool>("pageMultilingual");
    QTest::addColumn<QString>("pageLanguage");
    QTest::addColumn<QString>("label");
    // On a multilingual page the site's first language wins over the page's own: the mail is for
    // the owner, whatever language the visitor reads.
    QTest::newRow("multilingual page") << QStringList{"en", "fr"} << true << "fr" << "Name";
    QTest::newRow("page without the site's languages")
        << QStringList{"en", "fr"} << false << "fr" << "Nom";
    QTest::newRow("site in one language") << QStringList{"fr"} << true << "fr" << "Nom";
    // The first language, de, has no labels in the form. The page's language is taken next, not
    // just any language that has texts.
    QTest::newRow("language without texts falls back to the page's")
        << QStringList{"de", "fr"} << true << "fr" << "Nom";
}

void TestContactFormMailScript::labelLanguage()
{
    QFETCH(QStringList, languages);
    QFETCH(bool, pageMultilingual);
    QFETCH(QString, pageLanguage);
    QFETCH(QString, label);
    SiteFolder site(languages);
    WebPageData *page = site.addPage(QStringLiteral("contact.wpml"), pageMultilingual);
    auto form = makeMailScriptForm({{TrelmDataContactForm::TypeEditText, "Name"}}, false);
    form->languageData(QStringLiteral("fr"))->setLabels({"Nom"});
    form->setPageFileName(page);
    // The whole form as XML, taken before the script is written. Looking up a language without
    // texts, as de in the last row, must not leave an empty record that would be saved later.
    const QString before = form->toXmlString(QStringLiteral("dump"), true);

    GenerationRun run(&site.project, site.preview());
    HTMLGenerationContext context(&run.global, page->fileName());
    context.setLanguage(pageLanguage, pageLanguage);
    const QString language = ContactFormMailScript::labelLanguage(&context, form.get());
    const QString script = ContactFormMailScript::scriptText(form.get(), language, pageLanguage);
    // The label has to stand in single quotes, where PHP expands no variables, and the line break
    // in double quotes, where \n is an escape.
    QVERIFY2(script.contains(QLatin1String("$text.= '") + label + QLatin1String("'.\"\\n\".")),
             qPrintable(script));
    // Writing the script adds no record to the form.
    QCOMPARE(form->toXmlString(QStringLiteral("dump"), true), before);
}

void TestContactFormMailScript::contentWriterWritesTheScript()
{
    SiteFolder site({QStringLiteral("en")});
    WebPageData *page = site.addPage(QStringLiteral("contact.wpml"));
    auto form = makeMailScriptForm(FourFields, true);
    form->setPageFileName(page);
    GenerationRun run(&site.project, site.preview());
    HTMLGenerationContext context(&run.global, page->fileName());
    context.setLanguage(QStringLiteral("en"), QStringLiteral("en"));
    QBuffer buffer;
    QVERIFY(buffer.open(QIODevice::WriteOnly));
    form->php_file_form_post.writeContent(&context, &buffer, form.get());
    const QByteArray written = buffer.data();
    // Ties the two ways together: most scripts of this class are made by calling scriptText
    // directly, so those tests speak for published scripts only while both give the same bytes.
    QCOMPARE(written, ContactFormMailScript::scriptText(form.get(), QStringLiteral("en")).toUtf8());
    // The opening tag has to be the very first bytes, as php sends anything before it to the
    // browser ahead of the answer.
    QVERIFY(written.startsWith("<?php\n"));
    QVERIFY(written.contains("\ninclude_once('zuCommonFunction.php');\n"));
    // PHP drops a single line break right after the closing tag, so this ending adds nothing to
    // the output.
    QVERIFY(written.endsWith("zuFormAnswer((bool)$res,(string)$message_error,'en');\n?>\n"));
    // Line ends have to be plain \n on every platform, so the buffer must not be written in text
    // mode.
    QVERIFY(!written.contains('\r'));
}

// A browser without the page's script sends the form as it stands: a
// mandatory field left empty is refused, naming the field as the page in
// the answer's language does, nothing is mailed and the post does not
// count toward what the visitor may send.
void TestContactFormMailScript::emptyMandatoryFieldIsRefused_data()
{
    // Each row spoils one field of an otherwise complete post. A null value leaves the field out
    // of the post, an empty one posts it without content. An empty page stands for the page's
    // script asking, a file name for a browser's own request from that page.
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("answer");

    // The page's script gets JSON, the message in the site's first language
    // when it names no page.
    const QString json = QStringLiteral("{\"success\":false,\"error\":\"%1\"}");
    const QString english = QStringLiteral("Please fill in this field: %1");
    // The label is put into the message first and the message into the JSON after that, giving
    // {"success":false,"error":"Please fill in this field: Name"}.
    QTest::newRow("line left empty") << 1 << "" << "" << json.arg(english.arg("Name"));
    QTest::newRow("line of blanks") << 1 << " \t " << "" << json.arg(english.arg("Name"));
    // PHP's plain trim() does not remove a no-break space, so this row needs more than that to
    // count as empty.
    QTest::newRow("line of a no-break space")
        << 1 << QStringLiteral("\u00a0") << "" << json.arg(english.arg("Name"));
    QTest::newRow("e-mail") << 2 << "" << "" << json.arg(english.arg("Email"));
    QTest::newRow("text area") << 3 << "\n\n" << "" << json.arg(english.arg("Message"));
    QTest::newRow("list on its \"...\"") << 4 << "" << "" << json.arg(english.arg("Size"));
    // A browser sends nothing of a group of boxes none of which is ticked.
    QTest::newRow("no box ticked") << 5 << QString() << "" << json.arg(english.arg("Colours"));
    QTest::newRow("field named by the label row above")
        << 7 << "" << "" << json.arg(english.arg("Your town"));
    // A page to a browser that sent the form by itself, in its page's
    // language.
    QTest::newRow("French page") << 2 << "" << "signup_fr.html"
                                 << "Veuillez remplir ce champ : Courriel";
    // The message is French but the name in it is the English one, since the form's French label
    // is blank.
    QTest::newRow("French label left blank")
        << 3 << "" << "signup_fr.html" << "Veuillez remplir ce champ : Message";
    QTest::newRow("English page") << 5 << QString() << "signup.html" << english.arg("Colours");
}

void TestContactFormMailScript::emptyMandatoryFieldIsRefused()
{
    QFETCH(int, field);
    QFETCH(QString, value);
    QFETCH(QString, page);
    QFETCH(QString, answer);
    const QString script = QStringLiteral("signup.php");
    // One acceptable value per field of the sign-up form. The label rows, 0 and 6, are posted
    // empty and must not lead to a refusal.
    const QStringList filled{"", "Ann", "ann@example.org", "Hello", "M", "red", "", "Lyon"};
    Fields complete;
    Fields refused;
    for (int i = 0; i < filled.size(); ++i) {
        complete << qMakePair(name(script, i), filled.at(i));
        // Three outcomes for the tested field: other fields keep their good value, a non-null
        // value replaces it, and a null value adds nothing.
        if (i != field)
            refused << qMakePair(name(script, i), filled.at(i));
        else if (!value.isNull())
            refused << qMakePair(name(script, i), value);
    }
    PhpMailServer::Headers headers;
    // Accepting text/html is what a browser does when it submits a form itself, and Referer tells
    // which page, and so which language, the answer should use.
    if (!page.isEmpty())
        headers << qMakePair(QByteArray("Accept"), QByteArray("text/html,*/*;q=0.8"))
                << qMakePair(QByteArray("Referer"), m_server.url(page).toUtf8());
    m_server.clearMails();
    // More refusals than a visitor may send posts in a minute.
    for (int post = 0; post < 4; ++post) {
        const QString text = m_server.post(script, refused, nullptr, headers);
        // JSON is compared whole. The HTML answer is a full page, so only the paragraph with the
        // message is looked for.
        if (page.isEmpty())
            QCOMPARE(text, answer);
        else
            QVERIFY2(text.contains(QLatin1String("<p class=\"zu-form-refused\">") + answer
                                   + QLatin1String("</p>")),
                     qPrintable(text));
    }
    QCOMPARE(m_server.mails(), QStringList());
    // After four refusals the same visitor sends the complete form. Had the refusals counted, this
    // post would be turned down. It carries no browser headers, so the answer is JSON in each row.
    QCOMPARE(m_server.post(script, complete), QStringLiteral("{\"success\":true,\"error\":\"\"}"));
    QCOMPARE(m_server.mails().size(), 1);
}

void TestContactFormMailScript::subjectOutsideAsciiArrivesEncoded()
{
    m_server.clearMails();
    const QString script = QStringLiteral("accented.php");
    QCOMPARE(m_server.post(script, {{name(script, 1), QStringLiteral("Ann")}}),
             QStringLiteral("{\"success\":true,\"error\":\"\"}"));
    const QStringList mails = m_server.mails();
    QCOMPARE(mails.size(), 1);
    const QString headers = PhpMailServer::headers(mails.first());
    // The marker opens a MIME encoded word: UTF-8 text in Base64. The leading line break makes
    // sure that it is the Subject header itself that is matched.
    QVERIFY2(headers.contains(QLatin1String("\nSubject: =?UTF-8?B?")), qPrintable(headers));
    // Covers all headers, not just the subject, because a single raw byte above 0x7f would make
    // the header block invalid as plain ASCII.
    for (const QChar character : headers)
        QVERIFY2(character.unicode() < 0x80, qPrintable(headers));
    // Encoding alone could still garble the text, so the decoded subject is compared with the
    // title the form was given.
    QCOMPARE(PhpMailServer::headerText(mails.first(), QStringLiteral("Subject")),
             QString::fromUtf8("Nueva inscripci\xc3\xb3n"));
}

QUILLORA_TEST_MAIN(TestContactFormMailScript)
#include "tst_contactformmailscript.moc"
