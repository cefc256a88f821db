/*
 * Checks how input fields are validated: the result, the text left in the field, the message box
 * shown and where the focus goes. Each row of the main test builds a window with a field of the
 * wanted kind, runs one validation and compares all four. Since a message box blocks its caller, a
 * timer-driven helper must already be alive when validation starts; it records what the box says
 * and presses Ok. Smaller tests cover widgets without a default text property and the sample
 * texts.
 */
#include "widgets/styled/gui_validationutils.h"
#include "widgets/styled/stylizedmessagebox.h"

#include "support/testprogram.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// Answers every message box that comes up while it lives, with Ok, and
// remembers what the boxes said.
class BoxAnswerer : public QObject
{
public:
    // Holds copies of the texts, taken while the box is still up, so that they can be compared
    // after it has closed. The parent pointer is not owned.
    struct Box
    {
        QWidget *parent;
        QString windowTitle;
        QString title;
        QString text;
    };

    BoxAnswerer()
    {
        // A modal box runs its own event loop inside the validating call, and the timer keeps
        // firing there. That is how the box gets answered while the test itself is waiting for the
        // call to return.
        connect(&m_timer, &QTimer::timeout, this, [this] {
            auto *box = qobject_cast<StylizedMessageBox *>(QApplication::activeModalWidget());
            // The cast gives null when no modal widget is up or when it is of another class. The
            // timer goes on, so the next tick looks again.
            if (!box || !box->isVisible())
                return;
            // The box is recorded before the click, because the click may end it.
            boxes.append({box->parentWidget(), box->windowTitle(), box->title(), box->text()});
            box->buttonBox()->button(QDialogButtonBox::Ok)->click();
        });
        m_timer.start(5);
    }

    QList<Box> boxes;

private:
    QTimer m_timer;
};

// Builds the field with its starting text and leaves its ownership to the parent. Any kind other
// than line, plain and text gives a combo box with the text as its single item.
QWidget *makeField(const QString &kind, const QString &text, QWidget *parent)
{
    if (kind == QLatin1String("line"))
        return new QLineEdit(text, parent);
    if (kind == QLatin1String("plain"))
        return new QPlainTextEdit(text, parent);
    if (kind == QLatin1String("text")) {
        // The text is set as plain text, because the constructor that takes a string would read it
        // as rich text.
        auto *edit = new QTextEdit(parent);
        edit->setPlainText(text);
        return edit;
    }
    auto *combo = new QComboBox(parent);
    combo->addItem(text);
    return combo;
}

// Reads back what the user would see in a field from makeField(). QTextEdit and QPlainTextEdit are
// not related by inheritance, so each needs its own cast. What is left at the end is taken for a
// combo box without a check; another widget class must get its branch before that line.
QString fieldText(QWidget *field)
{
    if (auto *line = qobject_cast<QLineEdit *>(field))
        return line->text();
    if (auto *plain = qobject_cast<QPlainTextEdit *>(field))
        return plain->toPlainText();
    if (auto *rich = qobject_cast<QTextEdit *>(field))
        return rich->toPlainText();
    return static_cast<QComboBox *>(field)->currentText();
}

using Options = GUI_ValidationUtils::ValidationOptions;

} // namespace

class tst_GUI_ValidationUtils : public QObject
{
    Q_OBJECT

private slots:
    void validateField_data();
    void validateField();
    void widgetWithoutTextProperty();
    void defaultTextProperty_data();
    void defaultTextProperty();
    void samples();
};

