/*
 * Builds eight dialogs from their generated Ui_ classes and checks what code using them relies on:
 * object names, places, texts, pictures, buttons and connections. Tests that cover several forms
 * take a Form number from their data rows and turn it into a dialog with buildForm(), while tests
 * that need a form's members set up the Ui_ object themselves. Small dialog subclasses record the
 * slots that are called, and a recording translator notes the texts that a form asks for. Every
 * test builds its own dialogs, so none depends on what another left behind.
 */
#include "ui_apppreferencesdialog.h"
#include "ui_newuserdlg.h"
#include "ui_uiabout.h"
#include "ui_uibackupmanager.h"
#include "ui_uiremoveuserconfirmation.h"
#include "ui_uiupdate.h"
#include "ui_userschoicedlg.h"
#include "ui_websitechooserdlg.h"

#include "testpaths.h"

#include "support/testprogram.h"

#include <QMovie>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTranslator>
#include <QtTest>

#include <memory>

namespace {

// The values index the table in info(), so both must keep the same order. A new form also needs a
// case in setupForm(), and one added after Backup needs a new end for the loop in
// formNamesOnlyAnUnnamedDialog_data().
enum Form { UsersChoice, WebSiteChooser, NewUser, RemoveUser, Preferences, About, Update, Backup };

struct FormInfo
{
    const char *name; // also the translation context
    // Size that setupUi() gives the dialog, before it is shown.
    QSize size;
};

// The number is used as an index without a check, so pass only Form values. The table is static,
// which keeps the returned reference valid after the call.
const FormInfo &info(int form)
{
    static const FormInfo forms[] = {
        {"UsersChoiceDlgClass", QSize(499, 539)},
        {"WebSiteChooserDlgClass", QSize(740, 485)},
        {"NewUserDlgClass", QSize(274, 98)},
        {"UIRemoveUserConfirmation", QSize(370, 235)},
        {"AppPreferencesDialogClass", QSize(543, 452)},
        {"UIAbout", QSize(497, 441)},
        {"UIUpdate", QSize(500, 285)},
        {"UIBackupManager", QSize(535, 516)},
    };
    return forms[form];
}

// The Ui_ objects are temporaries. That works because they hold just pointers: the widgets belong
// to the dialog and outlive them. A number without a case leaves the dialog empty.
void setupForm(int form, QDialog *dialog)
{
    switch (form) {
    case UsersChoice: Ui_UsersChoiceDlgClass().setupUi(dialog); break;
    case WebSiteChooser: Ui_WebSiteChooserDlgClass().setupUi(dialog); break;
    case NewUser: Ui_NewUserDlgClass().setupUi(dialog); break;
    case RemoveUser: Ui_UIRemoveUserConfirmation().setupUi(dialog); break;
    case Preferences: Ui_AppPreferencesDialogClass().setupUi(dialog); break;
    case About: Ui_UIAbout().setupUi(dialog); break;
    case Update: Ui_UIUpdate().setupUi(dialog); break;
    case Backup: Ui_UIBackupManager().setupUi(dialog); break;
    }
}

// The caller owns the dialog, and the form's widgets are deleted with it.
std::unique_ptr<QDialog> buildForm(int form)
{
    auto dialog = std::make_unique<QDialog>();
    setupForm(form, dialog.get());
    return dialog;
}

// Returns null when no descendant has both this name and this type. Most callers use the result
// unchecked, so a renamed widget crashes the test; fixedTextsAreNotTranslated() uses the null to
// tell a label from a button.
template<class T = QWidget>
T *child(const QObject *parent, const QString &name)
{
    return parent->findChild<T *>(name);
}

// Double-clicks whatever widget of page lies at point, the way a user does.
void doubleClick(QWidget *page, const QPoint &point)
{
    // childAt() returns the topmost visible child, so a widget lying over another one takes the
    // clicks. That is what chooserSlotsBindByName() relies on.
    QWidget *target = page->childAt(point);
    // A failure leaves only this helper. The calling test is marked as failed but runs on.
    QVERIFY(target);
    // The point is given in the page's coordinates, while the events need those of the widget that
    // receives them, which may be nested deeper.
    const QPoint local = target->mapFrom(page, point);
    QTest::mouseClick(target, Qt::LeftButton, {}, local);
    QTest::mouseDClick(target, Qt::LeftButton, {}, local);
    QTest::mouseRelease(target, Qt::LeftButton, {}, local);
}

// Answers every lookup with a marked text and remembers what was asked.
class RecordingTranslator : public QTranslator
{
public:
    struct Lookup
    {
        QString context;
        QString source;
        // True for any disambiguation, even an empty one; only a null pointer counts as none.
        bool disambiguated;
    };

    // Qt calls this for every text looked up while the translator is installed. \"Close\" comes
    // back as \"<<Close>>\", so a translated text can be told from a fixed one by its first two
    // characters.
    QString translate(const char *context, const char *sourceText, const char *disambiguation,
                      int) const override
    {
        lookups.append({QString::fromUtf8(context), QString::fromUtf8(sourceText),
                        disambiguation != nullptr});
        return QStringLiteral("<<%1>>").arg(QString::fromUtf8(sourceText));
    }
    // No file is loaded, so the base class would call this translator empty, and Qt does not
    // announce a language change for an empty one.
    bool isEmpty() const override { return false; }

    // The lookups made for the form: widgets translate their own texts in
    // the contexts of their classes, and Qt in its own.
    QList<Lookup> formLookups(const QWidget *dialog) const
    {
        // A class that inherits tr() looks texts up under the name of the base class that declares
        // it, so the names of all superclasses are gathered as well.
        QSet<QString> widgetClasses;
        for (const QObject *object : dialog->findChildren<QObject *>()) {
            for (const QMetaObject *meta = object->metaObject(); meta; meta = meta->superClass())
                widgetClasses.insert(QString::fromLatin1(meta->className()));
        }
        QList<Lookup> result;
        for (const Lookup &lookup : lookups) {
            // A lookup in the context PreviewSitesWidget is dropped because such a widget is in
            // the form, while one in WebSiteChooserDlgClass stays. The test on the letter Q works
            // because no form context in info() starts with it; a form named that way would lose
            // all its lookups.
            if (!lookup.context.startsWith(QLatin1Char('Q'))
                && !widgetClasses.contains(lookup.context))
                result.append(lookup);
        }
        return result;
    }

