/*
 * Checks the shared OvEventFilter by sending key, wheel and custom events to widgets and comparing
 * what the widgets hold afterwards. Tests with a window first give it its fields, then call
 * installStandardActions on it and wait for focus before pressing keys, because registration
 * covers the window's descendants. Others add single handlers with addHandler or addWheelHandler.
 * A direct dispatch call doubles as a query, since it returns true when a handler answers for that
 * type, object and value. The filter and the clipboard outlive each test, so the tests rely on
 * handlers going away with their objects and on init emptying the clipboard.
 */
#include "widgets/styled/oveventfilter.h"

#include "support/testprogram.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTextEdit>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <QtTest>

namespace {

// Standard key handlers are looked up by a QVariant holding the key sequence. QKeySequence takes
// the platform's first binding for the key, the same one that pressStandardKey presses.
QVariant keyValue(QKeySequence::StandardKey key)
{
    return QVariant::fromValue(QKeySequence(key));
}

void pressStandardKey(QWidget *widget, QKeySequence::StandardKey key)
{
    // The int packs the key code and its modifiers together. Ctrl+Z is 0x0400005A: masking the
    // modifier bits out leaves 0x5A, Qt::Key_Z, and keeping only them leaves 0x04000000,
    // Qt::ControlModifier.
    const int combination = QKeySequence(key)[0];
    QTest::keyClick(widget, Qt::Key(combination & ~Qt::KeyboardModifierMask),
                    Qt::KeyboardModifiers(combination & Qt::KeyboardModifierMask));
}

// Returns false instead of using QVERIFY, which would leave only this helper and let the test run
// on. Callers wrap the call in QVERIFY themselves. The window has to be active first, because
// setFocus() on a child of an inactive window does not make it the application's focus widget.
bool showAndFocus(QWidget *window, QWidget *field)
{
    window->show();
    QApplication::setActiveWindow(window);
    if (!QTest::qWaitForWindowActive(window))
        return false;
    field->setFocus();
    return QApplication::focusWidget() == field;
}

// A field of one of the three edit classes, driven through one interface.
class Field
{
public:
    // Exactly one of the three pointers is set, and the other methods pick their branch by testing
    // them in turn. Any kind other than "line" or "text" gives a QPlainTextEdit. The parent owns
    // the widget, so a Field may be destroyed without deleting anything.
    Field(const QString &kind, QWidget *parent)
    {
        if (kind == QLatin1String("line"))
            m_line = new QLineEdit(parent);
        else if (kind == QLatin1String("text"))
            m_text = new QTextEdit(parent);
        else
            m_plain = new QPlainTextEdit(parent);
    }

    QWidget *widget() const
    {
        if (m_line)
            return m_line;
        if (m_text)
            return m_text;
        return m_plain;
    }

    void setText(const QString &text)
    {
        if (m_line)
            m_line->setText(text);
        else if (m_text)
            m_text->setPlainText(text);
        else
            m_plain->setPlainText(text);
    }

    QString text() const
    {
        if (m_line)
            return m_line->text();
        if (m_text)
            return m_text->toPlainText();
        return m_plain->toPlainText();
    }

    void select(int start, int length)
    {
        if (m_line) {
            m_line->setSelection(start, length);
            return;
        }
        // textCursor() returns a copy, so the selection takes effect only once it is set back on
        // the edit. The first setPosition() drops any old anchor and the second keeps it. A length
        // of 0 leaves a bare cursor at start, which the paste row needs.
        QTextCursor cursor = m_text ? m_text->textCursor() : m_plain->textCursor();
        cursor.setPosition(start);
        cursor.setPosition(start + length, QTextCursor::KeepAnchor);
        if (m_text)
            m_text->setTextCursor(cursor);
        else
            m_plain->setTextCursor(cursor);
    }

    void setReadOnly(bool readOnly)
    {
        if (m_line)
            m_line->setReadOnly(readOnly);
        else if (m_text)
            m_text->setReadOnly(readOnly);
        else
            m_plain->setReadOnly(readOnly);
    }

private:
    QLineEdit *m_line = nullptr;
    QTextEdit *m_text = nullptr;
    QPlainTextEdit *m_plain = nullptr;
};

} // namespace

// Counts the calls of its slot; one of them destroys the object itself.
class Receiver : public QObject
{
    Q_OBJECT

public:
    int hits = 0;

public slots:
    void hit() { ++hits; }
    // Valid only for a Receiver created with new, and nothing may touch the object once the slot
    // has run.
    void destroyItself() { delete this; }
};