void tst_GUI_ValidationUtils::validateField_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("text");
    // The flags travel as a plain int, which test columns take without registering a type;
    // validateField() turns them back into Options.
    QTest::addColumn<int>("options");
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("boxTitle");  // empty: no box
    QTest::addColumn<QString>("boxText");
    QTest::addColumn<QString>("afterwards");

    using V = GUI_ValidationUtils;
    const QString mandatory = QStringLiteral("This field is mandatory and can't be empty.");
    const QString bank = QStringLiteral("Your bank informations are not valid.");
    const QString bankWords = QStringLiteral("Bank informations need the words bic and iban.");
    // An empty property name leaves the choice of the property to the validation, which goes by
    // the class of the widget.
    const QByteArray none;

    // Blanks alone count as empty, yet they stay in the field as typed.
    QTest::newRow("mandatory, blanks") << "line" << "   " << int(V::Mandatory) << none << false
                                       << mandatory << "" << "   ";
    QTest::newRow("mandatory, x") << "line" << "x" << int(V::Mandatory) << none << true << "" << ""
                                  << "x";
    QTest::newRow("email, empty") << "line" << "" << int(V::Email) << none << false
                                  << "The email address '' is not valid." << "" << "";
    // The address is checked without the blanks around it, and the shortened text is written back
    // to the field.
    QTest::newRow("email, blanks around") << "line" << "  a@b.c " << int(V::Email) << none << true
                                          << "" << "" << "a@b.c";
    // Inner runs of white space shrink to one blank as well: " a \t b@c " becomes "a b@c". It is
    // written back and quoted in the message although the address is refused.
    QTest::newRow("email, invalid, simplified") << "line" << " a \t b@c " << int(V::Email) << none
                                                << false << "The email address 'a b@c' is not valid."
                                                << "" << "a b@c";
    // Both checks would fail on an empty text, but the mandatory one comes first and a single box
    // is shown.
    QTest::newRow("mandatory and email, empty") << "line" << "" << int(V::Mandatory | V::Email)
                                                << none << false << mandatory << "" << "";
    QTest::newRow("empty rich text edit") << "text" << "" << int(V::Mandatory) << none << false
                                          << mandatory << "" << "";
    QTest::newRow("rich text edit with text") << "text" << "hello" << int(V::Mandatory) << none
                                              << true << "" << "" << "hello";
    QTest::newRow("address, blanks") << "plain" << " \n " << int(V::Address) << none << false
                                     << "The address can't be empty." << "" << " \n ";
    // The words bic and iban are found whatever their case.
    QTest::newRow("bank, capitals") << "plain" << "BIC: AB\nIBAN: FR76" << int(V::BankDetails)
                                    << none << true << "" << "" << "BIC: AB\nIBAN: FR76";
    QTest::newRow("bank, no bic") << "plain" << "IBAN: FR76" << int(V::BankDetails) << none << false
                                  << bank << bankWords << "IBAN: FR76";
    QTest::newRow("bank, no iban") << "plain" << "bic: AB" << int(V::BankDetails) << none << false
                                   << bank << bankWords << "bic: AB";
    // The words are looked for anywhere in the text, not as whole words: "cubic" contains "bic"
    // and is enough.
    QTest::newRow("bank, bic inside a word") << "plain" << "cubic iban" << int(V::BankDetails)
                                             << none << true << "" << "" << "cubic iban";
    QTest::newRow("script, blank") << "plain" << " " << int(V::Script) << none << false
                                   << "The script can't be empty." << "" << " ";
    QTest::newRow("mandatory and script, empty") << "plain" << "" << int(V::Mandatory | V::Script)
                                                 << none << false << mandatory << "" << "";
    const QString passwordBlank = QStringLiteral("A password can't end with a blank.");
    const QString passwordHint = QStringLiteral(
        "Blanks at the end of a password are not kept when it is stored. "
        "Remove them or end the password with another character.");
    // Unlike an email address, a password is not shortened for the user: it is refused and left as
    // typed, so that the user decides.
    QTest::newRow("password, trailing blank") << "line" << "secret " << int(V::Password) << none
                                              << false << passwordBlank << passwordHint
                                              << "secret ";
    QTest::newRow("password, trailing tab") << "line" << "secret\t" << int(V::Password) << none
                                            << false << passwordBlank << passwordHint
                                            << "secret\t";
    QTest::newRow("password, inner and leading blanks") << "line" << " se cret" << int(V::Password)
                                                        << none << true << "" << "" << " se cret";
    // An empty password passes this check; a field that needs one has to ask for Mandatory too.
    QTest::newRow("password, empty") << "line" << "" << int(V::Password) << none << true << ""
                                     << "" << "";
    QTest::newRow("no message") << "line" << "" << int(V::Mandatory | V::NoMessage) << none << false
                                << "" << "" << "";
    // NoMessage silences the box alone. The text is still shortened from " x " to "x" and the
    // result is still false.
    QTest::newRow("no message, email still written back")
        << "line" << " x " << int(V::Email | V::NoMessage) << none << false << "" << "" << "x";
    // The named property is checked in place of the text. The placeholder is empty, so the field
    // fails even though it holds "x".
    QTest::newRow("named property") << "line" << "x" << int(V::Mandatory)
                                    << QByteArray("placeholderText") << false << mandatory << ""
                                    << "x";
    // A combo box has no default property here, so it can be validated when the caller names one.
    QTest::newRow("combo box with a named property") << "combo" << "item" << int(V::Mandatory)
                                                     << QByteArray("currentText") << true << ""
                                                     << "" << "item";
}