    // Mutable because QTranslator declares translate() const, and the override has to add to the
    // list.
    mutable QList<Lookup> lookups;
};

// Keeps a translator installed for the length of a scope. QVERIFY and QCOMPARE return from the
// test function at once when they fail, and the destructor still removes the translator then. The
// translator is not owned and must be declared before the installer, so that it is destroyed after
// it.
class TranslatorInstaller
{
public:
    explicit TranslatorInstaller(QTranslator *translator) : m_translator(translator)
    {
        QCoreApplication::installTranslator(m_translator);
    }
    ~TranslatorInstaller() { QCoreApplication::removeTranslator(m_translator); }

private:
    QTranslator *m_translator;
};

QString englishQm()
{
    return QString::fromUtf8(TestPaths::DatasDir) + QStringLiteral("/languages/app_en.qm");
}

// A chooser dialog with the two slots that the form binds by name.
class ChooserDialog : public QDialog
{
    Q_OBJECT

public:
    int renames = 0;
    // The indexes refer to the model of the list, so they may be used only while that model
    // exists.
    QList<QModelIndex> opened;

private slots:
    // setupUi() connects slots named on_, object name, _, signal name. Renaming the slot or the
    // form's object breaks the connection without a compile error, and only the counters show it.
    void on_aRenameSelectedProject_triggered() { ++renames; }
    void on_tvProjects_doubleClicked(const QModelIndex &index) { opened.append(index); }
};

// A dialog that overrides accept() like the site chooser does.
class OwnAcceptDialog : public QDialog
{
    Q_OBJECT

public:
    int ownAccepts = 0;

public slots:
    // Does not call QDialog::accept(), so the dialog stays open. That is how the test tells this
    // override from the plain acceptance.
    void accept() override { ++ownAccepts; }
};

// A backup dialog with the eight slots that the form binds by name.
class BackupDialog : public QDialog
{
    Q_OBJECT

public:
    // Names of the clicked buttons in the order of the calls. A slot that was connected twice
    // would leave two entries.
    QStringList called;

private slots:
    void on_tbZipFolder_clicked() { called.append(QStringLiteral("tbZipFolder")); }
    void on_tbZipFile_clicked() { called.append(QStringLiteral("tbZipFile")); }
    void on_tbUnZipFile_clicked() { called.append(QStringLiteral("tbUnZipFile")); }
    void on_tbUnZipFolder_clicked() { called.append(QStringLiteral("tbUnZipFolder")); }
    void on_pbAbort_clicked() { called.append(QStringLiteral("pbAbort")); }
    void on_pbZip_clicked() { called.append(QStringLiteral("pbZip")); }
    void on_pbUnZip_clicked() { called.append(QStringLiteral("pbUnZip")); }
    void on_pbClose_clicked() { called.append(QStringLiteral("pbClose")); }
};

} // namespace

class TestDialogForms : public QObject
{
    Q_OBJECT

private slots:
    void formNamesOnlyAnUnnamedDialog_data();
    void formNamesOnlyAnUnnamedDialog();
    void placedWidgets_data();
    void placedWidgets();
    void textsUseTheFormContext_data();
    void textsUseTheFormContext();
    void fixedTextsAreNotTranslated_data();
    void fixedTextsAreNotTranslated();
    void placeholdersSurviveTranslation_data();
    void placeholdersSurviveTranslation();
    void picturesResolve_data();
    void picturesResolve();
    void buttonBoxesHoldTheirButtons_data();
    void buttonBoxesHoldTheirButtons();
    void buttonsEndTheDialog_data();
    void buttonsEndTheDialog();

    void chooserShowsTheProjectsPage();
    void chooserFrameCoversTheList();
    void chooserSlotsBindByName();
    void siteChooserOkReachesOwnAccept();
    void siteChooserSpacerStaysFixed();
    void siteChooserTreeShowsPages();
    void nameFieldKeepsItsWidth();
    void preferencesStepControlsMoveTogether_data();
    void preferencesStepControlsMoveTogether();
    void preferencesAlwaysAskGreysFormats();
    void preferencesHelpKeepsTheDialogOpen();
    void aboutKeepsItsSize();
    void backupSlotsBindByName_data();
    void backupSlotsBindByName();
    void statePictureStaysSmall_data();
    void statePictureStaysSmall();
    void backupButtonsKeepRight();
};

// One row for each form, named after its class. textsUseTheFormContext_data() uses the same rows.
void TestDialogForms::formNamesOnlyAnUnnamedDialog_data()
{
    QTest::addColumn<int>("form");
    for (int form = UsersChoice; form <= Backup; ++form)
        QTest::newRow(info(form).name) << form;
}

void TestDialogForms::formNamesOnlyAnUnnamedDialog()
{
    QFETCH(int, form);
    QDialog unnamed;
    // An unnamed dialog takes the form's name, which is also the name that placedWidgets_data()
    // gives as the parent of widgets lying directly in the dialog.
    setupForm(form, &unnamed);
    QCOMPARE(unnamed.objectName(), QString::fromLatin1(info(form).name));
    // Compared before the dialog is shown, when no layout or window manager can have changed the
    // size yet.
    QCOMPARE(unnamed.size(), info(form).size);

    QDialog named;
    named.setObjectName(QStringLiteral("ownName"));
    setupForm(form, &named);
    QCOMPARE(named.objectName(), QStringLiteral("ownName"));
    // The form's widgets are still there under their own names.
    QCOMPARE(named.findChildren<QWidget *>().size(), unnamed.findChildren<QWidget *>().size());
}