class tst_OvEventFilter : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void editKeysActOnceOnTheField_data();
    void editKeysActOnceOnTheField();
    void readOnlyFieldKeepsItsText_data();
    void readOnlyFieldKeepsItsText();
    void applicationShortcutStillFires();
    void spinBoxEditKeys();
    void comboBoxes();
    void onlyDescendantsAreRegistered();
    void wheelIsSwallowed_data();
    void wheelIsSwallowed();
    void equalHandlersAreOne();
    void destroyedObjectsAreForgotten_data();
    void destroyedObjectsAreForgotten();
    void unknownMethodStillSwallows();
    void methodDestroyingTheWatchedObject();
    void dispatchWithoutFocus();
};

void tst_OvEventFilter::init()
{
    // Runs before every test function and every data row. Without it, text cut or pasted in one
    // row would still be on the clipboard in the next, as rows with an empty clipboard column do
    // not set it.
    QApplication::clipboard()->clear();
}

void tst_OvEventFilter::editKeysActOnceOnTheField_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("typed");       // typed, then one backspace
    QTest::addColumn<int>("selectionStart");  // -1: cursor left where typing ended
    QTest::addColumn<int>("selectionLength");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("expected");

    // The keys travel through the table as int, a type QTest can store without registering the
    // enum, and are cast back to StandardKey where they are used.
    const int undo = QKeySequence::Undo;
    const int del = QKeySequence::Delete;
    const int paste = QKeySequence::Paste;
    const int cut = QKeySequence::Cut;
    for (const char *kind : {"line", "text", "plain"}) {
        const QString k = QLatin1String(kind);
        // One undo step only: typing, then the backspace, are two steps.
        QTest::addRow("%s undo", kind) << k << "abc" << -1 << 0 << "" << undo << "abc";
        // The backspace takes the "!", leaving "hello" with "el" selected, so one delete gives
        // "hlo". If the key acted twice, the second delete would take the next character and give
        // "ho".
        QTest::addRow("%s delete selection", kind) << k << "hello!" << 1 << 2 << "" << del << "hlo";
        // With the cursor at 0, one delete turns "hello" into "ello"; two would give "llo".
        QTest::addRow("%s delete next char", kind) << k << "hello!" << 0 << 0 << "" << del << "ello";
        // The cursor stands between "a" and "b", so one paste gives "aXb" and a doubled one
        // "aXXb".
        QTest::addRow("%s paste", kind) << k << "ab!" << 1 << 0 << "X" << paste << "aXb";
        QTest::addRow("%s cut", kind) << k << "hello!" << 0 << 2 << "" << cut << "llo";
    }
}

void tst_OvEventFilter::editKeysActOnceOnTheField()
{
    QFETCH(QString, kind);
    QFETCH(QString, typed);
    QFETCH(int, selectionStart);
    QFETCH(int, selectionLength);
    QFETCH(QString, clipboard);
    QFETCH(int, key);
    QFETCH(QString, expected);

    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    Field field(kind, &window);
    layout->addWidget(field.widget());
    // Called when the field is already a child of the window, since it is the descendants of the
    // given widget that get registered.
    OvEventFilter::instance()->installStandardActions(&window);
    QVERIFY(showAndFocus(&window, field.widget()));

    QTest::keyClicks(field.widget(), typed);
    QTest::keyClick(field.widget(), Qt::Key_Backspace);
    if (selectionStart >= 0)
        field.select(selectionStart, selectionLength);
    if (!clipboard.isEmpty())
        QApplication::clipboard()->setText(clipboard);

    pressStandardKey(field.widget(), QKeySequence::StandardKey(key));
    QCOMPARE(field.text(), expected);
    // Works because the cut selection starts at 0: "hello!".left(2) is "he", the text that was
    // cut.
    if (key == QKeySequence::Cut)
        QCOMPARE(QApplication::clipboard()->text(), typed.left(selectionLength));
    // Comes after the text has been compared, so whatever this extra dispatch does to the field
    // cannot change the result checked above.
    QVERIFY(OvEventFilter::instance()->dispatchToFocusWidget(
        QEvent::ShortcutOverride, keyValue(QKeySequence::StandardKey(key))));
}

void tst_OvEventFilter::readOnlyFieldKeepsItsText_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("key");
    for (const char *kind : {"line", "text", "plain"}) {
        const QString k = QLatin1String(kind);
        QTest::addRow("%s delete", kind) << k << int(QKeySequence::Delete);
        QTest::addRow("%s cut", kind) << k << int(QKeySequence::Cut);
        QTest::addRow("%s paste", kind) << k << int(QKeySequence::Paste);
    }
}