void tst_GUI_ValidationUtils::validateField()
{
    QFETCH(QString, kind);
    QFETCH(QString, text);
    QFETCH(int, options);
    QFETCH(QByteArray, property);
    QFETCH(bool, valid);
    QFETCH(QString, boxTitle);
    QFETCH(QString, boxText);
    QFETCH(QString, afterwards);

    QWidget window;
    window.setWindowTitle(QStringLiteral("Shop options"));
    auto *layout = new QVBoxLayout(&window);
    auto *other = new QLineEdit(&window);
    // The field sits one level below the window. The box is expected to have the window as its
    // parent, not this container.
    auto *container = new QWidget(&window);
    new QVBoxLayout(container);
    QWidget *field = makeField(kind, text, container);
    container->layout()->addWidget(field);
    layout->addWidget(other);
    layout->addWidget(container);
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // The focus starts on another field, so that a move to the refused field, or the lack of one,
    // can be seen.
    other->setFocus();

    std::unique_ptr<QSignalSpy> changed;
    if (auto *line = qobject_cast<QLineEdit *>(field))
        changed.reset(new QSignalSpy(line, &QLineEdit::textChanged));

    // This has to come before the validation, which would otherwise wait for an answer to its box.
    BoxAnswerer answerer;
    QCOMPARE(GUI_ValidationUtils::validateField(field, Options(options), property), valid);
    QCOMPARE(fieldText(field), afterwards);
    if (changed)
        QCOMPARE(changed->count(), 0);

    // Without a box the focus stays where it was, also when the field was refused under NoMessage.
    if (boxTitle.isEmpty()) {
        QCOMPARE(answerer.boxes.size(), 0);
        QCOMPARE(window.focusWidget(), other);
        return;
    }
    QCOMPARE(answerer.boxes.size(), 1);
    const BoxAnswerer::Box &box = answerer.boxes.first();
    QCOMPARE(box.parent, &window);
    QCOMPARE(box.windowTitle, QStringLiteral("Shop options"));
    QCOMPARE(box.title, boxTitle);
    QCOMPARE(box.text, boxText);
    QCOMPARE(window.focusWidget(), field);
}

void tst_GUI_ValidationUtils::widgetWithoutTextProperty()
{
    QComboBox combo;
    combo.addItem(QStringLiteral("x"));
    BoxAnswerer answerer;
    // The expected warning is announced before the call that prints it; if it does not come, the
    // test fails. The pattern starts with the function's signature and leaves the spelling of the
    // later parameters open.
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral(
                             "^static bool GUI_ValidationUtils::validateField\\(QWidget\\*, .*\\): "
                             "Empty property is not possible$")));
    QVERIFY(!GUI_ValidationUtils::validateField(&combo, GUI_ValidationUtils::Mandatory));
    QCOMPARE(answerer.boxes.size(), 0);

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Empty property")));
    // A null field is refused with the same warning.
    QVERIFY(!GUI_ValidationUtils::validateField(nullptr, GUI_ValidationUtils::Mandatory));
}

void tst_GUI_ValidationUtils::defaultTextProperty_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("line edit") << "line" << QByteArray("text");
    QTest::newRow("plain-text edit") << "plain" << QByteArray("plainText");
    QTest::newRow("rich-text edit") << "text" << QByteArray("plainText");
    // An empty name means that the class has no default, the case widgetWithoutTextProperty() runs
    // into.
    QTest::newRow("combo box") << "combo" << QByteArray();
}

void tst_GUI_ValidationUtils::defaultTextProperty()
{
    QFETCH(QString, kind);
    QFETCH(QByteArray, expected);
    QWidget parent;
    QCOMPARE(GUI_ValidationUtils::defaultTextProperty(makeField(kind, QString(), &parent)), expected);
}

void tst_GUI_ValidationUtils::samples()
{
    QCOMPARE(GUI_ValidationUtils::addressSample,
             QStringLiteral("FIRST_NAME NAME\nXX STREET\nAppartment XX\nZIPCODE TOWN\nCOUNTRY"));
    QCOMPARE(GUI_ValidationUtils::bankDetailsSample,
             QStringLiteral("BIC: ZZZZZZZZ\nIBAN: ZZXX XXXX XXXX XXXX XXXX XXXX XXX"));
    // The sample a wire transfer dialog shows passes its own check.
    QPlainTextEdit field(GUI_ValidationUtils::bankDetailsSample);
    // NoMessage keeps a failure from opening a box, which nothing would answer here.
    QVERIFY(GUI_ValidationUtils::validateField(
        &field, GUI_ValidationUtils::Mandatory | GUI_ValidationUtils::BankDetails
                    | GUI_ValidationUtils::NoMessage));
}

QUILLORA_TEST_MAIN(tst_GUI_ValidationUtils)
#include "tst_gui_validationutils.moc"
