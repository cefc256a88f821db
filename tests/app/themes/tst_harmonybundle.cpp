/*
 * Checks the bundle of favourite harmonies: saving to and loading from a file, adding, removing,
 * and reading XML with parts left out. A harmony counts as already present when its rule, main
 * colour and palette colours match, whatever its names are. The tests build their harmonies with
 * one helper and mostly tell the entries apart by their rule number.
 */
#include "app/themes/harmonybundle.h"

#include "support/testfiles.h"
#include "support/testprogram.h"

#include <QTemporaryDir>
#include <QtTest>

// Lets whole harmonies be stored in a test table column and fetched again.
Q_DECLARE_METATYPE(ColorHarmony)

namespace {

// The harmony and its palette each have a name. Both are left empty unless given, so a row can
// differ in names alone.
ColorHarmony harmonyOf(int rule, const QColor &main, const QList<QColor> &colours,
                       const QString &name = QString(), const QString &paletteName = QString())
{
    ColorHarmony harmony;
    harmony.mRule = rule;
    harmony.mMainColor = main;
    harmony.mPalette.setColors(colours);
    harmony.mPalette.setName(paletteName);
    harmony.mName = name;
    return harmony;
}

} // namespace

class tst_HarmonyBundle : public QObject
{
    Q_OBJECT

private slots:
    void firstFavouriteCreatesTheFile()
    {
        QTemporaryDir data;
        // Neither folder exists yet. Loading has to report failure and leave the bundle empty, and
        // the later save has to create the folders as well as the file.
        const QString path = data.filePath("missing/folder/") + HarmonyBundle::fileName();
        HarmonyBundle bundle;
        QVERIFY(!bundle.loadFromFile(path, QString()));
        QVERIFY(bundle.harmonies().isEmpty());

        bundle.addHarmony(harmonyOf(3, QColor(16, 32, 48, 200), {Qt::red, Qt::green}));
        QVERIFY(bundle.saveToFile(path, QString()));
        QVERIFY(path.endsWith("/trelm_harmony.xml"));
        const QByteArray written = TestFiles::readText(path);
        QVERIFY2(written.contains("<harmony_bundle>"), written.constData());
        // Counts opening tags only, so the number equals that of the stored harmonies.
        QCOMPARE(written.count("<OBJECT>"), 1);

        HarmonyBundle reread;
        QVERIFY(reread.loadFromFile(path, QString()));
        QCOMPARE(reread.harmonies().size(), 1);
        const ColorHarmony stored = reread.harmonies().first();
        QCOMPARE(stored.mRule, 3);
        // Alpha below 255 comes back.
        QCOMPARE(stored.mMainColor, QColor(16, 32, 48, 200));
        // The extra parentheses keep the preprocessor from splitting the braced list at its comma
        // into two macro arguments.
        QCOMPARE(stored.mPalette.colors(), (QList<QColor>{Qt::red, Qt::green}));
    }

    void addHarmony_data()
    {
        QTest::addColumn<ColorHarmony>("second");
        // The expected size includes the harmony added first, so 1 means that the second was
        // refused and 2 that it was taken.
        QTest::addColumn<int>("count");

        const QList<QColor> colours{Qt::red, Qt::blue};
        QTest::newRow("same but names") << harmonyOf(1, Qt::red, colours, "other", "other") << 1;
        QTest::newRow("other rule") << harmonyOf(2, Qt::red, colours) << 2;
        QTest::newRow("other main colour") << harmonyOf(1, Qt::blue, colours) << 2;
        QTest::newRow("other colours") << harmonyOf(1, Qt::red, {Qt::red}) << 2;
        // Its rule and main colour are both new, so only the empty palette can be the reason for
        // refusing it.
        QTest::newRow("no colours") << harmonyOf(5, Qt::green, {}) << 1;
    }

    void addHarmony()
    {
        QFETCH(ColorHarmony, second);
        QFETCH(int, count);
        HarmonyBundle bundle;
        bundle.addHarmony(harmonyOf(1, Qt::red, {Qt::red, Qt::blue}, "first"));
        bundle.addHarmony(second);
        QCOMPARE(bundle.harmonies().size(), count);
        // A refused duplicate must not rename the entry already there, and an accepted one must
        // not go in front of it.
        QCOMPARE(bundle.harmonies().first().name(), QStringLiteral("first"));
    }

    void removeAt_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QList<int>>("rulesLeft");
        QTest::newRow("first") << 0 << QList<int>{2, 3};
        QTest::newRow("middle") << 1 << QList<int>{1, 3};
        QTest::newRow("last") << 2 << QList<int>{1, 2};
        // An index outside the list, on either side, removes nothing; it is not clamped to the
        // nearest entry.
        QTest::newRow("negative") << -1 << QList<int>{1, 2, 3};
        QTest::newRow("past the end") << 3 << QList<int>{1, 2, 3};
    }

    void removeAt()
    {
        QFETCH(int, index);
        QFETCH(QList<int>, rulesLeft);
        HarmonyBundle bundle;
        // The rules must differ, since addHarmony() would drop repeats. They also serve as labels
        // for what is left after the removal.
        for (int rule : {1, 2, 3})
            bundle.addHarmony(harmonyOf(rule, Qt::red, {Qt::red}));
        bundle.removeAt(index);
        QList<int> rules;
        for (const ColorHarmony &harmony : bundle.harmonies())
            rules << harmony.mRule;
        QCOMPARE(rules, rulesLeft);
    }

    void missingChildrenReadAsDefaults()
    {
        HarmonyBundle bundle;
        // The entry has no rule and no name, and its main colour is present but empty. It is still
        // read as one harmony and not skipped.
        QVERIFY(bundle.fromXmlString(
            "<harmony_bundle><list><OBJECT><palette><colors val=\"ff0000,\"/></palette>"
            "<main_color val=\"\"/></OBJECT></list></harmony_bundle>",
            QString()));
        QCOMPARE(bundle.harmonies().size(), 1);
        const ColorHarmony harmony = bundle.harmonies().first();
        QCOMPARE(harmony.mRule, 0);
        QCOMPARE(harmony.name(), QString());
        // An empty value must read as an invalid colour, not as black, or writing it again would
        // store a colour that was never chosen.
        QVERIFY(!harmony.mMainColor.isValid());
        // An invalid main colour is written with an empty value.
        QVERIFY(bundle.toXmlString(QString(), false).contains("<main_color val=\"\""));
    }
};

QUILLORA_TEST_GUILESS_MAIN(tst_HarmonyBundle)
#include "tst_harmonybundle.moc"