void tst_OvEventFilter::readOnlyFieldKeepsItsText()
{
    QFETCH(QString, kind);
    QFETCH(int, key);

    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    Field field(kind, &window);
    layout->addWidget(field.widget());
    field.setText(QStringLiteral("fixed"));
    field.setReadOnly(true);
    OvEventFilter::instance()->installStandardActions(&window);
    QVERIFY(showAndFocus(&window, field.widget()));
    QApplication::clipboard()->setText(QStringLiteral("X"));

    // Selects "fi" so that each key has something to act on: a delete or cut that got through
    // would leave "xed", and a paste would leave "Xxed".
    field.select(0, 2);
    pressStandardKey(field.widget(), QKeySequence::StandardKey(key));
    QCOMPARE(field.text(), QStringLiteral("fixed"));
}

void tst_OvEventFilter::applicationShortcutStillFires()
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *edit = new QLineEdit(&window);
    layout->addWidget(edit);

    // The application's own undo, which stays away from a registered field.
    int triggered = 0;
    // Counts the times no handler answered for the focused widget, the case in which the
    // application would apply the undo to its page instead.
    int actedOnPage = 0;
    auto *undo = new QAction(&window);
    undo->setShortcut(QKeySequence::Undo);
    window.addAction(undo);
    // The action asks the filter first and falls back to the page only when dispatchToFocusWidget
    // returns false. The lambda captures locals by reference, so it may only fire while this
    // function runs.
    connect(undo, &QAction::triggered, [&] {
        ++triggered;
        if (!OvEventFilter::instance()->dispatchToFocusWidget(QEvent::ShortcutOverride,
                                                              keyValue(QKeySequence::Undo)))
            ++actedOnPage;
    });
    OvEventFilter::instance()->installStandardActions(&window);
    QVERIFY(showAndFocus(&window, edit));

    QTest::keyClicks(edit, QStringLiteral("abc"));
    QTest::keyClick(edit, Qt::Key_Backspace);
    pressStandardKey(edit, QKeySequence::Undo);
    // "abc" means a single undo took place in total. Had both the key and the action's dispatch
    // undone a step, the typing would be gone as well.
    QCOMPARE(edit->text(), QStringLiteral("abc"));
    QCOMPARE(triggered, 1);
    QCOMPARE(actedOnPage, 0);

    // Keys without a handler still reach the field.
    QTest::keyClick(edit, Qt::Key_D);
    QCOMPARE(edit->text(), QStringLiteral("abcd"));
    QCOMPARE(triggered, 1);
}

void tst_OvEventFilter::spinBoxEditKeys()
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *spin = new QSpinBox(&window);
    spin->setRange(0, 9999);
    layout->addWidget(spin);
    // This is the line edit inside the spin box. Focus goes to the spin box itself, so keys are
    // sent to spin while the text and the selection are read from inner.
    auto *inner = spin->findChild<QLineEdit *>();
    QVERIFY(inner);
    OvEventFilter::instance()->installStandardActions(&window);
    QVERIFY(showAndFocus(&window, spin));

    QApplication::clipboard()->setText(QStringLiteral("42"));
    // The initial "0" is selected so that the paste replaces it. Without the selection the digits
    // would join it, giving "420" or "042".
    inner->selectAll();
    pressStandardKey(spin, QKeySequence::Paste);
    QCOMPARE(inner->text(), QStringLiteral("42"));

    // Starts from no selection, so the selected text checked next can only come from the Select
    // All key.
    inner->deselect();
    pressStandardKey(spin, QKeySequence::SelectAll);
    QCOMPARE(inner->selectedText(), QStringLiteral("42"));

    auto *filter = OvEventFilter::instance();
    const QVariant undo = keyValue(QKeySequence::Undo);
    // Undo is answered both for the focused spin box and for its inner edit, whereas Select All
    // below is answered for the spin box alone.
    QVERIFY(filter->dispatchToFocusWidget(QEvent::ShortcutOverride, undo));
    QVERIFY(filter->dispatch(QEvent::ShortcutOverride, inner, undo));
    // Select All is the spin box's own: its edit is not the target.
    QVERIFY(filter->dispatch(QEvent::ShortcutOverride, spin, keyValue(QKeySequence::SelectAll)));
    QVERIFY(!filter->dispatch(QEvent::ShortcutOverride, inner, keyValue(QKeySequence::SelectAll)));
}

