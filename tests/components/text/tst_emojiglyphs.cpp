#include "components/text/richtextcharformat.h"
#include "components/text/richtextdocument.h"
#include "components/text/richtextlayout.h"
#include "core/values/richtextstyle.h"

#include "support/testprogram.h"

#include <QImage>
#include <QPainter>
#include <QtTest>

#include <functional>

// The editor draws an emoji as its glyph, in its colours, not as an empty
// box: the machine has a font of emoji (Debian's fonts-noto-color-emoji,
// among the packages the README installs).
class TestEmojiGlyphs : public QObject
{
    Q_OBJECT

private slots:
    void drawnInColour_data();
    void drawnInColour();
};

void TestEmojiGlyphs::drawnInColour_data()
{
    QTest::addColumn<QString>("emoji");
    QTest::addColumn<bool>("coloured");
    QTest::newRow("wine glass") << QStringLiteral("\U0001F377") << true;
    QTest::newRow("flag") << QStringLiteral("\U0001F1F5\U0001F1F9") << true;
    // Drawn in greys by the font, but one glyph of its own.
    QTest::newRow("joined family")
        << QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467") << false;
}

namespace {

// The character drawn by the editor's text layout, in black, on white.
QImage drawn(const QString &character)
{
    RichTextStyle style;
    style.setFontSize(32);
    RichTextCharFormat format;
    format.setFromStyle(style);
    RichTextDocument document;
    document.appendText(character, format, -1);
    RichTextLayout layout(&document, nullptr, nullptr);
    layout.layout(false);
    QImage image(64, 64, QImage::Format_ARGB32);
    image.fill(Qt::white);
    if (document.size() != 1)
        return image;
    const QRect cell = document.item(0)->rect();
    QPainter painter(&image);
    document.item(0)->paint(&painter, QPoint(4, 4) - cell.topLeft(), false);
    return image;
}

int count(const QImage &image, const std::function<bool(const QColor &)> &which)
{
    int counted = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            counted += which(image.pixelColor(x, y)) ? 1 : 0;
    }
    return counted;
}

} // namespace

void TestEmojiGlyphs::drawnInColour()
{
    QFETCH(QString, emoji);
    QFETCH(bool, coloured);
    const QImage image = drawn(emoji);
    // What a character no font holds is drawn as: an empty box.
    const QImage box = drawn(QStringLiteral("\U0010FFFD"));
    int differing = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            differing += image.pixel(x, y) != box.pixel(x, y) ? 1 : 0;
    }
    QVERIFY2(differing > 100, qPrintable(QStringLiteral("%1 pixels apart from the box").arg(differing)));
    QVERIFY(count(image, [](const QColor &pixel) { return pixel.value() < 200; }) > 20);
    if (coloured) {
        const int colours = count(image, [](const QColor &pixel) {
            return pixel.saturation() > 80 && pixel.value() > 60;
        });
        QVERIFY2(colours > 20, qPrintable(QStringLiteral("%1 coloured pixels").arg(colours)));
    }
}

QUILLORA_TEST_MAIN(TestEmojiGlyphs)
#include "tst_emojiglyphs.moc"
