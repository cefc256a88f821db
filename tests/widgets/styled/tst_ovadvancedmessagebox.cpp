/*
 * Drives a message box with up to two buttons and the text browser inside it: text markup, link
 * lookup, answers, ways of closing and geometry. A box that has been run or shown deletes itself
 * once it is closed and the event loop runs, so those tests watch it through a QPointer; boxes
 * that never open are deleted by the test. Because exec() blocks, steps for an open box are queued
 * before it is called and run inside its event loop.
 */
#include "core/foundation/applicationlinks.h"
#include "widgets/styled/ovadvancedmessagebox.h"
#include "widgets/styled/ovadvancedtextbrowser.h"

#include "support/testprogram.h"

#include <QApplication>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <functional>

namespace {

// The box has no parent, so the caller has to see to its end. Opening of links is switched off for
// the boxes made here.
OvAdvancedMessageBox *newBox(const QString &text, const QString &button0, const QString &button1)
{
    auto *box = new OvAdvancedMessageBox(nullptr, QStringLiteral("Title"), text, button0, button1);
    box->setOpenLinks(false);
    return box;
}

// Finds a button by its exact text and gives null if there is none; the callers use the result
// unchecked.
QPushButton *buttonWithText(QWidget *box, const QString &text)
{
    const QList<QPushButton *> buttons = box->findChildren<QPushButton *>();
    for (QPushButton *button : buttons) {
        if (button->text() == text)
            return button;
    }
    return nullptr;
}

// Queues a step to run once the box is up; call it just before exec(). The timer fires when the
// event loop of exec() starts. The step may refer to locals of the test, since exec() does not
// return before the box is closed. With the box as context, the timer is dropped if the box is
// destroyed first.
void whileRunning(OvAdvancedMessageBox *box, const std::function<void()> &step)
{
    QTimer::singleShot(0, box, [box, step] {
        QTRY_VERIFY(box->isVisible());
        step();
    });
}

} // namespace

class tst_OvAdvancedMessageBox : public QObject
{
    Q_OBJECT

private slots:
    void textDecoration_data();
    void textDecoration();
    void linkResolution_data();
    void linkResolution();
    void clickedLinkIsReported();
    void buttonAnswers_data();
    void buttonAnswers();
    void escapeAndCloseBeforeExec();
    void closeButtonDuringExec();
    void buttonRowIsCentred_data();
    void buttonRowIsCentred();
    void narrowTextGetsMinimumArea();
};

void tst_OvAdvancedMessageBox::textDecoration_data()
{
    QTest::addColumn<int>("alignment");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<QString>("expected");

    QTest::newRow("plain") << int(Qt::AlignLeft) << QColor() << "a <b>b</b>";
    QTest::newRow("centred") << int(Qt::AlignHCenter) << QColor()
                             << "<div align=center>a <b>b</b></div>";
    // The horizontal part of the flags alone decides on the wrapper.
    QTest::newRow("right, vertical flags ignored") << int(Qt::AlignRight | Qt::AlignVCenter) << QColor()
                                                   << "<div align=right>a <b>b</b></div>";
    // Two horizontal flags at once match neither case, so the text stays as it is.
    QTest::newRow("right and centre: no wrapper") << int(Qt::AlignRight | Qt::AlignHCenter) << QColor()
                                                  << "a <b>b</b>";
    QTest::newRow("own colour") << int(Qt::AlignLeft) << QColor(0x12, 0x34, 0x56)
                                << "<font color='#123456'>a <b>b</b></font>";
    // The alignment goes outside and the colour inside, so the order of the two tags matters to
    // the comparison.
    QTest::newRow("colour, centred") << int(Qt::AlignHCenter) << QColor(Qt::green)
                                     << "<div align=center><font color='#00ff00'>a <b>b</b></font></div>";
}

void tst_OvAdvancedMessageBox::textDecoration()
{
    QFETCH(int, alignment);
    QFETCH(QColor, colour);
    QFETCH(QString, expected);

    OvAdvancedTextBrowser browser(nullptr, "browser");
    QCOMPARE(browser.objectName(), QStringLiteral("browser"));
    browser.setTextAlignment(alignment);
    browser.setText(QStringLiteral("a <b>b</b>"), colour);
    QCOMPARE(browser.text(), expected);
    // An empty text changes nothing.
    browser.setText(QString(), QColor(Qt::red));
    QCOMPARE(browser.text(), expected);
}