void tst_OvEventFilter::comboBoxes()
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *editable = new QComboBox(&window);
    editable->setEditable(true);
    auto *fixed = new QComboBox(&window);
    fixed->addItem(QStringLiteral("one"));
    // A line edit that is a child of the combo box without being its lineEdit(), which is null for
    // a combo box that is not editable. Finding edits merely by searching the children would
    // wrongly register this one.
    auto *strayEdit = new QLineEdit(fixed);
    layout->addWidget(editable);
    layout->addWidget(fixed);
    OvEventFilter::instance()->installStandardActions(&window);
    QVERIFY(showAndFocus(&window, editable));

    QApplication::clipboard()->setText(QStringLiteral("pasted"));
    pressStandardKey(editable, QKeySequence::Paste);
    QCOMPARE(editable->currentText(), QStringLiteral("pasted"));

    auto *filter = OvEventFilter::instance();
    const QVariant paste = keyValue(QKeySequence::Paste);
    QVERIFY(filter->dispatch(QEvent::ShortcutOverride, editable->lineEdit(), paste));
    // Neither the fixed combo box nor the edit placed inside it may answer to Paste, although both
    // are descendants of the window.
    QVERIFY(!filter->dispatch(QEvent::ShortcutOverride, fixed, paste));
    QVERIFY(!filter->dispatch(QEvent::ShortcutOverride, strayEdit, paste));
}

void tst_OvEventFilter::onlyDescendantsAreRegistered()
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *edit = new QLineEdit(&window);
    auto *list = new QListWidget(&window);
    layout->addWidget(edit);
    layout->addWidget(list);
    auto *filter = OvEventFilter::instance();
    // The widget passed in is not registered itself, only what lies below it. A line edit passed
    // directly therefore gets no handler, and the same edit gets one when its window is passed.
    filter->installStandardActions(edit);
    QVERIFY(!filter->dispatch(QEvent::ShortcutOverride, edit, keyValue(QKeySequence::Undo)));

    // Item views take Select All only.
    filter->installStandardActions(&window);
    QVERIFY(filter->dispatch(QEvent::ShortcutOverride, edit, keyValue(QKeySequence::Undo)));
    QVERIFY(filter->dispatch(QEvent::ShortcutOverride, list, keyValue(QKeySequence::SelectAll)));
    QVERIFY(!filter->dispatch(QEvent::ShortcutOverride, list, keyValue(QKeySequence::Copy)));
}

void tst_OvEventFilter::wheelIsSwallowed_data()
{
    QTest::addColumn<bool>("registered");
    QTest::addColumn<int>("expected");
    // Both rows start at 10. A swallowed wheel event leaves 10, and one that reaches the spin box
    // steps it up to 11.
    QTest::newRow("registered") << true << 10;
    QTest::newRow("not registered") << false << 11;
}