void TestDialogForms::placedWidgets_data()
{
    QTest::addColumn<int>("form");
    QTest::addColumn<QString>("object");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("geometry"); // null: placed by a layout

    // A default QRect has no width and no height, so isNull() is true for it and placedWidgets()
    // leaves the geometry unchecked.
    const QRect layout;
    // Names each row after form and object, such as \"UIAbout lYears\", so that a failure tells
    // which widget has moved.
    auto row = [](int form, const char *object, const char *className, const char *parent,
                  const QRect &geometry) {
        QTest::addRow("%s %s", info(form).name, object)
            << form << QString::fromLatin1(object) << QString::fromLatin1(className)
            << QString::fromLatin1(parent) << geometry;
    };

    row(UsersChoice, "lFirstTimeVersion", "QLabel", "wFirstTime", QRect(6, 6, 61, 21));
    row(UsersChoice, "lFirstTimeWelcome", "QLabel", "wFirstTime", QRect(0, 20, 499, 16));
    row(UsersChoice, "sbFirstTimeProject", "UsersChoiceButton", "wFirstTime", QRect(86, 138, 332, 87));
    row(UsersChoice, "sbFirstTimeHelp", "UsersChoiceButton", "wFirstTime", QRect(86, 247, 332, 77));
    row(UsersChoice, "sbFirstTimeV3Project", "UsersChoiceButton", "wFirstTimeV3", QRect(86, 138, 332, 87));
    row(UsersChoice, "sbFirstTimeV3Migrate", "UsersChoiceButton", "wFirstTimeV3", QRect(86, 237, 332, 85));
    row(UsersChoice, "lFirstTimeV3Version", "QLabel", "wFirstTimeV3", QRect(6, 6, 61, 21));
    row(UsersChoice, "sbProjectsProject", "UsersChoiceButton", "wProjects", QRect(55, 383, 392, 87));
    row(UsersChoice, "lProjectsVersion", "QLabel", "wProjects", QRect(6, 6, 61, 21));
    row(UsersChoice, "lHorizontalSeparator", "QLabel", "wProjects", QRect(0, 490, 499, 8));
    // This container has a fixed place, but its own children are arranged by a layout. That is why
    // the check box and the button box below have no rectangle.
    row(UsersChoice, "layoutWidget_2", "QWidget", "wProjects", QRect(10, 502, 481, 32));
    row(UsersChoice, "cbShowAtStartup", "QCheckBox", "layoutWidget_2", layout);
    row(UsersChoice, "buttonBox", "QDialogButtonBox", "layoutWidget_2", layout);
    row(UsersChoice, "tvProjects", "QTreeView", "wProjects", QRect(59, 155, 384, 169));
    row(UsersChoice, "lProjectsFrame", "QLabel", "wProjects", QRect(55, 151, 392, 177));
    // The buttons stand in one row under the frame, which ends at 151 + 177 = 328. The last one
    // ends at 348 + 95 = 443, level with the right edge of the list at 59 + 384 = 443.
    row(UsersChoice, "sbProjectsDelete", "StylizedButtonV2", "wProjects", QRect(58, 331, 38, 31));
    row(UsersChoice, "sbProjectsMenu", "StylizedButtonV2", "wProjects", QRect(302, 331, 38, 31));
    row(UsersChoice, "sbProjectsOpen", "StylizedButtonV2", "wProjects", QRect(348, 331, 95, 31));
    row(UsersChoice, "lProjectsTitle", "QLabel", "wProjects", QRect(100, 128, 341, 21));
    row(UsersChoice, "lLogo", "QLabel", "wProjects", QRect(57, 122, 38, 29));

    // A QSplitter becomes the parent of the widgets put into it, so these two are not direct
    // children of the dialog.
    row(WebSiteChooser, "treeView_project", "ResourcesPagesTreeView", "splitter", layout);
    row(WebSiteChooser, "preview", "PreviewSitesWidget", "splitter", layout);
    row(WebSiteChooser, "buttonBox", "QDialogButtonBox", "WebSiteChooserDlgClass", layout);

    row(NewUser, "editName", "QLineEdit", "NewUserDlgClass", layout);
    row(RemoveUser, "lMessage", "QLabel", "UIRemoveUserConfirmation", layout);
    row(RemoveUser, "pbDelete", "QPushButton", "UIRemoveUserConfirmation", layout);

    row(Preferences, "toolBar", "QToolBar", "AppPreferencesDialogClass", layout);
    row(Preferences, "leDataFolder", "QLineEdit", "gbDataFolder", layout);
    row(Preferences, "cb_disable_html_preview", "QCheckBox", "groupBox", layout);
    row(Preferences, "lwImageFormat", "QListWidget", "gbImages", layout);
    row(Preferences, "leCustomBrowser", "QLineEdit", "gbNavigator", layout);
    row(Preferences, "cbSpellChecker", "QCheckBox", "gbSpellChecker", layout);
    row(Preferences, "sbStep", "QSpinBox", "gbGrid", layout);
    row(Preferences, "cbAttraction", "QCheckBox", "wGrid", layout);

    row(About, "lYears", "QLabel", "UIAbout", QRect(155, 360, 201, 16));
    // The banner is 155 high, and the frame below starts at y 155, so the two meet without a gap.
    row(About, "lLogo", "QLabel", "UIAbout", QRect(0, 0, 497, 155));
    row(About, "fBackground", "QFrame", "UIAbout", QRect(14, 155, 471, 146));
    row(About, "lAttentionInformations", "QLabel", "fBackground", layout);
    row(About, "lSociety", "QLabel", "fBackground", layout);
    row(About, "lRights", "QLabel", "UIAbout", QRect(140, 375, 226, 16));
    row(About, "layoutWidget", "QWidget", "UIAbout", QRect(9, 400, 478, 41));
    row(About, "lVersion", "QLabel", "layoutWidget", layout);

    row(Update, "lLoading", "QLabel", "UIUpdate", layout);
    row(Update, "dvDetails", "DetailledView", "UIUpdate", layout);
    row(Update, "lDownloadHomepage", "QLabel", "UIUpdate", layout);

    row(Backup, "leZipFolder", "QLineEdit", "gbZip", layout);
    row(Backup, "tbUnZipFolder", "QToolButton", "gbUnZip", layout);
    row(Backup, "dvDetails", "DetailledView", "UIBackupManager", layout);
    row(Backup, "teLog", "QTextEdit", "UIBackupManager", layout);
}

