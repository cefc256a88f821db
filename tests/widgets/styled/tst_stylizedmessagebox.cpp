/*
 * Runs StylizedMessageBox through its static calls and as an object, and checks the answers,
 * icons, texts, wrapping and fonts it shows. The static calls and exec() block, so a test first
 * hands whenModal() a function, which reads the box and closes it from inside the box's own event
 * loop; the test compares afterwards what that function stored in captured variables. Labels are
 * found by their text or by their object name. The font test needs a fresh process with its own
 * fontconfig setup, so the program starts itself again with a special argument and reads three
 * lines from the child's output.
 */
#include "widgets/styled/stylizedlabel.h"
#include "widgets/styled/stylizedmessagebox.h"

#include "support/fixedwidthtext.h"
#include "support/showntext.h"
#include "support/testprogram.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <functional>

namespace {

// Runs answer on the next modal box, once it is up.
void whenModal(const std::function<void(StylizedMessageBox *)> &answer)
{
    // The zero timer fires only once an event loop runs, which is the one of the box opened next.
    // So whenModal() has to come before the blocking call, and answer has to close the box or that
    // call does not return.
    QTimer::singleShot(0, [answer] {
        QTRY_VERIFY(qobject_cast<StylizedMessageBox *>(QApplication::activeModalWidget()));
        answer(qobject_cast<StylizedMessageBox *>(QApplication::activeModalWidget()));
    });
}

// Compares the stored text exactly and returns the first match, or null. A label whose text was
// altered for wrapping is not found this way, so the wrapping tests look labels up by object name.
QLabel *labelWithText(QWidget *box, const QString &text)
{
    const QList<QLabel *> labels = box->findChildren<QLabel *>();
    for (QLabel *label : labels) {
        if (label->text() == text)
            return label;
    }
    return nullptr;
}

// The pixmap of the first label that has one, or a null pixmap. It is a copy, so it may outlive
// the box.
QPixmap iconOf(StylizedMessageBox *box)
{
    const QList<QLabel *> labels = box->findChildren<QLabel *>();
    for (QLabel *label : labels) {
        const QPixmap pixmap = label->pixmap(Qt::ReturnByValue);
        if (!pixmap.isNull())
            return pixmap;
    }
    return QPixmap();
}

// The bounding box of the pixels that pass test.
QRect pixelBounds(const QImage &image, const std::function<bool(QRgb)> &test)
{
    // A null rectangle united with another gives the other, so the first hit sets the bounds. Hits
    // at (3, 4) and (5, 2) give left 3, top 2, width 3 and height 3; without hits the result stays
    // empty.
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (test(image.pixel(x, y)))
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

const char ChildFixedWidthArgument[] = "--child-fixed-width";
// What a box compares character by character: a fingerprint.
const QString FixedLine = QStringLiteral("88:66:AA:BB:1F:il:WM");

// The child: a box with the fixed-width line, which prints the family it
// shows the line in, whether the line's characters share one advance
// there, and fontconfig's first monospace face.
int showFixedWidthLine()
{
    StylizedMessageBox box(nullptr, QPixmap(), QStringLiteral("Title"), QStringLiteral("Text"),
                           QString());
    box.setFixedWidthText(FixedLine);
    auto *label = box.findChild<QLabel *>(QStringLiteral("fixedWidthText"));
    if (!label)
        return 2;
    // A widget that was never shown may not have its final font yet; polishing lets the style set
    // it before it is read.
    label->ensurePolished();
    // The parent process reads these lines by position: 0 is the family shown, 1 the word fixed or
    // proportional, 2 the first monospace family. QFontInfo names the face really matched, not the
    // one asked for.
    std::printf("%s\n%s\n%s\n", qPrintable(QFontInfo(label->font()).family()),
                showsFixedWidth(label->font(), FixedLine) ? "fixed" : "proportional",
                qPrintable(QFontInfo(QFont(QStringLiteral("monospace"))).family()));
    return 0;
}

} // namespace

class tst_StylizedMessageBox : public QObject
{
    Q_OBJECT

private slots:
    void answerIsTheLastClickedButton_data();
    void answerIsTheLastClickedButton();
    void helpKeepsTheBoxOpen();
    void iconsOfTheTwoForms();
    void informativeTextShownOnlyWhenSet();
    void defaultButtonClearsEveryOther();
    void sizeHintIsFixed();
    void labelTextIsEngraved();
    void textsAreShownAsTheyStand_data();
    void textsAreShownAsTheyStand();
    void fixedWidthLineWhateverTheFirstMonospaceFace_data();
    void fixedWidthLineWhateverTheFirstMonospaceFace();
    void longWordsWrapWithinTheScreen_data();
    void longWordsWrapWithinTheScreen();
    void fingerprintOfTheFixedWidthLineStaysWhole_data();
    void fingerprintOfTheFixedWidthLineStaysWhole();
};

void tst_StylizedMessageBox::answerIsTheLastClickedButton_data()
{
    QTest::addColumn<int>("buttons");
    QTest::addColumn<int>("clicked");  // NoButton: Escape
    QTest::addColumn<int>("expected");

    const int ok = QDialogButtonBox::Ok;
    const int cancel = QDialogButtonBox::Cancel;
    const int yes = QDialogButtonBox::Yes;
    const int no = QDialogButtonBox::No;
    const int help = QDialogButtonBox::Help;
    // Escape without a click gives 0, which is NoButton, even where Ok is the only button: closing
    // the box is not taken for a click on it.
    QTest::newRow("ok, escape") << ok << 0 << 0;
    QTest::newRow("ok help, escape") << (ok | help) << 0 << 0;
    QTest::newRow("ok, clicked") << ok << ok << ok;
    QTest::newRow("ok cancel, cancel") << (ok | cancel) << cancel << cancel;
    QTest::newRow("yes no, yes") << (yes | no) << yes << yes;
    QTest::newRow("yes no, no") << (yes | no) << no << no;
}

void tst_StylizedMessageBox::answerIsTheLastClickedButton()
{
    QFETCH(int, buttons);
    QFETCH(int, clicked);
    QFETCH(int, expected);

    // The window title and the bold-faced roles are separate strings here, so a mix-up between
    // windowTitle(), title() and text() shows.
    whenModal([clicked](StylizedMessageBox *box) {
        QCOMPARE(box->windowTitle(), QStringLiteral("Window"));
        QCOMPARE(box->title(), QStringLiteral("Title"));
        QCOMPARE(box->text(), QStringLiteral("Text"));
        if (clicked)
            box->buttonBox()->button(QDialogButtonBox::StandardButton(clicked))->click();
        else
            QTest::keyClick(box, Qt::Key_Escape);
    });
    const int answer = StylizedMessageBox::warning(
        nullptr, QStringLiteral("Window"), QStringLiteral("Title"), QStringLiteral("Text"),
        QString(), QDialogButtonBox::StandardButtons(buttons), QDialogButtonBox::NoButton);
    QCOMPARE(answer, expected);
}

void tst_StylizedMessageBox::helpKeepsTheBoxOpen()
{
    bool stayedOpen = false;
    whenModal([&stayedOpen](StylizedMessageBox *box) {
        // The spy has to exist before the click, since it counts only what is emitted after it is
        // made.
        QSignalSpy help(box, &StylizedMessageBox::helpRequested);
        box->buttonBox()->button(QDialogButtonBox::Help)->click();
        QCOMPARE(help.count(), 1);
        stayedOpen = box->isVisible() && QApplication::activeModalWidget() == box;
        // Escape closes the box but does not replace the answer: Help was the last button clicked,
        // so Help is returned, where Escape alone would give 0.
        QTest::keyClick(box, Qt::Key_Escape);
    });
    const int answer = StylizedMessageBox::information(
        nullptr, QString(), QStringLiteral("Title"), QString(), QString(),
        QDialogButtonBox::Ok | QDialogButtonBox::Help, QDialogButtonBox::NoButton);
    QVERIFY(stayedOpen);
    QCOMPARE(answer, int(QDialogButtonBox::Help));
}

void tst_StylizedMessageBox::iconsOfTheTwoForms()
{
    QSize warningIcon;
    whenModal([&warningIcon](StylizedMessageBox *box) {
        warningIcon = iconOf(box).size();
        box->reject();
    });
    StylizedMessageBox::warning(nullptr, QString(), QString(), QString(), QString(),
                                QDialogButtonBox::Ok, QDialogButtonBox::NoButton);
    QCOMPARE(warningIcon, QSize(32, 32));

    QImage infoIcon;
    whenModal([&infoIcon](StylizedMessageBox *box) {
        infoIcon = iconOf(box).toImage();
        box->reject();
    });
    StylizedMessageBox::information(nullptr, QString(), QString(), QString(), QString(),
                                    QDialogButtonBox::Ok, QDialogButtonBox::NoButton);
    QCOMPARE(infoIcon.size(), QSize(32, 32));
    // QImage takes images of different formats for unequal, so the resource is converted first.
    // Otherwise the check would pass on the format alone and say nothing about the pixels.
    QVERIFY(infoIcon != QImage(QStringLiteral(":/images/about.png")).convertToFormat(infoIcon.format()));
}

void tst_StylizedMessageBox::informativeTextShownOnlyWhenSet()
{
    StylizedMessageBox box(nullptr, QPixmap(), QStringLiteral("T"), QStringLiteral("X"),
                           QStringLiteral("More"));
    box.setStandardButtons(QDialogButtonBox::Ok);
    // The label is looked up once and the pointer used for all three rounds, so
    // setInformativeText() has to change and hide this same label, not replace it.
    QLabel *informative = labelWithText(&box, QStringLiteral("More"));
    QVERIFY(informative);

    bool visible = false;
    whenModal([&](StylizedMessageBox *shown) {
        // isVisible() is false for a child of a hidden window, so it has to be read while the box
        // is up. After exec() it would be false in each round.
        visible = informative->isVisible();
        shown->accept();
    });
    box.exec();
    QVERIFY(visible);

    box.setInformativeText(QString());
    whenModal([&](StylizedMessageBox *shown) {
        visible = informative->isVisible();
        shown->accept();
    });
    box.exec();
    QVERIFY(!visible);

    box.setInformativeText(QStringLiteral("Again"));
    whenModal([&](StylizedMessageBox *shown) {
        visible = informative->isVisible();
        shown->accept();
    });
    box.exec();
    QVERIFY(visible);
    // Title and text stay in the layout.
    QVERIFY(labelWithText(&box, QStringLiteral("T"))->isVisibleTo(&box));
}

void tst_StylizedMessageBox::defaultButtonClearsEveryOther()
{
    StylizedMessageBox box(nullptr, QPixmap(), QString(), QString(), QString());
    box.setStandardButtons(QDialogButtonBox::Yes | QDialogButtonBox::No);
    // A button outside the button box, placed straight into the grid. It shows that
    // setDefaultButton() goes through the dialog's other push buttons too, not just those of
    // buttonBox().
    auto *own = new QPushButton(QStringLiteral("Own"), &box);
    own->setDefault(true);
    own->setAutoDefault(true);
    box.mGridLayout->addWidget(own, 3, 1);
    box.show();
    // hasFocus() is true only in the active window, so the test waits for activation before it
    // checks the focus.
    QApplication::setActiveWindow(&box);
    QVERIFY(QTest::qWaitForWindowActive(&box));

    box.setDefaultButton(QDialogButtonBox::No);
    QPushButton *no = box.buttonBox()->button(QDialogButtonBox::No);
    QPushButton *yes = box.buttonBox()->button(QDialogButtonBox::Yes);
    QVERIFY(no->isDefault());
    QVERIFY(no->hasFocus());
    for (QPushButton *other : {yes, own}) {
        QVERIFY(!other->isDefault());
        // autoDefault has to go as well as default: in a QDialog an auto-default button becomes
        // the default one when it gets the focus, which would undo the choice.
        QVERIFY(!other->autoDefault());
    }

    // A code without a button leaves the default alone.
    box.setDefaultButton(QDialogButtonBox::Cancel);
    QVERIFY(no->isDefault());
}

void tst_StylizedMessageBox::sizeHintIsFixed()
{
    // One box is empty, the other has an icon, 400 and 200 character texts and three buttons. Both
    // must give 400 by 100, so the hint does not follow the content.
    StylizedMessageBox small(nullptr, QPixmap(), QString(), QString(), QString());
    StylizedMessageBox large(nullptr, QPixmap(32, 32), QStringLiteral("A long title"),
                             QString(400, QLatin1Char('w')), QString(200, QLatin1Char('x')));
    large.setStandardButtons(QDialogButtonBox::Yes | QDialogButtonBox::No | QDialogButtonBox::Help);
    QCOMPARE(small.sizeHint(), QSize(400, 100));
    QCOMPARE(large.sizeHint(), QSize(400, 100));
}

void tst_StylizedMessageBox::labelTextIsEngraved()
{
    // The same text without margin and indent shows where the text itself
    // starts; the label's own offsets come on top of it.
    auto render = [](int margin, int indent) {
        StylizedLabel label;
        label.setMargin(margin);
        label.setIndent(indent);
        label.setText(QStringLiteral("HI"));
        QPalette palette = label.palette();
        palette.setColor(QPalette::WindowText, Qt::black);
        label.setPalette(palette);
        label.resize(60, 30);
        return label.grab().toImage().convertToFormat(QImage::Format_RGB32);
    };
    // The limits keep the frame and background out of the text: Qt::gray has a red of 160, well
    // above 80, and the light top of the gradient stays below the full 255 that counts as white.
    const auto dark = [](QRgb pixel) { return qRed(pixel) < 80 && qGreen(pixel) < 80; };
    const auto white = [](QRgb pixel) {
        return qRed(pixel) == 255 && qGreen(pixel) == 255 && qBlue(pixel) == 255;
    };

    const QImage plain = render(0, 0);
    const QImage styled = render(2, 5);
    const QRect plainText = pixelBounds(plain, dark);
    const QRect text = pixelBounds(styled, dark);
    // Without this check a label that draws no dark text would leave an empty rectangle, and the
    // offsets below would be measured from nothing.
    QVERIFY(!plainText.isEmpty());
    // Horizontally margin and indent add up, 2 + 5 = 7; vertically only the margin of 2 counts.
    QCOMPARE(text.topLeft(), plainText.topLeft() + QPoint(7, 2));
    // The white copy lies one pixel lower.
    QCOMPARE(pixelBounds(styled, white).bottom(), text.bottom() + 1);

    // Frame and gradient: grey border, light top, darker bottom.
    QCOMPARE(QColor(styled.pixel(0, 0)), QColor(Qt::gray));
    QCOMPARE(QColor(styled.pixel(59, 29)), QColor(Qt::gray));
    QCOMPARE(QColor(styled.pixel(30, 2)), QColor(0xf6, 0xf7, 0xfa));
    QVERIFY(qRed(styled.pixel(58, 28)) < 0xa0);
}

void tst_StylizedMessageBox::textsAreShownAsTheyStand_data()
{
    // What a box may quote of others: a server's reply, a certificate's
    // names, a file's name.
    QTest::addColumn<QString>("text");
    // A QLabel left at its default Qt::AutoText would take the tags for rich text and hide or
    // restyle part of the message. Each row has to appear character for character instead.
    QTest::newRow("markup") << QStringLiteral(
        "127.0.0.1 as expected.<br><br>Its fingerprint is <b>88:66</b>."
        "<span style=\"font-size:1px;color:transparent\">");
    QTest::newRow("link") << QStringLiteral("<a href=\"https://example.test/\">log in here</a>");
    QTest::newRow("entities") << QStringLiteral("a &amp; b &lt;c&gt;");
    QTest::newRow("line breaks") << QStringLiteral("first\nsecond");
}

void tst_StylizedMessageBox::textsAreShownAsTheyStand()
{
    QFETCH(QString, text);
    // The prefixes make the four texts differ, so labelWithText() finds the right label for each.
    const QString title = QStringLiteral("Title ") + text;
    const QString message = QStringLiteral("Text ") + text;
    const QString informative = QStringLiteral("More ") + text;
    const QString fixed = QStringLiteral("Fixed ") + text;
    QStringList shown;
    bool fixedPitch = false;
    whenModal([&](StylizedMessageBox *box) {
        for (const QString &written : {title, message, informative, fixed}) {
            const QLabel *label = labelWithText(box, written);
            // A missing or hidden label adds an empty string, which keeps the list at four entries
            // and makes the comparison fail at the text concerned.
            shown << (label && label->isVisible() ? shownText(label) : QString());
        }
        if (const QLabel *label = labelWithText(box, fixed))
            fixedPitch = showsFixedWidth(label->font(), fixed);
        box->reject();
    });
    // The fixed-width line comes before the informative text in the arguments, while the list of
    // shown texts has it last.
    StylizedMessageBox::warningWithFixedWidthLine(nullptr, QString(), title, message, fixed,
                                                  informative, QDialogButtonBox::Ok,
                                                  QDialogButtonBox::Ok);
    QCOMPARE(shown, (QStringList{title, message, informative, fixed}));
    QVERIFY(fixedPitch);
}

void tst_StylizedMessageBox::longWordsWrapWithinTheScreen_data()
{
    // A word no line of the box holds, in each of its wrapped texts: the
    // longest host name a certificate may be made out to, or a file's name.
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("word");
    const QString hostName = QString(253, QLatin1Char('a'));
    // Each letter with its accent apart: they stay together.
    const QString accented = QStringLiteral("e\u0301").repeated(120);
    // These are also the object names of the labels, so the test can pass the column straight to
    // findChild(). Three labels with two words each make six rows.
    for (const char *label : {"title", "text", "informativeText"}) {
        QTest::newRow(QByteArray(label) + ", a host name") << label << hostName;
        QTest::newRow(QByteArray(label) + ", combining accents") << label << accented;
    }
}

void tst_StylizedMessageBox::longWordsWrapWithinTheScreen()
{
    QFETCH(QString, label);
    QFETCH(QString, word);
    // A word a line holds is shown as it stands.
    const QString path = QStringLiteral("/home/me/sites/caf\u00e9/index.html");
    QString title = QStringLiteral("Title");
    QString message = QStringLiteral("Text ") + path;
    QString informative = QStringLiteral("More");
    // A reference, not a copy: the long word is appended to whichever of the three strings the row
    // names, and that string is then passed to the box.
    QString &longOne = label == QLatin1String("title")  ? title
                       : label == QLatin1String("text") ? message
                                                        : informative;
    longOne += QStringLiteral(" \u201c") + word + QStringLiteral("\u201d, then more.");

    QRect frame;
    QRect screen;
    QString shown;
    QString shownPath;
    int lines = 0;
    bool apart = false;
    whenModal([&](StylizedMessageBox *box) {
        screen = box->screen()->availableGeometry();
        frame = box->frameGeometry();
        const auto *wrapped = box->findChild<QLabel *>(label);
        shown = shownText(wrapped);
        // Wrapping puts zero-width spaces (U+200B) into long words. One right before the accent
        // U+0301 would part it from its letter.
        apart = wrapped->text().contains(QStringLiteral("\u200b\u0301"));
        // Whole division by the line spacing gives the number of lines: a height of 45 with a
        // spacing of 15 makes 3. Two or more prove that the text wrapped.
        lines = wrapped->height() / wrapped->fontMetrics().lineSpacing();
        shownPath = box->findChild<QLabel *>(QStringLiteral("text"))->text();
        box->reject();
    });
    StylizedMessageBox::warningWithFixedWidthLine(nullptr, QString(), title, message,
                                                  QStringLiteral("AA:BB"), informative,
                                                  QDialogButtonBox::Ok, QDialogButtonBox::Ok);
    QVERIFY2(screen.contains(frame), qPrintable(QStringLiteral("%1 px wide on a %2 px screen")
                                                    .arg(frame.width())
                                                    .arg(screen.width())));
    QCOMPARE(shown, longOne);
    QVERIFY2(lines >= 2, qPrintable(QString::number(lines)));
    QVERIFY(!apart);
    // The path fits on a line, so the label must hold it without any added break characters. In
    // the row where the text itself carries the long word its stored string may have them, so the
    // check is left out.
    if (label != QLatin1String("text"))
        QCOMPARE(shownPath, message);
}

// A fingerprint the fixed-width line shows, which the title names too: the
// title shows it as it stands, to be read as it is (the line makes the box
// as wide), while another word no line holds still wraps.
void tst_StylizedMessageBox::fingerprintOfTheFixedWidthLineStaysWhole_data()
{
    // SSH host keys' fingerprints, twice: wider than half the screen. Base64
    // has '+' and '/', after which a line may break.
    QTest::addColumn<QString>("fingerprint");
    QTest::newRow("letters and digits")
        << QStringLiteral("SHA256:tnExt1HShuCoD7rIyLBNAxFNPo4hKZIljvEt4ohoJyk").repeated(2);
    QTest::newRow("a slash before its end")
        << QStringLiteral("SHA256:NLANyfSYK3kWOmgu6XSyNVr8leQefVGbGksKrdPl4/Y").repeated(2);
    QTest::newRow("slashes and pluses")
        << QStringLiteral("SHA256:u/7+Lq0Qm/zxV+8rT2kYp/Ew9Hc+Ns4Gd/Jb1Ra+Xf6Oe0").repeated(2);
}

void tst_StylizedMessageBox::fingerprintOfTheFixedWidthLineStaysWhole()
{
    QFETCH(QString, fingerprint);
    const QString hostName = QString(253, QLatin1Char('a'));
    QString title;
    QString line;
    whenModal([&](StylizedMessageBox *box) {
        title = box->findChild<QLabel *>(QStringLiteral("title"))->text();
        line = box->findChild<QLabel *>(QStringLiteral("fixedWidthText"))->text();
        box->reject();
    });
    StylizedMessageBox::warningWithFixedWidthLine(
        nullptr, QString(),
        QStringLiteral("The server %1 shows the fingerprint %2.").arg(hostName, fingerprint),
        QString(), fingerprint, QString(), QDialogButtonBox::Ok, QDialogButtonBox::Ok);
    QCOMPARE(line, fingerprint);
    // The full stop is part of the search, so no break character may stand inside the fingerprint
    // or between it and the stop.
    QVERIFY2(title.contains(fingerprint + QLatin1Char('.')), qPrintable(title));
    // The host name must no longer be found in one piece, which shows that it did get break
    // characters. With U+200B removed, the title must equal the original again, so nothing else
    // was added or lost.
    QVERIFY(!title.contains(hostName));
    QCOMPARE(QString(title).remove(QChar(0x200b)),
             QStringLiteral("The server %1 shows the fingerprint %2.").arg(hostName, fingerprint));
}

void tst_StylizedMessageBox::fixedWidthLineWhateverTheFirstMonospaceFace_data()
{
    // The face fontconfig gives first for "monospace", as a desktop or
    // the packages installed set it: none but the machine's own, faces that
    // are fixed-width whether they say so (DejaVu Sans Mono, Liberation
    // Mono) or not (Noto Sans Mono, first once fonts-noto-mono is there, as
    // imagemagick brings it), or a proportional one.
    QTest::addColumn<QString>("first");
    QTest::addColumn<bool>("shownAsItIs");
    // An empty name keeps the machine's configuration. The test returns before it reads the second
    // column in that case, so the false here has no effect.
    QTest::newRow("the machine's own") << QString() << false;
    QTest::newRow("Noto Sans Mono") << QStringLiteral("Noto Sans Mono") << true;
    QTest::newRow("DejaVu Sans Mono") << QStringLiteral("DejaVu Sans Mono") << true;
    QTest::newRow("Liberation Mono") << QStringLiteral("Liberation Mono") << true;
    QTest::newRow("a proportional face") << QStringLiteral("DejaVu Sans") << false;
}

void tst_StylizedMessageBox::fixedWidthLineWhateverTheFirstMonospaceFace()
{
    QFETCH(QString, first);
    QFETCH(bool, shownAsItIs);
    QTemporaryDir dir;
    // Fontconfig reads its configuration inside the process that uses it, so the choice is made
    // through the child's environment and this process keeps its own fonts.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (!first.isEmpty()) {
        // The machine's configuration, with first put ahead of its choice.
        const QString config = dir.filePath(QStringLiteral("fonts.conf"));
        QFile file(config);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The alias comes before the include and binds strongly, so the named family is preferred
        // over what the machine's own rules say, while those rules still supply the rest.
        file.write(QStringLiteral("<?xml version=\"1.0\"?>\n"
                                  "<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n"
                                  "<fontconfig>\n<alias binding=\"strong\">\n"
                                  "<family>monospace</family>\n"
                                  "<prefer><family>%1</family></prefer>\n</alias>\n"
                                  "<include ignore_missing=\"yes\">/etc/fonts/fonts.conf"
                                  "</include>\n"
                                  "</fontconfig>\n")
                       .arg(first)
                       .toUtf8());
        // Closing writes out the buffered text, which has to be on disk before the child starts.
        // The temporary directory lasts until the test returns, after the child has ended.
        file.close();
        environment.insert(QStringLiteral("FONTCONFIG_FILE"), config);
    }
    QProcess child;
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(),
                TestProgram::childArguments({QString::fromLatin1(ChildFixedWidthArgument)}));
    QVERIFY(child.waitForFinished(60000));
    // The child returns 2 if the box has no fixed-width label.
    QCOMPARE(child.exitCode(), 0);
    // The family shown, whether it is fixed-width, fontconfig's first.
    const QStringList shown =
        QString::fromUtf8(child.readAllStandardOutput()).split(QLatin1Char('\n'));
    // Three lines with a newline after each split into four parts, the last one empty. Fewer than
    // three mean that the child did not get to its output, so its error output is shown.
    QVERIFY2(shown.size() >= 3, qPrintable(child.readAllStandardError()));
    QVERIFY2(shown.at(1) == QLatin1String("fixed"), qPrintable(shown.at(0)));
    if (first.isEmpty())
        return;
    // Confirms that the written configuration took effect. It can hold only where the family is
    // installed, since otherwise another face is matched.
    QCOMPARE(shown.at(2), first);
    if (shownAsItIs)
        QCOMPARE(shown.at(0), first);
    else
        QVERIFY(shown.at(0) != first);
}

static int run_tst_stylizedmessagebox(int argc, char *argv[])
{
    // The child's argument is handled before QTest::qExec(), which would try to read it as one of
    // its own options. Both branches create the application before any widget or font and assume
    // 96 dpi, so font sizes do not depend on the screen.
    if (argc == 2 && qstrcmp(argv[1], ChildFixedWidthArgument) == 0) {
        QApplication app(argc, argv);
        app.setAttribute(Qt::AA_Use96Dpi, true);
        return showFixedWidthLine();
    }
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    tst_StylizedMessageBox test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
// The test class is declared in a .cpp with Q_OBJECT, so the moc output has to be included here,
// after the class.
QUILLORA_TEST_CLASS_MAIN(run_tst_stylizedmessagebox)

#include "tst_stylizedmessagebox.moc"
