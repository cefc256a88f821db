#include "menufontfixture.h"

#include "components/menu/trelmdatadynmenu.h"
#include "components/menu/trelmlanguagedatadynmenu.h"
#include "core/foundation/graphemetext.h"
#include "model/output/htmlelementtemplatecontext.h"

#include "support/testprogram.h"

#include <QRegularExpression>
#include <QtTest>

#include <memory>

namespace {

// What no published page may hold: the replacement character, half of a
// surrogate pair, or a reference to one.
QString brokenCharacter(const QString &markup)
{
    if (markup.contains(QChar(0xFFFD)))
        return QStringLiteral("U+FFFD");
    for (int i = 0; i < markup.size(); ++i) {
        const QChar unit = markup.at(i);
        if (unit.isHighSurrogate() && i + 1 < markup.size() && markup.at(i + 1).isLowSurrogate()) {
            ++i;
            continue;
        }
        if (unit.isSurrogate())
            return QStringLiteral("a lone surrogate at %1").arg(i);
    }
    static const QRegularExpression reference(QStringLiteral("&#(x[0-9a-fA-F]+|[0-9]+);"));
    QRegularExpressionMatchIterator it = reference.globalMatch(markup);
    while (it.hasNext()) {
        const QString digits = it.next().captured(1);
        const uint code = digits.startsWith(QLatin1Char('x')) ? digits.mid(1).toUInt(nullptr, 16)
                                                              : digits.toUInt();
        if (QChar::isSurrogate(code) || code == 0xFFFD)
            return QStringLiteral("the reference %1").arg(digits);
    }
    return QString();
}

} // namespace

// A vertical menu whose one entry's label holds characters of several
// units, laid out as the editor lays it out at every width from one pixel
// to the label's whole width, then written as a published page holds it:
// each cut falls between two characters.
class TestMenuLabelCuts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyWidthCutsBetweenCharacters_data();
    void everyWidthCutsBetweenCharacters();
    void cutStoredInsideACharacter();
};

void TestMenuLabelCuts::initTestCase()
{
    QVERIFY(MenuFontFixture::pinned);
}

void TestMenuLabelCuts::everyWidthCutsBetweenCharacters_data()
{
    QTest::addColumn<QString>("label");
    QTest::newRow("emoji") << QStringLiteral("Vinho tinto \U0001F377 do Douro");
    QTest::newRow("flags") << QStringLiteral("Bandeira \U0001F1F5\U0001F1F9\U0001F1F3\U0001F1F1");
    QTest::newRow("subdivision flag")
        << QStringLiteral("Alba \U0001F3F4\U000E0067\U000E0062\U000E0073\U000E0063\U000E0074\U000E007F");
    QTest::newRow("joined family")
        << QStringLiteral("Fam\u00edlia \U0001F468\u200D\U0001F469\u200D\U0001F467 feliz");
    QTest::newRow("skin tone and keycap")
        << QStringLiteral("Ok \U0001F44D\U0001F3FD 1\uFE0F\u20E3 fim");
    QTest::newRow("marks") << QStringLiteral("Cafe\u0301 Pre\u00e7o \u0928\u092E\u0938\u094D\u0924\u0947");
    QTest::newRow("beyond the basic plane") << QStringLiteral("Nome \U00020BB7 \U0001D11E fim");
}

void TestMenuLabelCuts::everyWidthCutsBetweenCharacters()
{
    QFETCH(QString, label);
    auto menu = std::make_unique<TrelmDataDynMenu>();
    DynMenuDesign &design = menu->menu_graphics;
    design.menu_orientation = DynMenuDesign::Vertical;
    design.height_rootmenu = 14;
    TrelmLanguageDataDynMenu *record = menu->languageData(QStringLiteral("en"));
    DynMenuNode node;
    node.setLabelData(DynMenuLabel(label));
    node.nodeData().link().setWebUrl(QStringLiteral("http://example.test/"));
    menu->menu_data.appendChild(node);
    // The labels as the record keeps them, which the layout reads.
    menu->menu_data.storeLabels(record);

    // The width the whole label takes.
    menu->menu_data.children()[0].layoutLabel(design, true, QSize(4000, 40));
    const int whole = menu->menu_data.children().at(0).labelData().rootWidth();
    QVERIFY(whole > 0);

    QStringList prefixes;
    const QStringList characters = GraphemeText::characters(label);
    for (int k = 0; k <= characters.size(); ++k)
        prefixes.append(characters.mid(0, k).join(QString()));
    int cuts = 0;
    int longest = 0;
    for (int width = 1; width <= whole + 10; ++width) {
        menu->geometry.size = QSize(width, 40);
        menu->menu_data.loadLabels(record);
        menu->menu_data.fitTopMenu(design, menu->geometry.size, record);
        menu->menu_data.storeLabels(record);
        const QString shown = record->labels().value(0).visibleLabel();
        QVERIFY2(prefixes.contains(shown), qPrintable(QStringLiteral("%1 px: %2").arg(width).arg(shown)));
        if (shown != label)
            ++cuts;
        // A wider menu never shows less of the label (where nothing fits,
        // no cut is kept at all).
        if (record->labels().value(0).maxVisible() != 0) {
            QVERIFY2(shown.size() >= longest, qPrintable(QStringLiteral("%1 px").arg(width)));
            longest = shown.size();
        }

        HTMLElementTemplateContext context;
        context.setInternalPreview(false);
        context.setLanguage(QStringLiteral("en"), QStringLiteral("en"));
        const QString markup = menu->generateHtml(&context);
        const QString broken = brokenCharacter(markup);
        QVERIFY2(broken.isEmpty(), qPrintable(QStringLiteral("%1 px: %2").arg(width).arg(broken)));
    }
    // The narrow widths cut the label, at many places; the widest shows it
    // whole.
    QVERIFY2(cuts > characters.size() / 2, qPrintable(QString::number(cuts)));
    QCOMPARE(longest, label.size());
}

void TestMenuLabelCuts::cutStoredInsideACharacter()
{
    // An earlier version kept a cut between the halves of a pair, or
    // between a letter and its mark: the label is shown cut before it.
    DynMenuLabel label(QStringLiteral("Vinho \U0001F377 Cafe\u0301"));
    label.setMaxVisible(7);
    QCOMPARE(label.visibleLabel(), QStringLiteral("Vinho "));
    label.setMaxVisible(13);
    QCOMPARE(label.visibleLabel(), QStringLiteral("Vinho \U0001F377 Caf"));
    label.setMaxVisible(14);
    QCOMPARE(label.visibleLabel(), label.label());
}

QUILLORA_TEST_MAIN(TestMenuLabelCuts)
#include "tst_menulabelcuts.moc"