void TestDialogForms::placedWidgets()
{
    QFETCH(int, form);
    QFETCH(QString, object);
    QFETCH(QString, className);
    QFETCH(QString, parent);
    QFETCH(QRect, geometry);

    auto dialog = buildForm(form);
    // The dialog has to be shown first, since layouts do their work only then and could still move
    // a widget that should stay in its place.
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));

    // The search covers the whole tree, including the stack's pages that are not shown. Exactly
    // one match also means that child() cannot pick a wrong widget of the same name.
    QList<QWidget *> found = dialog->findChildren<QWidget *>(object);
    QCOMPARE(found.size(), 1);
    QWidget *widget = found.first();
    // The class name comes from the meta-object, so a custom widget replaced by its plain Qt base
    // class is noticed.
    QCOMPARE(QString::fromLatin1(widget->metaObject()->className()), className);
    QCOMPARE(widget->parentWidget()->objectName(), parent);
    // Shown and laid out, the absolute places hold.
    if (!geometry.isNull())
        QCOMPARE(widget->geometry(), geometry);
}

void TestDialogForms::textsUseTheFormContext_data()
{
    // The columns are added by the called function too, so nothing else is needed here.
    formNamesOnlyAnUnnamedDialog_data();
}

void TestDialogForms::textsUseTheFormContext()
{
    QFETCH(int, form);
    RecordingTranslator recorder;
    QList<RecordingTranslator::Lookup> lookups;
    {
        // The scope ends the recording before the English file is tried. formLookups() has to run
        // inside it because it reads the classes of the dialog's widgets, and the dialog is gone
        // at the closing brace.
        TranslatorInstaller installed(&recorder);
        const auto dialog = buildForm(form);
        lookups = recorder.formLookups(dialog.get());
    }
    // Without this, a form that asked for nothing would pass, as the loop below would have nothing
    // to check.
    QVERIFY(!lookups.isEmpty());

    QTranslator english;
    QVERIFY(english.load(englishQm()));
    for (const RecordingTranslator::Lookup &lookup : lookups) {
        QCOMPARE(lookup.context, QString::fromLatin1(info(form).name));
        // The English text is looked up without a disambiguation, so the form must not use one
        // either.
        QVERIFY(!lookup.disambiguated);
        // The interface never shows a raw key.
        QVERIFY2(!english.translate(qPrintable(lookup.context), lookup.source.toUtf8().constData())
                      .isEmpty(),
                 qPrintable(lookup.source));
    }
}

void TestDialogForms::fixedTextsAreNotTranslated_data()
{
    QTest::addColumn<int>("form");
    QTest::addColumn<QString>("object");
    QTest::addColumn<QString>("text");
    // A text of the same form that is translated, as proof that the translator was at work.
    QTest::addColumn<QString>("translatedObject");

    QTest::newRow("version of the first start") << int(UsersChoice) << "lFirstTimeVersion"
                                                 << "4.1.16" << "lFirstTimeWelcome";
    // The neighbour here is a check box and not a label, so the test reads its text through
    // QAbstractButton.
    QTest::newRow("version of the import start") << int(UsersChoice) << "lFirstTimeV3Version"
                                                 << "4.1.16" << "cbShowAtStartup";
    QTest::newRow("version of the list") << int(UsersChoice) << "lProjectsVersion" << "4.1.16"
                                         << "lProjectsTitle";
    QTest::newRow("build placeholder") << int(About) << "lBuild" << "BUILD REVISION"
                                       << "lVersion";
    QTest::newRow("years") << int(About) << "lYears" << "2008-2024 BRENNMARK" << "lRights";
}

void TestDialogForms::fixedTextsAreNotTranslated()
{
    QFETCH(int, form);
    QFETCH(QString, object);
    QFETCH(QString, text);
    QFETCH(QString, translatedObject);

    RecordingTranslator recorder;
    TranslatorInstaller installed(&recorder);
    auto dialog = buildForm(form);
    // The recorder marks whatever passes through it, so a version that had been made translatable
    // would read \"<<4.1.16>>\" here.
    QCOMPARE(child<QLabel>(dialog.get(), object)->text(), text);
    // A translated neighbour shows that the translator was asked.
    const QString neighbour = child<QLabel>(dialog.get(), translatedObject)
                                  ? child<QLabel>(dialog.get(), translatedObject)->text()
                                  : child<QAbstractButton>(dialog.get(), translatedObject)->text();
    QVERIFY2(neighbour.startsWith(QLatin1String("<<")), qPrintable(neighbour));
}

void TestDialogForms::placeholdersSurviveTranslation_data()
{
    QTest::addColumn<int>("form");
    QTest::addColumn<QString>("object");
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<bool>("english");

    // The second value contains the first one, which makes a wrong order of the placeholders show
    // up in the test.
    const QStringList removal = {QStringLiteral("myspace"),
                                 QStringLiteral("~removed_myspace_2024-05-01"),
                                 QStringLiteral("/home/me/Documents/Quillora/")};
    QTest::newRow("removal message, source") << int(RemoveUser) << "lMessage" << removal << false;
    QTest::newRow("removal message, English") << int(RemoveUser) << "lMessage" << removal << true;
    QTest::newRow("version, source") << int(About) << "lVersion" << QStringList{"4.2.7"} << false;
    QTest::newRow("version, English") << int(About) << "lVersion" << QStringList{"4.2.7"} << true;
}

void TestDialogForms::placeholdersSurviveTranslation()
{
    QFETCH(int, form);
    QFETCH(QString, object);
    QFETCH(QStringList, values);
    QFETCH(bool, english);

    QTranslator translator;
    // A translator without a loaded file finds nothing, so in the \"source\" rows the form keeps
    // its source texts.
    if (english)
        QVERIFY(translator.load(englishQm()));
    TranslatorInstaller installed(&translator);

    auto dialog = buildForm(form);
    // Filled the way the callers do: one substitution after the other.
    QString text = child<QLabel>(dialog.get(), object)->text();
    // Each arg() call fills the placeholder with the lowest number that is left, so the values
    // must stand in the order of the numbers. A value must not contain a percent sign followed by
    // a digit itself, or the next call would fill that.
    for (const QString &value : values)
        text = text.arg(value);

    // The values must appear in their order, so each search starts behind the previous hit. If a
    // translation swapped the first two, \"myspace\" would be found inside
    // \"~removed_myspace_2024-05-01\", and the search for that longer name would start too late
    // and fail.
    int from = 0;
    for (const QString &value : values) {
        const int at = text.indexOf(value, from);
        // indexOf() gives -1 for a missing value, which is below any start position.
        QVERIFY2(at >= from, qPrintable(text));
        from = at + value.size();
    }
    // A placeholder that is still there means the text has more of them than there are values.
    QVERIFY2(!text.contains(QRegularExpression(QStringLiteral("%\\d"))), qPrintable(text));
}

