/*
 * Checks a modal dialog that lists help topics by title and answers with the address of the
 * selected one. The tests reach its widgets by object name or class, so they depend on those names
 * as much as on link() and exec(). A small map from titles to addresses feeds most cases, and a
 * queued user action ends the dialog where it is run with exec().
 */
#include "help/uitopicchooser.h"

#include "support/testprogram.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

class TestUITopicChooser : public QObject
{
    Q_OBJECT

private slots:
    void titlesInCodeUnitOrder();
    void answers_data();
    void answers();
    void nothingSelectedGivesNoAddress();
    void repeatedTitleListedPerOccurrence();
};

namespace {

// The titles are given out of order: QMap sorts its keys by UTF-16 code unit, so Zeta (Z is 0x5A)
// comes before alpha (a is 0x61). The rows are therefore Zeta 0, alpha 1 and beta 2, which the
// tests below count on.
QMap<QString, QUrl> links()
{
    return {{QStringLiteral("beta"), QUrl(QStringLiteral("qthelp://x/doc/beta.html"))},
            {QStringLiteral("alpha"), QUrl(QStringLiteral("qthelp://x/doc/alpha.html"))},
            {QStringLiteral("Zeta"), QUrl(QStringLiteral("qthelp://x/doc/zeta.html"))}};
}

QStringList titles(const QListWidget *list)
{
    QStringList result;
    for (int row = 0; row < list->count(); ++row)
        result << list->item(row)->text();
    return result;
}

} // namespace

void TestUITopicChooser::titlesInCodeUnitOrder()
{
    UITopicChooser chooser(links(), QStringLiteral("index"), nullptr);
    const auto *list = chooser.findChild<QListWidget *>(QStringLiteral("lwTopics"));
    QCOMPARE(titles(list), QStringList({"Zeta", "alpha", "beta"}));
    QCOMPARE(list->currentRow(), 0);
    QVERIFY(list->item(0)->isSelected());
    QCOMPARE(chooser.link().toString(), QStringLiteral("qthelp://x/doc/zeta.html"));
    QCOMPARE(chooser.findChild<QLabel *>(QStringLiteral("lInformations"))->text(),
             QStringLiteral("Choose a topic for <b>index</b>:"));
    QCOMPARE(chooser.windowTitle(), QStringLiteral("Choose Topic"));
}

void TestUITopicChooser::answers_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("link");
    QTest::newRow("display") << "display" << int(QDialog::Accepted) << "qthelp://x/doc/zeta.html";
    QTest::newRow("double click") << "double click" << int(QDialog::Accepted)
                                  << "qthelp://x/doc/beta.html";
    QTest::newRow("close") << "close" << int(QDialog::Rejected) << "";
    QTest::newRow("escape") << "escape" << int(QDialog::Rejected) << "";
}

void TestUITopicChooser::answers()
{
    QFETCH(QString, answer);
    QFETCH(int, result);
    QFETCH(QString, link);
    UITopicChooser chooser(links(), QStringLiteral("index"), nullptr);
    auto *list = chooser.findChild<QListWidget *>(QStringLiteral("lwTopics"));
    // exec() blocks until the dialog closes, so the answer is queued first and runs once the
    // dialog's own event loop is turning. Capturing by reference works because exec() returns
    // before these locals go.
    QTimer::singleShot(0, &chooser, [&]() {
        if (answer == QLatin1String("display")) {
            QTest::mouseClick(chooser.findChild<QPushButton *>(QStringLiteral("pbDisplay")),
                              Qt::LeftButton);
        } else if (answer == QLatin1String("double click")) {
            // Row 2 is beta, while row 0 is selected at the start, so the expected address shows
            // that the double click moved the selection. Mouse events go to the viewport, whose
            // coordinates visualItemRect() uses.
            const QRect rect = list->visualItemRect(list->item(2));
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
            QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, rect.center());
        } else if (answer == QLatin1String("close")) {
            QTest::mouseClick(chooser.findChild<QDialogButtonBox *>()->button(
                                  QDialogButtonBox::Close),
                              Qt::LeftButton);
        } else {
            QTest::keyClick(list, Qt::Key_Escape);
        }
    });
    QCOMPARE(chooser.exec(), result);
    if (result == QDialog::Accepted)
        QCOMPARE(chooser.link().toString(), link);
}

void TestUITopicChooser::nothingSelectedGivesNoAddress()
{
    UITopicChooser chooser(links(), QStringLiteral("index"), nullptr);
    // clearSelection() leaves the current row in place, so an empty address here means that link()
    // goes by the selection and not by the current row.
    chooser.findChild<QListWidget *>()->clearSelection();
    QVERIFY(chooser.link().isEmpty());
    UITopicChooser empty({}, QStringLiteral("index"), nullptr);
    QCOMPARE(empty.findChild<QListWidget *>()->count(), 0);
    QVERIFY(empty.link().isEmpty());
}

void TestUITopicChooser::repeatedTitleListedPerOccurrence()
{
    QMultiMap<QString, QUrl> map;
    map.insert(QStringLiteral("same"), QUrl(QStringLiteral("qthelp://x/doc/1.html")));
    map.insert(QStringLiteral("same"), QUrl(QStringLiteral("qthelp://x/doc/2.html")));
    UITopicChooser chooser(map, QStringLiteral("k"), nullptr);
    const auto *list = chooser.findChild<QListWidget *>();
    QCOMPARE(titles(list), QStringList({"same", "same"}));
    // For equal keys value() returns the one inserted last, here 2.html. Both rows are expected to
    // carry that address.
    const QUrl found = map.value(QStringLiteral("same"));
    QCOMPARE(list->item(0)->data(Qt::UserRole).toUrl(), found);
    QCOMPARE(list->item(1)->data(Qt::UserRole).toUrl(), found);
}

QUILLORA_TEST_MAIN(TestUITopicChooser)
#include "tst_uitopicchooser.moc"
