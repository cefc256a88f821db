/*
 * Drives the language transfer dialog against a page read from a fixture, checking its form, the
 * entries it lists, the word preview and the answer it returns. init() builds the chain each test
 * relies on: a current project with three languages, a page belonging to it, and a view that has
 * been given that page. Each behavioural test then constructs its own dialog from an
 * edited-language code, the project's codes and the shared view, selects an entry by row or mouse,
 * and reads the label text, result() or selectedLanguage(). The _data functions supply the rows
 * for the test of the same name.
 */
#include "editor/dialogs/multilanguagestransfertdlg.h"
#include "editor/view/wysiwygtrelmaticview.h"
#include "model/site/trelmdatageneric.h"
#include "model/search/searchindexer.h"
#include "model/site/resourcereferenceoperation.h"
#include "model/site/sitelanguagesettings.h"
#include "model/site/webpagedata.h"
#include "model/site/webproject.h"
#include "core/serialization/xmlmappinglist.h"
#include "testpaths.h"

#include "support/testprogram.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

#include <memory>

namespace {

// Reads the codes in row order from the item data, independently of the displayed labels. An empty
// string stands for the entry of data without language; an item with no data under the role would
// read the same.
QStringList transferCodesOf(const QListWidget *list)
{
    QStringList codes;
    for (int row = 0; row < list->count(); ++row)
        codes << list->item(row)->data(MultiLanguagesTransfertDlg::language_code_role).toString();
    return codes;
}

QStringList transferLabelsOf(const QListWidget *list)
{
    QStringList labels;
    for (int row = 0; row < list->count(); ++row)
        labels << list->item(row)->text();
    return labels;
}

// A component whose items are indexed under their location, as the items
// of an album or a catalogue are: its English words come as "word@item".
class LocatedWordsComponent : public TrelmDataGeneric
{
public:
    // The base class indexes first, then the extra words are added. Other operation types, other
    // languages and a null searchIndex add nothing here, so only the English preview can change.
    void applyOperation(ResourceReferenceOperation *operation) override
    {
        TrelmDataGeneric::applyOperation(operation);
        if (operation->type() == ResourceReferenceOperation::OP_INDEXATION_SEARCH_ENGINE
            && operation->searchIndex && operation->language == QLatin1String("en")) {
            operation->searchIndex->indexText(QStringLiteral("en"), QStringLiteral("Apple 2048"),
                                              QStringLiteral("item1"), 1);
        }
    }
};

} // namespace

// The choice of the language whose texts the edited page takes over, over
// a page of a site in French, English and German: the sources offered, the
// preview of their words and the answer.
class tst_MultiLanguagesTransfertDlg : public QObject
{
    Q_OBJECT

    // The class's own signals and slots, in declaration order.
    static QStringList ownMethods(const QMetaObject &meta)
    {
        // Counting from methodOffset() leaves out everything inherited from the base classes. The
        // access suffix makes a change of visibility show up in a comparison, just as a renamed,
        // added or reordered method does.
        QStringList methods;
        for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
            const QMetaMethod method = meta.method(i);
            methods << QString::fromLatin1(method.methodSignature())
                           + (method.access() == QMetaMethod::Private     ? " private"
                              : method.access() == QMetaMethod::Protected ? " protected"
                                                                          : " public");
        }
        return methods;
    }