void TestDialogForms::picturesResolve_data()
{
    QTest::addColumn<int>("form");
    QTest::addColumn<QString>("object");
    QTest::addColumn<QSize>("size"); // null: any size

    // Where a size is given, it equals the size of the label in placedWidgets_data(), so the
    // picture fills its label without scaling.
    QTest::newRow("chooser separator") << int(UsersChoice) << "lHorizontalSeparator" << QSize(499, 8);
    QTest::newRow("chooser frame") << int(UsersChoice) << "lProjectsFrame" << QSize(392, 177);
    QTest::newRow("chooser logo") << int(UsersChoice) << "lLogo" << QSize(38, 29);
    QTest::newRow("site chooser header") << int(WebSiteChooser) << "lLogo" << QSize();
    QTest::newRow("removal") << int(RemoveUser) << "lLogo" << QSize();
    QTest::newRow("about banner") << int(About) << "lLogo" << QSize(497, 155);
    QTest::newRow("backup") << int(Backup) << "lLogo" << QSize();
}

void TestDialogForms::picturesResolve()
{
    QFETCH(int, form);
    QFETCH(QString, object);
    QFETCH(QSize, size);

    auto dialog = buildForm(form);
    const QPixmap pixmap = child<QLabel>(dialog.get(), object)->pixmap(Qt::ReturnByValue);
    // A label given a resource path that does not exist simply stays blank, and only the null
    // pixmap tells of it.
    QVERIFY(!pixmap.isNull());
    // A default QSize is -1 by -1 and so not valid; rows with it check only that a picture is
    // there.
    if (size.isValid())
        QCOMPARE(pixmap.size(), size);
}

