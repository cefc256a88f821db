/*
 * Runs the formatting panel against a real QTextEdit in a shown window: a test places the cursor,
 * operates the panel's widgets, found by object name, and reads the character formats back from
 * the document. initTestCase() prepares two fonts and a small web-font catalogue before the first
 * panel exists. init() and cleanup() build and destroy window, editor and panel around each test
 * and each data row. The size chosen last outlives a panel, which is why the test of the starting
 * size is declared first. Dialogs are modal, so their answer is arranged before the action that
 * opens them.
 */
#include "core/values/richtextstyle.h"
#include "components/text/richtextwidget.h"
#include "model/values/hyperlink.h"
#include "editor/panels/fontcombobox.h"
#include "editor/panels/grouptextstylebuttonwidget.h"
#include "support/testfiles.h"
#include "support/testprogram.h"
#include "textfontfixture.h"
#include "widgets/editors/grouptextalignmentbuttonwidget.h"
#include "widgets/styled/stylizedbuttonv2.h"
#include "editor/links/trelmlinkdialog.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

// Lets a test table hold a callable, as addColumn() and QFETCH() in the focus tests need the type
// known to QMetaType. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(std::function<void(RichTextWidget *)>)

namespace {

// Answers the next modal dialog once it shows.
void answerNextDialog(const std::function<void(QDialog *)> &answer)
{
    // Call this before triggering the action: a modal dialog blocks its caller, and the timer
    // fires from the event loop that the dialog runs. The answer is captured by value because it
    // is used after this function has returned.
    auto *timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, timer, [timer, answer] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        // Nothing modal is open yet, so the timer keeps running and looks again 10 ms later.
        if (!dialog)
            return;
        // Stopped before the answer runs, so that one call answers one dialog even if the answer
        // lets events be processed.
        timer->stop();
        // The lambda being run belongs to a connection of this timer, so the timer may not be
        // deleted on the spot. deleteLater() waits until control is back in the event loop.
        timer->deleteLater();
        answer(dialog);
    });
    timer->start(10);
}

// Accepts the link dialog with a web link to url.
void acceptLink(const QString &url)
{
    answerNextDialog([url](QDialog *dialog) {
        auto *links = qobject_cast<TrelmLinkDialog *>(dialog);
        if (links) {
            // Starts from an empty link, so nothing of the link the dialog was opened with is
            // mixed into the new one.
            links->link = HyperLink();
            links->link.setWebUrl(url);
        }
        // Accepts other kinds of dialog too. If the wrong one opens, the test goes on and fails on
        // the text instead of hanging in the dialog.
        dialog->accept();
    });
}

// Builds the expected address with HyperLink itself, so the tests check that the panel stores this
// form without fixing what the form looks like.
QString linkText(const QString &url)
{
    HyperLink link;
    link.setWebUrl(url);
    return link.toUrlText(nullptr);
}

// The format of the character at position.
QTextCharFormat widgetCharFormat(QTextEdit *editor, int position)
{
    // Uses a cursor of its own, so looking at a format does not move the editor's cursor or make
    // the panel update. charFormat() reports the character before the cursor position, hence the
    // step to position + 1.
    QTextCursor cursor(editor->document());
    cursor.setPosition(position);
    cursor.setPosition(position + 1, QTextCursor::KeepAnchor);
    return cursor.charFormat();
}

} // namespace

// The formatting panel of a text edited in place, on a real text editor:
// what it shows at the cursor and what each choice writes into the text.
class tst_RichTextWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    // First: no size has been chosen in this run yet.
    void newTextStartsAtEightPoints();
    void sizeShownAtTheCursor_data();
    void sizeShownAtTheCursor();
    void chosenSizeIsWrittenInPoints();
    void newPanelStartsWithTheLastSize();
    void familyListsItsWebFontVariants();
    void webFontKeepsTheWeight_data();
    void webFontKeepsTheWeight();
    void normalVariantIsNotThin();
    void familyWithoutVariantsKeepsBold();
    void familyNotInstalledIsKept();
    void boldWritesTheWeights();
    void boldFollowsTheWebFontVariant();
    void colourLeavesLinksAlone();

    void createNeedsASelection();
    void newLinkTakesTheLinkStyle_data();
    void newLinkTakesTheLinkStyle();
    void cancelledDialogChangesNothing();
    void stateInsideALink();
    void modifyActsOnTheWholeLink();
    void removeActsOnTheWholeLink();
    void textAsImageHidesTheLinkButtons();

    void focusReturnsToTheEditor_data();
    void focusReturnsToTheEditor();