void tst_OvAdvancedMessageBox::linkResolution_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("expected");

    QTest::newRow("table") << "faq" << "https://table.example/faq";
    // Blanks around a link are dropped before it is looked up.
    QTest::newRow("table, blanks around") << "  faq \n" << "https://table.example/faq";
    QTest::newRow("own map first") << "shared" << "https://own.example/shared";
    // A link found in neither table comes back as its own target, with the double blank inside
    // reduced to one.
    QTest::newRow("unknown, simplified") << " https://x.example/a  b " << "https://x.example/a b";
    QTest::newRow("case matters") << "FAQ" << "FAQ";
}

void tst_OvAdvancedMessageBox::linkResolution()
{
    QFETCH(QString, link);
    QFETCH(QString, expected);

    setApplicationLink(QStringLiteral("faq"), QStringLiteral("https://table.example/faq"));
    // The name "shared" stands in both tables with different targets, which shows that the
    // browser's own one is asked first. The application's table is common to the program and
    // outlasts this test.
    setApplicationLink(QStringLiteral("shared"), QStringLiteral("https://table.example/shared"));
    OvAdvancedTextBrowser browser;
    browser.setLink(QStringLiteral("shared"), QStringLiteral("https://own.example/shared"));
    QCOMPARE(browser.resolveLink(link), expected);
}

void tst_OvAdvancedMessageBox::clickedLinkIsReported()
{
    setApplicationLink(QStringLiteral("faq"), QStringLiteral("https://table.example/faq"));
    OvAdvancedMessageBox *box = newBox(QStringLiteral("See <a href='faq'>help</a>"),
                                       QStringLiteral("Ok"), QString());
    QSignalSpy reported(box, &OvAdvancedMessageBox::linkClicked);
    auto *browser = box->findChild<OvAdvancedTextBrowser *>();
    QVERIFY(browser);
    // A text shown in red comes back to its own colour when a link is used.
    browser->setText(QStringLiteral("See <a href='faq'>help</a>"), QColor(Qt::red));
    // The signal is sent by hand in place of a mouse click. The blanks around the name must be
    // gone when the box reports the resolved address.
    emit browser->linkActivated(QStringLiteral(" faq "));
    QCOMPARE(reported.count(), 1);
    QCOMPARE(reported.at(0).at(0).toString(), QStringLiteral("https://table.example/faq"));
    QVERIFY(!browser->text().contains(QLatin1String("#ff0000")));
    // This box was never opened, so it does not delete itself.
    delete box;
}

void tst_OvAdvancedMessageBox::buttonAnswers_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("expected");
    QTest::newRow("first") << "Yes" << 0;
    QTest::newRow("second") << "No" << 1;
}

void tst_OvAdvancedMessageBox::buttonAnswers()
{
    QFETCH(QString, button);
    QFETCH(int, expected);

    QPointer<OvAdvancedMessageBox> box = newBox(QStringLiteral("Sure?"), QStringLiteral("Yes"),
                                                QStringLiteral("No"));
    // The buttons are disabled until exec() runs, since before that no one waits for an answer.
    QVERIFY(!buttonWithText(box, button)->isEnabled());
    QSignalSpy clicked(box.data(), &OvAdvancedMessageBox::clicked);
    whileRunning(box, [&] {
        QPushButton *target = buttonWithText(box, button);
        QVERIFY(target->isEnabled());
        QTest::mouseClick(target, Qt::LeftButton);
    });
    // The result of exec() is the index of the button, the same number that clicked() carries: 0
    // for Yes, 1 for No.
    QCOMPARE(box->exec(), expected);
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.at(0).at(0).toInt(), expected);
    // Still there until the event loop runs again, then gone.
    QVERIFY(box);
    QTRY_VERIFY(box.isNull());
}