void TestDialogForms::buttonBoxesHoldTheirButtons_data()
{
    QTest::addColumn<int>("form");
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("buttons");

    QTest::newRow("chooser") << int(UsersChoice) << "buttonBox" << int(QDialogButtonBox::Close);
    QTest::newRow("site chooser") << int(WebSiteChooser) << "buttonBox"
                                  << int(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QTest::newRow("new name") << int(NewUser) << "buttonBox"
                              << int(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    // The box holds nothing but Cancel, as the removal is confirmed with the separate push button
    // pbDelete.
    QTest::newRow("removal") << int(RemoveUser) << "buttonBox" << int(QDialogButtonBox::Cancel);
    QTest::newRow("preferences")
        << int(Preferences) << "dbbButtons"
        << int(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help);
    QTest::newRow("about") << int(About) << "dbbButtons" << int(QDialogButtonBox::Close);
    QTest::newRow("update") << int(Update) << "dbbButtons"
                            << int(QDialogButtonBox::Ok | QDialogButtonBox::Close);
}

void TestDialogForms::buttonBoxesHoldTheirButtons()
{
    QFETCH(int, form);
    QFETCH(QString, box);
    QFETCH(int, buttons);

    auto dialog = buildForm(form);
    auto *buttonBox = child<QDialogButtonBox>(dialog.get(), box);
    QVERIFY(buttonBox);
    QCOMPARE(int(buttonBox->standardButtons()), buttons);
    // Each standard button is one bit: Ok and Cancel set two bits, so two buttons are expected.
    // The count also finds a button added with a text of its own, which standardButtons() does not
    // report.
    QCOMPARE(buttonBox->buttons().size(), qPopulationCount(quint32(buttons)));
    QCOMPARE(dialog->findChildren<QDialogButtonBox *>().size(), 1);
}

void TestDialogForms::buttonsEndTheDialog_data()
{
    QTest::addColumn<int>("form");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("standardButton"); // NoButton: the push button itself
    QTest::addColumn<int>("result");         // -1: the dialog stays open

    // Close has the reject role in a QDialogButtonBox, so it ends the dialog like Cancel.
    QTest::newRow("chooser Close") << int(UsersChoice) << "buttonBox"
                                   << int(QDialogButtonBox::Close) << int(QDialog::Rejected);
    QTest::newRow("site chooser Cancel") << int(WebSiteChooser) << "buttonBox"
                                         << int(QDialogButtonBox::Cancel) << int(QDialog::Rejected);
    QTest::newRow("new name OK") << int(NewUser) << "buttonBox" << int(QDialogButtonBox::Ok)
                                 << int(QDialog::Accepted);
    QTest::newRow("new name Cancel") << int(NewUser) << "buttonBox"
                                     << int(QDialogButtonBox::Cancel) << int(QDialog::Rejected);
    QTest::newRow("removal Cancel") << int(RemoveUser) << "buttonBox"
                                    << int(QDialogButtonBox::Cancel) << int(QDialog::Rejected);
    // With NoButton the name in the second column is that of a push button and not of a button
    // box.
    QTest::newRow("removal confirmed") << int(RemoveUser) << "pbDelete"
                                       << int(QDialogButtonBox::NoButton) << int(QDialog::Accepted);
    QTest::newRow("preferences OK") << int(Preferences) << "dbbButtons"
                                    << int(QDialogButtonBox::Ok) << int(QDialog::Accepted);
    QTest::newRow("preferences Cancel") << int(Preferences) << "dbbButtons"
                                        << int(QDialogButtonBox::Cancel) << int(QDialog::Rejected);
    // Help has a role of its own that neither accepts nor rejects. The mark for staying open is -1
    // because 0 is already QDialog::Rejected.
    QTest::newRow("preferences Help") << int(Preferences) << "dbbButtons"
                                      << int(QDialogButtonBox::Help) << -1;
    QTest::newRow("about Close") << int(About) << "dbbButtons" << int(QDialogButtonBox::Close)
                                 << int(QDialog::Rejected);
    QTest::newRow("update Ok") << int(Update) << "dbbButtons" << int(QDialogButtonBox::Ok)
                               << int(QDialog::Accepted);
    QTest::newRow("update Close") << int(Update) << "dbbButtons" << int(QDialogButtonBox::Close)
                                  << int(QDialog::Rejected);
}

void TestDialogForms::buttonsEndTheDialog()
{
    QFETCH(int, form);
    QFETCH(QString, button);
    QFETCH(int, standardButton);
    QFETCH(int, result);

    auto dialog = buildForm(form);
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    // Created before the click, so that the signal sent while the dialog closes is counted.
    QSignalSpy finished(dialog.get(), &QDialog::finished);

    QAbstractButton *clicked = nullptr;
    if (standardButton == QDialogButtonBox::NoButton) {
        clicked = child<QPushButton>(dialog.get(), button);
    } else {
        auto *box = child<QDialogButtonBox>(dialog.get(), button);
        // button() returns null if the box lacks this button, which the check below the branches
        // catches.
        clicked = box->button(QDialogButtonBox::StandardButton(standardButton));
    }
    QVERIFY(clicked);
    QTest::mouseClick(clicked, Qt::LeftButton);

    if (result < 0) {
        QVERIFY(dialog->isVisible());
        QCOMPARE(finished.count(), 0);
    } else {
        QVERIFY(!dialog->isVisible());
        // Exactly one signal: two connections from the same button would otherwise go unnoticed.
        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished.first().first().toInt(), result);
    }
}

void TestDialogForms::chooserShowsTheProjectsPage()
{
    auto dialog = buildForm(UsersChoice);
    auto *states = child<QStackedWidget>(dialog.get(), QStringLiteral("swStates"));
    QCOMPARE(states->count(), 3);
    QCOMPARE(states->widget(0)->objectName(), QStringLiteral("wFirstTime"));
    QCOMPARE(states->widget(1)->objectName(), QStringLiteral("wFirstTimeV3"));
    // The form opens on its last page. The two pages for a first start stay hidden until the index
    // is changed.
    QCOMPARE(states->currentIndex(), 2);
    QCOMPARE(states->currentWidget()->objectName(), QStringLiteral("wProjects"));

    // The only button closes.
    const QList<QAbstractButton *> buttons =
        child<QDialogButtonBox>(dialog.get(), QStringLiteral("buttonBox"))->buttons();
    QCOMPARE(buttons.size(), 1);
}

void TestDialogForms::chooserFrameCoversTheList()
{
    auto dialog = buildForm(UsersChoice);
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    QWidget *page = child(dialog.get(), QStringLiteral("wProjects"));
    auto *tree = child<QTreeView>(dialog.get(), QStringLiteral("tvProjects"));
    auto *frame = child<QLabel>(dialog.get(), QStringLiteral("lProjectsFrame"));

    // The frame reaches four pixels beyond the list on each side: (55, 151, 392, 177) shrunk by 4
    // gives (59, 155, 384, 169), the place of the list.
    QCOMPARE(frame->geometry().adjusted(4, 4, -4, -4), tree->geometry());
    // The frame lies above the list, everywhere over it.
    for (const QPoint &point : {tree->geometry().topLeft(), tree->geometry().center(),
                                tree->geometry().bottomRight()})
        QCOMPARE(page->childAt(point), frame);

    // The frame's picture is see-through where the list is.
    const QImage picture = frame->pixmap(Qt::ReturnByValue).toImage();
    // Both places are in the page's coordinates, so the difference is a point in the picture:
    // (250, 239) less (55, 151) gives (195, 88). This holds because the picture is as large as its
    // label.
    const QPoint insideList = tree->geometry().center() - frame->geometry().topLeft();
    QCOMPARE(qAlpha(picture.pixel(insideList)), 0);
    // Near the corner, four pixels inside the list's edge, to show that the opening is not just in
    // the middle.
    QCOMPARE(qAlpha(picture.pixel(QPoint(8, 8))), 0);

    // And the list lets the page show through.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        // A palette keeps separate colours for each group, so a background that was clear only
        // while active would turn up as soon as the window lost the focus.
        QCOMPARE(tree->palette().color(group, QPalette::Base).alpha(), 0);
        QCOMPARE(tree->palette().color(group, QPalette::Window).alpha(), 0);
    }
}

void TestDialogForms::chooserSlotsBindByName()
{
    ChooserDialog dialog;
    Ui_UsersChoiceDlgClass form;
    form.setupUi(&dialog);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    // The action is triggered directly, so this checks the connection by name and not the
    // shortcut, which is compared separately.
    form.aRenameSelectedProject->trigger();
    QCOMPARE(dialog.renames, 1);
    QCOMPARE(form.aRenameSelectedProject->shortcut(), QKeySequence(QStringLiteral("Alt+R")));

    QStandardItemModel model;
    model.appendRow(new QStandardItem(QStringLiteral("my space")));
    form.tvProjects->setModel(&model);
    // visualRect() answers in the coordinates of the viewport, which is why the point is mapped to
    // the page before the clicks.
    const QPoint onItem = form.tvProjects->visualRect(model.index(0, 0)).center();
    // An item scrolled or laid out of sight would make the clicks below miss, and the first half
    // of the test would then pass for the wrong reason.
    QVERIFY(form.tvProjects->viewport()->rect().contains(onItem));

    // Covered by the frame, the list gets no clicks...
    const QPoint onPage = form.tvProjects->viewport()->mapTo(form.wProjects, onItem);
    QCOMPARE(form.wProjects->childAt(onPage), form.lProjectsFrame);
    doubleClick(form.wProjects, onPage);
    QVERIFY(dialog.opened.isEmpty());

    // ...until the frame lets them through, as the dialog has it do.
    form.lProjectsFrame->setAttribute(Qt::WA_TransparentForMouseEvents);
    // childAt() passes over widgets with this attribute and so reaches the viewport, the part of
    // an item view that receives the mouse.
    QCOMPARE(form.wProjects->childAt(onPage), form.tvProjects->viewport());
    doubleClick(form.wProjects, onPage);
    // Exactly one entry, so the earlier double-click on the frame left nothing behind either.
    QCOMPARE(dialog.opened.size(), 1);
    QCOMPARE(dialog.opened.first(), model.index(0, 0));
}

