/*
 * Checks the SearchEdit field from outside: its size, clear button, prompt, menu, background
 * colour and the way it shares keys with a dialog. The field wraps an inner SearchEdit_win that
 * holds two tool buttons, and the helpers look these up among the child objects. Keys, clicks and
 * focus go to the inner parts, while signals and text are read from the outer field. The prompt
 * has no state to query from here, so its drawing is judged by comparing pictures.
 */
#include "widgets/styled/searchedit.h"
#include "widgets/styled/searchedit_win.h"

#include "support/testprogram.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

namespace {

SearchEdit_win *innerEdit(SearchEdit *field)
{
    return field->findChild<SearchEdit_win *>();
}

// The buttons are told apart only by their order among the children: the search button comes first
// and the clear button second. Changing that order would swap the two helpers. value() returns
// null when there is no such button.
QToolButton *searchButton(SearchEdit *field)
{
    return innerEdit(field)->findChildren<QToolButton *>().value(0);
}

QToolButton *clearButton(SearchEdit *field)
{
    return innerEdit(field)->findChildren<QToolButton *>().value(1);
}

QImage picture(QWidget *widget)
{
    return widget->grab().toImage();
}

} // namespace

class tst_SearchEdit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void sizes();
    void clearButtonEmptiesTheField();
    void keysAndTheDialog_data();
    void keysAndTheDialog();
    void prompt();
    void menu();
    void backgroundColour();
};

void tst_SearchEdit::initTestCase()
{
    // A steady cursor keeps pictures of a focused field comparable.
    QApplication::setCursorFlashTime(0);
    // QSignalSpy can record an argument only if its type is known to the meta-type system; menu()
    // reads the QAction pointer back from the spy.
    qRegisterMetaType<QAction *>();
    QVERIFY(!QIcon(QStringLiteral(":/SearchEdit/search.png")).isNull());
    // An image missing from the resources would load as a null image of size 0 x 0, so the size
    // check also proves that the file is there.
    QCOMPARE(QImage(QStringLiteral(":/SearchEdit/search.png")).size(), QSize(22, 23));
    QCOMPARE(QImage(QStringLiteral(":/SearchEdit/search-clear.png")).size(), QSize(22, 23));
}

void tst_SearchEdit::sizes()
{
    QWidget window;
    auto *layout = new QHBoxLayout(&window);
    auto *field = new SearchEdit(&window);
    layout->addWidget(field);
    QCOMPARE(field->sizeHint(), QSize(200, 24));
    QCOMPARE(innerEdit(field)->minimumSizeHint(), QSize(74, 24));

    window.resize(600, 200);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The window is far larger than the field, so this holds only if the layout is not allowed to
    // stretch it.
    QCOMPARE(field->size(), QSize(200, 24));
}

void tst_SearchEdit::clearButtonEmptiesTheField()
{
    SearchEdit field(nullptr, QStringLiteral("Search"));
    field.show();
    QVERIFY(QTest::qWaitForWindowExposed(&field));
    QVERIFY(clearButton(&field)->isHidden());

    QTest::keyClick(innerEdit(&field), Qt::Key_A);
    QCOMPARE(field.text(), QStringLiteral("a"));
    QVERIFY(clearButton(&field)->isVisible());

    // The spies start after the typing, so they count only what the click on the clear button
    // causes.
    QSignalSpy edited(&field, &SearchEdit::textEdited);
    QSignalSpy changed(&field, &SearchEdit::textChanged);
    QTest::mouseClick(clearButton(&field), Qt::LeftButton);
    QCOMPARE(field.text(), QString());
    QVERIFY(clearButton(&field)->isHidden());
    // Clearing by the button counts as an edit by the user: textEdited comes once, with the empty
    // text, next to a single textChanged.
    QCOMPARE(edited.count(), 1);
    QCOMPARE(edited.at(0).at(0).toString(), QString());
    QCOMPARE(changed.count(), 1);

    // A text set by the program shows the button as well.
    field.setText(QStringLiteral("b"));
    QVERIFY(clearButton(&field)->isVisible());
}

void tst_SearchEdit::keysAndTheDialog_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("returnPressed");
    QTest::addColumn<bool>("defaultPressed");
    QTest::addColumn<bool>("rejected");

    // Return is reported by the field but must not reach the dialog, which would press its default
    // button. Keypad Enter does both, and Escape passes through and rejects the dialog.
    QTest::newRow("return") << int(Qt::Key_Return) << 0 << true << false << false;
    QTest::newRow("keypad enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << true << true
                                  << false;
    QTest::newRow("escape") << int(Qt::Key_Escape) << 0 << false << false << true;
}

