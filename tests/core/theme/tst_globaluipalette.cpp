/*
 * Checks the default colours of GlobalUIPalette and how it is written to and read from XML. A new
 * object and one that was altered and then reset go through the same comparisons, so construction
 * and resetToDefaults have to agree. The XML tests write with toXmlString or use a short literal,
 * and read with fromXmlString under the matching root element name. Each test builds its own
 * palettes, so none depends on another having run.
 */
#include "core/theme/colorpalette.h"
#include "core/theme/globaluipalette.h"

#include "support/testprogram.h"

#include <QtTest>

class tst_GlobalUIPalette : public QObject
{
    Q_OBJECT

private slots:
    void defaults_data()
    {
        QTest::addColumn<bool>("reset");
        QTest::newRow("new palette") << false;
        QTest::newRow("after reset") << true;
    }

    void defaults()
    {
        QFETCH(bool, reset);
        GlobalUIPalette palette;
        // Three members leave their defaults, two as fixed colours and one as a theme colour, so a
        // reset that skipped one of them would fail below.
        if (reset) {
            palette.color_1 = TrelmColor(QColor(Qt::red));
            palette.color_bg = TrelmColor(2, QPalette::NoRole, 40);
            palette.color_overlay_popup = TrelmColor(QColor(Qt::blue));
            palette.resetToDefaults();
        }
        // The list holds pointers into palette, so it sees the members as they are after the reset
        // and must not outlive the object.
        const QList<QPair<const TrelmColor *, QString>> expected = {
            {&palette.color_bg, "#ffffff"},
            {&palette.color_1, "#e8e8e8"},
            {&palette.color_2, "#b1b2b4"},
            {&palette.color_3, "#000000"},
            {&palette.color_text, "#000000"},
            {&palette.color_text2, "#db007d"},
            {&palette.color_button_text, "#ffffff"},
            {&palette.color_button_background_1, "#6d6e70"},
            {&palette.color_button_border, "#5c5c5e"},
            {&palette.color_button_text_over, "#ffffff"},
            {&palette.color_button_background_1_over, "#48494b"},
            {&palette.color_button_border_over, "#5c5c5e"}};
        for (const auto &entry : expected) {
            QVERIFY(!entry.first->isThemeColor());
            QCOMPARE(entry.first->color(), QColor(entry.second));
        }
        QVERIFY(!palette.color_overlay_popup.isThemeColor());
        QCOMPARE(palette.color_overlay_popup.alphaPercent(), 50);
        // QColor::rgb() reports an alpha of 255 whatever the colour's own alpha, so the
        // half-transparent overlay still equals opaque black here.
        QCOMPARE(palette.color_overlay_popup.color().rgb(), QColor(Qt::black).rgb());
    }

    void storedInOrder()
    {
        const GlobalUIPalette palette;
        QDomDocument document;
        QVERIFY(document.setContent(palette.toXmlString(QStringLiteral("global_ui_settings"), false)));
        QStringList names;
        for (QDomElement child = document.documentElement().firstChildElement(); !child.isNull();
             child = child.nextSiblingElement())
            names << child.tagName();
        QCOMPARE(names, (QStringList{"color_bg", "color_1", "color_2", "color_3", "color_text",
                                     "color_text2", "color_button_text",
                                     "color_button_background_1", "color_button_border",
                                     "color_button_text_over", "color_button_background_1_over",
                                     "color_button_border_over", "color_overlay_popup"}));
    }

    void partialReadKeepsTheRest()
    {
        GlobalUIPalette palette;
        // Green differs from the default #db007d, so the check below tells a kept value from one
        // put back to its default.
        palette.color_text2 = TrelmColor(QColor(Qt::green));
        QVERIFY(palette.fromXmlString(
            QStringLiteral("<global_ui_settings><color_bg><col val=\"@1:80\"/></color_bg>"
                           "</global_ui_settings>"),
            QStringLiteral("global_ui_settings")));
        QVERIFY(palette.color_bg.isThemeColor());
        // The stored text @1:80 means theme colour 1 at 80 percent. Comparing through rgb() leaves
        // the percentage out.
        QCOMPARE(palette.color_bg.color().rgb(), ColorPalette::global().color(1, QPalette::NoRole).rgb());
        QCOMPARE(palette.color_text2.color(), QColor(Qt::green));
        QCOMPARE(palette.color_button_text.color(), QColor(QStringLiteral("#ffffff")));
    }

    void roundTrip()
    {
        GlobalUIPalette palette;
        palette.color_button_border_over = TrelmColor(3, QPalette::Dark, 70);
        // An alpha of 51 is exactly 20 percent of 255, so it would survive being stored as a whole
        // percentage.
        palette.color_overlay_popup = TrelmColor(QColor(10, 20, 30, 51));
        GlobalUIPalette reread;
        QVERIFY(reread.fromXmlString(palette.toXmlString(QStringLiteral("p"), false),
                                     QStringLiteral("p")));
        QVERIFY(reread.isEqual(palette));
    }
};

QUILLORA_TEST_GUILESS_MAIN(tst_GlobalUIPalette)
#include "tst_globaluipalette.moc"