void TestDialogForms::siteChooserOkReachesOwnAccept()
{
    OwnAcceptDialog dialog;
    Ui_WebSiteChooserDlgClass form;
    form.setupUi(&dialog);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    QTest::mouseClick(form.buttonBox->button(QDialogButtonBox::Ok), Qt::LeftButton);
    // The form connects to accept(), which is virtual, so the override in the subclass runs
    // although the form knows only QDialog.
    QCOMPARE(dialog.ownAccepts, 1);
    // The override decides: the plain acceptance did not run.
    QVERIFY(dialog.isVisible());
}

void TestDialogForms::siteChooserSpacerStaysFixed()
{
    QDialog dialog;
    Ui_WebSiteChooserDlgClass form;
    form.setupUi(&dialog);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    const int tabHeight = form.tabWidget->height();
    // The height is checked before and after the growth, since a spacer that could stretch might
    // happen to have the right height at first.
    QCOMPARE(form.spacerItem->geometry().height(), 20);
    QCOMPARE(form.gridLayout->itemAtPosition(1, 0)->widget(), form.lLogo);

    dialog.resize(dialog.width(), dialog.height() + 300);
    // All 300 pixels must go to the tab widget. The check is repeated for a while because the
    // window system may apply the new size later.
    QTRY_COMPARE(form.tabWidget->height(), tabHeight + 300);
    QCOMPARE(form.spacerItem->geometry().height(), 20);
    // The spacer must remain the second item of its layout.
    QCOMPARE(form.vboxLayout->indexOf(form.spacerItem), 1);
}

void TestDialogForms::siteChooserTreeShowsPages()
{
    QDialog dialog;
    Ui_WebSiteChooserDlgClass form;
    form.setupUi(&dialog);
    // These are properties set by the form, so the dialog need not be shown.
    QVERIFY(!form.treeView_project->templateMode());
    QVERIFY(form.treeView_project->itemsExpandable());
    QCOMPARE(form.splitter->orientation(), Qt::Horizontal);
    QCOMPARE(form.splitter->widget(0), form.treeView_project);
    QCOMPARE(form.splitter->widget(1), form.preview);
    QCOMPARE(form.tabWidget->count(), 1);
    QCOMPARE(form.tabWidget->currentWidget(), form.tab_project);
}

void TestDialogForms::nameFieldKeepsItsWidth()
{
    QDialog dialog;
    Ui_NewUserDlgClass form;
    form.setupUi(&dialog);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(form.editName->width(), 250);

    dialog.resize(700, 300);
    // Waits until the new width has arrived; checking the field sooner would compare it in the
    // old, narrow dialog.
    QTRY_COMPARE(dialog.width(), 700);
    QCOMPARE(form.editName->width(), 250);
}

void TestDialogForms::preferencesStepControlsMoveTogether_data()
{
    QTest::addColumn<bool>("bySlider");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("shown");

    QTest::newRow("slider") << true << 10 << 10;
    QTest::newRow("spin box") << false << 17 << 17;
    // The range runs from 4 to 30, so 40 is cut to 30, and 2 in the next row is raised to 4. Both
    // controls have to show the cut value.
    QTest::newRow("spin box above the range") << false << 40 << 30;
    QTest::newRow("spin box below the range") << false << 2 << 4;
    QTest::newRow("slider to the top") << true << 30 << 30;
}

void TestDialogForms::preferencesStepControlsMoveTogether()
{
    QFETCH(bool, bySlider);
    QFETCH(int, value);
    QFETCH(int, shown);

    QDialog dialog;
    Ui_AppPreferencesDialogClass form;
    form.setupUi(&dialog);
    QCOMPARE(form.sStep->value(), 4);
    QCOMPARE(form.sbStep->value(), 4);

    // The slider follows to 12 as well. The two controls set each other, which ends by itself
    // because valueChanged is sent only when a value really changes.
    form.sbStep->setValue(12); // away from the form's value, so every row moves
    if (bySlider)
        form.sStep->setValue(value);
    else
        form.sbStep->setValue(value);
    // No event loop is run in between, so the other control must have been set directly by the
    // signal.
    QCOMPARE(form.sStep->value(), shown);
    QCOMPARE(form.sbStep->value(), shown);
}

void TestDialogForms::preferencesAlwaysAskGreysFormats()
{
    QDialog dialog;
    Ui_AppPreferencesDialogClass form;
    form.setupUi(&dialog);
    // The form opens on the general page, and a widget on a hidden page cannot be clicked like one
    // on screen.
    form.stackedWidget->setCurrentWidget(form.wImages);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QVERIFY(form.lwImageFormat->isEnabled());

    // The click goes to the left end, where the check mark is. A click without a position would
    // hit the centre of the widget, which can lie beyond the label's text when a layout stretches
    // the box, and would then do nothing.
    QTest::mouseClick(form.cbImageAlwaysShowDialog, Qt::LeftButton, {},
                      QPoint(5, form.cbImageAlwaysShowDialog->height() / 2));
    QVERIFY(form.cbImageAlwaysShowDialog->isChecked());
    QVERIFY(!form.lwImageFormat->isEnabled());

    // Changed by code this time: the list has to follow the state of the box and not just the
    // mouse.
    form.cbImageAlwaysShowDialog->setChecked(false);
    QVERIFY(form.lwImageFormat->isEnabled());
}

void TestDialogForms::preferencesHelpKeepsTheDialogOpen()
{
    QDialog dialog;
    Ui_AppPreferencesDialogClass form;
    form.setupUi(&dialog);
    QCOMPARE(form.stackedWidget->currentWidget(), form.wGeneral);
    // The comparison covers the order as well as the set of actions, so a moved tool button fails
    // here.
    QCOMPARE(form.toolBar->actions(),
             (QList<QAction *>{form.aGeneral, form.aImages, form.aWeb, form.aLanguages, form.aGrid}));
    for (QAction *action : form.toolBar->actions()) {
        QVERIFY(action->isCheckable());
        // An icon whose picture cannot be found gives a null pixmap at the tool bar's size.
        QVERIFY2(!action->icon().pixmap(form.toolBar->iconSize()).isNull(),
                 qPrintable(action->objectName()));
    }

    QSignalSpy help(form.dbbButtons, &QDialogButtonBox::helpRequested);
    // click() works without showing the dialog. What counts is that the box reports the request.
    form.dbbButtons->button(QDialogButtonBox::Help)->click();
    QCOMPARE(help.count(), 1);
}

