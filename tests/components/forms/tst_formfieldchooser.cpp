#include "components/formeditorfixture.h"

#include "components/forms/trelmdatacontactform.h"
#include "components/forms/trelmdataform.h"
#include "components/forms/trelmlanguagedatacontactform.h"
#include "components/forms/trelmlanguagedataform.h"
#include "editor/framework/trelmmodulegeneric.h"
#include "support/testprogram.h"
#include "testpaths.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTextEdit>
#include <QWindow>

namespace {

// A press and release of the left button at pos of widget, through the
// window system as a pointer gives them: what a popup does with a click
// outside it happens too.
void click(QWidget *widget, const QPoint &pos)
{
    QWindow *window = widget->window()->windowHandle();
    const QPoint at = window->mapFromGlobal(widget->mapToGlobal(pos));
    QTest::mouseMove(window, at);
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, at);
}

// The same at a point of the screen, in whichever window of widget's
// application lies there.
void clickAt(const QPoint &global)
{
    QWidget *under = QApplication::widgetAt(global);
    if (under)
        click(under, under->mapFromGlobal(global));
}

} // namespace

// The "Current element" chooser of the field pages of both mail forms,
// worked with the pointer and the keyboard as a user works it, quickly:
// the user clicks where the fields' entries were the first time the list
// opened, without reading it again, and types at once. The field chosen
// stays the current one, and what is typed lands on it.
class tst_FormFieldChooser : public QObject, private FormEditorFixture
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void eachEditLandsOnTheFieldChosen_data();
    void eachEditLandsOnTheFieldChosen();

private:
    QComboBox *chooser() const
    {
        return m_page ? m_page->findChild<QComboBox *>(QStringLiteral("cb_index_current_field"))
                      : nullptr;
    }
    // Opens the chooser with a click; false when its list did not show.
    bool openList();
    // The editor that takes what is typed for the current field: its label,
    // or the default value of a field whose page has no label editor.
    QWidget *textEditor() const;

    QWidget *m_page = nullptr;
    QString m_workingFolder;
};

void tst_FormFieldChooser::initTestCase()
{
    m_workingFolder = QDir::currentPath();
    QVERIFY(QDir::setCurrent(QLatin1String(TestPaths::BinaryDir)));
}

void tst_FormFieldChooser::cleanupTestCase()
{
    QDir::setCurrent(m_workingFolder);
}

void tst_FormFieldChooser::init()
{
    // The site of the newcomer: French first, English second.
    toolBarLanguage = QStringLiteral("fr");
    openEditor({QStringLiteral("fr"), QStringLiteral("en")});
}

void tst_FormFieldChooser::cleanup()
{
    m_page = nullptr;
    closeEditor();
}

bool tst_FormFieldChooser::openList()
{
    click(chooser(), chooser()->rect().center());
    QAbstractItemView *entries = chooser()->view();
    return QTest::qWaitFor([entries] { return entries->isVisible(); });
}

QWidget *tst_FormFieldChooser::textEditor() const
{
    const auto *pages = m_page->findChild<QStackedWidget *>(QStringLiteral("swPages"));
    QWidget *page = pages ? pages->currentWidget() : nullptr;
    if (!page)
        return nullptr;
    const QString name = page->objectName();
    for (const char *suffix : {"_leContent", "_teContent", "_leText", "_leDefault"}) {
        if (auto *editor = page->findChild<QWidget *>(name + QLatin1String(suffix)))
            return editor;
    }
    return nullptr;
}

void tst_FormFieldChooser::eachEditLandsOnTheFieldChosen_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("pageClass");
    QTest::newRow("form") << QStringLiteral("TrelmDataForm")
                          << QStringLiteral("InspectorForm_generalV3");
    QTest::newRow("contact form") << QStringLiteral("TrelmDataContactForm")
                                  << QStringLiteral("InspectorForm_general");
}

// A new form's six fields visited in turn, each chosen in the list and
// given a text at once; then some of them again, backwards.
void tst_FormFieldChooser::eachEditLandsOnTheFieldChosen()
{
    QFETCH(QString, kind);
    QFETCH(QString, pageClass);
    WysiwygComponent *item = place(kind);
    QVERIFY(item);
    m_page = inspector()->sheetByClassName(pageClass);
    QVERIFY(m_page);
    QVERIFY(chooser());
    QCOMPARE(chooser()->count(), 6);
    inspector()->show();
    inspector()->showSheet(qobject_cast<WysiwygInspectorSheet *>(m_page));
    QVERIFY(QTest::qWaitForWindowExposed(inspector()));
    // As the window manager does on the user's first click into it.
    inspector()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(inspector()));

    // Where the entries stand when the list first opens.
    QVERIFY(openList());
    QAbstractItemView *entries = chooser()->view();
    QVector<QPoint> places;
    for (int index = 0; index < 6; ++index) {
        const QRect entry = entries->visualRect(entries->model()->index(index, 0));
        // In the middle of the list's width: an entry's rectangle may reach
        // past a narrow list.
        places.append(entries->viewport()->mapToGlobal(
            QPoint(entries->viewport()->width() / 2, entry.center().y())));
    }
    QTest::keyClick(entries, Qt::Key_Escape);
    QVERIFY(QTest::qWaitFor([entries] { return !entries->isVisible(); }));

    const QList<int> order{1, 2, 3, 4, 5, 3, 0};
    QMap<int, QString> typed;
    QMap<int, bool> byLabel;
    QMap<int, int> visits;
    for (int index : order) {
        QVERIFY2(openList(), qPrintable(QString::number(index)));
        clickAt(places.at(index));
        QVERIFY(QTest::qWaitFor([entries] { return !entries->isVisible(); }));
        QCOMPARE(chooser()->currentIndex(), index);
        QWidget *editor = textEditor();
        QVERIFY(editor);
        click(editor, editor->rect().center());
        QWidget *focus = QApplication::focusWidget();
        QVERIFY(focus);
        QTest::keyClick(focus, Qt::Key_A, Qt::ControlModifier);
        const QString text = QStringLiteral("Champ %1, visite %2").arg(index + 1).arg(++visits[index]);
        QTest::keyClicks(focus, text);
        typed[index] = text;
        byLabel[index] = !editor->objectName().endsWith(QLatin1String("_leDefault"));
        QCoreApplication::processEvents();
        QCOMPARE(chooser()->currentIndex(), index);
    }
    // What the renderer and the page do once the edits have run.
    auto *module = qobject_cast<TrelmModuleGeneric *>(item->module());
    QVERIFY(QTest::qWaitFor([module] { return !module->isRenderingPending(); }));
    QCOMPARE(chooser()->currentIndex(), 0);

    QStringList labels;
    QStringList defaults;
    const QString language = module->getCurrentLangCode();
    if (auto *form = dynamic_cast<TrelmDataForm *>(item->componentData())) {
        labels = form->languageData(language, true)->labels();
        defaults = form->languageData(language, true)->defaultVals();
    } else if (auto *contact = dynamic_cast<TrelmDataContactForm *>(item->componentData())) {
        labels = contact->languageData(language)->labels();
        defaults = contact->languageData(language)->defaultVals();
    }
    for (auto field = typed.cbegin(); field != typed.cend(); ++field) {
        const QString stored = byLabel.value(field.key()) ? labels.value(field.key())
                                                          : defaults.value(field.key());
        QCOMPARE(stored, field.value());
    }
}

QUILLORA_TEST_MAIN(tst_FormFieldChooser)
#include "tst_formfieldchooser.moc"
