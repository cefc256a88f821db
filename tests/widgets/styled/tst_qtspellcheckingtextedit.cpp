/*
 * Checks how QtSpellCheckingTextEdit copies and pastes rich text, stores its spelling language and
 * cleans up its context menu. The paste tests pass hand-built mime data to the static
 * pasteMimeData, which takes the application's own "quillora/html" format first, then a
 * well-formed Windows HTML payload, and otherwise the plain text. windowsHtml builds such
 * payloads, intact or with one defect, and boldAt tells whether the formatting survived.
 */
#include "widgets/styled/qtspellcheckingtextedit.h"

#include "support/testprogram.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMimeData>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {

// Valid is the only form whose formatting is expected to survive a paste; each of the others has
// one defect that makes the paste fall back to plain text.
enum class Header { Valid, LowerCaseTag, NoEndHtml, StartNotBelowEnd, NoSpace };

// A Windows HTML clipboard payload whose StartHTML..EndHTML bytes are exactly
// "<HTML>...</HTML>", with text after them that must not be pasted.
QString windowsHtml(Header header)
{
    // This case drops " bold" from the fragment and the blank before the trailing text, so that
    // not a single space is left in the whole payload.
    const bool noSpace = header == Header::NoSpace;
    const QString fragment = noSpace ? QStringLiteral("<b>\u00e9t\u00e9</b>")
                                     : QStringLiteral("<b>\u00e9t\u00e9 bold</b>");
    const QString tag = header == Header::LowerCaseTag ? QStringLiteral("html") : QStringLiteral("HTML");
    const QString body = QStringLiteral("<%1><BODY><!--StartFragment-->%2<!--EndFragment--></BODY></%1>")
                             .arg(tag, fragment);
    const QString head = QStringLiteral("Version:0.9\r\nStartHTML:%1\r\nEndHTML:%2\r\n"
                                        "StartFragment:%3\r\nEndFragment:%4\r\n");
    // Offsets of ten digits each keep the header's length fixed.
    const int headLength = head.arg(0, 10, 10, QLatin1Char('0'))
                               .arg(0, 10, 10, QLatin1Char('0'))
                               .arg(0, 10, 10, QLatin1Char('0'))
                               .arg(0, 10, 10, QLatin1Char('0'))
                               .toUtf8()
                               .size();
    int start = headLength;
    // The offsets count UTF-8 bytes, not characters, and each accented letter takes two. The valid
    // body has 79 characters but 81 bytes, so EndHTML is 105 + 81 = 186; counting characters would
    // cut off the last two bytes.
    int end = headLength + body.toUtf8().size();
    // StartHTML becomes 186 and EndHTML 105, a range that ends before it begins.
    if (header == Header::StartNotBelowEnd)
        std::swap(start, end);
    QString text = head.arg(start, 10, 10, QLatin1Char('0'))
                       .arg(end, 10, 10, QLatin1Char('0'))
                       .arg(start, 10, 10, QLatin1Char('0'))
                       .arg(end, 10, 10, QLatin1Char('0'));
    if (header == Header::NoEndHtml)
        text.replace(QRegularExpression(QStringLiteral("EndHTML:\\d+\r\n")), QString());
    return text + body + (noSpace ? QStringLiteral("TRAILING") : QStringLiteral(" TRAILING"));
}

bool boldAt(const QTextEdit &edit, int position)
{
    QTextCursor cursor(edit.document());
    // charFormat() describes the character before the cursor, so the cursor goes one past the
    // position asked for. Position 0 needs at least one character in the document.
    cursor.setPosition(position + 1);
    return cursor.charFormat().fontWeight() == QFont::Bold;
}

} // namespace

Q_DECLARE_METATYPE(Header)

class tst_QtSpellCheckingTextEdit : public QObject
{
    Q_OBJECT

private slots:
    void copiedTextKeepsItsFormatting();
    void pasteForms_data();
    void pasteForms();
    void pastesAtTheCursor();
    void spellLanguage();
    void contextMenuIsReleased();
};

void tst_QtSpellCheckingTextEdit::copiedTextKeepsItsFormatting()
{
    QtSpellCheckingTextEdit source;
    source.setHtml(QStringLiteral("<b>bold</b> plain"));
    QTextCursor cursor(source.document());
    cursor.setPosition(0);
    cursor.setPosition(4, QTextCursor::KeepAnchor);
    source.setTextCursor(cursor);
    source.copy();
    const QMimeData *offered = QApplication::clipboard()->mimeData();
    // The private format carries the formatting between the application's own edits, while the
    // plain text stays on offer for other programs.
    QVERIFY(offered->formats().contains(QStringLiteral("quillora/html")));
    QVERIFY(offered->hasText());

    QtSpellCheckingTextEdit target;
    target.paste();
    QCOMPARE(target.toPlainText(), QStringLiteral("bold"));
    QVERIFY(boldAt(target, 0));
}

