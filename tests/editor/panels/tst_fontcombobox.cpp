/*
 * Tests the font-family chooser, which wraps one inner combo box and relays its changes as
 * currentFontChanged. Fonts go in through setCurrentFont and come back through currentFont and the
 * signal, while setType replaces the inner list and carries the family over. The tests use one
 * font file loaded at the start, so that at least one family beyond the standard ones is known to
 * be present. After a change of kind the inner list has to be fetched again, because the old one
 * is gone.
 */
#include "model/fonts/webfontcatalogue.h"
#include "editor/panels/fontcombobox.h"
#include "editor/panels/internalfontcombobox.h"

#include "support/testprogram.h"

#include <QComboBox>
#include <QFontComboBox>
#include <QFontDatabase>
#include <QSignalSpy>
#include <QtTest>

// The font-family chooser: its own list of standard, web and installed
// families, Qt's list as the other kind, and what each reports.
class tst_FontComboBox : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void ownListStartsWithTheStandardFamilies();
    void shownFamilyMatchesTheBaseName_data();
    void shownFamilyMatchesTheBaseName();
    void blockedSignalsReportNothing();
    void choiceIsReportedOnce();
    void changingTheKindKeepsTheFamily();
    void kindWithoutList();
    void innerListFillsTheWidget_data();
    void innerListFillsTheWidget();
    void ownListShowsTwentyItems();

private:
    QString m_sans;
};

void tst_FontComboBox::initTestCase()
{
    const int id =
        QFontDatabase::addApplicationFont(QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"));
    // The family name is read back from the font database and not written out here. If the file
    // can't be loaded, the list is empty, value(0) gives an empty string, and the check below
    // stops the whole test class before its first test.
    m_sans = QFontDatabase::applicationFontFamilies(id).value(0);
    QVERIFY(!m_sans.isEmpty());
}

void tst_FontComboBox::ownListStartsWithTheStandardFamilies()
{
    FontComboBox chooser;
    QCOMPARE(chooser.type(), FontComboBox::InternalFontCombo);
    auto *list = qobject_cast<InternalFontComboBox *>(chooser.comboBox());
    QVERIFY(list);
    QVERIFY(list->isEditable());

    const QStringList standard = WebFontCatalogue::standardFonts();
    QCOMPARE(standard.size(), 7);
    QStringList texts;
    for (int index = 0; index < list->count(); ++index)
        texts << list->itemText(index);
    // The seven standard families come first and in their own order. Everything from index 7 on is
    // checked to repeat none of them, whatever the letter case.
    QCOMPARE(texts.mid(0, standard.size()), standard);
    for (int index = standard.size(); index < list->count(); ++index) {
        QVERIFY2(!standard.contains(texts.at(index), Qt::CaseInsensitive), qPrintable(texts.at(index)));
        QCOMPARE(list->itemData(index, Qt::ToolTipRole).toString(), texts.at(index));
    }
    // The loaded font must be listed exactly once, with its family as item data as well as text.
    QCOMPARE(texts.count(m_sans), 1);
    QCOMPARE(list->itemData(texts.indexOf(m_sans)).toString(), m_sans);
}

void tst_FontComboBox::shownFamilyMatchesTheBaseName_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("shown");

    QTest::newRow("plain") << "Verdana" << "Verdana";
    // A style word at the end of the family is dropped for the search, so "Arial Bold" selects
    // "Arial". The search minds the letter case, which is why "arial" finds nothing.
    QTest::newRow("bold variant") << "Arial Bold" << "Arial";
    QTest::newRow("regular variant") << "Arial Regular" << "Arial";
    QTest::newRow("other letter case") << "arial" << "";
    QTest::newRow("unknown") << "No Such Family" << "";
}

void tst_FontComboBox::shownFamilyMatchesTheBaseName()
{
    QFETCH(QString, family);
    QFETCH(QString, shown);

    FontComboBox chooser;
    QComboBox *list = chooser.comboBox();
    // Starting on Georgia makes each row a real change, including the rows that end with no entry
    // selected.
    list->setCurrentIndex(list->findText(QStringLiteral("Georgia")));
    QSignalSpy reported(&chooser, &FontComboBox::currentFontChanged);

    chooser.setCurrentFont(QFont(family));
    // The list is editable, so currentText() may still return what the edit field holds when no
    // entry is current. The index is therefore tested first.
    QCOMPARE(list->currentIndex() >= 0 ? list->currentText() : QString(), shown);
    QCOMPARE(reported.count(), 1);
    // A family that is not found is still reported once, with a font whose family is empty.
    QCOMPARE(reported.at(0).at(0).value<QFont>().family().isEmpty(), shown.isEmpty());
}

void tst_FontComboBox::blockedSignalsReportNothing()
{
    for (const FontComboBox::Type kind : {FontComboBox::InternalFontCombo, FontComboBox::QtFontCombo}) {
        FontComboBox chooser;
        chooser.setType(kind);
        QComboBox *list = chooser.comboBox();
        QSignalSpy reported(&chooser, &FontComboBox::currentFontChanged);
        QSignalSpy inner(list, QOverload<int>::of(&QComboBox::currentIndexChanged));

        // Only the chooser is blocked, yet the inner list must stay silent too, while the font
        // itself still changes. Afterwards the inner list has to be back in the state it had
        // before the call, blocked or not.
        chooser.blockSignals(true);
        chooser.setCurrentFont(QFont(m_sans));
        chooser.blockSignals(false);
        QCOMPARE(reported.count(), 0);
        QCOMPARE(inner.count(), 0);
        QCOMPARE(chooser.currentFont().family(), m_sans);
        QVERIFY(!list->signalsBlocked());

        // An inner list blocked before stays blocked.
        list->blockSignals(true);
        chooser.blockSignals(true);
        chooser.setCurrentFont(QFont(QStringLiteral("Georgia")));
        chooser.blockSignals(false);
        QVERIFY(list->signalsBlocked());
    }
}