void tst_OvEventFilter::wheelIsSwallowed()
{
    QFETCH(bool, registered);
    QFETCH(int, expected);

    QSpinBox spin;
    spin.setValue(10);
    if (registered)
        OvEventFilter::instance()->addWheelHandler(&spin);
    const QPointF centre(spin.width() / 2.0, spin.height() / 2.0);
    // An angle delta of 120 is one notch of a common mouse wheel, which is one step of the spin
    // box. The event goes straight to the widget, so the window need not be shown or focused.
    QWheelEvent wheel(centre, spin.mapToGlobal(centre.toPoint()), QPoint(), QPoint(0, 120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&spin, &wheel);
    QCOMPARE(spin.value(), expected);
}

void tst_OvEventFilter::equalHandlersAreOne()
{
    auto *filter = OvEventFilter::instance();
    QObject watched;
    Receiver receiver;
    // A freshly registered type cannot collide with a built-in event or with a handler from
    // another test.
    const int type = QEvent::registerEventType();
    // Type, object, method, value and receiver are the same both times, so the second call must
    // add nothing; otherwise one event would give two hits.
    for (int i = 0; i < 2; ++i)
        filter->addHandler(type, &watched, QStringLiteral("hit"), QVariant(), &receiver);
    QEvent event(static_cast<QEvent::Type>(type));
    // A plain QObject returns false for an event type it does not know, so true here means that
    // the filter swallowed the event.
    QVERIFY(QCoreApplication::sendEvent(&watched, &event));
    QCOMPARE(receiver.hits, 1);

    // A different value is another handler; it matches no plain event.
    filter->addHandler(type, &watched, QStringLiteral("hit"), keyValue(QKeySequence::Copy), &receiver);
    QVERIFY(QCoreApplication::sendEvent(&watched, &event));
    // The second event adds one hit, from the handler with the empty value. If the handler for
    // Copy had matched too, the count would be 3.
    QCOMPARE(receiver.hits, 2);
}

void tst_OvEventFilter::destroyedObjectsAreForgotten_data()
{
    QTest::addColumn<bool>("destroyTarget");
    QTest::newRow("watched object") << false;
    QTest::newRow("target") << true;
}

void tst_OvEventFilter::destroyedObjectsAreForgotten()
{
    QFETCH(bool, destroyTarget);

    auto *filter = OvEventFilter::instance();
    auto *watched = new QLineEdit;
    auto *target = new Receiver;
    filter->addHandler(QEvent::KeyPress, watched, QStringLiteral("hit"), QVariant(), target);
    QTest::keyClick(watched, Qt::Key_A);
    QCOMPARE(target->hits, 1);
    // The edit stays empty because the handled key press was swallowed before the line edit saw
    // it.
    QCOMPARE(watched->text(), QString());
    QVERIFY(filter->dispatch(QEvent::KeyPress, watched, QVariant()));

    if (destroyTarget) {
        delete target;
        // The watched edit is still alive here, but its handler went with the target, so there is
        // nothing left to answer or to swallow the key.
        QVERIFY(!filter->dispatch(QEvent::KeyPress, watched, QVariant()));
        // Nothing is swallowed any more.
        QTest::keyClick(watched, Qt::Key_A);
        QCOMPARE(watched->text(), QStringLiteral("a"));
        delete watched;
    } else {
        delete watched;
        // The opposite order: the watched object goes first, and the surviving target must not
        // keep the handler alive.
        QVERIFY(!filter->dispatch(QEvent::KeyPress, target, QVariant()));
        delete target;
    }
}

void tst_OvEventFilter::unknownMethodStillSwallows()
{
    QLineEdit edit;
    // With a null target the method is looked up on the watched object, here the line edit, which
    // has none of that name. The key press is swallowed all the same, so "a" never arrives.
    OvEventFilter::instance()->addHandler(QEvent::KeyPress, &edit, QStringLiteral("noSuchMethod"),
                                          QVariant(), nullptr);
    QTest::keyClick(&edit, Qt::Key_A);
    QCOMPARE(edit.text(), QString());
}

void tst_OvEventFilter::methodDestroyingTheWatchedObject()
{
    auto *filter = OvEventFilter::instance();
    // QPointer turns null when the object is deleted, which lets the test see the deletion without
    // touching freed memory.
    QPointer<Receiver> watched = new Receiver;
    Receiver other;
    const int type = QEvent::registerEventType();
    // The order matters: the destroying handler is registered before the counting one, so a second
    // handler is still waiting when the watched object disappears.
    filter->addHandler(type, watched, QStringLiteral("destroyItself"), QVariant(), nullptr);
    filter->addHandler(type, watched, QStringLiteral("hit"), QVariant(), &other);

    QEvent event(static_cast<QEvent::Type>(type));
    // An event filter that lets its watched object be deleted has to return true, or Qt would go
    // on to deliver the event to the deleted object.
    QVERIFY(QCoreApplication::sendEvent(watched, &event));
    QVERIFY(watched.isNull());
    // The handlers went with the object.
    QCOMPARE(other.hits, 0);
}

void tst_OvEventFilter::dispatchWithoutFocus()
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *edit = new QLineEdit(&window);
    layout->addWidget(edit);
    OvEventFilter::instance()->installStandardActions(&window);
    QVERIFY(showAndFocus(&window, edit));
    // Succeeds first with the focus in place, so the failure further down can only be due to the
    // lost focus and not to a missing registration.
    QVERIFY(OvEventFilter::instance()->dispatchToFocusWidget(QEvent::ShortcutOverride,
                                                             keyValue(QKeySequence::Undo)));
    edit->clearFocus();
    QCOMPARE(QApplication::focusWidget(), nullptr);
    QVERIFY(!OvEventFilter::instance()->dispatchToFocusWidget(QEvent::ShortcutOverride,
                                                              keyValue(QKeySequence::Undo)));
}

// The moc output is included after this line because the Q_OBJECT classes are declared in this
// source file and not in a header.
QUILLORA_TEST_MAIN(tst_OvEventFilter)
#include "tst_oveventfilter.moc"
