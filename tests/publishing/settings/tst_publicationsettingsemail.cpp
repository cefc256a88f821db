/*
 * Drives the email page inside a dialog loaded from one fixed record: tests edit the address, the
 * header and the variable table, then look at what validateSettings or pageValues makes of them.
 * The two part ways on a refused address: validation returns false and leaves the target
 * untouched, while pageValues still gives a full map that mixes stored values with the rows now in
 * the table. Helpers that answer or watch dialogs are created before the call that may open one,
 * because the dialog appears inside that call.
 */
#include "publishing/settings/publicationsettingsemail.h"

#include "publishing/hosting/uiwebsiteproperties.h"

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeView>
#include <QtTest>

#include "support/messageboxanswerer.h"
#include "support/modaldialogwatcher.h"
#include "support/testprogram.h"

namespace {

// The header and the variable list differ from a new record's defaults, so a test can tell kept
// values from restored ones. The same record also serves as an already filled target, to show that
// a refusal changes nothing in it.
CustomConnexionSettings emailRecord()
{
    CustomConnexionSettings settings;
    settings.setHostCode(QStringLiteral("custom"));
    settings.setDefaultEmail(QStringLiteral("kept@example.org"));
    settings.setAdditionalMailHeader(QStringLiteral("-fkept"));
    settings.setEmailVariableList({{QStringLiteral("From"), QStringLiteral("shop@example.org")}});
    return settings;
}

using Variables = QList<QPair<QString, QString>>;

// Gathers the page and the widgets the tests use most. They are owned by the dialog and live
// exactly as long as it does.
class LoadedEmailPage
{
public:
    LoadedEmailPage()
        : dialog(nullptr, QStringLiteral("Space"), emailRecord(), 1)
    {
        dialog.show();
        QCoreApplication::processEvents();
        page = dialog.findChild<PublicationSettingsEmail *>(QStringLiteral("wMail"));
        // Brings the page to the front, so that its table and buttons are visible as they are for
        // a user who edits them.
        dialog.tabWidget()->setCurrentWidget(page);
        address = page->findChild<QLineEdit *>(QStringLiteral("leDefaultEmail"));
        header = page->findChild<QLineEdit *>(QStringLiteral("edit_additionnal_mail_header"));
        table = page->findChild<QTreeView *>(QStringLiteral("tvEmailVariables"));
        add = page->findChild<QToolButton *>(QStringLiteral("sbAddEmailVariable"));
        remove = page->findChild<QToolButton *>(QStringLiteral("sbRemoveEmailVariable"));
    }
    // Reads the table through its model, top to bottom, as name and value pairs. A list keeps the
    // order and repeated names, which a map would lose. Text in an editor that is still open is
    // not included, since it has not reached the model yet.
    Variables rows() const
    {
        Variables found;
        QAbstractItemModel *model = table->model();
        for (int row = 0; row < model->rowCount(); ++row)
            found.append({model->index(row, 0).data().toString(),
                          model->index(row, 1).data().toString()});
        return found;
    }

    UIWebSiteProperties dialog;
    PublicationSettingsEmail *page = nullptr;
    QLineEdit *address = nullptr;
    QLineEdit *header = nullptr;
    QTreeView *table = nullptr;
    QToolButton *add = nullptr;
    QToolButton *remove = nullptr;
};

} // namespace

// Each test loads its own dialog, so rows added or removed in one are never seen by another.
class TestPublicationSettingsEmail : public QObject
{
    Q_OBJECT

private slots:
    void loading();
    void addresses_data();
    void addresses();
    void refusedAddressWritesNothing_data();
    void refusedAddressWritesNothing();
    void nameBeingEditedIsStored();
    void addedRowsShareTheirName();
    void removeButtonFollowsTheSelection();
    void defaultParameters_data();
    void defaultParameters();
    void valuesWithARefusedAddress();
    void shownForEveryTransport();
};

// A missing picture would give a null pixmap of size 0 by 0, so comparing the size is enough to
// prove that it was loaded.
void TestPublicationSettingsEmail::loading()
{
    LoadedEmailPage loaded;
    QCOMPARE(loaded.address->text(), QStringLiteral("kept@example.org"));
    QCOMPARE(loaded.header->text(), QStringLiteral("-fkept"));
    QCOMPARE(loaded.rows(), Variables({{"From", "shop@example.org"}}));
    QVERIFY(!loaded.page->findChild<QCheckBox *>("cb_disable_php_mail_warning")->isChecked());
    // The page's picture is found under the name the page gives it.
    QCOMPARE(loaded.page->findChild<QLabel *>("lMailLogo")->pixmap(Qt::ReturnByValue).size(),
             QSize(36, 36));
}