void tst_SearchEdit::keysAndTheDialog()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, returnPressed);
    QFETCH(bool, defaultPressed);
    QFETCH(bool, rejected);

    QDialog dialog;
    auto *layout = new QHBoxLayout(&dialog);
    auto *field = new SearchEdit(&dialog);
    auto *ok = new QPushButton(QStringLiteral("Ok"), &dialog);
    ok->setDefault(true);
    layout->addWidget(field);
    layout->addWidget(ok);
    QSignalSpy pressed(ok, &QPushButton::clicked);
    QSignalSpy returned(field, &SearchEdit::returnPressed);
    QSignalSpy rejection(&dialog, &QDialog::rejected);
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    innerEdit(field)->setFocus();

    QTest::keyClick(innerEdit(field), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    // Comparing with 1 rather than testing for any emission makes a signal sent twice fail a row
    // that expects it.
    QCOMPARE(returned.count() == 1, returnPressed);
    QCOMPARE(pressed.count() == 1, defaultPressed);
    QCOMPARE(rejection.count() == 1, rejected);
}

void tst_SearchEdit::prompt()
{
    QWidget window;
    auto *layout = new QHBoxLayout(&window);
    auto *other = new QLineEdit(&window);
    auto *withPrompt = new SearchEdit(&window, QStringLiteral("Find products"));
    auto *withoutPrompt = new SearchEdit(&window);
    layout->addWidget(other);
    layout->addWidget(withPrompt);
    layout->addWidget(withoutPrompt);
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // Parks the focus elsewhere, so that both search fields are without it when their first
    // pictures are taken.
    other->setFocus();

    SearchEdit_win *edit = innerEdit(withPrompt);
    // The field without a prompt serves as the reference for an empty, unfocused field; any
    // difference from it must be the drawn prompt.
    const QImage blank = picture(innerEdit(withoutPrompt));
    // Drawn before the field ever had the focus.
    QVERIFY(picture(edit) != blank);

    edit->setFocus();
    QTRY_VERIFY(edit->hasFocus());
    const QImage focused = picture(edit);
    // Removing the prompt leaves the picture unchanged, which shows that it was not being drawn
    // while the field had the focus.
    withPrompt->setPromptText(QString());
    QCOMPARE(picture(edit), focused);
    // Stored without drawing while the field has the focus.
    withPrompt->setPromptText(QStringLiteral("Other"));
    QCOMPARE(picture(edit), focused);

    other->setFocus();
    QTRY_VERIFY(!edit->hasFocus());
    // The prompt set during focus, "Other", appears once the focus has left.
    QVERIFY(picture(edit) != blank);

    // Not drawn over a text, nor after focus-out with a text.
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_X);
    other->setFocus();
    QTRY_VERIFY(!edit->hasFocus());
    const QImage typed = picture(edit);
    // Had the prompt been drawn over the "x", removing it would change the picture.
    withPrompt->setPromptText(QString());
    QCOMPARE(picture(edit), typed);
}

void tst_SearchEdit::menu()
{
    SearchEdit field;
    // Declared after the field and therefore destroyed before it, so the field must cope with its
    // installed menu going away first.
    QMenu options;
    QAction *byName = options.addAction(QStringLiteral("By name"));
    QSignalSpy triggered(&field, &SearchEdit::triggered);

    field.setMenu(&options);
    QCOMPARE(field.menu(), &options);
    QCOMPARE(searchButton(&field)->menu(), &options);
    byName->trigger();
    QCOMPARE(triggered.count(), 1);
    QCOMPARE(triggered.at(0).at(0).value<QAction *>(), byName);

    field.setMenu(nullptr);
    QCOMPARE(field.menu(), nullptr);
    QCOMPARE(searchButton(&field)->menu(), nullptr);
    byName->trigger();
    // Still 1: taking the menu out must also cut its connection to the field's triggered signal.
    QCOMPARE(triggered.count(), 1);

    // A menu deleted while installed is simply gone.
    auto *transient = new QMenu;
    field.setMenu(transient);
    delete transient;
    QCOMPARE(field.menu(), nullptr);
    field.setMenu(&options);
    byName->trigger();
    // One more emission for one trigger; a connection left over from the first installation would
    // make it 3.
    QCOMPARE(triggered.count(), 2);
}

void tst_SearchEdit::backgroundColour()
{
    SearchEdit field;
    field.setBackgroundColor(QColor(10, 20, 30));
    const QPalette palette = innerEdit(&field)->palette();
    // The colour has to be set for all three groups, or the field would change its background on
    // losing the focus or being disabled.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        QCOMPARE(palette.color(group, field.backgroundRole()), QColor(10, 20, 30));
}

QUILLORA_TEST_MAIN(tst_SearchEdit)
#include "tst_searchedit.moc"
