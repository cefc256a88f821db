/*
 * Runs the host chooser on the catalogue and English translation found in the installation's datas
 * folder. That catalogue offers no provider, so the tests check that manual configuration still
 * leads to a result and that the dialog's texts are translated. initTestCase must set the current
 * directory before a chooser is built.
 */
#include "publishing/hosting/uichoosehost.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QTranslator>
#include <QtTest>

#include "support/hostchooserclicks.h"
#include "support/interfacetexts.h"
#include "support/testprogram.h"
#include "testpaths.h"

// The chooser over the catalogue the installation ships.
class TestUIChooseHostShipped : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void onlyManualConfiguration();
    void textsAreTranslated();
};

void TestUIChooseHostShipped::initTestCase()
{
    const QString datas = QString::fromLatin1(TestPaths::DatasDir);
    QVERIFY(QFileInfo(datas + QStringLiteral("/products/host_config.xml")).isFile());
    // Moves to the folder that contains datas: for "/x/datas", absolutePath gives "/x". A trailing
    // slash in DatasDir would give "/x/datas" instead.
    QVERIFY(QDir::setCurrent(QFileInfo(datas).absolutePath()));
}

void TestUIChooseHostShipped::onlyManualConfiguration()
{
    UIChooseHost chooser(nullptr, QString());
    chooser.show();
    auto *countries = chooser.findChild<QComboBox *>(QStringLiteral("cbCountries"));
    auto *providers = chooser.findChild<QComboBox *>(QStringLiteral("cbProviders"));
    QCOMPARE(countries->count(), 1);
    QCOMPARE(countries->itemData(0).toString(), QStringLiteral("all"));
    QCOMPARE(providers->count(), 1);
    // The one remaining row is the placeholder, recognised by its empty host code.
    QVERIFY(providers->model()->index(0, 1).data().toString().isEmpty());

    QVERIFY(HostChooserClicks::clickGroupBox(&chooser, QStringLiteral("gbManual")));
    chooser.findChild<QDialogButtonBox *>(QStringLiteral("dbbButtons"))
        ->button(QDialogButtonBox::Ok)
        ->click();
    QCOMPARE(chooser.result(), int(QDialog::Accepted));
    QCOMPARE(chooser.hostCode(), QStringLiteral("custom"));
}

void TestUIChooseHostShipped::textsAreTranslated()
{
    QTranslator english;
    QVERIFY(english.load(QString::fromLatin1(TestPaths::DatasDir) + "/languages/app_en.qm"));
    QCoreApplication::installTranslator(&english);
    // Built after the translator is installed, so its texts are looked up in English from the
    // start.
    UIChooseHost chooser(nullptr, QString());
    const QStringList wrong = InterfaceTexts::untranslated(&chooser);
    const QString placeholder =
        chooser.findChild<QComboBox *>(QStringLiteral("cbProviders"))->itemText(0);
    // The texts are collected first and the translator is removed before the checks, because a
    // failing check returns from the function at once.
    QCoreApplication::removeTranslator(&english);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
    QCOMPARE(placeholder, QStringLiteral("Select your Internet host"));
}

QUILLORA_TEST_MAIN(TestUIChooseHostShipped)
#include "tst_uichoosehostshipped.moc"