void TestDialogForms::aboutKeepsItsSize()
{
    QDialog dialog;
    Ui_UIAbout form;
    form.setupUi(&dialog);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(dialog.size(), QSize(497, 441));
    // Only the frame is laid out: the dialog has no layout that could resize it.
    QVERIFY(!dialog.layout());
    QVERIFY(form.lAttentionInformations->wordWrap());
    // The notice has to stand above the company line; the next checks only make sense in this
    // order.
    QVERIFY(form.verticalLayout_2->indexOf(form.lAttentionInformations)
            < form.verticalLayout_2->indexOf(form.lSociety));
    // The notice fits into the frame.
    QVERIFY(form.lAttentionInformations->geometry().bottom() < form.lSociety->geometry().top());
    // The label's place is relative to the frame it lies in, so it is compared with the frame's
    // height and not with the frame's place in the dialog.
    QVERIFY(form.lSociety->geometry().bottom() <= form.fBackground->height());
}

void TestDialogForms::backupSlotsBindByName_data()
{
    QTest::addColumn<QString>("button");
    for (const char *name : {"tbZipFolder", "tbZipFile", "tbUnZipFile", "tbUnZipFolder", "pbAbort",
                             "pbZip", "pbUnZip", "pbClose"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void TestDialogForms::backupSlotsBindByName()
{
    QFETCH(QString, button);
    BackupDialog dialog;
    Ui_UIBackupManager form;
    form.setupUi(&dialog);

    // Tool buttons and push buttons are both found through their common base class. click() does
    // nothing on a disabled button, so these buttons must also be enabled in the form as built.
    child<QAbstractButton>(&dialog, button)->click();
    // The single entry shows that the right slot ran, and that it ran once.
    QCOMPARE(dialog.called, QStringList{button});
}

void TestDialogForms::statePictureStaysSmall_data()
{
    QTest::addColumn<int>("form");
    QTest::addColumn<QString>("label");
    // Resource to put into the label; empty leaves what the form itself shows.
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QSize>("limit");
    QTest::addColumn<bool>("exact"); // else at most the limit

    const QString large = QStringLiteral(":/mod_about/mod_about/about.jpg");
    const QString animation = QStringLiteral(":/images/loading.gif");
    const QSize backup(22, 22);
    const QSize update(30, 30);
    // The label keeps 22 by 22 even with no picture, so nothing around it moves when one appears.
    QTest::newRow("backup, nothing") << int(Backup) << "lStateLogo" << QString() << backup << true;
    QTest::newRow("backup, large picture") << int(Backup) << "lStateLogo" << large << backup << true;
    QTest::newRow("backup, animation") << int(Backup) << "lStateLogo" << animation << backup << true;
    // This label may be smaller than its limit, so only the upper bound is checked.
    QTest::newRow("update, form's picture") << int(Update) << "lLoading" << QString() << update << false;
    QTest::newRow("update, large picture") << int(Update) << "lLoading" << large << update << false;
    QTest::newRow("update, animation") << int(Update) << "lLoading" << animation << update << false;
}

void TestDialogForms::statePictureStaysSmall()
{
    QFETCH(int, form);
    QFETCH(QString, label);
    QFETCH(QString, shown);
    QFETCH(QSize, limit);
    QFETCH(bool, exact);

    auto dialog = buildForm(form);
    auto *picture = child<QLabel>(dialog.get(), label);
    // The label does not own the movie. Made after the dialog, it is destroyed first, when nothing
    // is shown any more.
    QMovie movie(QStringLiteral(":/images/loading.gif"));
    if (shown.endsWith(QLatin1String(".gif"))) {
        QVERIFY(movie.isValid());
        picture->setMovie(&movie);
        movie.start();
    } else if (!shown.isEmpty()) {
        picture->setPixmap(QPixmap(shown));
    }
    // The state text is filled in where the form has such a label, so that the picture is measured
    // next to a text. Forms without it are left alone.
    if (auto *state = child<QLabel>(dialog.get(), QStringLiteral("lState")))
        state->setText(QStringLiteral("Backing up the site..."));
    // Larger than both forms, which are 535 by 516 and 500 by 285, so the layout has spare room
    // that it could wrongly give to the picture.
    dialog->resize(900, 700);
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    if (exact) {
        QCOMPARE(picture->size(), limit);
    } else {
        QVERIFY2(picture->width() <= limit.width() && picture->height() <= limit.height(),
                 qPrintable(QStringLiteral("%1 x %2").arg(picture->width()).arg(picture->height())));
    }
}

void TestDialogForms::backupButtonsKeepRight()
{
    QDialog dialog;
    Ui_UIBackupManager form;
    form.setupUi(&dialog);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const int closeWidth = form.pbClose->width();
    // right() is the last column inside the button, so this number is one more than the free
    // pixels. That does no harm, as the same formula is used after resizing.
    const int rightGap = dialog.width() - form.pbClose->geometry().right();

    dialog.resize(dialog.width() + 400, dialog.height());
    // Repeated until the new width has been laid out.
    QTRY_COMPARE(dialog.width() - form.pbClose->geometry().right(), rightGap);
    QCOMPARE(form.pbClose->width(), closeWidth);
    QVERIFY(form.pbAbort->geometry().right() < form.pbZip->geometry().left());
    // At a width of 935 the leftmost of these buttons must start beyond 467, so the added space
    // has gone to their left and not between them.
    QVERIFY(form.pbAbort->x() > dialog.width() / 2);
}

// The classes with Q_OBJECT are defined in this source file, so their meta-object code comes from
// the .moc included below. Without that include the program would not link.
QUILLORA_TEST_MAIN(TestDialogForms)
#include "tst_dialogforms.moc"