void tst_OvAdvancedMessageBox::escapeAndCloseBeforeExec()
{
    QPointer<OvAdvancedMessageBox> box = newBox(QStringLiteral("Working"), QStringLiteral("Ok"),
                                                QString());
    // Shown without exec(), the box reports progress and the user can't dismiss it. Escape,
    // reject(), accept() and close() all leave it open; onCloseDialog() ends it.
    box->showModal();
    QVERIFY(QTest::qWaitForWindowExposed(box));
    QTest::keyClick(box, Qt::Key_Escape);
    QVERIFY(box->isVisible());
    box->reject();
    box->accept();
    QVERIFY(box->isVisible());
    // close() returns false when the widget refuses the close event.
    QVERIFY(!box->close());
    QVERIFY(box->isVisible());

    // The program ends it.
    box->onCloseDialog();
    QVERIFY(!box->isVisible());
    QTRY_VERIFY(box.isNull());
}

void tst_OvAdvancedMessageBox::closeButtonDuringExec()
{
    QPointer<OvAdvancedMessageBox> box = newBox(QStringLiteral("Working"), QStringLiteral("Ok"),
                                                QStringLiteral("Cancel"));
    bool escapeIgnored = false;
    whileRunning(box, [&] {
        QTest::keyClick(box, Qt::Key_Escape);
        // Noted here and checked after exec(), because the box is closed in the next step.
        escapeIgnored = box->isVisible();
        // The window's close button takes this road.
        QVERIFY(box->close());
    });
    // Closed without a button, the box answers -1, which can't be mistaken for the index of either
    // button.
    QCOMPARE(box->exec(), -1);
    QVERIFY(escapeIgnored);
    QTRY_VERIFY(box.isNull());
}

void tst_OvAdvancedMessageBox::buttonRowIsCentred_data()
{
    QTest::addColumn<bool>("show0");
    QTest::addColumn<bool>("show1");
    QTest::newRow("both") << true << true;
    QTest::newRow("first only") << true << false;
    QTest::newRow("second only") << false << true;
}

void tst_OvAdvancedMessageBox::buttonRowIsCentred()
{
    QFETCH(bool, show0);
    QFETCH(bool, show1);

    std::unique_ptr<OvAdvancedMessageBox> box(
        newBox(QStringLiteral("Some text"), QStringLiteral("Apply"), QStringLiteral("Cancel all")));
    box->setButtonVisible(0, show0);
    box->setButtonVisible(1, show1);
    // There is no button 7; the call must change nothing that is checked below.
    box->setButtonVisible(7, false);
    QPushButton *first = buttonWithText(box.get(), QStringLiteral("Apply"));
    QPushButton *second = buttonWithText(box.get(), QStringLiteral("Cancel all"));
    // The box is never shown, so isVisible() would be false for both buttons. isVisibleTo() tells
    // whether they would appear along with it.
    QCOMPARE(first->isVisibleTo(box.get()), show0);
    QCOMPARE(second->isVisibleTo(box.get()), show1);

    const int width = box->width();
    // A null rectangle united with another gives that other one, so the row covers just the
    // buttons shown.
    QRect row;
    if (show0)
        row |= first->geometry();
    if (show1)
        row |= second->geometry();
    // right() is the last pixel inside, hence the - 1. In a box 370 wide, a row from 100 to 269
    // leaves 100 on either side. One pixel is allowed for an odd remainder.
    QVERIFY(qAbs(row.left() - (width - row.right() - 1)) <= 1);
    QCOMPARE(row.bottom() + 1, box->height() - 20);
    if (show0 && show1)
        QCOMPARE(second->x() - first->geometry().right() - 1, 20);

    // Centred on the screen.
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    QVERIFY(qAbs(box->geometry().center().x() - screen.center().x()) <= 1);
    QVERIFY(qAbs(box->geometry().center().y() - screen.center().y()) <= 1);
}

void tst_OvAdvancedMessageBox::narrowTextGetsMinimumArea()
{
    std::unique_ptr<OvAdvancedMessageBox> box(newBox(QStringLiteral("x"), QStringLiteral("Ok"), QString()));
    auto *browser = box->findChild<OvAdvancedTextBrowser *>();
    // Even a single letter gets a text area at least 320 wide. The box adds 50 to the width and
    // 100 to the height, 30 of it above the text and 70 below for the button row: an area 320 wide
    // makes a box 370 wide.
    QVERIFY(browser->width() >= 320);
    QCOMPARE(browser->y(), 30);
    QCOMPARE(box->width(), browser->width() + 50);
    QCOMPARE(box->height(), browser->height() + 100);
}

QUILLORA_TEST_MAIN(tst_OvAdvancedMessageBox)
#include "tst_ovadvancedmessagebox.moc"