private slots:
    void init()
    {
        m_project = std::make_unique<WebProject>();
        SiteLanguageSettings languages;
        languages.setMultilanguage(true);
        languages.setLanguages({"fr", "en", "de"});
        m_project->setLanguageSettings(languages);
        // The project is current before the page is parsed and the view built, and stays so until
        // cleanup() has destroyed both.
        WebProject::setCurrent(m_project.get());

        QFile file(QLatin1String(TestPaths::SourceDir)
                   + QStringLiteral("/tests/app/data/transfertsite/index.wpml"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        m_page = std::make_unique<WebPageData>(m_project.get(), QStringLiteral("index.wpml"));
        QVERIFY(m_page->fromXmlString(QString::fromUtf8(file.readAll()), QStringLiteral("web_page")));
        QCOMPARE(m_page->components().count(), 1);

        m_window = std::make_unique<QWidget>();
        // The window is given as parent, so the view goes away with m_window and must not be
        // deleted separately.
        m_view = new WysiwygTrelmaticView(m_window.get());
        m_view->attachToMainWindow(m_window.get());
        m_view->onWebProject_reading_page(m_page.get());
    }

    void cleanup()
    {
        // Teardown runs against the order of construction: the window with the view that was
        // handed the page, then the page that was handed the project. The current project is
        // cleared before the object is freed, so the global pointer never refers to a destroyed
        // project.
        m_window.reset();
        m_page.reset();
        WebProject::setCurrent(nullptr);
        m_project.reset();
    }

    void form()
    {
        MultiLanguagesTransfertDlg dialog(nullptr, "fr", languages(), m_view);
        QCOMPARE(dialog.objectName(), QStringLiteral("MultiLanguagesTransfertDlgClass"));
        QCOMPARE(dialog.size(), QSize(385, 366));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("MultiLanguagesTransfertDlg"));
        QCOMPARE(dialog.findChild<QLabel *>("main_description")->text(),
                 QStringLiteral("main_description"));
        QCOMPARE(dialog.findChild<QGroupBox *>("groupBox")->title(),
                 QStringLiteral("Texte Information"));
        QCOMPARE(dialog.languageList()->maximumWidth(), 150);
        QCOMPARE(dialog.textInformation()->textFormat(), Qt::RichText);
        QCOMPARE(dialog.textInformation()->text(), QString());
        QCOMPARE(dialog.findChild<QDialogButtonBox *>("buttonBox")->standardButtons(),
                 QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
        // "-1" means nothing was chosen. An empty string could not say so, since it is the code of
        // the data without language.
        QCOMPARE(dialog.selectedLanguage(), QStringLiteral("-1"));
    }

    void ownSlots()
    {
        // The lists are compared in order, so moving a declaration in the dialog class fails this
        // test too.
        QCOMPARE(ownMethods(MultiLanguagesTransfertDlg::staticMetaObject),
                 (QStringList{"onItemActivated(QListWidgetItem*,QListWidgetItem*) public",
                              "onDoubleClicked(QListWidgetItem*) public"}));
    }

    // The edited language is never offered as its own source. When one is given, an entry with an
    // empty code comes first and the remaining languages keep the project's order: "de" gives "",
    // "fr", "en". With no edited language, all three are listed and the empty entry is absent.
    void sourcesOffered_data()
    {
        QTest::addColumn<QString>("current");
        QTest::addColumn<QStringList>("codes");
        QTest::addColumn<QStringList>("labels");

        QTest::newRow("no current language")
            << QString() << QStringList({"fr", "en", "de"})
            << QStringList({"French", "English", "German"});
        QTest::newRow("French edited") << "fr" << QStringList({"", "en", "de"})
                                       << QStringList({"label_unlocalized_datas", "English",
                                                       "German"});
        QTest::newRow("German edited") << "de" << QStringList({"", "fr", "en"})
                                       << QStringList({"label_unlocalized_datas", "French",
                                                       "English"});
        // Compared exactly: a code in other letters is another language.
        QTest::newRow("letter case counts") << "FR" << QStringList({"", "fr", "en", "de"})
                                            << QStringList({"label_unlocalized_datas", "French",
                                                            "English", "German"});
    }

    void sourcesOffered()
    {
        QFETCH(QString, current);
        QFETCH(QStringList, codes);
        QFETCH(QStringList, labels);
        MultiLanguagesTransfertDlg dialog(nullptr, current, languages(), m_view);
        QCOMPARE(transferCodesOf(dialog.languageList()), codes);
        QCOMPARE(transferLabelsOf(dialog.languageList()), labels);
        // Nothing is preselected, which is why the preview starts empty.
        QVERIFY(!dialog.languageList()->currentItem());
        QCOMPARE(dialog.textInformation()->text(), QString());
    }

    void previewOfTheEntry_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("preview");

        // Each word once, numbers left out, in plain text order; page and
        // component texts together.
        QTest::newRow("English") << "en" << "5 words:<br>apple bold hello welcome zebra";
        QTest::newRow("French") << "fr"
                                << "8 words:<br>amis bienvenue bonjour chez frais les nous produits";
        // A language without words still gets the heading, with nothing after the line break.
        QTest::newRow("German, no text") << "de" << "0 words:<br>";
        QTest::newRow("data without language") << "" << "2 words:<br>accueil general";
    }

    void previewOfTheEntry()
    {
        QFETCH(QString, code);
        QFETCH(QString, preview);
        const QString storedBefore = m_page->toXmlString(QStringLiteral("web_page"), true);
        // Editing "it", which the site lacks, keeps all four sources available: "", "fr", "en",
        // "de". The code is appended to the list returned by value, so the project's settings stay
        // as they were.
        MultiLanguagesTransfertDlg dialog(nullptr, "it", languages() << "it", m_view);
        const int row = transferCodesOf(dialog.languageList()).indexOf(code);
        // Row -1 would merely clear the selection, so a missing code is reported here rather than
        // as a wrong preview.
        QVERIFY(row >= 0);
        dialog.languageList()->setCurrentRow(row);
        QCOMPARE(dialog.textInformation()->text(), preview);
        // Only shown: the page is unchanged.
        QCOMPARE(m_page->toXmlString(QStringLiteral("web_page"), true), storedBefore);
    }

    void locatedWordsCountOnce()
    {
        // "apple@item1" is the page's "apple"; "2048@item1" is a number.
        m_page->components().append(std::make_unique<LocatedWordsComponent>());
        // With French edited the rows are "", "en", "de", so row 1 below is English. The component
        // was appended beforehand, and the count still stays at 5.
        MultiLanguagesTransfertDlg dialog(nullptr, "fr", languages(), m_view);
        dialog.languageList()->setCurrentRow(1);
        QCOMPARE(dialog.textInformation()->text(),
                 QStringLiteral("5 words:<br>apple bold hello welcome zebra"));
    }

    // Rows index the list "", "en", "de", and -1 selects nothing. OK without an entry is still
    // Accepted, so a caller has to check for "-1" as well as the result. Cancel gives "-1" even
    // though English was the current row.
    void answers_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("selected");

        QTest::newRow("OK without an entry") << -1 << "ok" << int(QDialog::Accepted) << "-1";
        QTest::newRow("OK on a language") << 2 << "ok" << int(QDialog::Accepted) << "de";
        QTest::newRow("OK on the data without language")
            << 0 << "ok" << int(QDialog::Accepted) << "";
        QTest::newRow("Cancel") << 1 << "cancel" << int(QDialog::Rejected) << "-1";
    }

    void answers()
    {
        QFETCH(int, row);
        QFETCH(QString, how);
        QFETCH(int, result);
        QFETCH(QString, selected);

        MultiLanguagesTransfertDlg dialog(nullptr, "fr", languages(), m_view);
        // The row is set only once the window is exposed; otherwise the focus could replace the -1
        // of the first case with a real row.
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // The list view makes a row current when it takes the focus.
        dialog.languageList()->setCurrentRow(row);
        auto *buttons = dialog.findChild<QDialogButtonBox *>("buttonBox");
        QTest::mouseClick(buttons->button(how == QLatin1String("ok") ? QDialogButtonBox::Ok
                                                                    : QDialogButtonBox::Cancel),
                          Qt::LeftButton);
        QTRY_VERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), result);
        QCOMPARE(dialog.selectedLanguage(), selected);
    }

    // A double click chooses the entry and closes the dialog after a delay, without the OK button.
    void doubleClickAcceptsThatEntryLater()
    {
        MultiLanguagesTransfertDlg dialog(nullptr, "fr", languages(), m_view);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QListWidget *list = dialog.languageList();
        // Item 2 is "de" when French is edited. visualItemRect() is in viewport coordinates, hence
        // the clicks go to the viewport and not to the list itself.
        const QPoint at = list->visualItemRect(list->item(2)).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QElapsedTimer clock;
        // Started before the double click, so the measured time covers the whole delay up to the
        // closing.
        clock.start();
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        // Still visible right after the event: closing inside the slot would fail here, while the
        // retrying check below waits for the later close.
        QVERIFY(dialog.isVisible());
        QTRY_VERIFY(!dialog.isVisible());
        QVERIFY(clock.elapsed() >= 90);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.selectedLanguage(), QStringLiteral("de"));
    }

private:
    // Returns a separate list that callers may extend. It needs m_project, so it is usable only
    // between init() and cleanup().
    QStringList languages() const { return m_project->languageSettings().languageCodes(); }

    // Declared so that implicit destruction, which runs in reverse, also removes window, page and
    // project in that order.
    std::unique_ptr<WebProject> m_project;
    std::unique_ptr<WebPageData> m_page;
    std::unique_ptr<QWidget> m_window;
    // Not owned: set by each init() and valid only as long as m_window lives.
    WysiwygTrelmaticView *m_view = nullptr;
};

QUILLORA_TEST_MAIN(tst_MultiLanguagesTransfertDlg)

#include "tst_multilanguagestransfertdlg.moc"