void tst_FontComboBox::choiceIsReportedOnce()
{
    FontComboBox chooser;
    QComboBox *list = chooser.comboBox();
    // The spy is created after this first selection, so it counts the second one alone.
    list->setCurrentIndex(list->findText(QStringLiteral("Times")));
    QSignalSpy reported(&chooser, &FontComboBox::currentFontChanged);
    list->setCurrentIndex(list->findText(m_sans));
    QCOMPARE(reported.count(), 1);
    QCOMPARE(reported.at(0).at(0).value<QFont>().family(), m_sans);
}

void tst_FontComboBox::changingTheKindKeepsTheFamily()
{
    FontComboBox chooser;
    chooser.setCurrentFont(QFont(m_sans));
    QSignalSpy reported(&chooser, &FontComboBox::currentFontChanged);

    chooser.setType(FontComboBox::QtFontCombo);
    QVERIFY(qobject_cast<QFontComboBox *>(chooser.comboBox()));
    QCOMPARE(chooser.currentFont().family(), m_sans);
    chooser.setType(FontComboBox::InternalFontCombo);
    QVERIFY(qobject_cast<InternalFontComboBox *>(chooser.comboBox()));
    QCOMPARE(chooser.currentFont().family(), m_sans);
    // Replacing the list and selecting the family in the new one must not look like a choice by
    // the user.
    QCOMPARE(reported.count(), 0);

    // The new list is relayed.
    chooser.comboBox()->setCurrentIndex(chooser.comboBox()->findText(QStringLiteral("Courier")));
    QCOMPARE(reported.count(), 1);
    // The lists of the earlier kinds must be deleted, not merely hidden, or more than one would be
    // found here.
    QCOMPARE(chooser.findChildren<QComboBox *>().size(), 1);
}

void tst_FontComboBox::kindWithoutList()
{
    FontComboBox chooser;
    // A value that is neither of the two kinds leaves the chooser without a list. The size hint
    // then has no height to take over and gives -1, and the getter returns a default font.
    chooser.setType(FontComboBox::Type(2));
    QVERIFY(!chooser.comboBox());
    QVERIFY(chooser.findChildren<QComboBox *>().isEmpty());
    QCOMPARE(chooser.sizeHint(), QSize(100, -1));
    QCOMPARE(chooser.currentFont(), QFont());
    // Nothing is compared after this call: it must simply return although there is no list to
    // select in.
    chooser.setCurrentFont(QFont(m_sans));
}

void tst_FontComboBox::innerListFillsTheWidget_data()
{
    QTest::addColumn<int>("kind");

    QTest::newRow("own list") << int(FontComboBox::InternalFontCombo);
    QTest::newRow("Qt's list") << int(FontComboBox::QtFontCombo);
}

void tst_FontComboBox::innerListFillsTheWidget()
{
    QFETCH(int, kind);

    QWidget window;
    auto *chooser = new FontComboBox(&window);
    chooser->setType(FontComboBox::Type(kind));
    QComboBox *list = chooser->comboBox();
    // The hint's width is fixed at 100, and only its height comes from the inner list.
    QCOMPARE(chooser->sizeHint(), QSize(100, list->sizeHint().height()));
    QCOMPARE(chooser->minimumSizeHint(), chooser->sizeHint());

    chooser->setGeometry(5, 5, 180, 40);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The list's geometry is relative to the chooser, so it starts at 0, 0 although the chooser
    // itself sits at 5, 5.
    QCOMPARE(list->geometry(), QRect(0, 0, 180, 40));
    chooser->resize(240, 30);
    QCOMPARE(list->geometry(), QRect(0, 0, 240, 30));

    // A list made while the widget is shown takes its whole rectangle too.
    chooser->setType(FontComboBox::Type(1 - kind));
    // 1 - kind swaps the two kinds, which works as long as their values are 0 and 1.
    QComboBox *rebuilt = chooser->comboBox();
    // Qt does not show a child created under a widget that is already visible, so the chooser has
    // to show the new list itself.
    QVERIFY(rebuilt->isVisible());
    QCOMPARE(rebuilt->geometry(), QRect(0, 0, 240, 30));
    QCOMPARE(chooser->findChildren<QComboBox *>(QString(), Qt::FindDirectChildrenOnly).size(), 1);
}

void tst_FontComboBox::ownListShowsTwentyItems()
{
    InternalFontComboBox list;
    QCOMPARE(list.maxVisibleItems(), 20);
    // Used alone the list is not editable, while the one inside FontComboBox is.
    QVERIFY(!list.isEditable());
    // The standard families carry neither icon nor tool tip.
    QVERIFY(list.itemIcon(0).isNull());
    QVERIFY(!list.itemData(0, Qt::ToolTipRole).isValid());
    QCOMPARE(list.itemData(0).toString(), QStringLiteral("Arial"));
    // The current font has the family only, at default size and style.
    list.setCurrentIndex(list.findText(QStringLiteral("Georgia")));
    QCOMPARE(list.currentFont(), QFont(QStringLiteral("Georgia")));
}

QUILLORA_TEST_MAIN(tst_FontComboBox)
#include "tst_fontcombobox.moc"
