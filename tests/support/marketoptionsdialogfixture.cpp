/*
 * Prepares a private home, data folder and help collection, then offers steps that work the shop
 * settings dialog through its widgets. A SettingsSite writes its settings file and makes its
 * project the current one, so it has to exist before the dialog is created and outlive it. The
 * list helpers identify rows by the code in Qt::UserRole, not by their text. Several steps check
 * with QVERIFY, which on failure leaves just that step.
 */
#include "support/marketoptionsdialogfixture.h"

#include "core/language/languagesupport.h"
#include "market/options/tabtaxes.h"
#include "market/options/uimarketoptions.h"
#include "model/settings/applicationsettings.h"
#include "model/site/projectcontext.h"
#include "support/helpcollectionfixture.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QListWidget>
#include <QStandardPaths>
#include <QTabWidget>
#include <QtTest>

MarketOptionsDialogFixture::SettingsSite::SettingsSite(const Edit &edit)
{
    // Comes first, because the path of the settings file is worked out from the project.
    project.projectContext().setRootFolder(dir.path() + QLatin1Char('/'));
    MarketOptions stored;
    stored.currency_code = QStringLiteral("EUR");
    stored.email_market_notification = QStringLiteral("shop@example.com");
    // The edit runs after the two presets, so it can replace them; an empty one is skipped.
    if (edit)
        edit(stored);
    // A constructor cannot report failure, so the result is kept for the test to check.
    written = stored.writeTo(MarketOptions::settingsFilePath(&project));
    WebProject::setCurrent(&project);
}

MarketOptionsDialogFixture::SettingsSite::~SettingsSite()
{
    // Runs before the members are destroyed, so the current project never points at a dead object.
    WebProject::setCurrent(nullptr);
}

// Reads the file again on each call, so it shows what was saved and not what the constructor put
// together.
MarketOptions MarketOptionsDialogFixture::SettingsSite::stored() const
{
    MarketOptions options;
    options.readFrom(MarketOptions::settingsFilePath(&project));
    return options;
}

void MarketOptionsDialogFixture::enterInstallation()
{
    QVERIFY(m_dir.isValid());
    QCoreApplication::setOrganizationName(QStringLiteral("Brennmark"));
    QCoreApplication::setApplicationName(QStringLiteral("Quillora4"));
    // The environment is changed before the settings singleton is used here, so that paths built
    // from HOME or XDG_CONFIG_HOME fall inside the temporary folder.
    qputenv("HOME", m_dir.filePath(QStringLiteral("home")).toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", m_dir.filePath(QStringLiteral("home/.config")).toLocal8Bit());
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("data")));
    ApplicationSettings::instance().setCustomDataFolder(m_dir.filePath(QStringLiteral("data")));
    QVERIFY(HelpCollectionFixture::build(m_dir.filePath(QStringLiteral("datas/doc")),
                                         QStringLiteral("quillora4"), {QStringLiteral("en")}));
    QVERIFY(QDir::setCurrent(m_dir.path()));
    LanguageSupport::setCurrentLanguage(QStringLiteral("en"));
}

QListWidgetItem *MarketOptionsDialogFixture::itemOfCode(QListWidget *list, const QString &code)
{
    for (int row = 0; row < list->count(); ++row) {
        if (list->item(row)->data(Qt::UserRole).toString() == code)
            return list->item(row);
    }
    return nullptr;
}

QStringList MarketOptionsDialogFixture::codesOf(const QListWidget *list)
{
    QStringList codes;
    for (int row = 0; row < list->count(); ++row)
        codes << list->item(row)->data(Qt::UserRole).toString();
    return codes;
}

void MarketOptionsDialogFixture::selectCodes(QListWidget *list, const QStringList &codes)
{
    // Control-click toggles a row, so the selection must start empty. For the same reason a code
    // given twice would end up unselected.
    list->clearSelection();
    for (const QString &code : codes) {
        QListWidgetItem *item = itemOfCode(list, code);
        QVERIFY2(item, qPrintable(code));
        // A click needs a spot inside the viewport, so the row is scrolled into view before its
        // rectangle is taken.
        list->scrollToItem(item);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier,
                          list->visualItemRect(item).center());
    }
}

void MarketOptionsDialogFixture::pick(QComboBox *combo, int index)
{
    // The choice is made by stepping down from the item before, so index 0 cannot be picked. For
    // index 3 the combo is set to 2 and one Down key moves it on; the final comparison fails if
    // the key skipped a disabled item.
    QVERIFY(index > 0);
    combo->setCurrentIndex(index - 1);
    QTest::keyClick(combo, Qt::Key_Down);
    QCOMPARE(combo->currentIndex(), index);
}

int MarketOptionsDialogFixture::currencyIndex(QComboBox *combo, const QString &code)
{
    // Starts at index 4, so a code that also stands among the entries 0 to 3 is found at its later
    // place. A code found just in those gives -1.
    for (int i = 4; i < combo->count(); ++i) {
        if (combo->itemData(i).toString() == code)
            return i;
    }
    return -1;
}

void MarketOptionsDialogFixture::showOn(UIMarketOptions &dialog, QWidget *page)
{
    // The page is chosen before the dialog shows. The wait matters because keyboard input and
    // focus depend on the window being active.
    dialog.ui.twPages->setCurrentWidget(page);
    dialog.show();
    dialog.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
}

QString MarketOptionsDialogFixture::rowOf(QListWidget *list, const QString &code)
{
    const QListWidgetItem *item = itemOfCode(list, code);
    return item ? item->text() : QString();
}

QString MarketOptionsDialogFixture::nameOf(const QString &code)
{
    return LanguageSupport::countryName(code, QStringLiteral("en"));
}

TabTaxes *MarketOptionsDialogFixture::taxesOf(UIMarketOptions &dialog)
{
    // Found by its object name, so renaming wTaxes in the dialog would make this return null.
    return dialog.findChild<TabTaxes *>(QStringLiteral("wTaxes"));
}