private:
    // A new text "ab LINK cd" whose "LINK" (positions 3 to 6) carries a link.
    void writeLinkedText();
    void placeCursor(int position, int anchor = -1);
    // The user picks family in the font list (passing by another one, so
    // that the list reports a change even when it showed family already).
    void chooseFamily(const QString &family);
    // Finds a widget of the panel by object name and type. The names are plain strings here, so
    // renaming a widget in the panel breaks these tests at run time, not when compiling.
    template<class T>
    T *child(const char *name) const
    {
        return m_panel->findChild<T *>(QLatin1String(name));
    }
    // The link buttons work through their default action, so the tests read its enabled state and
    // trigger it instead of clicking.
    QAction *linkAction(const char *button) const
    {
        return child<StylizedButtonV2>(button)->defaultAction();
    }

    // The two families play different parts: m_sans has variants in the catalogue written by
    // initTestCase(), m_serif has no entry there.
    QString m_sans;
    QString m_serif;
    QTemporaryDir m_dir;
    QString m_startFolder;
    // Owns the editor, the line edit and the panel below, which are its children. The raw pointers
    // are valid from init() until cleanup() resets the window.
    std::unique_ptr<QWidget> m_window;
    QTextEdit *m_editor = nullptr;
    // A second place for the keyboard focus, so that a test can see it come back to the editor.
    QLineEdit *m_elsewhere = nullptr;
    RichTextWidget *m_panel = nullptr;
};