void tst_QtSpellCheckingTextEdit::pasteForms_data()
{
    QTest::addColumn<QString>("ownFormat");   // empty: not offered
    QTest::addColumn<QString>("html");        // empty: not offered
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("bold");

    const QString plain = QStringLiteral("plain words");
    // Both forms of HTML are offered with different words, so "mine" shows that the private format
    // wins.
    QTest::newRow("own format") << "<b>mine</b>" << "<i>other</i>" << "mine" << true;
    QTest::newRow("foreign html") << "" << "<b>foreign</b>" << plain << false;
    // The expected text has neither the header nor " TRAILING", so the paste must keep exactly to
    // the bytes between the two offsets.
    QTest::newRow("windows html") << "" << windowsHtml(Header::Valid)
                                  << QStringLiteral("\u00e9t\u00e9 bold") << true;
    QTest::newRow("lower-case html tag") << "" << windowsHtml(Header::LowerCaseTag) << plain << false;
    QTest::newRow("no EndHTML") << "" << windowsHtml(Header::NoEndHtml) << plain << false;
    QTest::newRow("StartHTML not below EndHTML") << "" << windowsHtml(Header::StartNotBelowEnd)
                                                 << plain << false;
    QTest::newRow("no space after header") << "" << windowsHtml(Header::NoSpace) << plain << false;
    QTest::newRow("text only") << "" << "" << plain << false;
}

void tst_QtSpellCheckingTextEdit::pasteForms()
{
    QFETCH(QString, ownFormat);
    QFETCH(QString, html);
    QFETCH(QString, expected);
    QFETCH(bool, bold);

    QMimeData data;
    // Plain text is offered in every row, and its words differ from those in the HTML, so the
    // result shows which form was used.
    data.setText(QStringLiteral("plain words"));
    if (!html.isEmpty())
        data.setHtml(html);
    if (!ownFormat.isEmpty())
        data.setData(QStringLiteral("quillora/html"), ownFormat.toUtf8());

    // An ordinary QTextEdit will do as the target, since pasteMimeData is static and takes the
    // edit as an argument.
    QTextEdit target;
    QtSpellCheckingTextEdit::pasteMimeData(&target, &data);
    QCOMPARE(target.toPlainText(), expected);
    QCOMPARE(boldAt(target, 0), bold);
}

void tst_QtSpellCheckingTextEdit::pastesAtTheCursor()
{
    QtSpellCheckingTextEdit target;
    target.setPlainText(QStringLiteral("ab"));
    QTextCursor cursor = target.textCursor();
    cursor.setPosition(1);
    target.setTextCursor(cursor);
    QMimeData data;
    data.setText(QStringLiteral("X"));
    QtSpellCheckingTextEdit::pasteMimeData(&target, &data);
    QCOMPARE(target.toPlainText(), QStringLiteral("aXb"));

    // Nothing to paste into, or nothing to paste: nothing happens.
    QtSpellCheckingTextEdit::pasteMimeData(nullptr, &data);
    QtSpellCheckingTextEdit::pasteMimeData(&target, nullptr);
    QCOMPARE(target.toPlainText(), QStringLiteral("aXb"));
}

void tst_QtSpellCheckingTextEdit::spellLanguage()
{
    QtSpellCheckingTextEdit edit(QStringLiteral("text"));
    const QVariant stored = edit.document()->property("spellLanguage");
    // A property that was never set would also read as an empty string, but its variant would be
    // invalid. Checking the type proves that the constructor stored one.
    QCOMPARE(stored.userType(), int(QMetaType::QString));
    QCOMPARE(edit.spellLanguage(), QString());
    edit.setSpellLanguage(QStringLiteral("fr"));
    QCOMPARE(edit.spellLanguage(), QStringLiteral("fr"));
    QCOMPARE(edit.document()->property("spellLanguage").toString(), QStringLiteral("fr"));
    QCOMPARE(edit.toPlainText(), QStringLiteral("text"));
}

void tst_QtSpellCheckingTextEdit::contextMenuIsReleased()
{
    QtSpellCheckingTextEdit edit;
    edit.setPlainText(QStringLiteral("words"));
    edit.show();
    QVERIFY(QTest::qWaitForWindowExposed(&edit));

    bool shown = false;
    // Queued before the event is sent, because showing the menu blocks in a nested event loop. The
    // timer fires inside that loop, where close() lets sendEvent return.
    QTimer::singleShot(0, [&shown] {
        // On failure this macro leaves only the lambda, so shown stays false and the check after
        // sendEvent fails the test.
        QTRY_VERIFY(qobject_cast<QMenu *>(QApplication::activePopupWidget()));
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        shown = !menu->actions().isEmpty();
        menu->close();
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), edit.mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(edit.viewport(), &event);
    QVERIFY(shown);
    // Retried while events are processed, as the menu may be deleted only after control returns to
    // the event loop.
    QTRY_VERIFY(edit.findChildren<QMenu *>().isEmpty());
}

QUILLORA_TEST_MAIN(tst_QtSpellCheckingTextEdit)
#include "tst_qtspellcheckingtextedit.moc"