// Semicolons and commas both separate addresses, with or without blanks, and the list is rewritten
// with a comma and one blank. Nothing but separators comes down to an empty text, which is
// accepted, and a domain needs no dot.
void TestPublicationSettingsEmail::addresses_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::newRow("empty") << "" << "";
    QTest::newRow("separators only") << ";, ;" << "";
    QTest::newRow("domain without a dot") << "a@b" << "a@b";
    QTest::newRow("semicolon and blank") << " x@example.org;  y@example.org "
                                         << "x@example.org, y@example.org";
    QTest::newRow("comma alone") << "x@example.org,y@example.org"
                                 << "x@example.org, y@example.org";
}

// The header is cleaned as well: outer blanks go and an inner run shrinks to one, so two blanks
// before and after -f leave "-f me".
void TestPublicationSettingsEmail::addresses()
{
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    LoadedEmailPage loaded;
    loaded.address->setText(typed);
    loaded.header->setText("  -f  me ");
    loaded.page->findChild<QCheckBox *>("cb_disable_php_mail_warning")->setChecked(true);
    CustomConnexionSettings target;
    QVERIFY(loaded.page->validateSettings(&target, false));
    // The cleaned list is also put back into the field, so the user sees exactly what was stored.
    QCOMPARE(loaded.address->text(), stored);
    QCOMPARE(target.defaultEmail(), stored);
    QCOMPARE(target.additionalMailHeader(), QStringLiteral("-f me"));
    QVERIFY(target.disablePhpMailWarning());
    QCOMPARE(target.emailVariableList(), Variables({{"From", "shop@example.org"}}));
}

// The silent row expects no message box and the two others expect one, so both ways of refusing
// are covered.
void TestPublicationSettingsEmail::refusedAddressWritesNothing_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("silent");
    QTest::newRow("nothing after the at sign") << "a@" << false;
    QTest::newRow("nothing before the at sign") << "@b" << false;
    QTest::newRow("a blank inside, silent") << "x@example.org y" << true;
}

// The target is compared as XML before and after, which covers the whole record at once. The
// header is changed too: if it were written before the address is checked, the two texts would
// differ.
void TestPublicationSettingsEmail::refusedAddressWritesNothing()
{
    QFETCH(QString, typed);
    QFETCH(bool, silent);
    LoadedEmailPage loaded;
    loaded.address->setText(typed);
    loaded.header->setText("-fother");
    MessageBoxAnswerer answerer(QDialogButtonBox::Ok);
    CustomConnexionSettings target = emailRecord();
    const QString before = target.toXmlString("settings", false);
    QVERIFY(!loaded.page->validateSettings(&target, silent));
    QCOMPARE(target.toXmlString("settings", false), before);
    // The refused text stays in the field for the user to correct, unlike an accepted one, which
    // is rewritten.
    QCOMPARE(loaded.address->text(), typed);
    QCOMPARE(answerer.boxes().size(), silent ? 0 : 1);
    if (!silent)
        QVERIFY(answerer.boxes().first().endsWith("|The default email address is not valid.|"));
}

// Adding a variable opens an editor on its name, and text typed there is not in the model until
// the editor closes. Validation therefore has to commit the open editor first; without that,
// New_variable_1 would be stored in place of Reply-To.
void TestPublicationSettingsEmail::nameBeingEditedIsStored()
{
    LoadedEmailPage loaded;
    loaded.add->click();
    const QModelIndex current = loaded.table->currentIndex();
    // The view returns its open editor for the current index, and null if adding a row had not
    // started an edit.
    auto *editor = qobject_cast<QLineEdit *>(loaded.table->indexWidget(current));
    QVERIFY(editor);
    QCOMPARE(editor->text(), QStringLiteral("New_variable_1"));
    editor->setText("Reply-To");
    CustomConnexionSettings target;
    QVERIFY(loaded.page->validateSettings(&target, true));
    QCOMPARE(target.emailVariableList().last().first, QStringLiteral("Reply-To"));
}