void tst_RichTextWidget::initTestCase()
{
    m_sans = TextFontFixture::loadDejaVuSans();
    QVERIFY(!m_sans.isEmpty());
    const int serif =
        QFontDatabase::addApplicationFont(QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf"));
    // addApplicationFont() returns -1 when the font cannot be loaded, and 0 is a valid id.
    QVERIFY(serif >= 0);
    m_serif = QFontDatabase::applicationFontFamilies(serif).value(0);

    // The web-font catalogue is read from the working folder's installation
    // data; the serif family has no entry in it.
    QVERIFY(m_dir.isValid());
    QDir().mkpath(m_dir.path() + QStringLiteral("/datas/web_fonts"));
    // The family name is written with a blank on either side and must still be found, so names
    // from the catalogue have to be trimmed. Another family stands first, so taking the first
    // entry would not pass.
    TestFiles::writeText(m_dir.path() + QStringLiteral("/datas/web_fonts/google.json"),
                         QStringLiteral("{\"kind\":\"webfonts#webfontList\",\"items\":["
                                        "{\"family\":\"Abel\",\"variants\":[\"regular\"]},"
                                        "{\"family\":\" %1 \",\"variants\":"
                                        "[\"regular\",\"italic\",\"700\",\"700italic\"]}]}")
                             .arg(m_sans)
                             .toUtf8());
    m_startFolder = QDir::currentPath();
    // Has to happen before init() builds the first panel, since the path of the catalogue depends
    // on the current folder.
    QVERIFY(QDir::setCurrent(m_dir.path()));
}

// The editor must exist before the panel, which takes it in its constructor. The window is shown
// and waited for because the later tests send keys and move the focus.
void tst_RichTextWidget::init()
{
    m_window = std::make_unique<QWidget>();
    auto *layout = new QHBoxLayout(m_window.get());
    m_editor = new QTextEdit(m_window.get());
    m_elsewhere = new QLineEdit(m_window.get());
    layout->addWidget(m_editor);
    layout->addWidget(m_elsewhere);
    m_panel = new RichTextWidget(m_window.get(), m_editor);
    layout->addWidget(m_panel);
    m_panel->setHyperlinkEditable(true);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void tst_RichTextWidget::cleanup()
{
    // Deletes the whole window with its children, so no text, selection or undo history passes
    // from one data row to the next.
    m_window.reset();
}

// With an anchor the text between anchor and position is selected: placeCursor(3, 1) selects
// characters 1 and 2 and leaves the cursor at 3. Without one both ends are the same and nothing is
// selected. setTextCursor() makes the editor tell the panel.
void tst_RichTextWidget::placeCursor(int position, int anchor)
{
    QTextCursor cursor(m_editor->document());
    cursor.setPosition(anchor < 0 ? position : anchor);
    cursor.setPosition(position, QTextCursor::KeepAnchor);
    m_editor->setTextCursor(cursor);
}

void tst_RichTextWidget::chooseFamily(const QString &family)
{
    QComboBox *fonts = child<FontComboBox>("comboFont")->comboBox();
    QVERIFY(fonts);
    // A combo box reports an index just when it changes, hence the detour over another entry. It
    // means that two families are written one after the other, which the undo checks in
    // webFontKeepsTheWeight() count on.
    const int other = fonts->findText(family == m_serif ? m_sans : m_serif);
    const int index = fonts->findText(family);
    QVERIFY(other >= 0 && index >= 0);
    fonts->setCurrentIndex(other);
    fonts->setCurrentIndex(index);
}

void tst_RichTextWidget::writeLinkedText()
{
    m_editor->setPlainText(QStringLiteral("ab LINK cd"));
    QTextCursor cursor(m_editor->document());
    cursor.setPosition(3);
    // Position 7 is the end of the selection and not part of it, so the link covers 3 to 6 and the
    // blanks at 2 and 7 stay plain.
    cursor.setPosition(7, QTextCursor::KeepAnchor);
    QTextCharFormat link;
    link.setAnchor(true);
    link.setAnchorHref(linkText(QStringLiteral("http://example.org/")));
    // A colour none of the tests sets through the panel, so it shows whether the link's own colour
    // was left alone.
    link.setForeground(QColor(Qt::blue));
    cursor.mergeCharFormat(link);
}

// Sizes

void tst_RichTextWidget::newTextStartsAtEightPoints()
{
    // The panel of init() met an empty text: it types at 8 points.
    QCOMPARE(QTextCursor(m_editor->document()).blockCharFormat().fontPointSize(), 8.0);
}

// The document holds points and the list shows pixels, at 4 pixels to 3 points. 11 points are
// 14.67 pixels, so the nearest entry is 15. 24 points are 32 pixels, as far from 28 as from 36,
// and the smaller one is taken. 3 points are 4 pixels and show as 8, the first entry.
void tst_RichTextWidget::sizeShownAtTheCursor_data()
{
    QTest::addColumn<double>("points");
    QTest::addColumn<QString>("shown");

    QTest::newRow("12 pt is 16 px") << 12.0 << "16";
    QTest::newRow("11 pt lies between 14 and 15 px") << 11.0 << "15";
    QTest::newRow("half-way between 28 and 36 px") << 24.0 << "28";
    QTest::newRow("below the smallest size") << 3.0 << "8";
    // 200 points are about 267 pixels, far beyond the last entry of 96. The list then does not
    // move, and the 16 comes from the cursor's stop in the 12-point text just before.
    QTest::newRow("above the largest size keeps the entry") << 200.0 << "16";
}

void tst_RichTextWidget::sizeShownAtTheCursor()
{
    QFETCH(double, points);
    QFETCH(QString, shown);

    // "ab" at 12 pt, then "cd" at the size of the row.
    m_editor->setPlainText(QStringLiteral("abcd"));
    QTextCursor cursor(m_editor->document());
    cursor.setPosition(0);
    cursor.setPosition(2, QTextCursor::KeepAnchor);
    QTextCharFormat format;
    format.setFontPointSize(12);
    cursor.mergeCharFormat(format);
    cursor.setPosition(2);
    cursor.setPosition(4, QTextCursor::KeepAnchor);
    format.setFontPointSize(points);
    cursor.mergeCharFormat(format);

    auto *sizes = child<QComboBox>("comboSize");
    // The format at a cursor is that of the character before it, so position 1 shows the size of
    // "a" and position 3 that of "c".
    placeCursor(1);
    QCOMPARE(sizes->currentText(), QStringLiteral("16"));
    placeCursor(3);
    QCOMPARE(sizes->currentText(), shown);
}

void tst_RichTextWidget::chosenSizeIsWrittenInPoints()
{
    m_editor->setPlainText(QStringLiteral("abcd"));
    placeCursor(3, 1);
    auto *sizes = child<QComboBox>("comboSize");
    // Puts the list at a known entry from code. The key press that follows is the choice under
    // test: it makes the combo box emit activated(), which setCurrentIndex() does not.
    sizes->setCurrentIndex(sizes->findText(QStringLiteral("19")));
    // The user steps one entry down the list.
    QTest::keyClick(sizes, Qt::Key_Down);
    QCOMPARE(sizes->currentText(), QStringLiteral("20"));

    // 20 pixels are 15 points. Both selected characters get that size, while their neighbours at 0
    // and 3 keep theirs.
    QCOMPARE(widgetCharFormat(m_editor, 1).fontPointSize(), 15.0);
    QCOMPARE(widgetCharFormat(m_editor, 2).fontPointSize(), 15.0);
    QVERIFY(widgetCharFormat(m_editor, 0).fontPointSize() != 15.0);
    QVERIFY(widgetCharFormat(m_editor, 3).fontPointSize() != 15.0);
}

void tst_RichTextWidget::newPanelStartsWithTheLastSize()
{
    auto *sizes = child<QComboBox>("comboSize");
    // Choosing 20 here leaves its mark beyond this panel: the remembered size is shared by panels
    // made later, including those of the tests that follow.
    sizes->setCurrentIndex(sizes->findText(QStringLiteral("19")));
    QTest::keyClick(sizes, Qt::Key_Down);

    // An empty text edited later types at the size remembered, in points.
    QTextEdit editor;
    // Declared after its editor, so it is destroyed first and does not outlive the text it works
    // on.
    RichTextWidget panel(nullptr, &editor);
    QTextCursor cursor(editor.document());
    QCOMPARE(cursor.blockCharFormat().fontPointSize(), 15.0);

    // A text that has characters keeps the size of its first one.
    QTextEdit written;
    written.setPlainText(QStringLiteral("xy"));
    QTextCursor all(written.document());
    all.select(QTextCursor::Document);
    QTextCharFormat format;
    format.setFontPointSize(21);
    all.mergeCharFormat(format);
    RichTextWidget other(nullptr, &written);
    // The size of 21 points must win over the 15 remembered from above.
    QCOMPARE(QTextCursor(written.document()).blockCharFormat().fontPointSize(), 21.0);
}

// Family and web-font variants

void tst_RichTextWidget::familyListsItsWebFontVariants()
{
    m_editor->setPlainText(QStringLiteral("abcd"));
    placeCursor(4, 0);
    chooseFamily(m_sans);

    auto *variants = child<QComboBox>("cb_font_variant");
    QStringList labels;
    for (int index = 0; index < variants->count(); ++index)
        labels << variants->itemText(index);
    // The list shows the two upright variants: 700 comes first, regular is labelled Normal, and
    // the italic ones are not offered. Each label ends in a blank, which findText() or a
    // comparison has to include.
    QCOMPARE(labels, (QStringList{"700 ", "Normal "}));
    QCOMPARE(variants->itemData(0).toString(), QStringLiteral("700"));
    QVERIFY(variants->isVisibleTo(m_panel));
    QVERIFY(child<QLabel>("label_webfont_style")->isVisibleTo(m_panel));

    // Choosing the family keeps the weight: a regular text takes the
    // regular variant, not the first one listed.
    const QTextCharFormat written = widgetCharFormat(m_editor, 2);
    QVERIFY(TextFontFixture::isFamily(written.fontFamily(), m_sans));
    QCOMPARE(written.fontWeight(), int(QFont::Normal));
    // The name of the variant travels with the text in the tooltip property of the character
    // format. The visible list is filled from it again when the cursor comes back.
    QCOMPARE(written.property(QTextFormat::TextToolTip).toString(), QStringLiteral("regular"));
    QCOMPARE(variants->currentText(), QStringLiteral("Normal "));

    // Back at the text, the variant of the characters is shown.
    variants->setCurrentIndex(0);
    // Changing the index from code emits no activated(), the signal of a user's choice, so the
    // panel's handler is called by hand.
    m_panel->fontVariantChanged(0);
    placeCursor(2);
    QCOMPARE(variants->currentText(), QStringLiteral("700 "));
}

void tst_RichTextWidget::webFontKeepsTheWeight_data()
{
    QTest::addColumn<QString>("boldRuns");
    QTest::addColumn<QStringList>("variants");
    QTest::addColumn<QList<int>>("weights");

    // One character per letter of "abcd"; "x" marks the bold ones.
    const int normal = QFont::Normal;
    QTest::newRow("regular stays regular")
        << "...." << QStringList{"regular", "regular", "regular", "regular"}
        << QList<int>{normal, normal, normal, normal};
    // Bold text comes in with QFont::Bold (75) and leaves with the 700 variant and a weight of 87.
    // Both count as bold for QFont, so the check on font().bold() holds before and after.
    QTest::newRow("bold stays bold")
        << "xxxx" << QStringList{"700", "700", "700", "700"} << QList<int>{87, 87, 87, 87};
    // The selection covers runs of different weight. Each run has to get its own variant; using
    // the weight at the cursor for all would flatten the text.
    QTest::newRow("mixed stays mixed")
        << ".xx." << QStringList{"regular", "700", "700", "regular"}
        << QList<int>{normal, 87, 87, normal};
}

void tst_RichTextWidget::webFontKeepsTheWeight()
{
    QFETCH(QString, boldRuns);
    QFETCH(QStringList, variants);
    QFETCH(QList<int>, weights);

    m_editor->setPlainText(QStringLiteral("abcd"));
    for (int i = 0; i < boldRuns.size(); ++i) {
        if (boldRuns.at(i) != QLatin1Char('x'))
            continue;
        QTextCursor cursor(m_editor->document());
        cursor.setPosition(i);
        cursor.setPosition(i + 1, QTextCursor::KeepAnchor);
        QTextCharFormat bold;
        bold.setFontWeight(QFont::Bold);
        cursor.mergeCharFormat(bold);
    }
    // Counted after the bold runs are prepared and before a family is chosen, so the two undo
    // steps below must lead back to exactly this number.
    const int undoSteps = m_editor->document()->availableUndoSteps();
    placeCursor(4, 0);
    chooseFamily(m_sans);

    for (int i = 0; i < boldRuns.size(); ++i) {
        const QTextCharFormat written = widgetCharFormat(m_editor, i);
        QVERIFY(TextFontFixture::isFamily(written.fontFamily(), m_sans));
        QCOMPARE(written.property(QTextFormat::TextToolTip).toString(), variants.at(i));
        QCOMPARE(written.fontWeight(), weights.at(i));
        QCOMPARE(written.font().bold(), boldRuns.at(i) == QLatin1Char('x'));
    }
    // The panel shows the variant where the cursor is.
    placeCursor(2);
    // Position 2 shows the format of the character before it, which is number 1 in the lists of
    // the row.
    QCOMPARE(child<QComboBox>("cb_font_variant")->currentData().toString(), variants.at(1));

    // Each family chosen is one step of the text's own undo, over every
    // run: one undo gives back the family picked before (chooseFamily
    // passes by it), the next the text as it was, each character with its
    // weight.
    m_editor->document()->undo();
    for (int i = 0; i < boldRuns.size(); ++i) {
        const QTextCharFormat undone = widgetCharFormat(m_editor, i);
        QVERIFY2(TextFontFixture::isFamily(undone.fontFamily(), m_serif), qPrintable(undone.fontFamily()));
        QCOMPARE(undone.font().bold(), boldRuns.at(i) == QLatin1Char('x'));
    }
    m_editor->document()->undo();
    QCOMPARE(m_editor->document()->availableUndoSteps(), undoSteps);
    for (int i = 0; i < boldRuns.size(); ++i) {
        const QTextCharFormat undone = widgetCharFormat(m_editor, i);
        QCOMPARE(undone.font().bold(), boldRuns.at(i) == QLatin1Char('x'));
        // Asks whether the property exists, because an empty tooltip would not be the original
        // state: the text had none before the family was chosen.
        QVERIFY(!undone.hasProperty(QTextFormat::TextToolTip));
    }
}

void tst_RichTextWidget::normalVariantIsNotThin()
{
    m_editor->setPlainText(QStringLiteral("abcd"));
    placeCursor(4, 0);
    chooseFamily(m_sans);
    auto *variants = child<QComboBox>("cb_font_variant");
    QCOMPARE(variants->currentText(), QStringLiteral("Normal "));

    // Goes up to 700 and back down, so that the normal variant is chosen from a heavier one and
    // has to write its weight, not just leave it.
    QTest::keyClick(variants, Qt::Key_Up);
    QCOMPARE(variants->currentText(), QStringLiteral("700 "));
    QCOMPARE(widgetCharFormat(m_editor, 1).fontWeight(), 87);
    QTest::keyClick(variants, Qt::Key_Down);
    QCOMPARE(variants->currentText(), QStringLiteral("Normal "));
    const QTextCharFormat written = widgetCharFormat(m_editor, 1);
    QCOMPARE(written.fontWeight(), int(QFont::Normal));
    // The format's own number and the weight of the resulting font are both checked, since the
    // font is what the editor draws with.
    QCOMPARE(written.font().weight(), int(QFont::Normal));
    QCOMPARE(written.property(QTextFormat::TextToolTip).toString(), QStringLiteral("regular"));
}

void tst_RichTextWidget::familyWithoutVariantsKeepsBold()
{
    m_editor->setPlainText(QStringLiteral("abcd"));
    placeCursor(4, 0);
    QAbstractButton *bold =
        child<GroupTextStyleButtonWidget>("group_text_style")->findChildren<QAbstractButton *>().value(0);
    QVERIFY(bold);
    bold->click();
    QCOMPARE(widgetCharFormat(m_editor, 1).fontWeight(), int(QFont::Bold));

    // The list shows another family, as it does at a character of that
    // family; then the user picks the family the catalogue does not list.
    QComboBox *fonts = child<FontComboBox>("comboFont")->comboBox();
    {
        // Shows the other family without the panel hearing of it. Were the change reported, the
        // text would take a web-font variant and its weight of 87, and the later check for
        // QFont::Bold would test something else. That is also why chooseFamily() is not used here.
        const QSignalBlocker blocker(fonts);
        fonts->setCurrentIndex(fonts->findText(m_sans));
    }
    fonts->setCurrentIndex(fonts->findText(m_serif));
    const QTextCharFormat written = widgetCharFormat(m_editor, 1);
    QCOMPARE(written.fontWeight(), int(QFont::Bold));
    // A family without a catalogue entry leaves no variant in the text, and the controls for
    // variants are hidden with it.
    QCOMPARE(written.property(QTextFormat::TextToolTip).toString(), QString());
    QVERIFY(!child<QComboBox>("cb_font_variant")->isVisibleTo(m_panel));
    QVERIFY(!child<QLabel>("label_webfont_style")->isVisibleTo(m_panel));
}

void tst_RichTextWidget::familyNotInstalledIsKept()
{
    QString missing;
    const QStringList standard{"Arial", "Verdana", "Georgia", "Times New Roman"};
    for (const QString &family : standard) {
        // The missing family is looked up at run time, as it depends on the fonts of the computer.
        // installedFamily() returns an empty string for one that is not there.
        if (RichTextStyle::installedFamily(family).isEmpty()) {
            missing = family;
            break;
        }
    }
    if (missing.isEmpty())
        QSKIP("Every standard family is installed here");

    m_editor->setPlainText(QStringLiteral("abcd"));
    placeCursor(4, 0);
    chooseFamily(missing);
    // The chosen name is written unchanged, not replaced by the face that Qt draws instead.
    QCOMPARE(widgetCharFormat(m_editor, 1).fontFamily(), missing);
}

void tst_RichTextWidget::boldWritesTheWeights()
{
    m_editor->setPlainText(QStringLiteral("abcd"));
    placeCursor(3, 1);
    auto *style = child<GroupTextStyleButtonWidget>("group_text_style");
    QAbstractButton *bold = style->findChildren<QAbstractButton *>().value(0);
    QVERIFY(bold);

    bold->click();
    QCOMPARE(widgetCharFormat(m_editor, 1).fontWeight(), 75);
    // Character 0 lies outside the selection and has no weight of its own, for which fontWeight()
    // returns QFont::Normal.
    QCOMPARE(widgetCharFormat(m_editor, 0).fontWeight(), int(QFont::Normal));
    bold->click();
    // The second click writes the normal weight of 50 over the bold one, on the selection that is
    // still there.
    QCOMPARE(widgetCharFormat(m_editor, 1).fontWeight(), 50);
}

void tst_RichTextWidget::boldFollowsTheWebFontVariant()
{
    m_editor->setPlainText(QStringLiteral("abcd"));
    placeCursor(4, 0);
    chooseFamily(m_sans);
    QAbstractButton *bold =
        child<GroupTextStyleButtonWidget>("group_text_style")->findChildren<QAbstractButton *>().value(0);
    QVERIFY(bold);

    // The variant goes with the weight, or the page would keep writing the
    // regular one.
    bold->click();
    QCOMPARE(widgetCharFormat(m_editor, 1).property(QTextFormat::TextToolTip).toString(),
             QStringLiteral("700"));
    QVERIFY(widgetCharFormat(m_editor, 1).font().bold());
    bold->click();
    QCOMPARE(widgetCharFormat(m_editor, 1).property(QTextFormat::TextToolTip).toString(),
             QStringLiteral("regular"));
    QCOMPARE(widgetCharFormat(m_editor, 1).fontWeight(), int(QFont::Normal));
}

void tst_RichTextWidget::colourLeavesLinksAlone()
{
    writeLinkedText();
    m_editor->selectAll();
    m_panel->setTextColor(QColor(Qt::red));

    QCOMPARE(widgetCharFormat(m_editor, 0).foreground().color(), QColor(Qt::red));
    // Positions 2 and 7 are the blanks right beside the link. They must turn red, so the
    // recolouring has to stop exactly at its ends.
    QCOMPARE(widgetCharFormat(m_editor, 2).foreground().color(), QColor(Qt::red));
    QCOMPARE(widgetCharFormat(m_editor, 7).foreground().color(), QColor(Qt::red));
    QCOMPARE(widgetCharFormat(m_editor, 9).foreground().color(), QColor(Qt::red));
    for (int position = 3; position < 7; ++position)
        QCOMPARE(widgetCharFormat(m_editor, position).foreground().color(), QColor(Qt::blue));
    // The selection is kept.
    QCOMPARE(m_editor->textCursor().selectedText(), QStringLiteral("ab LINK cd"));
}

// Links

void tst_RichTextWidget::createNeedsASelection()
{
    m_editor->setPlainText(QStringLiteral("abcd"));
    QAction *create = linkAction("bt_create_link");
    placeCursor(2);
    QVERIFY(!create->isEnabled());
    placeCursor(3, 1);
    QVERIFY(create->isEnabled());
    // The cursor stays at 3 and just the selection goes. QTextEdit emits no
    // cursorPositionChanged() for that, so a panel that listened to this signal alone would leave
    // the button enabled.
    placeCursor(3);
    QVERIFY(!create->isEnabled());
}

void tst_RichTextWidget::newLinkTakesTheLinkStyle_data()
{
    QTest::addColumn<bool>("underlined");
    QTest::newRow("underlined") << true;
    QTest::newRow("not underlined") << false;
}

void tst_RichTextWidget::newLinkTakesTheLinkStyle()
{
    QFETCH(bool, underlined);

    // The link style is read from the panel's settings, so they are set before the link is
    // created. Green is used by none of the characters.
    m_panel->textSettings.normal_link_color.setColor(QColor(0, 128, 0));
    m_panel->textSettings.normal_link_underlined = underlined;
    m_editor->setPlainText(QStringLiteral("abcdef"));
    // Characters of two colours, one of them already underlined.
    QTextCursor cursor(m_editor->document());
    cursor.setPosition(1);
    cursor.setPosition(3, QTextCursor::KeepAnchor);
    QTextCharFormat red;
    red.setForeground(QColor(Qt::red));
    // Matters for the row without underline: the line already under characters 1 and 2 has to be
    // taken away, so leaving the format as it is would not be enough.
    red.setFontUnderline(true);
    cursor.mergeCharFormat(red);

    placeCursor(5, 1);
    // Has to come before trigger(), which does not return until the dialog is closed.
    acceptLink(QStringLiteral("http://example.org/"));
    linkAction("bt_create_link")->trigger();

    for (int position = 1; position < 5; ++position) {
        const QTextCharFormat written = widgetCharFormat(m_editor, position);
        QCOMPARE(written.foreground().color(), QColor(0, 128, 0));
        QCOMPARE(written.underlineStyle(), underlined ? QTextCharFormat::SingleUnderline
                                                      : QTextCharFormat::NoUnderline);
        QVERIFY(written.isAnchor());
        QCOMPARE(written.anchorHref(), linkText(QStringLiteral("http://example.org/")));
    }
    // Characters 0 and 5 border the selection of 1 to 4 and must not become part of the link.
    QVERIFY(widgetCharFormat(m_editor, 0).anchorHref().isEmpty());
    QVERIFY(widgetCharFormat(m_editor, 5).anchorHref().isEmpty());
    QCOMPARE(m_editor->textCursor().selectedText(), QStringLiteral("bcde"));
}

void tst_RichTextWidget::cancelledDialogChangesNothing()
{
    writeLinkedText();
    const QString before = m_editor->toHtml();
    placeCursor(2, 0);
    // One prepared answer serves one dialog, so the second trigger below needs its own.
    answerNextDialog([](QDialog *dialog) { dialog->reject(); });
    linkAction("bt_create_link")->trigger();
    placeCursor(5);
    answerNextDialog([](QDialog *dialog) { dialog->reject(); });
    linkAction("bt_modify_link")->trigger();
    // Compares the whole document as HTML, which also catches a change of format outside the link.
    QCOMPARE(m_editor->toHtml(), before);
}

void tst_RichTextWidget::stateInsideALink()
{
    writeLinkedText();
    auto *colour = child<QWidget>("bt_color");
    placeCursor(5);
    // Inside a link the colour button is off, in line with colourLeavesLinksAlone(), where a
    // colour set over a selection skips the link.
    QVERIFY(!colour->isEnabled());
    QVERIFY(linkAction("bt_remove_link")->isEnabled());
    QVERIFY(linkAction("bt_modify_link")->isEnabled());

    placeCursor(1);
    QVERIFY(colour->isEnabled());
    QVERIFY(!linkAction("bt_remove_link")->isEnabled());
    QVERIFY(!linkAction("bt_modify_link")->isEnabled());
}

void tst_RichTextWidget::modifyActsOnTheWholeLink()
{
    writeLinkedText();
    // Nothing is selected: the panel has to find both ends of the link, 3 and 7, from a cursor in
    // its middle.
    placeCursor(5);
    acceptLink(QStringLiteral("http://example.com/new"));
    linkAction("bt_modify_link")->trigger();

    for (int position = 3; position < 7; ++position)
        QCOMPARE(widgetCharFormat(m_editor, position).anchorHref(),
                 linkText(QStringLiteral("http://example.com/new")));
    // The characters on either side must not pick up the new address.
    QVERIFY(widgetCharFormat(m_editor, 2).anchorHref().isEmpty());
    QVERIFY(widgetCharFormat(m_editor, 7).anchorHref().isEmpty());
}

void tst_RichTextWidget::removeActsOnTheWholeLink()
{
    writeLinkedText();
    placeCursor(5);
    linkAction("bt_remove_link")->trigger();

    for (int position = 3; position < 7; ++position) {
        const QTextCharFormat written = widgetCharFormat(m_editor, position);
        QVERIFY(written.anchorHref().isEmpty());
        // Both the address and the anchor flag have to go; a character with the flag alone would
        // still count as a link.
        QVERIFY(!written.isAnchor());
        QCOMPARE(written.underlineStyle(), QTextCharFormat::NoUnderline);
        // The colour stays.
        QCOMPARE(written.foreground().color(), QColor(Qt::blue));
    }
    // The same position now counts as plain text: the colour can be chosen again and there is
    // nothing left to remove.
    placeCursor(5);
    QVERIFY(child<QWidget>("bt_color")->isEnabled());
    QVERIFY(!linkAction("bt_remove_link")->isEnabled());
}

void tst_RichTextWidget::textAsImageHidesTheLinkButtons()
{
    auto *buttons = child<QWidget>("widget_hyperlink");
    auto *message = child<QLabel>("label_hyperlink_message");
    m_panel->setHyperlinkEditable(false);
    // isVisibleTo() tells whether a widget would show once the panel does, so the check does not
    // depend on the state of the window.
    QVERIFY(!buttons->isVisibleTo(m_panel));
    QVERIFY(message->isVisibleTo(m_panel));
    QVERIFY(message->text().contains(QLatin1String("\"text as image\"")));
    m_panel->setHyperlinkEditable(true);
    QVERIFY(buttons->isVisibleTo(m_panel));
    QVERIFY(!message->isVisibleTo(m_panel));
}

// Focus

void tst_RichTextWidget::focusReturnsToTheEditor_data()
{
    using Choice = std::function<void(RichTextWidget *)>;
    QTest::addColumn<Choice>("choice");

    QTest::newRow("size") << Choice([](RichTextWidget *panel) {
        auto *sizes = panel->findChild<QComboBox *>(QStringLiteral("comboSize"));
        QTest::keyClick(sizes, Qt::Key_Down);
    });
    QTest::newRow("bold") << Choice([](RichTextWidget *panel) {
        panel->findChild<GroupTextStyleButtonWidget *>(QStringLiteral("group_text_style"))
            ->findChildren<QAbstractButton *>()
            .value(0)
            ->click();
    });
    QTest::newRow("alignment") << Choice([](RichTextWidget *panel) {
        panel->findChild<GroupTextAlignmentButtonWidget *>(QStringLiteral("group_text_align"))
            ->findChildren<QAbstractButton *>()
            .value(1)
            ->click();
    });
    QTest::newRow("family") << Choice([](RichTextWidget *panel) {
        QComboBox *fonts = panel->findChild<FontComboBox *>(QStringLiteral("comboFont"))->comboBox();
        // Picks whichever of the first two entries is not current, so that the index really
        // changes and the list reports it.
        fonts->setCurrentIndex(fonts->currentIndex() == 0 ? 1 : 0);
    });
}

void tst_RichTextWidget::focusReturnsToTheEditor()
{
    using Choice = std::function<void(RichTextWidget *)>;
    QFETCH(Choice, choice);

    // hasFocus() is true only in the active window, so the window is activated and waited for
    // before any focus is checked.
    QApplication::setActiveWindow(m_window.get());
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    m_elsewhere->setFocus();
    QTRY_VERIFY(m_elsewhere->hasFocus());
    // Moving the cursor hands the focus back too; wait for that first.
    m_editor->setPlainText(QStringLiteral("abcd"));
    placeCursor(3, 1);
    QTRY_VERIFY(m_editor->hasFocus());
    // Takes the focus away once more, now that the editor has no cursor change left to answer.
    // Whatever brings it back after this is the choice itself.
    m_elsewhere->setFocus();
    QVERIFY(m_elsewhere->hasFocus());

    choice(m_panel);
    // The panel may hand the focus back through the event loop, so the check keeps processing
    // events, but for no longer than 100 ms.
    QTRY_VERIFY_WITH_TIMEOUT(m_editor->hasFocus(), 100);
}

QUILLORA_TEST_MAIN(tst_RichTextWidget)
#include "tst_richtextwidget.moc"