// New rows get the same name however many there are; nothing makes it unique.
void TestPublicationSettingsEmail::addedRowsShareTheirName()
{
    LoadedEmailPage loaded;
    loaded.add->click();
    loaded.add->click();
    QAbstractItemModel *model = loaded.table->model();
    QCOMPARE(model->rowCount(), 3);
    QCOMPARE(model->index(1, 0).data().toString(), QStringLiteral("New_variable_1"));
    QCOMPARE(model->index(2, 0).data().toString(), QStringLiteral("New_variable_1"));
    model->setData(model->index(1, 1), "upper");
    model->setData(model->index(2, 1), "lower");
    // A map holds a name once, so the three rows give two entries, and for a repeated name the
    // lower row replaces the upper one.
    const QVariantMap variables = loaded.page->pageValues(true).value("variables").toMap();
    QCOMPARE(variables.size(), 2);
    QCOMPARE(variables.value("New_variable_1").toString(), QStringLiteral("lower"));
}

// Removing needs a current row. Taking out the only one leaves nothing selected, so the button
// must switch itself off again, while adding stays possible with an empty table.
void TestPublicationSettingsEmail::removeButtonFollowsTheSelection()
{
    LoadedEmailPage loaded;
    QVERIFY(loaded.add->isEnabled());
    QVERIFY(!loaded.remove->isEnabled());
    loaded.table->setCurrentIndex(loaded.table->model()->index(0, 0));
    QVERIFY(loaded.remove->isEnabled());
    loaded.remove->click();
    QCOMPARE(loaded.table->model()->rowCount(), 0);
    QVERIFY(!loaded.remove->isEnabled());
    QVERIFY(loaded.add->isEnabled());
}

void TestPublicationSettingsEmail::defaultParameters_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("restored");
    QTest::newRow("yes") << "&Yes" << true;
    QTest::newRow("no") << "&No" << false;
}

// The button asks before it resets. Yes brings back the variables and the header of a new record,
// No leaves them alone, and the default address is kept in both cases.
void TestPublicationSettingsEmail::defaultParameters()
{
    QFETCH(QString, answer);
    QFETCH(bool, restored);
    LoadedEmailPage loaded;
    loaded.address->setText("changed@example.org");
    // Must be in place before the click, which returns only once the question has been answered.
    ModalDialogWatcher watcher;
    watcher.setHandler([&](QWidget *dialog, const QString &) {
        // remove changes the string it is called on, so it works on a copy and the row's own
        // answer stays intact.
        return ModalDialogWatcher::clickButton(dialog, QString(answer).remove('&'));
    });
    loaded.page->findChild<QPushButton *>("bt_default_mail_header")->click();
    QCOMPARE(watcher.seen().size(), 1);
    // The expected rows come from a new record and are not spelled out, so the test follows the
    // default list if that changes.
    const CustomConnexionSettings fresh;
    QCOMPARE(loaded.rows(), restored ? fresh.emailVariableList()
                                     : Variables({{"From", "shop@example.org"}}));
    QCOMPARE(loaded.header->text(),
             restored ? QStringLiteral("-f[mail]") : QStringLiteral("-fkept"));
    QCOMPARE(loaded.address->text(), QStringLiteral("changed@example.org"));
    // The record changes only with a later validation.
    QCOMPARE(loaded.dialog.publicationSettings().additionalMailHeader(), QStringLiteral("-fkept"));
}

// Address, header and warning flag fall back to the stored record, even though the header typed
// here differs. The variables do not: the row just added is already in the map.
void TestPublicationSettingsEmail::valuesWithARefusedAddress()
{
    LoadedEmailPage loaded;
    loaded.address->setText("a@");
    loaded.header->setText("-fother");
    loaded.add->click();
    // Here the answerer only serves to count, proving that reading the values opens no message
    // box.
    MessageBoxAnswerer answerer(QDialogButtonBox::Ok);
    const QVariantMap values = loaded.page->pageValues(true);
    QCOMPARE(values.size(), 4);
    QCOMPARE(values.value("email").toString(), QStringLiteral("kept@example.org"));
    QCOMPARE(values.value("additionalHeader").toString(), QStringLiteral("-fkept"));
    QCOMPARE(values.value("disableWarning").toBool(), false);
    // A QVariantMap lists its keys in sorted order, not in table order.
    QCOMPARE(values.value("variables").toMap().keys(),
             QStringList({"From", "New_variable_1"}));
    QVERIFY(answerer.boxes().isEmpty());
}

// indexOf gives -1 for a page without a tab, so zero or more means that the user can reach it.
// Finding the page by name would not prove that.
void TestPublicationSettingsEmail::shownForEveryTransport()
{
    LoadedEmailPage loaded;
    QVERIFY(loaded.page->isAvailable());
    QVERIFY(loaded.dialog.tabWidget()->indexOf(loaded.page) >= 0);
}

QUILLORA_TEST_MAIN(TestPublicationSettingsEmail)
#include "tst_publicationsettingsemail.moc"
